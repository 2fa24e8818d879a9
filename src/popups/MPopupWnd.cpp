/*
 * Runs a popup window that hosts controls. A message normally goes to its own handler, then to the
 * paint manager m_pm, and on to MWindow if m_pm returns 0. The object can delete itself along with
 * its window, but a handler may destroy that window while Dispatch still needs the members.
 * OnWindowMessage therefore counts nested messages and carries out a pending deletion only at
 * depth zero. Release, OnDestroyMessage and the destructor share the flags that keep this to one
 * deletion.
 */
#include "SarvUI/popups/MPopupWnd.h"
#include <windowsx.h>
#include "SarvUI/runtime/MDialog.h"

namespace SarvUI {

namespace {
const DWORD kRemovedStyles = 0x00C40000;   // caption and sizing frame
const DWORD kAddedStyles = 0x06000008;     // clip siblings and children
// As m_clrKey this value means that there is no colour key, so pure white cannot serve as one.
const COLORREF kNoColorKey = 0x00FFFFFF;
} // namespace

MPopupWnd::MPopupWnd()
    : m_pOwner(nullptr), m_clrKey(0x00F1F1F1), m_nAlpha(255), m_bInPosChanged(0), m_nDispatching(0),
      m_bDeleteWhenGone(0), m_bDeletePending(0), m_bDying(0)
{
}

// m_bDying is set first because DestroyWindow runs the destroy handling before it returns, and
// OnDestroyMessage must not delete an object already in its destructor.
MPopupWnd::~MPopupWnd()
{
    // The window must not outlive the object whose host it uses.
    m_bDying = 1;
    if (IsValid())
        ::DestroyWindow(m_hWnd);
}

int MPopupWnd::OnInitDialog()
{
    // m_pm must be bound to the window before InitUI, since CreateControl and CreateArea pass
    // their work to it.
    m_pm.Init(m_hWnd, this);
    m_pm.EnableWndDrag(0);
    RECT rc = {};
    ::GetClientRect(m_hWnd, &rc);
    InitUI(CRect(rc));
    return 1;
}

void MPopupWnd::OnDestroyMessage(HWND hwnd)
{
    // The cleanup runs before the deletion below, after which no member may be used.
    m_pm.OnDestroyMessage(hwnd);
    PostNcDestroy();
    if (!m_bDeleteWhenGone || m_bDying)
        return;
    // Destroyed from inside one of its own messages (the default handling
    // of WM_CLOSE): deleted when that message is done.
    if (m_nDispatching)
        m_bDeletePending = 1;
    else
        delete this;
}

void MPopupWnd::Release()
{
    // With the owner cleared first, SendMessageToParent returns 0 from here on and the closing
    // popup no longer reports to it.
    m_pOwner = nullptr;
    if (!IsValid()) {
        delete this;
        return;
    }
    DeleteWithWindow();
    if (m_nDispatching)
        ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
    else
        ::DestroyWindow(m_hWnd); // deletes this once the window is gone
}

LRESULT MPopupWnd::OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Handlers can send further messages, so this is a depth and not a flag. A WM_CLOSE at depth 1
    // that destroys the window gets WM_DESTROY at depth 2; the pending deletion waits until the
    // count is back at 0. The result is held in a local because the object may be gone by the
    // return.
    ++m_nDispatching;
    const LRESULT result = Dispatch(msg, wParam, lParam);
    if (--m_nDispatching == 0 && m_bDeletePending && !m_bDying)
        delete this;
    return result;
}

// The handlers' return values are dropped, so a handled message still reaches m_pm; only
// WM_ERASEBKGND and WM_SARV_CLOSE end here. Members are used after the handler returns, which is
// why deletion has to wait.
LRESULT MPopupWnd::Dispatch(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The signed macros keep negative coordinates, which occur left of or above the client area.
    // For WM_SIZE the same two halves are the width and height.
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    const UINT flags = static_cast<UINT>(wParam);
    switch (msg) {
    case WM_CREATE: OnCreate(reinterpret_cast<CREATESTRUCTW*>(lParam)); break;
    case WM_DESTROY: OnDestroy(); break;
    case WM_SIZE: OnSize(flags, point.x, point.y); break;
    case WM_PAINT: OnPaint(); break;
    case WM_CLOSE: OnClose(); break;
    case WM_ERASEBKGND: return 1;
    case WM_WINDOWPOSCHANGING: OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam)); break;
    case WM_WINDOWPOSCHANGED: OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(lParam)); break;
    case WM_NCACTIVATE: OnNcActivate(static_cast<int>(wParam)); break;
    case WM_TIMER: OnTimer(flags); break;
    case WM_MOUSEMOVE: OnMouseMove(flags, point); break;
    case WM_LBUTTONDOWN: OnLButtonDown(flags, point); break;
    case WM_LBUTTONUP: OnLButtonUp(flags, point); break;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(flags, point); break;
    case WM_RBUTTONDOWN: OnRButtonDown(flags, point); break;
    case WM_RBUTTONUP: OnRButtonUp(flags, point); break;
    case WM_RBUTTONDBLCLK: OnRButtonDblClk(flags, point); break;
    case WM_MOUSEHOVER: OnMouseHover(wParam, lParam); break;
    case WM_MOUSELEAVE: OnMouseLeave(wParam, lParam); break;
    case WM_SARV_CLOSE: return OnUserCloseWindow(wParam, lParam);
    default: break;
    }
    LRESULT handled = m_pm.OnWindowMessage(msg, wParam, lParam);
    if (handled)
        return handled;
    return MWindow::OnWindowMessage(msg, wParam, lParam);
}

