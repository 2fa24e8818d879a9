#!/usr/bin/env python3
"""Generates the default skin theme of SarvUI and the library's embedded
scroll-bar skins.

    python3 tools/skingen/skingen.py            # writes into this repository
    python3 tools/skingen/skingen.py --out DIR  # writes into DIR instead

Output: DIR/skins/theme1/... (every skin the library loads by a fixed name,
plus the skins of the demo program) and DIR/src/resources/scroll_v.png and
scroll_h.png (PNG resources 102 and 101 of SarvUI.dll). Python 3 standard
library only; the same script always writes the same bytes.

Shapes are described by signed distance functions (negative inside, in
pixels) and filled with one sample per pixel centre, coverage 0.5 - d, which
gives a one-pixel anti-aliased edge.
"""

import argparse
import math
import os
import struct
import sys
import zlib

# --- palette -----------------------------------------------------------------
# The window background of the library's hosts is RGB(9, 13, 19); the theme
# is built around it, with a crimson accent.
BG = (9, 13, 19)
SURFACE = (15, 21, 30)
SURFACE_2 = (21, 28, 40)
SURFACE_3 = (29, 38, 53)
LINE = (36, 46, 62)
LINE_HI = (64, 78, 100)
LINE_HOVER = (104, 120, 146)
TEXT = (232, 236, 242)
TEXT_DIM = (140, 151, 168)
TEXT_MUTED = (86, 95, 110)
ACCENT = (228, 38, 58)
ACCENT_HI = (248, 70, 88)
ACCENT_LO = (170, 26, 42)
DISABLED_FILL = (20, 25, 33)
DISABLED_LINE = (38, 45, 56)
DISABLED_GLYPH = (72, 80, 93)
WHITE = (255, 255, 255)


def rgba(c, a=255):
    """A colour as (r, g, b, a); a 4-tuple keeps its own alpha."""
    if len(c) == 4:
        return tuple(c)
    return (c[0], c[1], c[2], a)


def mix(c0, c1, t):
    return tuple(c0[i] + (c1[i] - c0[i]) * t for i in range(len(c0)))


# --- shapes ------------------------------------------------------------------
class Shape:
    """A signed distance function with the box (x0, y0, x1, y1) it covers."""

    def __init__(self, fn, box):
        self.fn = fn
        self.box = box

    def __or__(self, other):
        a, b = self.fn, other.fn
        return Shape(lambda x, y: min(a(x, y), b(x, y)), union_box(self.box, other.box))

    def __sub__(self, other):
        a, b = self.fn, other.fn
        return Shape(lambda x, y: max(a(x, y), -b(x, y)), self.box)

    def __and__(self, other):
        a, b = self.fn, other.fn
        return Shape(lambda x, y: max(a(x, y), b(x, y)), self.box)

    def inset(self, d):
        """The shape shrunk by d pixels (grown when d is negative)."""
        f = self.fn
        x0, y0, x1, y1 = self.box
        g = max(0.0, -d)
        return Shape(lambda x, y: f(x, y) + d, (x0 - g, y0 - g, x1 + g, y1 + g))

    def stroke(self, width):
        """A line of the given width centred on the shape's edge."""
        f = self.fn
        h = width / 2.0
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: abs(f(x, y)) - h, (x0 - h, y0 - h, x1 + h, y1 + h))

    def moved(self, dx, dy):
        f = self.fn
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: f(x - dx, y - dy), (x0 + dx, y0 + dy, x1 + dx, y1 + dy))


def union_box(a, b):
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def rrect(x0, y0, x1, y1, r):
    """Rounded rectangle with corner radius r; edges at x0, y0, x1, y1."""
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    hw, hh = (x1 - x0) / 2.0, (y1 - y0) / 2.0
    r = min(r, hw, hh)

    def fn(x, y):
        qx = abs(x - cx) - hw + r
        qy = abs(y - cy) - hh + r
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r

    return Shape(fn, (x0, y0, x1, y1))


def rect(x0, y0, x1, y1):
    return rrect(x0, y0, x1, y1, 0)


def circle(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def capsule(ax, ay, bx, by, r):
    """A line from a to b, r pixels on each side, with round ends."""
    dx, dy = bx - ax, by - ay
    ll = dx * dx + dy * dy

    def fn(x, y):
        px, py = x - ax, y - ay
        t = 0.0 if ll == 0 else max(0.0, min(1.0, (px * dx + py * dy) / ll))
        return math.hypot(px - dx * t, py - dy * t) - r

    return Shape(fn, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r))


def polyline(points, r):
    shape = None
    for a, b in zip(points, points[1:]):
        seg = capsule(a[0], a[1], b[0], b[1], r)
        shape = seg if shape is None else shape | seg
    return shape


def polygon(points):
    """Any simple polygon (exact distance, sign by the even-odd rule)."""
    pts = list(points)
    n = len(pts)

    def fn(x, y):
        d = float("inf")
        inside = False
        for i in range(n):
            ax, ay = pts[i]
            bx, by = pts[i - 1]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            ll = ex * ex + ey * ey
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / ll)) if ll else 0.0
            d = min(d, math.hypot(wx - ex * t, wy - ey * t))
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                inside = not inside
        return -d if inside else d

    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return Shape(fn, (min(xs), min(ys), max(xs), max(ys)))


def half_plane(nx, ny, c, box):
    """Points with nx*x + ny*y <= c (n normalised here)."""
    l = math.hypot(nx, ny)
    nx, ny, c = nx / l, ny / l, c / l
    return Shape(lambda x, y: nx * x + ny * y - c, box)


# --- paints ------------------------------------------------------------------
def vgrad(y0, c0, y1, c1):
    """Vertical gradient from colour c0 at y0 to c1 at y1."""
    c0, c1 = rgba(c0), rgba(c1)
    span = float(y1 - y0) or 1.0

    def paint(x, y):
        t = max(0.0, min(1.0, (y - y0) / span))
        return mix(c0, c1, t)

    return paint


