/*
 * Caches several looks of a control side by side in one bitmap, so that a change of look costs a
 * single copy. Paint rebuilds the strip through the caller's render callback when needed, then
 * copies out the chosen cell. The font, format, label and image helpers serve such callbacks.
 */
#include "LookCells.h"
#include "SarvUI/render/MRender.h"

namespace SarvUI {
namespace LookCells {

void Paint(MControl& control, HDC& dc, int cells, int shown, const RenderLooks& render)
{
    const CRect rc = control.GetRect();
    const int width = rc.Width();
    const int height = rc.Height();
    if (width <= 0 || height <= 0 || cells <= 0)
        return;
    if (!control.GetUpdate()) {
        control.UpdateMemDC(dc, width * cells, height);
        HDC cache = control.GetMemDC();
        if (!cache)
            return;
        // Each cell starts from the background under the control, so transparent parts of a look
        // blend with it. For 4 cells of width 100 the strip is 400 wide and cell 2 starts at x =
        // 200.
        for (int i = 0; i < cells; ++i)
            MRender::BitBlt(cache, i * width, 0, width, height, dc, rc.left, rc.top);
        ::SetBkMode(cache, TRANSPARENT);
        Gdiplus::Graphics graphics(cache);
        render(graphics, width, height);
    }
    HDC cache = control.GetMemDC();
    if (!cache)
        return;
    // An index outside the strip would copy pixels that belong to no look.
    const int cell = shown < 0 || shown >= cells ? 0 : shown;
    MRender::BitBlt(dc, rc.left, rc.top, width, height, cache, cell * width, 0);
}

std::unique_ptr<Gdiplus::Font> MakeFont(MControlFont& control, int size)
{
    if (size < 1)
        return nullptr;
    Gdiplus::FontFamily* family = control.GetFontFamily(control.GetTextFont());
    if (!family)
        return nullptr;
    std::unique_ptr<Gdiplus::Font> font(new Gdiplus::Font(family, static_cast<Gdiplus::REAL>(size),
                                                          control.GetFontStyle(), Gdiplus::UnitPixel));
    // A GDI+ constructor reports failure only through its status, so a bad font is turned into
    // null here for callers to test.
    if (font->GetLastStatus() != Gdiplus::Ok)
        font.reset();
    return font;
}

std::unique_ptr<Gdiplus::StringFormat> CentredFormat()
{
    std::unique_ptr<Gdiplus::StringFormat> format(new Gdiplus::StringFormat(0, LANG_NEUTRAL));
    format->SetAlignment(Gdiplus::StringAlignmentCenter);
    format->SetLineAlignment(Gdiplus::StringAlignmentCenter);
    format->SetFormatFlags(kCaptionFlags);
    return format;
}

void DrawLabel(Gdiplus::Graphics& graphics, const CString& text, const Gdiplus::Font& font,
              const Gdiplus::RectF& box, const Gdiplus::StringFormat& format, Gdiplus::Color color)
{
    Gdiplus::SolidBrush brush(color);
    graphics.DrawString(text.GetString(), text.GetLength(), &font, box, &format, &brush);
}

void DrawStretched(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const Gdiplus::Rect& dest, int sx, int sy,
                   int sw, int sh)
{
    if (!image || sw <= 0 || sh <= 0 || dest.Width <= 0 || dest.Height <= 0)
        return;
    Gdiplus::ImageAttributes attributes;
    attributes.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
    graphics.DrawImage(image, dest, sx, sy, sw, sh, Gdiplus::UnitPixel, &attributes);
}

HCURSOR HandCursor()
{
    // Cursors loaded with a null instance are shared system objects, so the handle can be kept and
    // is not destroyed.
    static const HCURSOR hand = ::LoadCursorW(nullptr, IDC_HAND);
    return hand;
}

HCURSOR ArrowCursor()
{
    static const HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
    return arrow;
}

} // namespace LookCells
} // namespace SarvUI
