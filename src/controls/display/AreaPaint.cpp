/*
 * Paints the fills of the area controls, either solid with an optional one-pixel frame or faded
 * over what the target already holds. The solid path draws straight on the target, while the faded
 * one fills a memory surface of the same size first and has MRender blend that over the target. No
 * state is kept between calls.
 */
#include "AreaPaint.h"

namespace SarvUI {
namespace areapaint {

namespace {

void Fill(Gdiplus::Graphics& graphics, Gdiplus::Color color, int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    Gdiplus::SolidBrush brush(color);
    graphics.FillRectangle(&brush, x, y, width, height);
}

// A memory surface of one size, released with its holder.
struct Surface {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    Surface(HDC like, int width, int height)
    {
        dc = ::CreateCompatibleDC(like);
        bitmap = ::CreateCompatibleBitmap(like, width, height);
        if (dc && bitmap)
            old = ::SelectObject(dc, bitmap);
    }
    ~Surface()
    {
        if (dc) {
            // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back
            // first.
            if (old)
                ::SelectObject(dc, old);
            ::DeleteDC(dc);
        }
        if (bitmap)
            ::DeleteObject(bitmap);
    }
    bool IsReady() const { return old != nullptr; }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
};

} // namespace

Gdiplus::Color OpaqueColor(COLORREF color)
{
    return Gdiplus::Color(255, GetRValue(color), GetGValue(color), GetBValue(color));
}

void PaintSolid(HDC dc, int width, int height, COLORREF fill, int frame, Gdiplus::Color frameColor)
{
    Gdiplus::Graphics graphics(dc);
    if (frame) {
        Fill(graphics, frameColor, 0, 0, width, height);
        Fill(graphics, OpaqueColor(fill), 1, 1, width - 2, height - 2);
    } else {
        Fill(graphics, OpaqueColor(fill), 0, 0, width, height);
    }
}

void PaintFaded(HDC dc, int width, int height, COLORREF fill, int startPercent, int endPercent)
{
    Surface surface(dc, width, height);
    if (!surface.IsReady())
        return;
    {
        // The inner scope ends this Graphics, and so flushes its drawing, before the surface's DC
        // is read below.
        Gdiplus::Graphics graphics(surface.dc);
        Fill(graphics, OpaqueColor(fill), 0, 0, width, height);
    }
    CRect all(0, 0, width, height);
    HDC src = surface.dc;
    MRender::DrawVerticalTransition(dc, src, all, all, startPercent, endPercent);
}

} // namespace areapaint
} // namespace SarvUI
