#include "SarvUI/controls/display/CTextArea.h"
#include "AreaPaint.h"

namespace SarvUI {

CTextArea::CTextArea(MObject* parent, unsigned id, CRect rect, const wchar_t* text, int visible, int enabled)
    : MControlFont(parent, id, rect, text, visible, enabled, 1), m_nFadeDirection(1), m_nStartTransparent(80),
      m_nEndTransparent(80), m_clrFill(0x00FFFFFF), m_bFrame(0), m_clrFrame(0xFF050505)
{
}

void CTextArea::SetTransparent(int startPercent, int endPercent, COLORREF fill)
{
    m_nStartTransparent = startPercent;
    m_nEndTransparent = endPercent;
    m_clrFill = fill;
    UpdateControl(1);
}

void CTextArea::SetFrame(int on, Gdiplus::Color frame, int)
{
    m_bFrame = on;
    m_clrFrame = frame.GetValue();
    UpdateControl(1);
}

void CTextArea::DrawControl(HDC& dc, CRect)
{
    const int width = m_rcControl.Width();
    const int height = m_rcControl.Height();
    if (width <= 0 || height <= 0)
        return;
    if (!m_bUpdate) {
        UpdateMemDC(dc, width, height);
        if (!m_hMemDC)
            return;
        MRender::BitBlt(m_hMemDC, 0, 0, width, height, dc, m_rcControl.left, m_rcControl.top);
        areapaint::PaintSolid(m_hMemDC, width, height, m_clrFill, m_bFrame, Gdiplus::Color(m_clrFrame));
        DrawTitle(m_hMemDC, width, height);
    }
    if (m_hMemDC)
        MRender::BitBlt(dc, m_rcControl.left, m_rcControl.top, width, height, m_hMemDC, 0, 0);
}

void CTextArea::DrawTitle(HDC dc, int width, int height)
{
    CString title = GetTitle();
    if (title.IsEmpty() || !m_pTextBrush)
        return;
    Gdiplus::FontFamily* family = GetFontFamily(m_strFont);
    if (!family)
        return;
    Gdiplus::Font font(family, static_cast<Gdiplus::REAL>(m_nFontWidth), m_nFontStyle, Gdiplus::UnitPixel);
    if (font.GetLastStatus() != Gdiplus::Ok)
        return;
    Gdiplus::Graphics graphics(dc);
    graphics.SetTextRenderingHint(m_nTextHint);
    Gdiplus::StringFormat format(0, LANG_NEUTRAL);
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    format.SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
    Gdiplus::RectF box(0, 0, static_cast<Gdiplus::REAL>(width), static_cast<Gdiplus::REAL>(height));
    graphics.DrawString(title.GetString(), -1, &font, box, &format, m_pTextBrush);
}

} // namespace SarvUI
