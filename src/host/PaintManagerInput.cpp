// Input routing: window messages to the top-level controls.
#include "SarvUI/host/PaintManager.h"
#include <commctrl.h>
#include <windowsx.h>
#include "DispatchScope.h"
#include "HostExtras.h"
#include <algorithm>

namespace SarvUI {

namespace {
// GET_X_LPARAM and GET_Y_LPARAM keep the sign of the 16-bit halves. While the mouse is captured
// the pointer can be left of or above the window, and x = -1 has to arrive as -1, not as 65535.
CPoint PointFrom(LPARAM lParam) { return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); }
// Handed to controls in place of a real position when the pointer is to count as gone: it lies
// outside a rectangle whose left and top are not negative.
const CPoint kOutside(-1, -1);

// The rectangle is tested first, so OnCheckMouseResponse is asked about points inside it and can
// refuse them, for instance for a control that is not rectangular.
bool Accepts(MControl* control, UINT flags, CPoint point)
{
    return control->PtInRect(point) && control->OnCheckMouseResponse(flags, point);
}

// Registered on the first call and then kept. Windows gives the same number to whoever registers
// the same string, so the sender of the tick needs the string, not this function.
UINT MTickMessage()
{
    static const UINT message = ::RegisterWindowMessageW(L"SarvUI.MultimediaTick");
    return message;
}
} // namespace

// The three keys share bit 0x10: Shift alone gives 0x10, Ctrl 0x11, Alt 0x12, Ctrl+Alt 0x13, and
// no key 0. Shift adds nothing once Ctrl or Alt is down, so a test for exactly 0x10 means Shift
// alone. The high bit of GetKeyState is the "down" bit.
UINT PaintManager::GetModifierMask()
{
    UINT mask = 0;
    if (::GetKeyState(VK_MENU) & 0x8000)
        mask |= 0x12;
    if (::GetKeyState(VK_CONTROL) & 0x8000)
        mask |= 0x11;
    if (::GetKeyState(VK_SHIFT) & 0x8000)
        mask |= 0x10;
    return mask;
}

LRESULT PaintManager::OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    DispatchScope scope(*this);
    // Offered only to the controls that take raw messages; usually none.
    const std::vector<MControl*>& raw = RawMessageTargets();
    if (!raw.empty()) {
        // Works on a copy, because a handler may cause a nested dispatch, and RawMessageTargets
        // can then clear and refill the vector behind the reference. The first control that
        // returns nonzero ends the dispatch, and the switch below is not reached.
        std::vector<MControl*> targets(raw);
        for (MControl* control : targets)
            if (!control->IsRemoved() && control->OnWindowMessage(msg, wParam, lParam))
                return 0;
    }

    // The low 32 bits of wParam, whose meaning depends on the message: key-state flags for the
    // mouse buttons and moves, the virtual key for key messages, the timer id for WM_TIMER.
    UINT flags = static_cast<UINT>(wParam);
    switch (msg) {
    case WM_CREATE:
    case WM_DESTROY:
    case WM_SIZE:
    case WM_CHAR:
    case WM_MOUSEHOVER:
        return 1;
    case WM_PAINT:
        return OnPaint() ? 1 : 0;
    case WM_GETMINMAXINFO:
        return OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
    case WM_NCDESTROY:
        return PostNcDestroy();
    case WM_NCACTIVATE:
        return OnNcActivate(static_cast<int>(wParam));
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        return OnKeyDown(flags, lParam);
    case WM_KEYUP:
    case WM_SYSKEYUP:
        OnKeyUp(flags, lParam);
        return 0;
    // The child gets the message number raised by 0x2000, so WM_COMMAND (0x0111) arrives as
    // 0x2111, and its answer is returned; for the WM_CTLCOLOR messages that is the background
    // brush. Commands from menus and accelerators have no window in lParam and end with 0.
    case WM_COMMAND:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        // Reflect to the child window that sent it.
        if (lParam)
            return ::SendMessageW(reinterpret_cast<HWND>(lParam), msg + 0x2000, wParam, lParam);
        return 0;
    case WM_TIMER:
        OnTimer(flags);
        return 0;
    case WM_MOUSEMOVE:
        return OnMouseMove(flags, PointFrom(lParam));
    case WM_LBUTTONDOWN:
        return OnLButtonDown(flags, PointFrom(lParam), lParam);
    case WM_LBUTTONUP:
        return OnLButtonUp(flags, PointFrom(lParam));
    case WM_LBUTTONDBLCLK:
        return OnLButtonDblClk(flags, PointFrom(lParam));
    case WM_RBUTTONDOWN:
        return OnRButtonDown(flags, PointFrom(lParam));
    case WM_RBUTTONUP:
        return OnRButtonUp(flags, PointFrom(lParam));
    case WM_RBUTTONDBLCLK:
        return OnRButtonDblClk(flags, PointFrom(lParam));
    // wParam holds two values here, the key state in the low word and the signed delta in the high
    // word. The point is in screen coordinates, unlike that of the other mouse messages;
    // OnMouseWheel converts it.
    case WM_MOUSEWHEEL:
        return OnMouseWheel(GET_KEYSTATE_WPARAM(wParam), GET_WHEEL_DELTA_WPARAM(wParam), PointFrom(lParam));
    case WM_MOUSELEAVE:
        return OnMouseLeave(flags, lParam);
    case WM_GETOBJECT:
        return AnswerGetObject(wParam, lParam);
    // Reacts to the window being shown, not to plain moves and resizes: those come without
    // SWP_SHOWWINDOW.
    case WM_WINDOWPOSCHANGED:
        if (lParam && (reinterpret_cast<WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW))
            OnShown();
        return 0;
    default:
        // These two numbers are known only at run time, so they cannot be case labels and are
        // compared here.
        if (msg == AccessibleActionMessage())
            return RunAccessibleAction(wParam, lParam);
        if (msg == MTickMessage()) {
            TickMTimerControls(static_cast<UINT>(wParam));
            return 1;
        }
        return 0;
    }
}

