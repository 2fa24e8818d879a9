/*
 * Draws rounded outlines around keys and keeps each rendered outline for reuse. Draw asks Find for
 * the ring of a given size and colour, Find calls Render when there is none yet, and Draw blends
 * the visible part onto the target. Opacity is not part of the cache key, so a fading outline uses
 * one ring throughout.
 */
#include "KeyOutlineCache.h"
#include <algorithm>
#include "SarvUI/render/MRender.h"

namespace SarvUI {

namespace {
const float kRadius = 12.0f;
const float kPen = 2.0f;
const size_t kMaxRings = 256; // sizes x colours kept at once

void AddRoundRect(Gdiplus::GraphicsPath& path, float x, float y, float w, float h, float r)
{
    // Small keys keep a rounded square, not a circle.
    r = std::min({r, w / 4, h / 4});
    // A 100 by 40 key gets min(12, 25, 10) = 10. With a side of 2 or less the radius is at most
    // 0.5 and a plain rectangle is used.
    if (r <= 0.5f) {
        path.AddRectangle(Gdiplus::RectF(x, y, w, h));
        return;
    }
    const float d = 2 * r;
    // The arcs run clockwise from the top left corner. GDI+ joins them with straight lines, and
    // closing the figure adds the left edge.
    path.AddArc(x, y, d, d, 180, 90);
    path.AddArc(x + w - d, y, d, d, 270, 90);
    path.AddArc(x + w - d, y + h - d, d, d, 0, 90);
    path.AddArc(x, y + h - d, d, d, 90, 90);
    path.CloseFigure();
}
} // namespace

void KeyOutlineCache::Release(Ring& ring)
{
    // The old bitmap is selected back first, since a bitmap still selected into a DC cannot be
    // deleted. Render also calls this for a half-built ring, hence the separate tests.
    if (ring.dc) {
        ::SelectObject(ring.dc, ring.old);
        ::DeleteDC(ring.dc);
    }
    if (ring.bitmap)
        ::DeleteObject(ring.bitmap);
    ring = Ring();
}

void KeyOutlineCache::Clear()
{
    for (auto& entry : m_rings)
        Release(entry.second);
    m_rings.clear();
}

bool KeyOutlineCache::Render(Ring& ring, int width, int height, COLORREF rgb)
{
    // The pen is centred on the path, so 1 of its 2 pixels falls outside the key. The margin
    // leaves room for it.
    const int w = width + 2 * kMargin, h = height + 2 * kMargin;
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = w;
    bmi.bmiHeader.biHeight = -h; // top-down: GDI+ can draw straight into the bits
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    ring.bitmap = ::CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    ring.dc = ::CreateCompatibleDC(nullptr);
    if (!ring.bitmap || !ring.dc || !bits) {
        Release(ring);
        return false;
    }
    ring.old = ::SelectObject(ring.dc, ring.bitmap);
    // All bits zero means fully transparent, so only the ring itself will cover the target.
    std::fill_n(static_cast<DWORD*>(bits), static_cast<size_t>(w) * h, 0u);
    {
        // Drawn into premultiplied pixels, as AlphaBlend expects them.
        Gdiplus::Bitmap target(w, h, w * 4, PixelFormat32bppPARGB, static_cast<BYTE*>(bits));
        Gdiplus::Graphics graphics(&target);
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
        Gdiplus::GraphicsPath path;
        AddRoundRect(path, static_cast<float>(kMargin), static_cast<float>(kMargin), static_cast<float>(width),
                     static_cast<float>(height), kRadius);
        Gdiplus::Pen pen(Gdiplus::Color(0xFF, GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)), kPen);
        graphics.DrawPath(&pen, &path);
    }
    ::GdiFlush();
    return true;
}

KeyOutlineCache::Ring* KeyOutlineCache::Find(int width, int height, COLORREF rgb)
{
    // Width and height get 16 bits each in the id. A larger value would run into the next field
    // and match another ring.
    if (width < 1 || height < 1 || width > 0xFFFF || height > 0xFFFF)
        return nullptr;
    const unsigned long long id = static_cast<unsigned long long>(width) |
                                  (static_cast<unsigned long long>(height) << 16) |
                                  (static_cast<unsigned long long>(rgb & 0xFFFFFF) << 32);
    auto found = m_rings.find(id);
    if (found != m_rings.end())
        return &found->second;
    // A full cache is emptied as a whole. A pointer from Find is therefore good only until the
    // next call of Find or Clear.
    if (m_rings.size() >= kMaxRings)
        Clear();
    Ring ring;
    if (!Render(ring, width, height, rgb))
        return nullptr;
    return &(m_rings[id] = ring);
}

bool KeyOutlineCache::Draw(HDC dc, const CRect& key, COLORREF rgb, BYTE alpha, const CRect& clip)
{
    // Nothing to draw counts as success, here and when the clip misses the ring. False means that
    // rendering or blending failed.
    if (alpha == 0)
        return true;
    Ring* ring = Find(key.Width(), key.Height(), rgb);
    if (!ring)
        return false;
    CRect area = key;
    area.InflateRect(kMargin, kMargin);
    const CRect part = area.Intersect(clip);
    if (part.IsRectEmpty())
        return true;
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, alpha, AC_SRC_ALPHA};
    // The source offset follows the clipping: if the clip cuts 10 pixels off the left, reading
    // starts at x = 10 in the ring. The shared alpha is applied on top of the alpha of each pixel.
    return ::AlphaBlend(dc, part.left, part.top, part.Width(), part.Height(), ring->dc, part.left - area.left,
                        part.top - area.top, part.Width(), part.Height(), blend) != FALSE;
}

} // namespace SarvUI