int MPopupWnd::OnCreate(CREATESTRUCTW*)
{
    // The ordinary style keeps its other bits, while the extended style is replaced as a whole.
    const LONG_PTR style = ::GetWindowLongPtrW(m_hWnd, GWL_STYLE);
    ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, (style & ~static_cast<LONG_PTR>(kRemovedStyles)) | kAddedStyles);
    ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, WS_EX_TOOLWINDOW);
    return 0;
}

int MPopupWnd::OnSize(UINT, int, int)
{
    // The client area is read afresh and the arguments ignored, so OnWindowPosChanged may pass the
    // outer window size.
    RECT rc = {};
    ::GetClientRect(m_hWnd, &rc);
    UISize(CRect(rc));
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    return 0;
}

int MPopupWnd::OnNcActivate(int active)
{
    // Posted rather than sent, so the change of activation completes before the popup starts to
    // close.
    if (!active)
        ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
    return 1;
}

int MPopupWnd::OnWindowPosChanged(WINDOWPOS* pos)
{
    // The frame change below sends this message again.
    if (!pos || m_bInPosChanged)
        return 1;
    m_bInPosChanged = 1;
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, 0x0433);
    ::SendMessageW(m_hWnd, WM_MOVE, 0, MAKELPARAM(pos->x, pos->y));
    ::SendMessageW(m_hWnd, WM_SIZE, 0, MAKELPARAM(pos->cx, pos->cy));
    OnSize(0, pos->cx, pos->cy);
    m_bInPosChanged = 0;
    return 1;
}

long MPopupWnd::OnUserCloseWindow(WPARAM wParam, LPARAM lParam)
{
    if (IsValid())
        ::PostMessageW(m_hWnd, WM_CLOSE, wParam, lParam);
    return 1;
}

void MPopupWnd::CloseWindow()
{
    if (IsValid())
        ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
}

long MPopupWnd::OnBaseMessage(UINT id, UINT code, UINT wParam, long lParam)
{
    return OnMessage(id, code, wParam, lParam);
}

long MPopupWnd::OnControlUpdate(CRect rect, int update, MControl* control)
{
    return m_pm.OnControlUpdate(rect, update, control);
}

void MPopupWnd::SetupBackTranslucent()
{
    if (!IsValid())
        return;
    // Alpha takes precedence over the colour key. An alpha of 200 ignores m_clrKey; at 255 the key
    // is used unless it is kNoColorKey.
    const LONG_PTR ex = ::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE);
    if (m_nAlpha != 255) {
        ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, ex | WS_EX_LAYERED);
        ::SetLayeredWindowAttributes(m_hWnd, 0, static_cast<BYTE>(m_nAlpha), LWA_ALPHA);
    } else if (m_clrKey != kNoColorKey) {
        ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, ex | WS_EX_LAYERED);
        ::SetLayeredWindowAttributes(m_hWnd, m_clrKey, 255, LWA_COLORKEY);
    }
}

void MPopupWnd::SetupRegion(int diameter)
{
    if (!IsValid())
        return;
    RECT rc = {};
    ::GetWindowRect(m_hWnd, &rc);
    // Window regions count from the window's own corner, hence 0, 0. The region fits the present
    // size only, and a diameter of 10 gives corners of radius 5.
    HRGN region = ::CreateRoundRectRgn(0, 0, rc.right - rc.left, rc.bottom - rc.top, diameter, diameter);
    if (region && !::SetWindowRgn(m_hWnd, region, TRUE))
        ::DeleteObject(region); // the system owns it only when it was taken
}

MControl* MPopupWnd::CreateControl(const wchar_t* className, UINT id, CRect rect, const wchar_t* text, int a, int b)
{
    return m_pm.CreateControl(1, this, className, id, rect, text, a, b);
}

MControl* MPopupWnd::CreateArea(const wchar_t* className, UINT id, CRect rect, const wchar_t* text, int a, int b)
{
    return m_pm.CreateControl(0, this, className, id, rect, text, a, b);
}

long MPopupWnd::SendMessageToParent(UINT code, UINT wParam, long lParam)
{
    // An owner that is not an MControl, or no owner, yields 0.
    auto* owner = dynamic_cast<MControl*>(m_pOwner);
    return owner ? owner->OnMessage(0, code, wParam, lParam) : 0;
}

} // namespace SarvUI