// Each limit applies by itself, and zero or less means "no limit": a minimum of 300 by 0 bounds
// the width and leaves the system's value for the height.
int PaintManager::OnGetMinMaxInfo(MINMAXINFO* info)
{
    if (!info)
        return 1;
    if (m_szMin.cx > 0)
        info->ptMinTrackSize.x = m_szMin.cx;
    if (m_szMin.cy > 0)
        info->ptMinTrackSize.y = m_szMin.cy;
    if (m_szMax.cx > 0) {
        // Dragging the border is bounded by ptMaxTrackSize and the maximised window by ptMaxSize,
        // so the limit goes into both.
        info->ptMaxTrackSize.x = m_szMax.cx;
        info->ptMaxSize.x = m_szMax.cx;
    }
    if (m_szMax.cy > 0) {
        info->ptMaxTrackSize.y = m_szMax.cy;
        info->ptMaxSize.y = m_szMax.cy;
    }
    return 1;
}

// WM_NCDESTROY is the last message a window receives, so the data is still there for the messages
// sent earlier during destruction.
int PaintManager::PostNcDestroy()
{
    DestroyData();
    return 1;
}

int PaintManager::OnMouseMove(UINT flags, CPoint point)
{
    // A tracking request is used up once WM_MOUSELEAVE has come. OnMouseLeave and OnNcActivate
    // therefore clear m_bTracking, and the next move asks again.
    if (!m_bTracking && m_hWnd && ::IsWindow(m_hWnd)) {
        TRACKMOUSEEVENT tme = {};
        tme.cbSize = sizeof(tme);
        tme.dwFlags = TME_HOVER | TME_LEAVE;
        tme.hwndTrack = m_hWnd;
        tme.dwHoverTime = 400;
        m_bTracking = ::_TrackMouseEvent(&tme) ? 1 : 0;
    }
    // A drag armed by OnLButtonDown has priority: once it begins, the move that triggered it is
    // not passed to the controls.
    if (BeginDragIfArmed(flags, point))
        return 1;
    // Short cut: as long as the hover control accepts the point, it alone gets the move and the
    // grid is not searched. Another control that overlaps it can become the hover control only
    // after the pointer has left this one.
    if (MControl* hover = m_pHoverControl) {
        if (Accepts(hover, flags, point) && m_bTracking) {
            hover->OnMouseMove(flags, point);
            return 1;
        }
        ClearTooltip();
    }
    // While the left button that went down on the hover control is held,
    // the control keeps getting the moves, also outside its rectangle
    // (thumbs and sliders follow the pointer; buttons see it leave).
    if (m_bLButtonOnControl) {
        if (m_pHoverControl)
            m_pHoverControl->OnMouseMove(flags, point);
        return 1;
    }
    // Without tracking no WM_MOUSELEAVE would come to end the hover state, so no control is made
    // the hover control.
    if (!m_bTracking) {
        m_pHoverControl = nullptr;
        return 1;
    }
    m_pHoverControl = RouteMoveThroughGrid(flags, point);
    return 1;
}