def radial(cx, cy, radius, c, falloff=2.0):
    """Colour c fading out from (cx, cy) to nothing at radius."""
    c = rgba(c)

    def paint(x, y):
        t = max(0.0, 1.0 - math.hypot(x - cx, y - cy) / radius)
        return (c[0], c[1], c[2], c[3] * t ** falloff)

    return paint


# --- canvas ------------------------------------------------------------------
class Canvas:
    """Straight-alpha RGBA pixels as floats (colour 0..255, alpha 0..1)."""

    def __init__(self, w, h, color=None):
        self.w, self.h = w, h
        n = w * h
        c = rgba(color) if color else (0, 0, 0, 0)
        self.r = [float(c[0])] * n
        self.g = [float(c[1])] * n
        self.b = [float(c[2])] * n
        self.a = [c[3] / 255.0] * n

    def blend(self, i, c, cov):
        a = c[3] / 255.0 * cov
        if a <= 0.0:
            return
        da = self.a[i]
        keep = da * (1.0 - a)
        oa = a + keep
        self.r[i] = (c[0] * a + self.r[i] * keep) / oa
        self.g[i] = (c[1] * a + self.g[i] * keep) / oa
        self.b[i] = (c[2] * a + self.b[i] * keep) / oa
        self.a[i] = oa

    def fill(self, shape, paint, opacity=1.0):
        """Paints shape with a colour or with paint(x, y) -> colour."""
        x0, y0, x1, y1 = shape.box
        x0 = max(0, int(math.floor(x0)) - 1)
        y0 = max(0, int(math.floor(y0)) - 1)
        x1 = min(self.w, int(math.ceil(x1)) + 1)
        y1 = min(self.h, int(math.ceil(y1)) + 1)
        fn = shape.fn
        solid = None if callable(paint) else rgba(paint)
        for y in range(y0, y1):
            py = y + 0.5
            row = y * self.w
            for x in range(x0, x1):
                px = x + 0.5
                cov = 0.5 - fn(px, py)
                if cov <= 0.0:
                    continue
                if cov > 1.0:
                    cov = 1.0
                self.blend(row + x, solid or paint(px, py), cov * opacity)

    def bordered(self, shape, fill, border, width=1.0):
        """A filled shape with a border of the given width inside its edge."""
        self.fill(shape, border)
        self.fill(shape.inset(width), fill)

    def paste(self, src, ox, oy):
        for y in range(src.h):
            ty = y + oy
            if not 0 <= ty < self.h:
                continue
            for x in range(src.w):
                tx = x + ox
                if not 0 <= tx < self.w:
                    continue
                i = y * src.w + x
                self.blend(ty * self.w + tx, (src.r[i], src.g[i], src.b[i], src.a[i] * 255.0), 1.0)

    def png_bytes(self):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                i = y * self.w + x
                a = int(self.a[i] * 255.0 + 0.5)
                if a == 0:
                    raw += b"\0\0\0\0"
                    continue
                raw += bytes((to_byte(self.r[i]), to_byte(self.g[i]), to_byte(self.b[i]), a))

        def chunk(tag, data):
            body = tag + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def to_byte(v):
    return max(0, min(255, int(v + 0.5)))


def hstrip(cells):
    """Cells of equal size side by side, in order."""
    w, h = cells[0].w, cells[0].h
    out = Canvas(w * len(cells), h)
    for i, c in enumerate(cells):
        out.paste(c, i * w, 0)
    return out


def vstrip(cells):
    w, h = cells[0].w, cells[0].h
    out = Canvas(w, h * len(cells))
    for i, c in enumerate(cells):
        out.paste(c, 0, i * h)
    return out


# --- GIF (for the loading animation) -----------------------------------------
def lzw_encode(indices, min_size):
    clear, eoi = 1 << min_size, (1 << min_size) + 1
    out = bytearray()
    acc = [0, 0]  # bit buffer, bit count

    def emit(code, size):
        acc[0] |= code << acc[1]
        acc[1] += size
        while acc[1] >= 8:
            out.append(acc[0] & 0xFF)
            acc[0] >>= 8
            acc[1] -= 8

    size = min_size + 1
    table = {}
    next_code = eoi + 1
    emit(clear, size)
    prefix = indices[0]
    for k in indices[1:]:
        key = (prefix, k)
        if key in table:
            prefix = table[key]
            continue
        emit(prefix, size)
        if next_code < 4096:
            table[key] = next_code
            if next_code == (1 << size) and size < 12:
                size += 1
            next_code += 1
        else:
            emit(clear, size)
            table = {}
            size = min_size + 1
            next_code = eoi + 1
        prefix = k
    emit(prefix, size)
    emit(eoi, size)
    if acc[1]:
        out.append(acc[0] & 0xFF)
    return bytes(out)


def gif_bytes(w, h, palette, frames, delay_cs, transparent=0):
    """An endlessly looping GIF; frames are lists of palette indices."""
    bits = max(1, (len(palette) - 1).bit_length())
    table = list(palette) + [(0, 0, 0)] * ((1 << bits) - len(palette))
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", w, h, 0x80 | 0x70 | (bits - 1), 0, 0)
    for c in table:
        out += bytes(c)
    out += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
    min_size = max(2, bits)
    for frame in frames:
        out += b"\x21\xf9\x04" + bytes((0x08 | 0x01,)) + struct.pack("<H", delay_cs) + bytes((transparent, 0))
        out += b"\x2c" + struct.pack("<HHHHB", 0, 0, w, h, 0)
        data = lzw_encode(frame, min_size)
        out.append(min_size)
        for i in range(0, len(data), 255):
            block = data[i:i + 255]
            out.append(len(block))
            out += block
        out.append(0)
    out.append(0x3B)
    return bytes(out)


