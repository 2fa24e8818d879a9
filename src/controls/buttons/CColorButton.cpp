/*
 * Draws a colour swatch that acts as one choice in a named group: pressing it checks it and clears
 * its siblings. The mouse handlers and setters write m_nState and m_nCheck and then ask for a
 * repaint, and DrawControl shows the pressed look for as long as m_nCheck is set, whatever
 * m_nState says. The press selects and sends kCodePressed; kCodeClick follows when the release
 * also lands inside the control.
 */
#include "SarvUI/controls/buttons/CColorButton.h"
#include <oleacc.h>
#include "model/AccessibleColour.h"
#include "SarvUI/render/MRender.h"
#include "GroupSiblings.h"
#include "LookCells.h"

namespace SarvUI {

namespace {
const int kLooks = 4;
const COLORREF kFrameLight = 0x00EBEBEB;
const COLORREF kFrameDark = 0x00050505;
const Gdiplus::ARGB kOutlineActive = 0xFFF5F5F5;  // hover and pressed looks
const Gdiplus::ARGB kOutlineDisabled = 0xFF808080;
const UINT kCodePressed = 1;
const UINT kCodeClick = 2;

// Takes edges, not a size, and skips an empty or inverted box. Tiny cells rely on this: with a
// width of 6 the innermost fill in DrawControl runs from x + 3 to x + 3 and draws nothing.
void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF color)
{
    if (right <= left || bottom <= top)
        return;
    MRender::FillSolidRect(dc, left, top, right - left, bottom - top, color);
}
} // namespace

CColorButton::CColorButton(MObject* parent, UINT id, CRect rect, int visible, int enabled)
    : MControlFont(parent, id, rect, L"", visible, enabled, 1), m_nState(STATE_NORMAL), m_clrColor(0x00FFFFFF),
      m_nCheck(0), m_bVisibleBorder(false)
{
}

CColorButton::~CColorButton() = default;

void CColorButton::SetColor(COLORREF color)
{
    if (color == m_clrColor)
        return;
    m_clrColor = color;
    // The colour is painted into the cells themselves, so this passes 1, while a change of look,
    // which just picks another cell, passes 0.
    UpdateControl(1);
}

// A disabled button keeps its check and returns it. Only zero against non-zero counts as a change,
// so going from 1 to 2 stores 2 but leaves the siblings alone.
int CColorButton::SetCheck(int check)
{
    if (!m_bEnabled)
        return m_nCheck;
    const bool changed = (check != 0) != (m_nCheck != 0);
    m_nCheck = check;
    m_nState = check ? STATE_PRESSED : STATE_NORMAL;
    if (changed) {
        ResetGroupCheck();
        UpdateControl(0);
    }
    return m_nCheck;
}

// Unlike SetCheck, this also works on a disabled button, leaves the siblings as they are and
// repaints on each call.
void CColorButton::SetControlCheck(int check)
{
    m_nCheck = check;
    m_nState = check ? STATE_PRESSED : STATE_NORMAL;
    UpdateControl(0);
}

// Clears siblings with the same group string; two empty strings match as well. Hidden or disabled
// siblings keep their check. The result tells whether there is a parent, not whether a sibling
// changed.
int CColorButton::ResetGroupCheck()
{
    const CString group = m_strGroup;
    GroupSiblings::ForEach(*this, GetClassNameW(), [&group](MControl& sibling) {
        auto* other = dynamic_cast<CColorButton*>(&sibling);
        if (!other || !other->IsVisible() || !other->IsEnabled() || other->m_strGroup != group)
            return;
        other->m_nCheck = 0;
        other->m_nState = STATE_NORMAL;
        other->UpdateControl(0);
    });
    return GetParantObject() ? 1 : 0;
}

int CColorButton::ChangeState(int next)
{
    if (next == m_nState)
        return 0;
    m_nState = next;
    UpdateControl(0);
    return 1;
}

void CColorButton::SetControlEnabled(int enabled)
{
    if ((enabled != 0) == (m_bEnabled != 0))
        return;
    m_bEnabled = enabled;
    m_nState = enabled ? STATE_NORMAL : STATE_DISABLED;
    UpdateControl(0);
}