// Runs for every message, so the answers of WantsWindowMessages are cached. Size, buffer address,
// first and last control stand for the list: growing from 3 to 4 controls changes the size and
// forces a rebuild. A control is asked again only at a rebuild, so its answer should not change in
// between.
const std::vector<MControl*>& PaintManager::RawMessageTargets()
{
    HostExtras& x = Extras();
    ScopedLock lock(m_csControls);
    const std::vector<MControl*>& list = m_vecControls;
    bool same = list.size() == x.rawSize && static_cast<const void*>(list.data()) == x.rawData &&
                (list.empty() || (list.front() == x.rawFront && list.back() == x.rawBack));
    if (!same) {
        x.rawTargets.clear();
        for (MControl* control : list)
            if (control->WantsWindowMessages())
                x.rawTargets.push_back(control);
        x.rawSize = list.size();
        x.rawData = list.data();
        x.rawFront = list.empty() ? nullptr : list.front();
        x.rawBack = list.empty() ? nullptr : list.back();
    }
    return x.rawTargets;
}

// The move reaches, in list order, the controls whose rectangles contain the
// point (found through the grid) and those that held the pointer at the
// last move, so that a control sees the pointer leave; the last responsive
// control under the point becomes the hover control. Controls elsewhere
// are not disturbed.
MControl* PaintManager::RouteMoveThroughGrid(UINT flags, CPoint point)
{
    HostExtras& x = Extras();
    std::vector<std::pair<size_t, MControl*>> targets;
    {
        // The lock covers the collecting only; the controls are called after it is released, so
        // their handlers do not run under m_csControls.
        ScopedLock lock(m_csControls);
        if (!x.grid.IsCurrent(m_vecControls))
            x.grid.Build(m_vecControls);
        x.grid.Candidates(point, x.candidates);
        for (size_t position : x.candidates)
            targets.emplace_back(position, m_vecControls[position]);
        // A control remembered from the last move may have left the list since. It is used only if
        // the grid knows its position and the list still holds the same pointer there.
        for (MControl* left : x.lastUnder) {
            long long position = x.grid.PositionOf(left);
            if (position >= 0 && m_vecControls[static_cast<size_t>(position)] == left)
                targets.emplace_back(static_cast<size_t>(position), left);
        }
    }
    // Sorting by position restores list order and brings duplicates together: a control under the
    // pointer both before and now comes from both sources. Candidates 2 and 5 with remembered 1
    // and 5 give 1, 2, 5, 5 and then 1, 2, 5, so control 5 gets one move, not two.
    std::sort(targets.begin(), targets.end());
    targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
    x.lastUnder.clear();
    MControl* hit = nullptr;
    for (const auto& target : targets) {
        MControl* control = target.second;
        if (control->IsRemoved())
            continue;
        control->OnMouseMove(flags, point);
        // Checked again because the control's own handler may have removed it; it must not then be
        // remembered or become the hover control.
        if (control->IsRemoved())
            continue;
        if (control->PtInRect(point)) {
            x.lastUnder.push_back(control);
            if (control->GetRresponse())
                hit = control;
        }
    }
    return hit;
}

// With the left button held on a control, the hover control stays, so the drag goes on outside the
// window. Otherwise it is sent a move to kOutside, which lets it drop its highlight.
int PaintManager::OnMouseLeave(UINT, LPARAM)
{
    ClearTooltip();
    m_bTracking = 0;
    if (m_bLButtonOnControl)
        return 1;
    if (MControl* hover = m_pHoverControl)
        hover->OnMouseMove(0, kOutside);
    m_pHoverControl = nullptr;
    return 1;
}