# --- the skins ---------------------------------------------------------------
def check_cell(state, checked):
    """Check box glyph: 18 x 18, states normal, hover, pressed, disabled."""
    c = Canvas(18, 18)
    box = rrect(1, 1, 17, 17, 3.5)
    tick = polyline([(5.0, 9.2), (7.8, 12.0), (13.0, 6.2)], 1.15)
    if not checked:
        fill, border = [(SURFACE_2, LINE_HI), (SURFACE_3, LINE_HOVER),
                        (SURFACE, ACCENT), (DISABLED_FILL, DISABLED_LINE)][state]
        c.bordered(box, fill, border)
    else:
        fill = [ACCENT, ACCENT_HI, ACCENT_LO, (58, 62, 72)][state]
        mark = [WHITE, WHITE, (255, 220, 224), (118, 124, 136)][state]
        c.fill(box, fill)
        c.fill(tick, mark)
    return c


def radio_cell(state, checked):
    """Radio glyph: 18 x 18, same states and order as the check box."""
    c = Canvas(18, 18)
    ring = circle(9, 9, 8)
    if not checked:
        fill, border = [(SURFACE_2, LINE_HI), (SURFACE_3, LINE_HOVER),
                        (SURFACE, ACCENT), (DISABLED_FILL, DISABLED_LINE)][state]
        c.bordered(ring, fill, border)
    else:
        tone = [ACCENT, ACCENT_HI, ACCENT_LO, (76, 82, 94)][state]
        inner = [SURFACE_2, SURFACE_3, SURFACE, DISABLED_FILL][state]
        c.bordered(ring, inner, tone, 1.6)
        c.fill(circle(9, 9, 4.2), tone)
    return c


def switch_cell(state, on):
    """Switch: 40 x 22 pill with a knob; cells normal, hover, pressed, disabled."""
    c = Canvas(40, 22)
    track = rrect(1, 2, 39, 20, 9)
    knob_x = 29.0 if on else 11.0
    if on:
        fill = [ACCENT, ACCENT_HI, ACCENT_LO, (70, 52, 58)][state]
        c.fill(track, fill)
        knob = [WHITE, WHITE, (238, 226, 228), (128, 128, 134)][state]
    else:
        fill, border = [(SURFACE_3, LINE_HI), ((34, 44, 60), LINE_HOVER),
                        (SURFACE_2, LINE_HOVER), (DISABLED_FILL, DISABLED_LINE)][state]
        c.bordered(track, fill, border)
        knob = [(150, 160, 176), (206, 213, 224), (180, 188, 202), DISABLED_GLYPH][state]
    c.fill(circle(knob_x + 0.5, 11.5, 8.0), (0, 0, 0, 70))
    c.fill(circle(knob_x, 11, 7.5), knob)
    return c


def push_cell(kind, state):
    """Button cell 40 x 32 for nine-grid stretching (border 10, radius 5)."""
    c = Canvas(40, 32)
    shape = rrect(0, 0, 40, 32, 5)
    if kind == "accent":
        tops = [(240, 56, 76), (252, 84, 102), (190, 30, 48), (50, 38, 44)]
        bottoms = [(212, 30, 50), (232, 58, 76), (170, 24, 40), (44, 34, 40)]
        borders = [(255, 100, 116), (255, 128, 140), (150, 20, 36), (66, 50, 56)]
    else:
        tops = [SURFACE_3, (40, 52, 71), (14, 19, 28), (19, 24, 32)]
        bottoms = [SURFACE_2, (32, 42, 58), (16, 22, 31), (17, 22, 30)]
        borders = [LINE_HI, LINE_HOVER, ACCENT, (32, 39, 50)]
    c.fill(shape, borders[state])
    c.fill(shape.inset(1), vgrad(1, tops[state], 31, bottoms[state]))
    if state in (0, 1):
        # A faint highlight along the top edge.
        c.fill(rect(5, 1, 35, 2), (255, 255, 255, 22 if kind != "accent" else 40))
    return c


def caption_glyph_cell(glyph, state, w=32, h=28):
    """Title-bar button cell: a glyph, with a rounded backdrop on hover/press."""
    c = Canvas(w, h)
    back = rrect(0, 0, w, h, 5)
    close = glyph == "close"
    if state == 1:
        c.fill(back, ACCENT if close else SURFACE_3)
    elif state == 2:
        c.fill(back, ACCENT_LO if close else SURFACE_2)
    colour = [TEXT_DIM, WHITE, (235, 225, 228), DISABLED_GLYPH][state]
    cx, cy = w / 2.0, h / 2.0
    if close:
        d = 5.0
        c.fill(capsule(cx - d, cy - d, cx + d, cy + d, 0.9) | capsule(cx - d, cy + d, cx + d, cy - d, 0.9), colour)
    elif glyph == "min":
        c.fill(capsule(cx - 5.5, cy + 0.5, cx + 5.5, cy + 0.5, 0.9), colour)
    return c


def scroll_pill(w, h, colour, horizontal):
    c = Canvas(w, h)
    if horizontal:
        c.fill(rrect(0, 1, w, h - 1, (h - 2) / 2.0), colour)
    else:
        c.fill(rrect(1, 0, w - 1, h, (w - 2) / 2.0), colour)
    return c


THUMB = (66, 80, 102)
THUMB_HOVER = (118, 132, 156)
THUMB_DRAG = (150, 164, 188)


def scroll_vertical():
    """Four columns 7 x 40: track, thumb under the pointer, thumb, spare.
    The bars stretch the middle and keep the top and bottom 6 pixels."""
    track = Canvas(7, 40)
    track.fill(rrect(2, 0, 5, 40, 1.5), (255, 255, 255, 16))
    return hstrip([track, scroll_pill(7, 40, THUMB_HOVER, False),
                   scroll_pill(7, 40, THUMB, False), scroll_pill(7, 40, THUMB_DRAG, False)])


def scroll_horizontal():
    """Four rows 7 high; the left third (40 wide) of each row is used: row 0
    spare, row 1 thumb, row 2 thumb under the pointer, row 3 dragged thumb."""
    rows = []
    for colour in [(255, 255, 255, 16), THUMB, THUMB_HOVER, THUMB_DRAG]:
        row = Canvas(120, 7)
        row.paste(scroll_pill(40, 7, colour, True), 0, 0)
        rows.append(row)
    return vstrip(rows)


