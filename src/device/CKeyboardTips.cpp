/*
 * Shows a small card with a heading and up to two more lines, placed above an anchor point.
 * SetAirBladderMsg stores the texts and the anchor, AutoFit moves the window, and DrawBubble
 * paints the card on an off-screen surface and publishes it. A call that changes nothing stops at
 * the first step.
 */
#include "SarvUI/device/CKeyboardTips.h"
#include "../popups/EmbeddedFont.h"
#include "../popups/LayeredSurface.h"
#include "SarvUI/runtime/Manager.h"

namespace SarvUI {

namespace {

HFONT MakeFont(int height)
{
    // Starting from the stock GUI font gives sensible values to the fields not set below. A
    // negative height asks for the character height rather than the cell height.
    LOGFONTW lf = {};
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
    lf.lfHeight = height;
    lf.lfCharSet = DEFAULT_CHARSET;
    CString face = Manager::GetFontName();
    // A face name holds at most 31 characters and the terminator.
    lstrcpynW(lf.lfFaceName, face.GetString(), LF_FACESIZE);
    return ::CreateFontIndirectW(&lf);
}

void DrawLine(Gdiplus::Graphics& graphics, const CString& text, Gdiplus::FontFamily* family, float pixels,
              Gdiplus::ARGB color, float y, int width, const Gdiplus::StringFormat& format)
{
    if (text.IsEmpty())
        return;
    Gdiplus::Font font(family, pixels, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    Gdiplus::SolidBrush brush{Gdiplus::Color(color)};
    // The box is 20 high with 10 pixels free on either side, and the format centres the text in
    // it.
    Gdiplus::RectF layout(10.0f, y, static_cast<Gdiplus::REAL>(width - 20), 20.0f);
    graphics.DrawString(text.GetString(), -1, &font, layout, &format, &brush);
}

} // namespace

CKeyboardTips::CKeyboardTips() : m_hFont11(nullptr), m_hFont2(nullptr)
{
    m_pFormat->SetAlignment(Gdiplus::StringAlignmentCenter);
    m_pFormat->SetLineAlignment(Gdiplus::StringAlignmentCenter);
}

CKeyboardTips::~CKeyboardTips()
{
    // The two getters create their fonts on first use, so either handle may still be null. Handles
    // given out earlier end with this object.
    if (m_hFont11)
        ::DeleteObject(m_hFont11);
    if (m_hFont2)
        ::DeleteObject(m_hFont2);
}

HFONT CKeyboardTips::GetGDIFont11()
{
    if (!m_hFont11)
        m_hFont11 = MakeFont(-14);
    return m_hFont11;
}

HFONT CKeyboardTips::GetGDIFont2()
{
    if (!m_hFont2)
        m_hFont2 = MakeFont(-18);
    return m_hFont2;
}

int CKeyboardTips::SetAirBladderMsg(const wchar_t* heading, const wchar_t* line2, const wchar_t* line3,
                                    POINT anchor)
{
    // The heading is required. The other two lines may be null and then count as empty.
    if (!heading)
        return 0;
    const wchar_t* second = line2 ? line2 : L"";
    const wchar_t* third = line3 ? line3 : L"";
    // The same texts at the same anchor count as success, without moving or drawing the window
    // again.
    if (m_strText == heading && m_strLine2 == second && m_strLine3 == third && m_ptAnchor.x == anchor.x &&
        m_ptAnchor.y == anchor.y)
        return 1;
    m_strText = heading;
    m_strLine2 = second;
    m_strLine3 = third;
    m_ptAnchor = anchor;
    m_nType = static_cast<AIRBLADDER_TYPE>(5);
    m_nMode = AIRBLADDER_MODE_ABOVE;
    AutoFit();
    return 1;
}

void CKeyboardTips::AutoFit()
{
    if (m_strText.IsEmpty())
        return;
    // The anchor is the middle of the card's bottom edge. An empty heading never gets this far, so
    // the window is then neither moved nor drawn.
    MoveWindow(m_ptAnchor.x - CARD_WIDTH / 2, m_ptAnchor.y - CARD_HEIGHT, CARD_WIDTH, CARD_HEIGHT, TRUE);
    DrawBubble();
}

void CKeyboardTips::DrawBubble()
{
    RECT client = {0, 0, 0, 0};
    if (!GetClientRect(&client))
        return;
    LayeredSurface surface(client.right, client.bottom);
    if (!surface.IsValid())
        return;
    const int width = surface.Width(), height = surface.Height();
    {
        // The graphics object lives only in this block, so its drawing is finished before the
        // surface is published.
        Gdiplus::Graphics graphics(surface.GetDC());
        if (m_pBkImage)
            MRender::DrawImageFrame(graphics, m_pBkImage, CRect(0, 0, width - 1, height - 1), 0, 0,
                                    static_cast<int>(m_szBkImage.cx), static_cast<int>(m_szBkImage.cy), 6);
        Gdiplus::FontFamily* family = GetFontFamily();
        // Without a font family the background is still published, just without text.
        if (!m_strText.IsEmpty() && family) {
            graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
            // The three boxes cover 8 to 28, 35 to 55 and 63 to 83, so they do not overlap.
            DrawLine(graphics, m_strText, family, 14.0f, 0xFFC8C8C8, 8.0f, width, *m_pFormat);
            DrawLine(graphics, m_strLine2, family, 14.0f, 0xFFFFFFFF, 35.0f, width, *m_pFormat);
            DrawLine(graphics, m_strLine3, family, 18.0f, 0xFFFFFFFF, 63.0f, width, *m_pFormat);
        }
    }
    PublishSurface(surface);
}

} // namespace SarvUI
