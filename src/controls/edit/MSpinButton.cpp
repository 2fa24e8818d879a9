/*
 * Shows an integer in a field with an up and a down image button at its right edge. Button
 * messages and keys both end in ChangeValue, which stores the number, asks for a redraw and sends
 * CODE_VALUE; SetCurValue stores a number without sending anything. Render paints one cell per
 * state side by side into a memory bitmap, and DrawControl copies out the cell that m_nState
 * selects. The buttons exist only after InitControl, so code that touches them allows for null
 * pointers.
 */
#include "SarvUI/controls/edit/MSpinButton.h"
#include <algorithm>
#include "SarvUI/controls/buttons/CImageButton.h"
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/render/MRender.h"
#include "SarvUI/render/SkinNames.h"
#include "SpinValue.h"

namespace SarvUI {

namespace {
// The cells in order are idle (0), hovered (1), pressed (2) and disabled (3); m_nState uses the
// same numbers.
const int kStateCount = 4;
const int kFrameCorner = 6;
const int kButtonMargin = 4;
const DWORD kFocusBarColor = 0xFE3399FF;
const DWORD kDisabledTextColor = 0xFF808080;

// Accepts the digit row and the numeric keypad, and gives -1 for other keys. Virtual key codes of
// the digit row equal the characters '0' to '9', so subtraction is enough.
int DigitOf(UINT key)
{
    if (key >= '0' && key <= '9')
        return static_cast<int>(key - '0');
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9)
        return static_cast<int>(key - VK_NUMPAD0);
    return -1;
}
} // namespace

// The value starts at 0, below the default minimum of 1: a first step up gives 1, a first step
// down wraps to 100.
MSpinButton::MSpinButton(MObject* parent, UINT id, CRect rect, int visible, int enabled)
    : MPanel(parent, id, rect, visible), m_nState(enabled ? 0 : 3), m_nValue(0), m_nMin(1), m_nMax(100),
      m_nDigitLimit(3), m_pUp(nullptr), m_pDown(nullptr)
{
    m_bEnabled = enabled;
    SetTextColor(Gdiplus::Color(0xFE050505));
}

MSpinButton::~MSpinButton() = default;

// Forgets a button once it is removed, so that later layout does not reach it through a stale
// pointer.
void MSpinButton::OnChildRemoved(MControl* child)
{
    MPanel::OnChildRemoved(child);
    if (child == m_pUp)
        m_pUp = nullptr;
    if (child == m_pDown)
        m_pDown = nullptr;
}

void MSpinButton::InitControl(PaintManager* manager)
{
    MPanel::InitControl(manager);
    // A repeated call must not create a second pair of buttons.
    if (!manager || m_pUp || m_pDown)
        return;
    m_pUp = static_cast<CImageButton*>(CreateControl(L"CImageButton", ID_UP, CRect(), L"", 1, 1));
    m_pDown = static_cast<CImageButton*>(CreateControl(L"CImageButton", ID_DOWN, CRect(), L"", 1, 1));
    if (m_pUp)
        m_pUp->SetImage(Skins::kSpinUp, Skins::kSpinCells);
    if (m_pDown)
        m_pDown->SetImage(Skins::kSpinDown, Skins::kSpinCells);
    // The field may have been constructed disabled, before there were buttons to pass that on to.
    if (!m_bEnabled) {
        if (m_pUp)
            m_pUp->SetControlEnabled(0);
        if (m_pDown)
            m_pDown->SetControlEnabled(0);
    }
    // The buttons were created with empty rectangles; placing them has to wait until SetImage has
    // been called, because the layout uses the image size.
    SetControlRect(m_rcControl);
}

void MSpinButton::SetControlRect(CRect rect)
{
    MPanel::SetControlRect(rect);
    // The buttons meet at the vertical middle. With top 10 and height 30, mid is 25; images 10
    // high put the up button at 15 to 25 and the down button at 25 to 35.
    const int mid = rect.top + rect.Height() / 2;
    auto place = [&](CImageButton* button, bool up) {
        if (!button)
            return;
        const CSize size = button->GetImageSize();
        const CRect old = button->GetRect();
        const CRect now = up ? CRect(rect.right - size.cx - kButtonMargin, mid - size.cy, rect.right - kButtonMargin, mid)
                             : CRect(rect.right - size.cx - kButtonMargin, mid, rect.right - kButtonMargin, mid + size.cy);
        button->SetControlRect(now);
        // The union takes in the area the button has left as well as the one it now covers.
        button->UpdateControl(old.Union(now), 0, 1);
    };
    place(m_pUp, true);
    place(m_pDown, false);
}