TIP_FILL = (120, 130, 146, 246)
TIP_BORDER = (156, 166, 182, 255)


def tip_background():
    """Balloon and key-tip card: drawn as a nine-grid with a 6-pixel border.
    Mid-tone, so both the dark balloon text and the white card text read."""
    c = Canvas(32, 32)
    shape = rrect(0, 0, 32, 32, 5)
    c.fill(shape, TIP_BORDER)
    c.fill(shape.inset(1), TIP_FILL)
    return c


def tip_arrow(direction):
    if direction == "top":
        c = Canvas(14, 8)
        c.fill(polygon([(0, 8), (7, 0.5), (14, 8)]), TIP_FILL)
    else:
        c = Canvas(8, 14)
        pts = [(8, 0), (0.5, 7), (8, 14)] if direction == "left" else [(0, 0), (7.5, 7), (0, 14)]
        c.fill(polygon(pts), TIP_FILL)
    return c


def spin_cell(up, state):
    """Spin arrow cell 14 x 11: normal, hover, pressed, disabled."""
    c = Canvas(14, 11)
    if state in (1, 2):
        c.fill(rrect(0, 0, 14, 11, 3), SURFACE_3 if state == 1 else SURFACE)
    colour = [TEXT_DIM, TEXT, ACCENT_HI, DISABLED_GLYPH][state]
    if up:
        pts = [(3.5, 7.0), (7.0, 3.5), (10.5, 7.0)]
    else:
        pts = [(3.5, 4.0), (7.0, 7.5), (10.5, 4.0)]
    c.fill(polyline(pts, 0.95), colour)
    return c


def edit_frame_cell(state):
    """Text field frame 24 x 24 for nine-grid drawing with 4-pixel corners:
    normal, hover, focused, disabled."""
    c = Canvas(24, 24)
    shape = rrect(0, 0, 24, 24, 4)
    borders = [LINE_HI, LINE_HOVER, ACCENT, DISABLED_LINE]
    fills = [SURFACE, SURFACE_2, (12, 17, 25), DISABLED_FILL]
    c.fill(shape, borders[state])
    c.fill(shape.inset(1), fills[state])
    return c


def palette_thumb_cell(state):
    """Saturation-bar arrow 9 x 11 pointing left: four frames."""
    c = Canvas(9, 11)
    colour = [TEXT, WHITE, ACCENT_HI, DISABLED_GLYPH][state]
    tri = polygon([(8.5, 0.5), (1.0, 5.5), (8.5, 10.5)])
    c.fill(tri, (0, 0, 0, 160))
    c.fill(tri.inset(1.0), colour)
    return c


def emblem(size, colour=ACCENT):
    """The product mark: a hexagon outline with three claw slashes inside."""
    c = Canvas(size, size)
    s = size / 32.0
    cx = cy = size / 2.0
    hexagon = polygon([(cx + 14.5 * s * math.cos(math.radians(a)), cy + 14.5 * s * math.sin(math.radians(a)))
                       for a in range(-90, 270, 60)])
    c.fill(hexagon.stroke(2.2 * s), colour)
    c.fill(hexagon.inset(3.2 * s), (colour[0], colour[1], colour[2], 38))
    for i, (dx, top, bottom) in enumerate([(-4.6, -5.5, 5.0), (0.0, -7.5, 7.0), (4.6, -5.5, 5.0)]):
        x = cx + dx * s
        slash = capsule(x + 2.2 * s, cy + top * s, x - 2.2 * s, cy + bottom * s, 1.25 * s)
        c.fill(slash, WHITE if i == 1 else mix(WHITE, colour, 0.35))
    return c


def loading_logo():
    """Loading screen logo: the mark over a short accent line."""
    c = Canvas(64, 72)
    c.fill(circle(32, 32, 30), radial(32, 32, 30, ACCENT + (60,), 1.6))
    c.paste(emblem(56), 4, 4)
    c.fill(capsule(22, 68, 42, 68, 1.5), ACCENT)
    return c


def loading_gif():
    """232 x 58, twelve frames: nine bars rising and falling in a wave."""
    w, h = 232, 58
    palette = [(0, 0, 0)]  # index 0: transparent
    shades = 8
    for i in range(shades):
        palette.append(tuple(int(round(v)) for v in mix(LINE_HI, ACCENT, i / (shades - 1.0))))
    frames = []
    bars, bar_w, gap = 9, 8, 8
    total = bars * bar_w + (bars - 1) * gap
    x_start = (w - total) // 2
    count = 12
    for f in range(count):
        pix = [0] * (w * h)
        for b in range(bars):
            phase = 2 * math.pi * (f / float(count) - b / float(bars))
            level = (math.sin(phase) + 1) / 2.0
            bh = int(round(10 + level * 32))
            shade = 1 + int(round(level * (shades - 1)))
            x0 = x_start + b * (bar_w + gap)
            y0 = (h - bh) // 2
            for y in range(y0, y0 + bh):
                row = y * w
                for x in range(x0, x0 + bar_w):
                    pix[row + x] = shade
        frames.append(pix)
    return gif_bytes(w, h, palette, frames, 6)


ICON = (210, 216, 226)


