/*
 * Draws a single-line field with an icon, a line along the bottom and a hint that is either a
 * placeholder or a small caption at the top. SetControlRect fixes the text area and the padding
 * that Render later uses to place the placeholder. Render draws into a cache, and the engine's
 * text goes on top of it, straight to the target DC.
 */
#include "SarvUI/controls/edit/CLogonEdit.h"
#include <algorithm>
#include "CTxtWinHost.h"

namespace SarvUI {

namespace {
const DWORD kSingleLineStyle = WS_HSCROLL | ES_AUTOHSCROLL; // 0x00100080
const int kFontSize = 16;
const int kTextTop = 14;
const int kTextBottom = 5;
const int kIconX = 5;
const int kIconY = 16;
const DWORD kLineColor = 0xFE898989;
const float kCaptionSize = 9.0f;
const float kPlaceholderSize = 14.0f;
const int kHintLine = 16;
const int kHintRightRoom = 60;
} // namespace

CLogonEdit::CLogonEdit(MObject* parent, UINT id, CRect rect, const wchar_t* hint, int visible, int enabled)
    : MRichEdit(parent, id, rect, hint, visible, enabled)
{
    m_dwStyle = kSingleLineStyle;
    m_nFontWidth = kFontSize;
    // Left, top, right, bottom. The 50 on the left leaves room for the icon; top and bottom become
    // 14 and 5 at the first layout with a text host.
    m_rcPadding = RECT{50, 16, 5, 5};
}

CLogonEdit::~CLogonEdit() = default;

int CLogonEdit::OnControlMouseMove(UINT, CPoint) { return 0; }

void CLogonEdit::SetControlRect(CRect rect)
{
    m_rcControl = rect;
    if (!m_pTextHost)
        return;
    m_rcPadding.top = kTextTop;
    m_rcPadding.bottom = kTextBottom;
    // A 300 x 50 control at the origin gives the text (50, 14) to (295, 45).
    CRect text(rect.left + m_rcPadding.left, rect.top + kTextTop, rect.right - m_rcPadding.right,
               rect.bottom - kTextBottom);
    LayoutTextArea(text, 0);
}

void CLogonEdit::Render(HDC dc, int width, int height)
{
    Gdiplus::Graphics graphics(dc);
    if (m_pIconImage && m_nIconStateWidth > 0 && m_nIconHeight > 0)
        graphics.DrawImage(m_pIconImage, Gdiplus::Rect(kIconX, kIconY, m_nIconStateWidth, m_nIconHeight), 0, 0,
                           m_nIconStateWidth, m_nIconHeight, Gdiplus::UnitPixel);
    Gdiplus::SolidBrush line{Gdiplus::Color(kLineColor)};
    graphics.FillRectangle(&line, 0, height - 1, width, 1);

    if (m_strHint.IsEmpty())
        return;
    Gdiplus::FontFamily* family = GetFontFamily(m_strFont);
    if (!family)
        return;
    // While ShowsHint holds, the hint is 14 pixels in size and sits inside the padding; otherwise
    // it shrinks to a 9 pixel caption in the top strip.
    const bool hasText = !ShowsHint();
    Gdiplus::Font font(family, hasText ? kCaptionSize : kPlaceholderSize, m_nFontStyle, Gdiplus::UnitPixel);
    if (font.GetLastStatus() != Gdiplus::Ok)
        return;
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    Gdiplus::StringFormat format(0, LANG_NEUTRAL);
    format.SetAlignment(Gdiplus::StringAlignmentNear);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    format.SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
    const float boxWidth = static_cast<float>(std::max(0, width - kHintRightRoom));
    Gdiplus::RectF box;
    if (hasText) {
        box = Gdiplus::RectF(2, 0, boxWidth, static_cast<float>(kHintLine));
    } else {
        // Centres a 16 pixel line in the padded height, one pixel lower: height 50 with padding 14
        // and 5 leaves 31, (31 - 16) / 2 is 7, so the box starts at 14 + 7 + 1 = 22.
        const int padded = height - m_rcPadding.top - m_rcPadding.bottom;
        box = Gdiplus::RectF(static_cast<float>(m_rcPadding.left),
                             static_cast<float>(m_rcPadding.top + (padded - kHintLine) / 2 + 1), boxWidth,
                             static_cast<float>(kHintLine));
    }
    Gdiplus::SolidBrush brush{Gdiplus::Color(kLineColor)};
    graphics.DrawString(m_strHint.GetString(), -1, &font, box, &format, &brush);
}

void CLogonEdit::DrawControl(HDC& dc, CRect paint)
{
    DrawThroughCache(dc, [this](HDC cache, int width, int height) { Render(cache, width, height); });
    DrawEngineText(dc, paint);
}

} // namespace SarvUI