// Moves are ignored in the pressed state, so dragging off the button keeps that look until
// OnControlLButtonUp sets a new one.
int CColorButton::OnControlMouseMove(UINT, CPoint point)
{
    if (!m_bEnabled || m_nState == STATE_PRESSED)
        return 0;
    const bool inside = m_rcControl.PtInRect(point);
    if (inside)
        ::SetCursor(LookCells::HandCursor());
    else if (m_nState == STATE_HOVER)
        ::SetCursor(LookCells::ArrowCursor());
    // The hover look is shown at once, not at some later repaint.
    return ChangeState(inside ? STATE_HOVER : STATE_NORMAL);
}

int CColorButton::OnControlLButtonDown(UINT, CPoint point)
{
    if (!m_bEnabled || !m_rcControl.PtInRect(point))
        return 0;
    ::SetCursor(LookCells::HandCursor());
    // Worked out before both fields are overwritten. A button that is already pressed and checked
    // needs no repaint, but it still sends its code.
    const bool changed = m_nState != STATE_PRESSED || !m_nCheck;
    m_nState = STATE_PRESSED;
    m_nCheck = 1;
    ResetGroupCheck();
    if (changed)
        UpdateControl(0);
    SendMessageW(kCodePressed, 0, 0);
    return 1;
}

int CColorButton::OnControlLButtonUp(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    const bool inside = m_rcControl.PtInRect(point);
    // Read before ChangeState, which replaces the pressed state this test depends on.
    const bool click = inside && m_nState == STATE_PRESSED;
    const int changed = ChangeState(inside ? STATE_HOVER : STATE_NORMAL);
    if (click)
        SendMessageW(kCodeClick, 0, 0);
    return changed || click ? 1 : 0;
}

void CColorButton::DrawControl(HDC& dc, CRect)
{
    const int shown = m_nCheck ? STATE_PRESSED : m_nState;
    LookCells::Paint(*this, dc, kLooks, shown, [this](Gdiplus::Graphics& graphics, int width, int height) {
        HDC cache = GetMemDC();
        if (m_bVisibleBorder) {
            // Nested fills make the border. In a cell 30 wide at x = 30, light covers 30 to 60,
            // dark 31 to 59 and the colour 33 to 57, leaving a light ring of 1 pixel and a dark
            // one of 2. The four looks come out the same here.
            for (int i = 0; i < kLooks; ++i) {
                const int x = i * width;
                Fill(cache, x, 0, x + width, height, kFrameLight);
                Fill(cache, x + 1, 1, x + width - 1, height - 1, kFrameDark);
                Fill(cache, x + 3, 3, x + width - 3, height - 3, m_clrColor);
            }
            return;
        }
        for (int i = 0; i < kLooks; ++i) {
            const int x = i * width;
            if (m_pImage) {
                LookCells::DrawStretched(graphics, m_pImage, Gdiplus::Rect(x, 0, width, height), 0, 0,
                                         static_cast<int>(m_pImage->GetWidth()),
                                         static_cast<int>(m_pImage->GetHeight()));
            } else {
                // GDI fills under the open Graphics: flush its queue first.
                graphics.Flush(Gdiplus::FlushIntentionSync);
                Fill(cache, x + 2, 2, x + width - 2, height - 2, m_clrColor);
            }
            if (i == STATE_NORMAL)
                continue;
            Gdiplus::Pen pen(Gdiplus::Color(i == STATE_DISABLED ? kOutlineDisabled : kOutlineActive), 2.0f);
            // The pen is 2 wide and centred 1 pixel inside the cell, so it covers the margin of 2
            // pixels that the colour fill leaves free.
            graphics.DrawRectangle(&pen, x + 1, 1, width - 2, height - 2);
        }
    });
}

CString CColorButton::GetAccessibleValue() { return AccessibleColourText(m_clrColor); }

DWORD CColorButton::GetAccessibleState()
{
    return MControlFont::GetAccessibleState() | (m_nCheck ? STATE_SYSTEM_CHECKED : 0);
}

} // namespace SarvUI