int PaintManager::OnMouseWheel(UINT, short delta, CPoint point)
{
    POINT pt = point;
    if (m_hWnd)
        ::ScreenToClient(m_hWnd, &pt);
    // A notch is 120 units, and the division drops the rest: 240 is two notches up, -120 one notch
    // down, and 60 none, which returns 0.
    int notches = delta / 120;
    UINT down = notches <= 0 ? 1 : 0;
    int count = notches < 0 ? -notches : notches;
    int handled = 0;
    for (int i = 0; i < count; ++i) {
        // Every notch is offered to the hover control first. If it declines, for example because
        // it has reached its end, the others are asked in list order until one scrolls.
        if (m_pHoverControl && m_pHoverControl->OnScroll(1, down, pt)) {
            handled = 1;
            continue;
        }
        for (MControl* control : SnapshotControls())
            if (!control->IsRemoved() && control->OnScroll(1, down, pt)) {
                handled = 1;
                break;
            }
    }
    return handled;
}

// A press elsewhere takes the focus away from the previous focus control.
void PaintManager::DropFocusForPress()
{
    if (m_pFocusControl && m_pFocusControl != m_pHoverControl) {
        MControl* old = m_pFocusControl;
        // Cleared before the call, so that the old control's handler already finds no focus
        // control and a focus it sets itself is not overwritten.
        m_pFocusControl = nullptr;
        old->SetControlFocus(0);
    }
}

// The hover control dates from the last move and may have been hidden, moved or switched off
// since, so it is tested again at the press.
bool PaintManager::HoverTakes(UINT flags, CPoint point)
{
    MControl* hover = m_pHoverControl;
    return hover && hover->IsVisible() && hover->GetRresponse() && Accepts(hover, flags, point);
}

// m_bCaptured records that the host took the capture itself, and ReleaseHostCapture relies on it.
// A press whose handler cleared the hover control still captures; one whose hover control no
// longer accepts the point does not.
void PaintManager::CaptureAfterPress(UINT flags, CPoint point)
{
    if (m_bCaptured)
        return;
    if (m_pHoverControl && !Accepts(m_pHoverControl, flags, point))
        return;
    SetCapture();
    m_bCaptured = 1;
}