def icon(name):
    """Key-function icons, 20 x 20, drawn in one light tone."""
    c = Canvas(20, 20)
    k = ICON
    t = 0.8  # half stroke
    if name == "pc":
        c.fill(rrect(2.5, 3.5, 17.5, 13.5, 1.5).stroke(1.6), k)
        c.fill(capsule(10, 14, 10, 16, t) | capsule(6.5, 16.5, 13.5, 16.5, t), k)
    elif name == "cal":
        c.fill(rrect(4.5, 2.5, 15.5, 17.5, 1.5).stroke(1.6), k)
        c.fill(rect(6.5, 4.5, 13.5, 7.5), k)
        for row in range(3):
            for col in range(3):
                c.fill(circle(7.3 + col * 2.7, 10.2 + row * 2.5, 0.9), k)
    elif name == "email":
        c.fill(rrect(2.5, 4.5, 17.5, 15.5, 1.5).stroke(1.6), k)
        c.fill(polyline([(3.5, 5.8), (10, 11), (16.5, 5.8)], t), k)
    elif name == "playpause":
        c.fill(polygon([(3, 4), (11, 10), (3, 16)]), k)
        c.fill(rect(12.5, 4, 14.5, 16) | rect(16, 4, 18, 16), k)
    elif name == "pre":
        c.fill(rect(4, 4.5, 6, 15.5), k)
        c.fill(polygon([(16, 4.5), (7, 10), (16, 15.5)]), k)
    elif name == "next":
        c.fill(rect(14, 4.5, 16, 15.5), k)
        c.fill(polygon([(4, 4.5), (13, 10), (4, 15.5)]), k)
    elif name.startswith("vol"):
        speaker = polygon([(2, 7.5), (5, 7.5), (9.5, 3.5), (9.5, 16.5), (5, 12.5), (2, 12.5)])
        c.fill(speaker, k)
        if name == "vol_down":
            c.fill(capsule(12.5, 10, 17.5, 10, t), k)
        elif name == "vol_up":
            right = half_plane(-1, 0, -10.5, (10, 0, 20, 20))
            for r in (3.2, 6.2):
                c.fill(circle(9.5, 10, r).stroke(1.5) & right, k)
        else:
            c.fill(capsule(12.5, 7.5, 17.5, 12.5, t) | capsule(12.5, 12.5, 17.5, 7.5, t), k)
    elif name == "home":
        c.fill(polyline([(2.5, 10), (10, 3), (17.5, 10)], t), k)
        c.fill(polyline([(4.8, 8.5), (4.8, 16.5), (15.2, 16.5), (15.2, 8.5)], t), k)
        c.fill(rect(8.5, 11.5, 11.5, 16.5), k)
    elif name == "web_search":
        c.fill(circle(8.5, 8.5, 5).stroke(1.7), k)
        c.fill(capsule(12.3, 12.3, 16.8, 16.8, 1.2), k)
    return c


def tab_icon_shape(name, ox, oy):
    """Navigation icons on a 24 x 24 grid, placed at (ox, oy)."""
    t = 0.95
    if name == "keys":
        s = rrect(1.5, 5.5, 22.5, 18.5, 2.5).stroke(1.8)
        for row in range(2):
            for col in range(5):
                s = s | rect(4.2 + col * 3.4, 8.3 + row * 3.2, 5.9 + col * 3.4, 9.9 + row * 3.2)
        s = s | capsule(7.5, 15.3, 16.5, 15.3, t)
    elif name == "lighting":
        s = circle(12, 12, 4.2)
        for i in range(8):
            a = math.radians(i * 45)
            s = s | capsule(12 + 7 * math.cos(a), 12 + 7 * math.sin(a),
                            12 + 9.8 * math.cos(a), 12 + 9.8 * math.sin(a), t)
    elif name == "performance":
        upper = half_plane(0, 1, 15.5, (0, 0, 24, 24))
        s = circle(12, 14, 9.5).stroke(1.9) & upper
        s = s | capsule(12, 14, 16.8, 8.5, 1.1) | circle(12, 14, 2.2)
        for i in range(5):
            a = math.radians(180 + i * 45)
            s = s | capsule(12 + 6.2 * math.cos(a), 14 + 6.2 * math.sin(a),
                            12 + 7.2 * math.cos(a), 14 + 7.2 * math.sin(a), 0.7)
    elif name == "macro":
        s = circle(12, 12, 9.5).stroke(1.9) | circle(12, 12, 4.3)
    elif name == "mouse":
        s = rrect(6, 2.5, 18, 21.5, 6).stroke(1.8) | capsule(12, 6, 12, 9.5, t)
    else:  # settings: a gear
        def gear(x, y):
            dx, dy = x - 12, y - 12
            r = math.hypot(dx, dy)
            a = math.atan2(dy, dx)
            # eight teeth: the outline swings between radius 7.6 and 10
            tooth = 0.5 + 0.5 * math.tanh(4.0 * math.cos(8 * a))
            return r - (7.6 + 2.4 * tooth)

        s = Shape(gear, (1, 1, 23, 23)) - circle(12, 12, 3.6)
    return s.moved(ox, oy)


def tab_cell(name, state):
    """Vertical-tab icon cell 40 x 40: 0 normal, 1 hover, 2 selected, 3 disabled."""
    c = Canvas(40, 40)
    back = rrect(0, 0, 40, 40, 9)
    if state == 1:
        c.fill(back, (255, 255, 255, 14))
    elif state == 2:
        c.fill(back, ACCENT + (44,))
        c.fill(back.stroke(1.0).inset(0.5), ACCENT + (110,))
    colour = [TEXT_DIM, TEXT, ACCENT_HI, TEXT_MUTED][state]
    c.fill(tab_icon_shape(name, 8, 8), colour)
    return c


def keycap_cell(state):
    """Key cap for the key-function catalogue, 36 x 28: normal, hover, assigned."""
    c = Canvas(36, 28)
    shape = rrect(0, 0, 36, 28, 4)
    fill, border = [(SURFACE_2, LINE), (SURFACE_3, LINE_HOVER), ((64, 22, 32), ACCENT)][state]
    c.bordered(shape, fill, border)
    return c


def colour_wheel(size=140):
    """Colour wheel for the colour-wheel control: hue around the centre,
    white in the middle to full saturation at the rim (radius size/2 - 2)."""
    c = Canvas(size, size)
    cx = cy = size / 2.0
    radius = size / 2.0 - 2

    def paint(x, y):
        dx, dy = x - cx, y - cy
        hue = (math.degrees(math.atan2(-dy, dx)) + 360.0) % 360.0
        sat = min(1.0, math.hypot(dx, dy) / radius)
        h6 = hue / 60.0
        f = h6 - math.floor(h6)
        sector = int(h6) % 6
        rgb = [(1, f, 0), (1 - f, 1, 0), (0, 1, f), (0, 1 - f, 1), (f, 0, 1), (1, 0, 1 - f)][sector]
        return tuple(255.0 * (1.0 - sat + sat * v) for v in rgb) + (255,)

    c.fill(circle(cx, cy, radius + 1.5), (0, 0, 0, 90))
    c.fill(circle(cx, cy, radius), paint)
    return c