// --- value ----------------------------------------------------------------------

void MSpinButton::SetCurValue(int value)
{
    // Stores the value as given, without fitting it to the range or sending CODE_VALUE.
    if (value == m_nValue)
        return;
    m_nValue = value;
    UpdateControl(1);
}

// Ignores a reversed range. The current value is left alone even if it now lies outside: with 50
// and a new range of 1 to 10, the next step up gives 51, which wraps to 1.
void MSpinButton::SetRange(int minimum, int maximum)
{
    if (minimum > maximum)
        return;
    m_nMin = minimum;
    m_nMax = maximum;
}

void MSpinButton::SetLimitLength(int digits)
{
    if (digits >= 1)
        m_nDigitLimit = digits;
}

// Appends the digit to the decimal text of the value, and starts afresh with the digit alone when
// the text exceeds the limit. With limit 3 and range 1 to 100, 1 then 2 gives 12, 100 then 7 gives
// 7, and 12 then 5 gives 125, which wraps to 1.
int MSpinButton::CalcValue(int digit) const
{
    CString text;
    text.Format(L"%d%d", m_nValue, digit);
    int value = text.GetLength() > m_nDigitLimit ? digit : spin::LeadingNumber(text);
    if (value > m_nMax)
        value = m_nMin;
    else if (value < m_nMin)
        value = m_nMax;
    return value;
}

// Stores the value before sending, so a receiver that reads it back gets the new one. With
// notifyAlways the message goes out even if the number stayed the same.
void MSpinButton::ChangeValue(int value, bool notifyAlways)
{
    const bool changed = value != m_nValue;
    if (changed) {
        m_nValue = value;
        UpdateControl(1);
    }
    if (changed || notifyAlways)
        SendMessageW(CODE_VALUE, 0, 0);
}

// Wraps at both ends: in 1 to 100, a step up from 100 gives 1.
void MSpinButton::Step(int delta) { ChangeValue(spin::Stepped(m_nValue, delta, m_nMin, m_nMax), true); }

long MSpinButton::OnMessage(UINT id, UINT code, WPARAM, LPARAM)
{
    if (code != 2 || (id != ID_UP && id != ID_DOWN))
        return 0;
    Step(id == ID_UP ? 1 : -1);
    return 1;
}

int MSpinButton::OnControlKeyDown(UINT key, UINT, UINT)
{
    if (!m_bFocused)
        return 0;
    switch (key) {
    case VK_UP:
    case VK_ADD:
        Step(1);
        return 1;
    case VK_DOWN:
    case VK_SUBTRACT:
        Step(-1);
        return 1;
    case VK_BACK:
        // Drops the last digit, 57 to 5 and then 5 to 0. The result is not wrapped into the range,
        // so 0 can serve as the start for typing: 0 then 7 reads "07", which is 7.
        ChangeValue(m_nValue > 9 ? m_nValue / 10 : 0, false);
        return 1;
    // Reported as handled although they change nothing.
    case VK_LEFT:
    case VK_RIGHT:
        return 1;
    default:
        break;
    }
    const int digit = DigitOf(key);
    if (digit < 0)
        return 0;
    ChangeValue(CalcValue(digit), true);
    return 1;
}

// --- focus, mouse and state ----------------------------------------------------------

int MSpinButton::SetControlFocus(int focus)
{
    if (!m_bEnabled)
        return 0;
    // Reduced to 0 or 1 so that the comparison with m_bFocused is not misled by other nonzero
    // values.
    focus = focus ? 1 : 0;
    if (focus != m_bFocused) {
        m_bFocused = focus;
        UpdateControl(1);
    }
    if (!focus)
        MControl::SetControlFocus(0);
    return 1;
}

// Render draws all states whichever is current, so a state change merely selects another cell;
// hence the argument 0 here, where value and focus changes pass 1.
void MSpinButton::SetState(int state)
{
    if (state == m_nState)
        return;
    m_nState = state;
    UpdateControl(0);
}

int MSpinButton::OnControlMouseMove(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    // A pressed field keeps its look while the mouse moves, until the button is released.
    if (m_nState != 2)
        SetState(m_rcControl.PtInRect(point) ? 1 : 0);
    return 0;
}