int PaintManager::OnLButtonDown(UINT flags, CPoint point, LPARAM)
{
    m_bLDblClk = 0;
    DropFocusForPress();
    if (HoverTakes(flags, point)) {
        MControl* hover = m_pHoverControl;
        if (hover->IsDragDrop() && hover->IsEnabled())
            ArmDrag(hover, point);
        // Button state and focus are set before the control's handler runs, so that messages
        // dispatched from inside it already find them.
        m_bLButtonOnControl = 1;
        m_pFocusControl = hover;
        int handled = hover->OnLButtonDown(flags, point);
        // m_pHoverControl is read anew, since the handler may have changed or cleared it. The
        // handler's result counts only when no capture is taken here.
        if (!m_bCaptured && (!m_pHoverControl || Accepts(m_pHoverControl, flags, point))) {
            CaptureAfterPress(flags, point);
            return 1;
        }
        if (handled)
            return 1;
    }
    if (!m_bWndDrag)
        return 1;
    // A press that no control took drags the window. Capture must be free for the system's move
    // loop, which starts because the press is reported as one on the title bar.
    ReleaseCapture();
    if (m_hWnd && ::IsWindow(m_hWnd))
        ::SendMessageW(m_hWnd, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
    return 1;
}

void PaintManager::ReleaseHostCapture()
{
    if (m_bCaptured) {
        ReleaseCapture();
        m_bCaptured = 0;
    }
}

// Capture and the held-button flag are cleared before the control is told, so a handler that opens
// a dialog does not leave them set. The control gets the release even outside its rectangle and
// has to judge for itself whether it was a click.
int PaintManager::OnButtonUp(UINT flags, CPoint point, bool left)
{
    ReleaseHostCapture();
    if (left)
        m_bLButtonOnControl = 0;
    if (MControl* hover = m_pHoverControl) {
        if (hover->IsVisible() && hover->GetRresponse()) {
            // Copied before the call, because the handler may move the control; the test below
            // must use the place where the button was released. Outside it the hover control is
            // dropped, and the next move searches the grid.
            CRect rc = hover->GetRect();
            if (left)
                hover->OnLButtonUp(flags, point);
            else
                hover->OnRButtonUp(flags, point);
            if (!rc.PtInRect(point))
                m_pHoverControl = nullptr;
        } else {
            m_pHoverControl = nullptr;
        }
    }
    m_bLDblClk = 0;
    return 1;
}

int PaintManager::OnLButtonUp(UINT flags, CPoint point) { return OnButtonUp(flags, point, true); }
int PaintManager::OnRButtonUp(UINT flags, CPoint point) { return OnButtonUp(flags, point, false); }

// Windows sends the double click in place of the second press, so the button-down methods do not
// run for it. m_bLDblClk is set for either button and lasts until the next release, left press or
// deactivation.
int PaintManager::OnDblClk(UINT flags, CPoint point, bool left)
{
    m_bLDblClk = 1;
    MControl* hover = m_pHoverControl;
    if (!hover)
        return 1;
    if (hover->IsVisible() && hover->GetRresponse()) {
        CRect rc = hover->GetRect();
        if (left)
            hover->OnLButtonDblClk(flags, point);
        else
            hover->OnRButtonDblClk(flags, point);
        if (rc.PtInRect(point))
            return 1;
    }
    m_pHoverControl = nullptr;
    return 1;
}

int PaintManager::OnLButtonDblClk(UINT flags, CPoint point) { return OnDblClk(flags, point, true); }
int PaintManager::OnRButtonDblClk(UINT flags, CPoint point) { return OnDblClk(flags, point, false); }

// Differs from the left press: it sets no held-button flag, arms no drag and does not move the
// window.
int PaintManager::OnRButtonDown(UINT flags, CPoint point)
{
    DropFocusForPress();
    if (HoverTakes(flags, point)) {
        MControl* hover = m_pHoverControl;
        m_pFocusControl = hover;
        hover->OnRButtonDown(flags, point);
        CaptureAfterPress(flags, point);
    }
    return 1;
}

// The hover control is asked before the others, which follow in list order until one takes the
// key. The result is 1 whether or not one did.
int PaintManager::OnKeyDown(UINT key, LPARAM)
{
    UINT mask = GetModifierMask();
    if (m_pHoverControl && m_pHoverControl->OnKeyDown(key, 1, mask))
        return 1;
    for (MControl* control : SnapshotControls())
        if (!control->IsRemoved() && control->OnKeyDown(key, 1, mask))
            return 1;
    return 1;
}

int PaintManager::OnNcActivate(int active)
{
    m_bActive = active;
    if (active)
        return 1;
    m_bTracking = 0;
    m_bCaptured = 0;
    m_bLDblClk = 0;
    MControl* hover = m_pHoverControl;
    // Cleared before the handlers run; the local copy is what gets notified. A held button ends
    // with a release at kOutside, since the real release may go to another window; otherwise a
    // move there ends the hover state.
    m_pHoverControl = nullptr;
    if (m_bLButtonOnControl) {
        m_bLButtonOnControl = 0;
        if (hover)
            hover->OnLButtonUp(0, kOutside);
    } else if (hover) {
        hover->OnMouseMove(0, kOutside);
    }
    if (m_hWnd && ::IsWindow(m_hWnd)) {
        if (m_bLayered)
            ::InvalidateRect(m_hWnd, nullptr, TRUE);
        else {
            RECT rc;
            ::GetClientRect(m_hWnd, &rc);
            ::InvalidateRect(m_hWnd, &rc, FALSE);
        }
    }
    return 1;
}

// SWP_FRAMECHANGED makes the system recompute the frame although size and position stay. WM_MOVE
// and WM_SIZE are sent by hand because DefWindowProc normally derives them from
// WM_WINDOWPOSCHANGED, and they do not come when that message is not passed on to it.
int PaintManager::OnWindowPosChanged(WINDOWPOS* pos)
{
    if (!m_hWnd || !::IsWindow(m_hWnd) || !pos)
        return 1;
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED |
                       SWP_NOSENDCHANGING);
    ::SendMessageW(m_hWnd, WM_MOVE, 0, MAKELPARAM(pos->x, pos->y));
    ::SendMessageW(m_hWnd, WM_SIZE, 0, MAKELPARAM(pos->cx, pos->cy));
    return 1;
}