def dpi_card_cell(active):
    """DPI stage value box, 24 x 24 for a nine-grid with a 4-pixel border:
    the inactive look, then the active one."""
    c = Canvas(24, 24)
    shape = rrect(0, 0, 24, 24, 4)
    if active:
        c.bordered(shape, (58, 24, 34), ACCENT, 1.5)
    else:
        c.bordered(shape, SURFACE_2, LINE_HI)
    return c


def icon_button_cell(state):
    """Icon button cell 48 x 48 for a nine-grid with a 20-pixel border."""
    c = Canvas(48, 48)
    shape = rrect(0, 0, 48, 48, 8)
    fill, border = [(SURFACE_2, LINE), (SURFACE_3, LINE_HOVER), ((52, 22, 32), ACCENT),
                    (DISABLED_FILL, DISABLED_LINE)][state]
    c.bordered(shape, fill, border)
    return c


def edit_cell(state):
    """Edit field face 40 x 32 for nine-grid drawing (corner 4): normal,
    hover, focused, disabled."""
    c = Canvas(40, 32)
    shape = rrect(0, 0, 40, 32, 4)
    fill = [SURFACE_2, SURFACE_2, SURFACE_2, DISABLED_FILL][state]
    border = [LINE_HI, LINE_HOVER, ACCENT, DISABLED_LINE][state]
    c.bordered(shape, fill, border)
    return c


def help_glyph():
    """Help button: a question mark in a ring, 18 x 18."""
    c = Canvas(18, 18)
    c.fill(circle(9, 9, 8).stroke(1.3), TEXT_DIM)
    c.fill(polyline([(6.4, 7.0), (6.8, 5.4), (9.0, 4.5), (11.2, 5.4), (11.6, 7.2), (9.0, 9.4), (9.0, 10.8)], 0.9),
           TEXT_DIM)
    c.fill(circle(9, 13.4, 1.05), TEXT_DIM)
    return c


def device_icon_cell(selected):
    """Device row icon 24 x 24: a mouse outline, dim or bright."""
    c = Canvas(24, 24)
    colour = WHITE if selected else TEXT_DIM
    body = rrect(6, 2, 18, 22, 6)
    c.fill(body, colour)
    c.fill(body.inset(1.5), ACCENT_LO if selected else SURFACE)
    c.fill(rect(11.25, 4, 12.75, 10), colour)
    return c


def list_edit_cell(state):
    """Frame of a list's in-place editor, 20 x 32 (corner 6)."""
    c = Canvas(20, 32)
    shape = rrect(0, 0, 20, 32, 4)
    border = [LINE_HI, ACCENT, LINE_HOVER, DISABLED_LINE][state]
    c.bordered(shape, SURFACE_2, border)
    return c


def combo_cell(state):
    """Combo box face 60 x 32 (nine-grid margins 10, 10, 36, 10): a field
    with a chevron in its right 36 pixels."""
    c = Canvas(60, 32)
    shape = rrect(0, 0, 60, 32, 4)
    fill = [SURFACE_2, SURFACE_3, SURFACE_2, DISABLED_FILL][state]
    border = [LINE_HI, LINE_HOVER, ACCENT, DISABLED_LINE][state]
    c.bordered(shape, fill, border)
    glyph = [TEXT_DIM, TEXT, ACCENT_HI, DISABLED_GLYPH][state]
    c.fill(polyline([(37.5, 13.5), (42, 18), (46.5, 13.5)], 1.0), glyph)
    return c


def combo_drop_background():
    """Drop-down background 24 x 24 (nine-grid corner 6)."""
    c = Canvas(24, 24)
    shape = rrect(0, 0, 24, 24, 5)
    c.bordered(shape, SURFACE, LINE_HI)
    return c


def main_background(w=900, h=600):
    """Window background of the demo: header, navigation rail, content card
    and footer, on the host's background colour, with rounded corners."""
    c = Canvas(w, h)
    window = rrect(0, 0, w, h, 8)
    c.fill(window, (36, 46, 62))
    c.fill(window.inset(1), BG)
    header = rect(1, 1, w - 1, 60)
    c.fill(window.inset(1) & header, vgrad(0, (16, 22, 32), 60, (11, 16, 24)))
    c.fill(rect(1, 60, w - 1, 61), LINE)
    # An accent line under the brand that fades out to the right.
    c.fill(rect(1, 59, 420, 61), lambda x, y: ACCENT + (int(255 * max(0.0, 1.0 - x / 420.0) ** 1.5),))
    rail = rect(1, 61, 148, h - 1)
    c.fill(window.inset(1) & rail, (11, 15, 22))
    c.fill(rect(148, 61, 149, h - 1), LINE)
    card = rrect(164, 76, 884, 540, 8)
    c.fill(card.inset(-3), (0, 0, 0, 60))
    c.fill(card, LINE)
    c.fill(card.inset(1), SURFACE)
    c.fill(card.inset(1) & rect(164, 76, 884, 140), vgrad(77, (20, 27, 39), 140, (16, 22, 32)))
    c.fill(rect(165, 140, 883, 141), LINE)
    c.fill(rect(164, 552, 884, 553), (22, 29, 40))
    return c


# --- device page: device rows, battery gauge, slider, bars, sync animation ----
GOOD = (76, 195, 138)


def device_row_cell(connected):
    """Device list row 60 x 38 for nine-grid stretching (border 12):
    offline, then connected with an accent bar at the left."""
    c = Canvas(60, 38)
    shape = rrect(0, 0, 60, 38, 6)
    if connected:
        c.bordered(shape, SURFACE_3, LINE_HI)
        c.fill(rrect(4, 9, 7, 29, 1.5), ACCENT)
    else:
        c.bordered(shape, SURFACE, LINE)
    return c