int MSpinButton::OnControlLButtonDown(UINT, CPoint point)
{
    if (!m_bEnabled || !m_rcControl.PtInRect(point))
        return 0;
    // A click gives the field the keyboard.
    if (!m_bFocused)
        SetControlFocus(1);
    SetState(2);
    return 0;
}

int MSpinButton::OnControlLButtonUp(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    SetState(m_rcControl.PtInRect(point) ? 1 : 0);
    return 0;
}

void MSpinButton::SetControlEnabled(int enabled)
{
    enabled = enabled ? 1 : 0;
    // Compared before the base call, which may itself change m_bEnabled.
    const bool changed = enabled != (m_bEnabled ? 1 : 0);
    MPanel::SetControlEnabled(enabled);
    if (!changed)
        return;
    // Cleared directly, because SetControlFocus returns early on a disabled control.
    if (!enabled && m_bFocused)
        m_bFocused = 0;
    m_nState = enabled ? 0 : 3;
    UpdateControl(1);
}

// --- painting ----------------------------------------------------------------------------

void MSpinButton::Render(HDC dc, int width, int height)
{
    Gdiplus::Graphics graphics(dc);
    CString text;
    text.Format(L"%d", m_nValue);
    m_strTitle = text;
    Gdiplus::FontFamily* family = GetFontFamily(m_strFont);
    for (int i = 0; i < kStateCount; ++i) {
        const int x = i * width;
        if (m_pImage && m_nImageWidth > 0 && m_nImageHeight > 0) {
            // States beyond the last image frame reuse that frame: with two frames, cells 1, 2 and
            // 3 all show frame 1. A count of 0 is treated as one frame.
            const int source = std::min(i, std::max(m_nImageCount, 1) - 1);
            MRender::DrawImageFrame(graphics, m_pImage, CRect(x, 0, x + width, height), source * m_nImageWidth, 0,
                                    m_nImageWidth, m_nImageHeight, kFrameCorner);
        }
        // Drawn before the text so that the number stays on top of the bar.
        if (m_bFocused) {
            Gdiplus::SolidBrush bar{Gdiplus::Color(kFocusBarColor)};
            graphics.FillRectangle(&bar, x + 5, height / 2 - 7, std::max(0, width - 28), 14);
        }
        if (!family)
            continue;
        Gdiplus::Font font(family, static_cast<Gdiplus::REAL>(m_nFontWidth), m_nFontStyle, Gdiplus::UnitPixel);
        if (font.GetLastStatus() != Gdiplus::Ok)
            continue;
        graphics.SetTextRenderingHint(m_nTextHint);
        Gdiplus::StringFormat format(0, LANG_NEUTRAL);
        format.SetAlignment(Gdiplus::StringAlignmentNear);
        format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
        format.SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
        Gdiplus::SolidBrush brush(i == 3 ? Gdiplus::Color(kDisabledTextColor) : m_clrText);
        graphics.DrawString(text.GetString(), -1, &font,
                            Gdiplus::RectF(static_cast<float>(x + 4), 0, static_cast<float>(std::max(0, width - 18)),
                                           static_cast<float>(height)),
                            &format, &brush);
    }
}

void MSpinButton::DrawControl(HDC& dc, CRect)
{
    const int width = m_rcControl.Width();
    const int height = m_rcControl.Height();
    if (width <= 0 || height <= 0)
        return;
    // The cells are rebuilt only while m_bUpdate is zero; otherwise the existing bitmap is copied.
    if (!m_bUpdate) {
        UpdateMemDC(dc, width * kStateCount, height);
        if (!m_hMemDC)
            return;
        // Each cell first receives what is already on the target, so the background shows through
        // wherever Render leaves pixels untouched.
        for (int i = 0; i < kStateCount; ++i)
            MRender::BitBlt(m_hMemDC, i * width, 0, width, height, dc, m_rcControl.left, m_rcControl.top);
        Render(m_hMemDC, width, height);
    }
    if (!m_hMemDC)
        return;
    const int cell = std::max(0, std::min(m_nState, kStateCount - 1));
    MRender::BitBlt(dc, m_rcControl.left, m_rcControl.top, width, height, m_hMemDC, cell * width, 0);
}

} // namespace SarvUI
