/*
 * Draws a caption over a skin in four looks and lets a button be selected within its group. What
 * is seen depends on m_nCheck, m_bSelected and m_nState, which GetShownCell ranks. A press selects
 * the button and sends kCodePressed; a release inside clears the group siblings and sends
 * kCodeClick. Pointer moves also show or hide a tip card, which is created when first needed and
 * filled from the strings stored beforehand.
 */
#include "SarvUI/controls/buttons/CIconButton.h"
#include <oleacc.h>
#include "SarvUI/device/CKeyboardTips.h"
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/render/MRender.h"
#include "SarvUI/runtime/Manager.h"
#include "GroupSiblings.h"
#include "LookCells.h"

namespace SarvUI {

namespace {
const int kLooks = 4;
const int kSkinBorder = 20;       // the nine-grid border the drawing uses
const int kLargerCaption = 2;     // hover and pressed captions grow by this many pixels
const int kDefaultIconCells = 4;
const Gdiplus::ARGB kDimCaption = 0xFEC8C8C8; // captions outside the hover look with a text box
const UINT kCodePressed = 1;
const UINT kCodeClick = 2;
const int kTipAnchorDrop = 10; // the card's bottom edge sits this far below the button's top
} // namespace

CIconButton::CIconButton(MObject* parent, UINT id, CRect rect, const wchar_t* caption, int visible, int enabled)
    : MControlFont(parent, id, rect, caption, visible, enabled, 1), m_nState(STATE_NORMAL), m_nFrameSize(4),
      m_nIconWidth(0), m_nIconHeight(0), m_nIconCount(kDefaultIconCells), m_nCheck(0), m_bSelected(0),
      m_bPressedInside(0), m_bShowTips(false)
{
    m_uAlignment = 1;
}

// The card goes with the button (its window first), so a removed button
// never shows it.
CIconButton::~CIconButton() = default;

// A count below 1 is refused before anything changes. After that the old icon is dropped first, so
// a null or empty name or a failed load leaves no icon and returns 0.
int CIconButton::SetIconImage(const wchar_t* file, int count)
{
    if (count < 1)
        return 0;
    m_pIconImage.reset();
    if (!file || !*file)
        return 0;
    Gdiplus::Image* image = MRender::LoadImageFromFile(Manager::GetSkinPath(file));
    if (!image)
        return 0;
    m_pIconImage.reset(image);
    // Whole pixels per cell: a strip 130 wide with 4 cells gives 32, and the last 2 columns belong
    // to no cell.
    m_nIconWidth = static_cast<int>(image->GetWidth()) / count;
    m_nIconHeight = static_cast<int>(image->GetHeight());
    m_nIconCount = count;
    return 1;
}

// m_nCheck is separate from the selection, which is cleared here. While it is not zero,
// GetShownCell picks the disabled cell, yet an enabled button still takes the mouse. The result is
// 1 whatever was stored.
int CIconButton::SetCheck(int check)
{
    m_nCheck = check;
    m_nState = STATE_NORMAL;
    m_bSelected = 0;
    UpdateControl(1);
    return 1;
}

// The argument is ignored: the call clears the selection and the state but leaves m_nCheck alone.
int CIconButton::SetDownState(int)
{
    m_nState = STATE_NORMAL;
    m_bSelected = 0;
    UpdateControl(1);
    return 1;
}

// Sets the selection, not m_nCheck, and does not touch the group siblings.
void CIconButton::SetControlCheck(int select)
{
    m_bSelected = select;
    m_nState = select ? STATE_PRESSED : STATE_NORMAL;
    UpdateControl(0);
}

// Stores the strings without touching the card; they reach it at the next SetTips(true), for
// example on the next move inside.
void CIconButton::SetTips(CString title, CString text, CString detail)
{
    m_strTipTitle = title;
    m_strTipText = text;
    m_strTipDetail = detail;
}

void CIconButton::SetShowTips(bool show)
{
    // Hide while m_bShowTips is still set: once it is false, SetTips returns early and the card
    // would stay on screen.
    if (!show)
        SetTips(false);
    m_bShowTips = show;
}

// Hiding is handled before the host is tested, so the card can be hidden even without a manager.
// Showing refreshes the text and the position each time.
void CIconButton::SetTips(bool show)
{
    if (!m_bShowTips)
        return;
    HWND host = m_pManager ? m_pManager->GetPaintWnd() : nullptr;
    if (!show) {
        if (m_pTips && ::IsWindow(m_pTips->GetSafeHwnd()))
            m_pTips->ShowWindow(SW_HIDE);
        return;
    }
    if (!host || !::IsWindow(host))
        return;
    if (!m_pTips)
        m_pTips.reset(new CKeyboardTips);
    // The window is tested apart from the object: if Create failed, or the window has been
    // destroyed since, the next call creates it again on the same object.
    if (!::IsWindow(m_pTips->GetSafeHwnd())) {
        if (!m_pTips->Create(host, L"KeyboardTip Window", 0x96000080, 0, CRect(), nullptr))
            return;
        m_pTips->LoadBKImage(CString(L"img_tip_bk.png"));
    }
    // Middle of the button in client coordinates: left 100, width 40 and top 30 give (120, 40).
    POINT anchor = {m_rcControl.left + m_rcControl.Width() / 2, m_rcControl.top + kTipAnchorDrop};
    ::ClientToScreen(host, &anchor);
    m_pTips->SetAirBladderMsg(m_strTipTitle.GetString(), m_strTipText.GetString(), m_strTipDetail.GetString(),
                              anchor);
    // Shown without taking the activation from the window under the pointer.
    m_pTips->ShowWindow(SW_SHOWNOACTIVATE);
}

// Clears the selection, not m_nCheck, of siblings with the same group string. Hidden or disabled
// ones are passed over, and the result tells whether there is a parent.
int CIconButton::ResetGroupCheck()
{
    const CString group = m_strGroup;
    GroupSiblings::ForEach(*this, GetClassNameW(), [&group](MControl& sibling) {
        auto* other = dynamic_cast<CIconButton*>(&sibling);
        if (!other || !other->IsVisible() || !other->IsEnabled() || other->m_strGroup != group)
            return;
        other->m_bSelected = 0;
        other->m_nState = STATE_NORMAL;
        other->UpdateControl(0);
    });
    return GetParantObject() ? 1 : 0;
}

// The first match wins: m_nCheck, then m_bSelected, then m_nState. A button that is both selected
// and pressed therefore shows the hover cell, not the pressed one.
int CIconButton::GetShownCell() const
{
    if (m_nCheck)
        return STATE_DISABLED;
    if (m_bSelected)
        return STATE_HOVER;
    return m_nState;
}

int CIconButton::ChangeState(int next)
{
    if (next == m_nState)
        return 0;
    m_nState = next;
    UpdateControl(0);
    return 1;
}

void CIconButton::SetControlEnabled(int enabled)
{
    if ((enabled != 0) == (m_bEnabled != 0))
        return;
    m_bEnabled = enabled;
    m_nState = enabled ? STATE_NORMAL : STATE_DISABLED;
    // A disabled button ignores pointer moves, so no later move would hide its card.
    if (!enabled)
        SetTips(false);
    UpdateControl(0);
}

int CIconButton::OnControlMouseMove(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    const bool inside = m_rcControl.PtInRect(point);
    // Every button is offered every move: the hand is set by the button
    // under the pointer and the arrow only by the one the pointer leaves.
    if (inside)
        ::SetCursor(LookCells::HandCursor());
    else if (m_nState == STATE_HOVER)
        ::SetCursor(LookCells::ArrowCursor());
    SetTips(inside);
    return ChangeState(inside ? STATE_HOVER : STATE_NORMAL);
}

// Selects this button at once, but the siblings keep their selection until a release inside calls
// ResetGroupCheck.
int CIconButton::OnControlLButtonDown(UINT, CPoint point)
{
    if (!m_bEnabled || !m_rcControl.PtInRect(point))
        return 0;
    m_bPressedInside = 1;
    const bool changed = m_nState != STATE_PRESSED || !m_bSelected;
    m_nState = STATE_PRESSED;
    m_bSelected = 1;
    if (changed)
        UpdateControl(0);
    SendMessageW(kCodePressed, 0, 0);
    return 1;
}

int CIconButton::OnControlLButtonUp(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    m_bPressedInside = 0;
    if (!m_rcControl.PtInRect(point))
        return ChangeState(STATE_NORMAL);
    m_bSelected = 1;
    ResetGroupCheck();
    m_nState = STATE_PRESSED;
    UpdateControl(0);
    SendMessageW(kCodeClick, 0, 0);
    return 1;
}

void CIconButton::DrawControl(HDC& dc, CRect)
{
    LookCells::Paint(*this, dc, kLooks, GetShownCell(), [this](Gdiplus::Graphics& graphics, int width, int height) {
        if (m_pImage) {
            for (int i = 0; i < kLooks; ++i)
                MRender::DrawImageFrame(graphics, m_pImage, CRect(i * width, 0, (i + 1) * width, height),
                                        i * m_nImageWidth, 0, m_nImageWidth, m_nImageHeight, kSkinBorder);
        }
        if (m_strTitle.IsEmpty())
            return;
        std::unique_ptr<Gdiplus::Font> normal = LookCells::MakeFont(*this, m_nFontWidth);
        std::unique_ptr<Gdiplus::Font> larger = LookCells::MakeFont(*this, m_nFontWidth + kLargerCaption);
        if (!normal || !larger)
            return;
        graphics.SetTextRenderingHint(m_nTextHint);
        auto format = LookCells::CentredFormat();
        const bool wholeCell = m_rcText.IsRectEmpty();
        for (int i = 0; i < kLooks; ++i) {
            // Each look but the first uses the larger font, the disabled one included.
            const Gdiplus::Font& font = i == 0 ? *normal : *larger;
            if (wholeCell) {
                LookCells::DrawLabel(graphics, m_strTitle, font, LookCells::Box(i * width, 0, width, height), *format,
                                    m_clrText);
                continue;
            }
            // The text box is relative to its cell: with cells 80 wide and a left edge of 10, look
            // 2 starts at 2 * 80 + 10 = 170. The pressed look is moved 1 pixel right and down.
            const int p = i == STATE_PRESSED ? 1 : 0;
            const Gdiplus::Color color = i == STATE_HOVER ? m_clrText : Gdiplus::Color(kDimCaption);
            LookCells::DrawLabel(graphics, m_strTitle, font,
                                LookCells::Box(i * width + m_rcText.left + p, m_rcText.top + p, m_rcText.Width(),
                                               m_rcText.Height()),
                                *format, color);
        }
    });
}

// Selection and m_nCheck are reported alike, as checked.
DWORD CIconButton::GetAccessibleState()
{
    return MControlFont::GetAccessibleState() | ((m_bSelected || m_nCheck) ? STATE_SYSTEM_CHECKED : 0);
}

} // namespace SarvUI