def battery_outline():
    """Battery body 52 x 24 with its terminal nub; clear inside."""
    c = Canvas(52, 24)
    c.fill(rrect(1, 1, 47, 23, 4).stroke(2.0), TEXT_DIM)
    c.fill(rrect(47, 8, 51, 16, 1.5), TEXT_DIM)
    return c


def battery_fill():
    """The full charge, placed inside the outline: 52 x 24."""
    c = Canvas(52, 24)
    c.fill(rrect(4, 4, 44, 20, 2), vgrad(4, (96, 214, 156), 20, (52, 160, 108)))
    return c


def battery_charging():
    """Charging bolt 14 x 20."""
    c = Canvas(14, 20)
    c.fill(polygon([(8.5, 0.5), (1.5, 11.5), (6.5, 11.5), (5.0, 19.5), (12.5, 7.5), (7.5, 7.5)]), GOOD)
    return c


def slider_track():
    """Slider track 300 x 12: the filled row (accent) above the empty row."""
    c = Canvas(300, 12)
    c.fill(rrect(0, 0.5, 300, 5.5, 2.5), ACCENT)
    c.fill(rrect(0, 6.5, 300, 11.5, 2.5), SURFACE_3)
    return c


def slider_thumb_cell(state):
    """Slider thumb 36 x 36 (a knob centred on the track at y 18):
    normal, hover, dragging, disabled."""
    c = Canvas(36, 36)
    ring = [TEXT_DIM, WHITE, ACCENT_HI, DISABLED_GLYPH][state]
    c.fill(circle(18.5, 19, 9.5), (0, 0, 0, 90))
    c.fill(circle(18, 18, 9), ring)
    c.fill(circle(18, 18, 5.5), [ACCENT, ACCENT_HI, ACCENT_LO, DISABLED_LINE][state])
    return c


def photo_frame_cell(state):
    """Photo frame overlay 80 x 80, clear inside: normal, hover, pressed."""
    c = Canvas(80, 80)
    c.fill(rrect(1, 1, 79, 79, 8).stroke([2.0, 3.0, 4.0][state]), [LINE_HI, WHITE, ACCENT][state])
    return c


def progress_back():
    """Progress track 40 x 8 with 12-pixel round ends."""
    c = Canvas(40, 8)
    c.fill(rrect(0, 0, 40, 8, 4), SURFACE_3)
    return c


def progress_fore():
    """Progress fill 40 x 8 with 12-pixel round ends."""
    c = Canvas(40, 8)
    c.fill(rrect(0, 0, 40, 8, 4), vgrad(0, ACCENT_HI, 8, ACCENT_LO))
    return c


def sync_gif():
    """96 x 56, eight frames: a wireless mark whose arcs light up in turn."""
    w, h = 96, 56
    palette = [(0, 0, 0), LINE_HI, ACCENT, TEXT]  # index 0: transparent
    cx, cy = 48.0, 46.0
    frames = []
    for f in range(8):
        pix = [0] * (w * h)
        lit = f % 4  # arcs lit: 0 none ... 3 all
        for y in range(h):
            for x in range(w):
                dx, dy = x + 0.5 - cx, y + 0.5 - cy
                r = math.hypot(dx, dy)
                if r <= 4.5:
                    pix[y * w + x] = 3
                    continue
                if dy > -2 or abs(dx) > -dy * 1.1:
                    continue
                for k, radius in enumerate((14, 26, 38)):
                    if abs(r - radius) <= 2.5:
                        pix[y * w + x] = 2 if k < lit else 1
        frames.append(pix)
    return gif_bytes(w, h, palette, frames, 12)


# The demo's keyboard map: a full-size keyboard of 104 keys on a grid of
# KEY_UNIT pixels. The demo program lays its keys out with the same table
# (demo/DemoKeyboard.cpp); each entry is (x, y, width, height) in units.
KEY_UNIT = 22
KEY_MARGIN = 4


def keyboard_layout():
    keys = []

    def row(y, items, x=0.0, h=1.0):
        for item in items:
            if item is None:
                x += 0.25
                continue
            gap, w = item if isinstance(item, tuple) else (0.0, item)
            x += gap
            keys.append((x, y, w, h))
            x += w

    row(0, [1, (1, 1), 1, 1, 1, (0.5, 1), 1, 1, 1, (0.5, 1), 1, 1, 1, (0.25, 1), 1, 1])
    row(1.5, [1] * 13 + [2, (0.25, 1), 1, 1, (0.25, 1), 1, 1, 1])
    row(2.5, [1.5] + [1] * 12 + [1.5, (0.25, 1), 1, 1, (0.25, 1), 1, 1])
    keys.append((21.5, 2.5, 1, 2))  # numeric +
    row(3.5, [1.75] + [1] * 11 + [2.25, (3.5, 1), 1, 1])
    row(4.5, [2.25] + [1] * 10 + [2.75, (1.25, 1), (1.25, 1), 1, 1])
    keys.append((21.5, 4.5, 1, 2))  # numeric Enter
    row(5.5, [1.25, 1.25, 1.25, 6.25, 1.25, 1.25, 1.25, 1.25, (0.25, 1), 1, 1, (0.25, 2), 1])
    return keys


def keyboard_plate():
    """The demo keyboard's picture: a dark plate with one well per key."""
    u, m = KEY_UNIT, KEY_MARGIN
    w, h = int(22.5 * u) + 2 * m, int(6.5 * u) + 2 * m
    c = Canvas(w, h)
    plate = rrect(0, 0, w, h, 6)
    c.fill(plate, LINE)
    c.fill(plate.inset(1), vgrad(0, (24, 31, 44), h, (13, 18, 26)))
    for (x, y, kw, kh) in keyboard_layout():
        x0, y0 = m + x * u + 1, m + y * u + 1
        c.fill(rrect(x0, y0, x0 + kw * u - 2, y0 + kh * u - 2, 3), (8, 10, 15))
    return c


