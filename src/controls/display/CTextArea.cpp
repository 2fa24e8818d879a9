/*
 * Paints an opaque rectangle, framed if asked, with its title centred on one line. The draw
 * callback runs AreaStyle's solid painter first and DrawTitle over it, both into the cache. The
 * style setters store through AreaStyle, which asks for the update.
 */
#include "SarvUI/controls/display/CTextArea.h"
#include "AreaPaint.h"

namespace SarvUI {

CTextArea::CTextArea(MObject* parent, unsigned id, CRect rect, const wchar_t* text, int visible, int enabled)
    : MControlFont(parent, id, rect, text, visible, enabled, 1)
{
    QuietWindowMessages(typeid(CTextArea));
    AreaStyle::SetDefaults(*this);
}

void CTextArea::SetTransparent(int startPercent, int endPercent, COLORREF fill)
{
    AreaStyle::SetTransparent(*this, startPercent, endPercent, fill);
}

void CTextArea::SetFrame(int on, Gdiplus::Color frame, int)
{
    AreaStyle::SetFrame(*this, on, frame);
}

// The percentages are kept but not applied: the area is always opaque.
void CTextArea::DrawControl(HDC& dc, CRect)
{
    DrawThroughCache(dc, [this](HDC cache, int width, int height) {
        AreaStyle::PaintSolid(*this, cache, width, height);
        DrawTitle(cache, width, height);
    });
}

void CTextArea::DrawTitle(HDC dc, int width, int height)
{
    CString title = GetTitle();
    // Each early return from here on leaves the area with its fill and frame but no text.
    if (title.IsEmpty() || !m_pTextBrush)
        return;
    Gdiplus::FontFamily* family = GetFontFamily(m_strFont);
    if (!family)
        return;
    // UnitPixel makes m_nFontWidth the font's em size in pixels, independent of the DPI.
    Gdiplus::Font font(family, static_cast<Gdiplus::REAL>(m_nFontWidth), m_nFontStyle, Gdiplus::UnitPixel);
    if (font.GetLastStatus() != Gdiplus::Ok)
        return;
    Gdiplus::Graphics graphics(dc);
    graphics.SetTextRenderingHint(m_nTextHint);
    Gdiplus::StringFormat format(0, LANG_NEUTRAL);
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    // Trailing spaces count towards the measured width, so a title that ends in spaces is centred
    // with them and its letters sit a little left of the middle.
    format.SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
    Gdiplus::RectF box(0, 0, static_cast<Gdiplus::REAL>(width), static_cast<Gdiplus::REAL>(height));
    graphics.DrawString(title.GetString(), -1, &font, box, &format, m_pTextBrush);
}

} // namespace SarvUI
