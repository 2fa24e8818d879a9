// Nine-grid skin drawing, fading transitions and rounded rectangles.
#include "SarvUI/render/MRender.h"
#include <algorithm>
#include <cmath>

namespace SarvUI {

namespace {

// Draws one piece of a nine-grid; empty pieces (a zero margin, or margins
// wider than the rectangle) are skipped rather than drawn mirrored.
void DrawPiece(Gdiplus::Graphics& graphics, Gdiplus::Image* image, int dx, int dy, int dw, int dh, int sx, int sy,
               int sw, int sh)
{
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0)
        return;
    graphics.DrawImage(image, Gdiplus::Rect(dx, dy, dw, dh), sx, sy, sw, sh, Gdiplus::UnitPixel);
}

// Draws a stretched piece one pixel wider towards the left (growLeft) and
// taller towards the top (growUp). Some GDI+ builds leave the first column
// or row of a stretched piece unpainted; the extra pixel lies under a fixed
// piece that is drawn afterwards.
void DrawStretchedPiece(Gdiplus::Graphics& graphics, Gdiplus::Image* image, int dx, int dy, int dw, int dh, int sx,
                        int sy, int sw, int sh, bool growLeft, bool growUp)
{
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0)
        return;
    const int left = growLeft ? 1 : 0;
    const int up = growUp ? 1 : 0;
    DrawPiece(graphics, image, dx - left, dy - up, dw + left, dh + up, sx, sy, sw, sh);
}

BLENDFUNCTION ConstantAlpha(BYTE alpha)
{
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, alpha, 0};
    return blend;
}

// Start and step of the alpha ramp of a linear transition over count lines.
struct AlphaRamp {
    double first;
    double step;
};

AlphaRamp MakeRamp(int startTransparency, int endTransparency, int count)
{
    const int lo = startTransparency < endTransparency ? startTransparency : endTransparency;
    const int hi = startTransparency < endTransparency ? endTransparency : startTransparency;
    const double e = static_cast<int>(255.0 - lo * 255.0 / 100.0);
    const double f = static_cast<int>((100.0 - hi) * 255.0 / 100.0);
    const double step = (e - f) / count;
    if (startTransparency < endTransparency)
        return {e, -step};
    return {f, step};
}

BYTE RampAlpha(const AlphaRamp& ramp, int i)
{
    return static_cast<BYTE>(static_cast<int>(ramp.first + i * ramp.step) & 0xFF);
}

} // namespace

void MRender::DrawImageFrame(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const CRect& dest, int sx, int sy,
                             int sw, int sh, int border)
{
    DrawImageFrameMID(graphics, image, dest, sx, sy, sw, sh, border, border, border, border);
}

void MRender::DrawImageFrameMID(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const CRect& dest, int sx,
                                int sy, int sw, int sh, int l, int t, int r, int m)
{
    if (!image)
        return;
    const int L = dest.left, T = dest.top, R = dest.right, B = dest.bottom;
    const int midW = R - L - l - r, midH = B - T - t - m;
    const int srcMidW = sw - l - r, srcMidH = sh - t - m;
    // Stretched pieces first, then the fixed borders and corners over them.
    DrawStretchedPiece(graphics, image, L + l, T + t, midW, midH, sx + l, sy + t, srcMidW, srcMidH, l > 0, t > 0);
    DrawStretchedPiece(graphics, image, L + l, T, midW, t, sx + l, sy, srcMidW, t, l > 0, false);
    DrawStretchedPiece(graphics, image, L + l, B - m, midW, m, sx + l, sy + sh - m, srcMidW, m, l > 0, false);
    DrawStretchedPiece(graphics, image, L, T + t, l, midH, sx, sy + t, l, srcMidH, false, t > 0);
    DrawStretchedPiece(graphics, image, R - r, T + t, r, midH, sx + sw - r, sy + t, r, srcMidH, false, t > 0);
    DrawPiece(graphics, image, L, T, l, t, sx, sy, l, t);
    DrawPiece(graphics, image, R - r, T, r, t, sx + sw - r, sy, r, t);
    DrawPiece(graphics, image, L, B - m, l, m, sx, sy + sh - m, l, m);
    DrawPiece(graphics, image, R - r, B - m, r, m, sx + sw - r, sy + sh - m, r, m);
}

namespace {

// The part [first, last) of the steps 0 .. count - 1, placed from origin on,
// that falls inside [low, high) of the clip box: a transition costs what can
// show, not what its rectangle covers.
struct StepRange {
    int first;
    int last;
};

StepRange ClipSteps(long long origin, int count, long long low, long long high)
{
    long long first = std::max<long long>(0, low - origin);
    long long last = std::min<long long>(count, high - origin);
    if (last < first)
        last = first;
    return {static_cast<int>(first), static_cast<int>(last)};
}

// The destination's clip box; false when it cannot be read (then nothing is cut).
bool ClipBoxOf(HDC dc, RECT& box)
{
    int kind = ::GetClipBox(dc, &box);
    if (kind == ERROR)
        return false;
    if (kind == NULLREGION)
        box = RECT{0, 0, 0, 0};
    return true;
}

} // namespace