# --- output ------------------------------------------------------------------
def theme_files():
    """(relative path, bytes producer) for every file of skins/theme1."""
    files = []

    def add(path, make):
        files.append((path, make))

    # Fixed names the library loads itself.
    add("btn_checkbox.png", lambda: hstrip([check_cell(s, False) for s in range(4)] +
                                           [check_cell(s, True) for s in range(4)]).png_bytes())
    add("img_scroll_v.png", lambda: scroll_vertical().png_bytes())
    add("img_scroll_h.png", lambda: scroll_horizontal().png_bytes())
    add("img_tip_bk.png", lambda: tip_background().png_bytes())
    for d in ("left", "right", "top"):
        add("img_tip_arrow_%s.png" % d, lambda d=d: tip_arrow(d).png_bytes())
    add("img_spin_up.png", lambda: hstrip([spin_cell(True, s) for s in range(4)]).png_bytes())
    add("img_spin_down.png", lambda: hstrip([spin_cell(False, s) for s in range(4)]).png_bytes())
    add("img_palette_thumb.png", lambda: hstrip([palette_thumb_cell(s) for s in range(4)]).png_bytes())
    add("img_sys_close.png", lambda: hstrip([caption_glyph_cell("close", s) for s in range(4)]).png_bytes())
    add("logo/logo_loading.png", lambda: loading_logo().png_bytes())
    add("loading/loading.gif", loading_gif)
    for name in ("pc", "cal", "email", "playpause", "pre", "next", "vol_down", "vol_up",
                 "vol_mute", "home", "web_search"):
        add("icon/icon_%s.png" % name, lambda n=name: icon(n).png_bytes())

    # Skins of the demo program (and a ready set for host programs).
    add("btn_radio.png", lambda: hstrip([radio_cell(s, False) for s in range(4)] +
                                        [radio_cell(s, True) for s in range(4)]).png_bytes())
    add("btn_switch_on.png", lambda: hstrip([switch_cell(s, True) for s in range(4)]).png_bytes())
    add("btn_switch_off.png", lambda: hstrip([switch_cell(s, False) for s in range(4)]).png_bytes())
    add("btn_default.png", lambda: hstrip([push_cell("default", s) for s in range(4)]).png_bytes())
    add("btn_accent.png", lambda: hstrip([push_cell("accent", s) for s in range(4)]).png_bytes())
    add("btn_sys_min.png", lambda: hstrip([caption_glyph_cell("min", s) for s in range(4)]).png_bytes())
    add("edit_frame.png", lambda: hstrip([edit_frame_cell(s) for s in range(4)]).png_bytes())
    add("btn_keycap.png", lambda: hstrip([keycap_cell(s) for s in range(3)]).png_bytes())
    add("img_logo.png", lambda: emblem(32).png_bytes())
    for name in ("keys", "lighting", "performance", "macro", "mouse", "settings"):
        add("tab_%s.png" % name, lambda n=name: hstrip([tab_cell(n, s) for s in range(4)]).png_bytes())
    add("img_edit.png", lambda: hstrip([edit_cell(s) for s in range(4)]).png_bytes())
    add("img_device_row.png", lambda: hstrip([device_icon_cell(False), device_icon_cell(True)]).png_bytes())
    add("img_list_edit.png", lambda: hstrip([list_edit_cell(s) for s in range(4)]).png_bytes())
    add("img_combo.png", lambda: hstrip([combo_cell(s) for s in range(4)]).png_bytes())
    add("img_combo_drop.png", lambda: combo_drop_background().png_bytes())
    add("bk_main.png", lambda: main_background().png_bytes())
    add("device/dev_row.png", lambda: hstrip([device_row_cell(False), device_row_cell(True)]).png_bytes())
    add("device/bat_outline.png", lambda: battery_outline().png_bytes())
    add("device/bat_fill.png", lambda: battery_fill().png_bytes())
    add("device/bat_charging.png", lambda: battery_charging().png_bytes())
    add("device/slider_track.png", lambda: slider_track().png_bytes())
    add("device/slider_thumb.png", lambda: hstrip([slider_thumb_cell(s) for s in range(4)]).png_bytes())
    add("device/progress_back.png", lambda: progress_back().png_bytes())
    add("device/progress_fore.png", lambda: progress_fore().png_bytes())
    add("device/sync.gif", sync_gif)
    add("img_color_wheel.png", lambda: colour_wheel().png_bytes())
    add("img_dpi_card.png", lambda: hstrip([dpi_card_cell(False), dpi_card_cell(True)]).png_bytes())
    add("btn_icon.png", lambda: hstrip([icon_button_cell(s) for s in range(4)]).png_bytes())
    add("btn_help.png", lambda: help_glyph().png_bytes())
    add("device/photo_frame.png", lambda: hstrip([photo_frame_cell(s) for s in range(3)]).png_bytes())
    add("img_keyboard.png", lambda: keyboard_plate().png_bytes())
    return files


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Generate the SarvUI default skin theme.")
    parser.add_argument("--out", default=os.path.normpath(os.path.join(here, "..", "..")),
                        help="root to write into (default: this repository)")
    parser.add_argument("--only", help="write only the files whose path contains this text")
    args = parser.parse_args(argv)

    theme = os.path.join(args.out, "skins", "theme1")
    for rel, make in theme_files():
        if args.only and args.only not in rel:
            continue
        write(os.path.join(theme, *rel.split("/")), make())
        print("skins/theme1/" + rel)
    # The library's embedded scroll skins: resource 102 vertical, 101 horizontal.
    if not args.only or "scroll" in args.only:
        write(os.path.join(args.out, "src", "resources", "scroll_v.png"), scroll_vertical().png_bytes())
        write(os.path.join(args.out, "src", "resources", "scroll_h.png"), scroll_horizontal().png_bytes())
        print("src/resources/scroll_v.png\nsrc/resources/scroll_h.png")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