// The member changes first, then the old control loses the focus and the new one gains it, so both
// handlers see the new state. Null just clears the focus. The announcement comes last, when both
// controls are up to date.
void PaintManager::SetFocusControl(MControl* control)
{
    if (control == m_pFocusControl)
        return;
    MControl* old = m_pFocusControl;
    m_pFocusControl = control;
    if (old)
        old->SetControlFocus(0);
    if (control)
        control->SetControlFocus(1);
    AnnounceAccessibleFocus();
}

namespace {
bool Focusable(MControl* c) { return !c->IsRemoved() && c->IsVisible() && c->IsEnabled() && c->IsTabStop(); }

// Searches from behind the focus to the end, then wraps to the start. With three controls and the
// focus on position 1 the order is 2, 0, 1, so a sole focusable control is returned again. Without
// a focus the search begins at the start; a focus that is not in the list gives null.
template <typename It>
MControl* NextFocusable(It begin, It end, MControl* focus)
{
    bool passed = focus == nullptr;
    bool found = false;
    for (It it = begin; it != end; ++it) {
        if (passed && Focusable(*it))
            return *it;
        if (*it == focus) {
            passed = true;
            found = true;
        }
    }
    if (!found && focus)
        return nullptr;
    for (It it = begin; it != end; ++it)
        if (Focusable(*it))
            return *it;
    return nullptr;
}
} // namespace

MControl* PaintManager::GetNextFocusableControl()
{
    std::vector<MControl*> list = SnapshotControls();
    return NextFocusable(list.begin(), list.end(), m_pFocusControl);
}

// The reversed iterators turn "next" into "previous"; with no focus yet the last focusable control
// is chosen.
MControl* PaintManager::GetPrevFocusableControl()
{
    std::vector<MControl*> list = SnapshotControls();
    return NextFocusable(list.rbegin(), list.rend(), m_pFocusControl);
}

// Does not touch m_bCaptured, so a capture taken by calling this directly is not ended by
// ReleaseHostCapture.
HWND PaintManager::SetCapture()
{
    return m_hWnd && ::IsWindow(m_hWnd) ? ::SetCapture(m_hWnd) : nullptr;
}

int PaintManager::ReleaseCapture()
{
    return m_hWnd && ::IsWindow(m_hWnd) ? ::ReleaseCapture() : 0;
}

// long has 32 bits on Windows, so a pointer-sized result does not fit. A 0 can be the answer or
// mean that there is no window.
long PaintManager::SendMessageW(UINT msg, WPARAM wParam, LPARAM lParam)
{
    return m_hWnd && ::IsWindow(m_hWnd) ? static_cast<long>(::SendMessageW(m_hWnd, msg, wParam, lParam)) : 0;
}

long PaintManager::PostMessageW(UINT msg, WPARAM wParam, LPARAM lParam)
{
    return m_hWnd && ::IsWindow(m_hWnd) ? ::PostMessageW(m_hWnd, msg, wParam, lParam) : 0;
}

// Meant to run before the message is dispatched: 1 says that it is used up, 0 that it goes on as
// usual.
int PaintManager::PreTranslateMessage(MSG* msg)
{
    if (!msg)
        return 0;
    DispatchScope scope(*this);
    if ((msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN) && msg->wParam == VK_TAB) {
        UINT mask = GetModifierMask();
        MControl* target = nullptr;
        if (mask == 0)
            target = GetNextFocusableControl();
        else if (mask == 0x10)
            target = GetPrevFocusableControl();
        else
            return 0;
        // If the search ends at the current focus, or finds nothing while there is none, Tab is
        // left to normal handling. A null target with a focus set clears it, and the next Tab
        // starts from the beginning of the list.
        if (target != m_pFocusControl) {
            SetFocusControl(target);
            return 1;
        }
        return 0;
    }
    switch (msg->message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MOUSEWHEEL:
        // The tool is added without TTF_SUBCLASS, so the tooltip does not see the host's mouse
        // messages by itself and needs them relayed. The host still gets them, as 0 is returned.
        if (m_hToolTip && ::IsWindow(m_hToolTip))
            ::SendMessageW(m_hToolTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg));
        break;
    default:
        break;
    }
    return 0;
}

} // namespace SarvUI