int MRender::DrawVerticalTransition(HDC& dest, HDC& src, const CRect& rcDest, const CRect& rcSrc,
                                    int startTransparency, int endTransparency)
{
    const int height = rcDest.Height(), width = rcDest.Width();
    if (height <= 0)
        return 255;
    const AlphaRamp ramp = MakeRamp(startTransparency, endTransparency, height);
    RECT box;
    StepRange rows = ClipBoxOf(dest, box) ? ClipSteps(rcDest.top, height, box.top, box.bottom) : StepRange{0, height};
    if (box.right <= rcDest.left || box.left >= rcDest.right)
        rows.last = rows.first;
    for (int i = rows.first; i < rows.last; ++i)
        ::AlphaBlend(dest, rcDest.left, rcDest.top + i, width, 1, src, rcSrc.left, rcSrc.top + i, width, 1,
                     ConstantAlpha(RampAlpha(ramp, i)));
    return RampAlpha(ramp, height - 1);
}

int MRender::DrawHorizontalTransition(HDC& dest, HDC& src, const CRect& rcDest, const CRect& rcSrc,
                                      int startTransparency, int endTransparency)
{
    const int height = rcDest.Height(), width = rcDest.Width();
    if (width <= 0)
        return 255;
    const AlphaRamp ramp = MakeRamp(startTransparency, endTransparency, width);
    RECT box;
    StepRange columns =
        ClipBoxOf(dest, box) ? ClipSteps(rcDest.left, width, box.left, box.right) : StepRange{0, width};
    if (box.bottom <= rcDest.top || box.top >= rcDest.bottom)
        columns.last = columns.first;
    for (int i = columns.first; i < columns.last; ++i)
        ::AlphaBlend(dest, rcDest.left + i, rcDest.top, 1, height, src, rcSrc.left + i, rcSrc.top, 1, height,
                     ConstantAlpha(RampAlpha(ramp, i)));
    return RampAlpha(ramp, width - 1);
}

void MRender::DrawRightBottomTransition(HDC& dest, HDC& src, CRect area, int size, unsigned long)
{
    if (size <= 0)
        return;
    const long long x0 = static_cast<long long>(area.Width()) - size;
    const long long y0 = static_cast<long long>(area.Height()) - size;
    RECT box;
    StepRange columns = {0, size}, rows = {0, size};
    if (ClipBoxOf(dest, box)) {
        columns = ClipSteps(x0, size, box.left, box.right);
        rows = ClipSteps(y0, size, box.top, box.bottom);
    }
    for (int i = columns.first; i < columns.last; ++i) {
        for (int j = rows.first; j < rows.last; ++j) {
            double distance = std::sqrt(static_cast<double>(i) * i + static_cast<double>(j) * j);
            if (distance > size)
                distance = size;
            const BYTE alpha = static_cast<BYTE>(static_cast<int>(255.0 - distance * 255.0 / size));
            const int x = static_cast<int>(x0 + i), y = static_cast<int>(y0 + j);
            ::AlphaBlend(dest, x, y, 1, 1, src, x, y, 1, 1, ConstantAlpha(alpha));
        }
    }
}

namespace {

// Closed figure of four lines and four quarter arcs, clockwise from the top edge.
void AddRoundRectFigure(Gdiplus::GraphicsPath& path, float x, float y, float w, float h, float rx, float ry)
{
    const bool arcs = rx > 0 && ry > 0;
    path.AddLine(x + rx, y, x + w - rx, y);
    if (arcs)
        path.AddArc(x + w - 2 * rx, y, 2 * rx, 2 * ry, 270.0f, 90.0f);
    path.AddLine(x + w, y + ry, x + w, y + h - ry);
    if (arcs)
        path.AddArc(x + w - 2 * rx, y + h - 2 * ry, 2 * rx, 2 * ry, 0.0f, 90.0f);
    path.AddLine(x + w - rx, y + h, x + rx, y + h);
    if (arcs)
        path.AddArc(x, y + h - 2 * ry, 2 * rx, 2 * ry, 90.0f, 90.0f);
    path.AddLine(x, y + h - ry, x, y + ry);
    if (arcs)
        path.AddArc(x, y, 2 * rx, 2 * ry, 180.0f, 90.0f);
    path.CloseFigure();
}

} // namespace

void MRender::DrawRoundRectange(Gdiplus::Graphics& graphics, float x, float y, float width, float height,
                                float radius, Gdiplus::Color fill)
{
    Gdiplus::GraphicsPath path;
    AddRoundRectFigure(path, x, y, width, height, radius, radius);
    Gdiplus::SolidBrush brush(fill);
    graphics.FillPath(&brush, &path);
}

void MRender::DrawRoundRectange(Gdiplus::Graphics& graphics, float x, float y, float width, float height,
                                float divisor, Gdiplus::Color pen, float penWidth, bool fill,
                                Gdiplus::Color fillColor)
{
    // A divisor of 0 (or below) would give infinite radii: square corners instead.
    float rx = divisor > 0 ? (width / divisor) * 0.5f : 0.0f;
    float ry = divisor > 0 ? (height / divisor) * 0.5f : 0.0f;
    if (std::fabs(rx - ry) > 10.0f)
        rx = ry = (rx < ry ? rx : ry);
    Gdiplus::GraphicsPath path;
    AddRoundRectFigure(path, x, y, width, height, rx, ry);
    if (fill) {
        Gdiplus::SolidBrush brush(fillColor);
        graphics.FillPath(&brush, &path);
    }
    Gdiplus::Pen outline(pen, penWidth);
    graphics.DrawPath(&outline, &path);
}

} // namespace SarvUI
