/*
 * Gives a window a set of message hooks and hands its controls, messages and balloon to the member
 * m_pm. A message goes to its hook, then to m_pm, and on to the underlying window procedure when
 * m_pm returns 0; WM_ERASEBKGND and WM_SARV_CLOSE are answered before that. Once the window
 * exists, OnInitDialog prepares m_pm and the client rectangle before InitUI builds the content. A
 * close code travels from PostClose through OnUserCloseWindow to a posted WM_CLOSE, where
 * ShowModal picks it up.
 */
#include "SarvUI/runtime/MDialog.h"
#include <windowsx.h>

namespace SarvUI {

// 255 and 0x00FFFFFF stand for no alpha and no colour key: with both, SetupBackTranslucent changes
// nothing. So 0x00FFFFFF cannot itself serve as a key.
MDialog::MDialog()
    : m_clrTransparentKey(0x00FFFFFF), m_nAlpha(255), m_nMessageOffset(0), m_nTooltipCtrlID(0)
{
}

MDialog::~MDialog()
{
    // A dialog deleted with its window still open takes the window down
    // first, so that the host's data is released while its window exists.
    if (IsValid())
        ::DestroyWindow(m_hWnd);
}

namespace {
CPoint PointFrom(LPARAM lParam) { return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); }
} // namespace

LRESULT MDialog::OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    UINT flags = static_cast<UINT>(wParam);
    switch (msg) {
    case WM_CREATE: OnCreate(reinterpret_cast<CREATESTRUCTW*>(lParam)); break;
    case WM_DESTROY: OnDestroy(); break;
    case WM_SIZE: OnSize(flags, LOWORD(lParam), HIWORD(lParam)); break;
    // The hook runs before m_pm. If it calls BeginPaint, the update region is emptied before m_pm
    // and the default procedure get the message.
    case WM_PAINT: OnPaint(); break;
    case WM_CLOSE: OnClose(); break;
    case WM_WINDOWPOSCHANGING: OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam)); break;
    case WM_WINDOWPOSCHANGED: OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(lParam)); break;
    case WM_NCACTIVATE: OnNcActivate(static_cast<int>(wParam)); break;
    case WM_TIMER: OnTimer(flags); break;
    case WM_MOUSEMOVE: OnMouseMove(flags, PointFrom(lParam)); break;
    case WM_MOUSEHOVER: OnMouseHover(flags, PointFrom(lParam)); break;
    case WM_MOUSELEAVE: OnMouseLeave(); break;
    case WM_LBUTTONDOWN: OnLButtonDown(flags, PointFrom(lParam)); break;
    case WM_LBUTTONUP: OnLButtonUp(flags, PointFrom(lParam)); break;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(flags, PointFrom(lParam)); break;
    case WM_RBUTTONDOWN: OnRButtonDown(flags, PointFrom(lParam)); break;
    case WM_RBUTTONUP: OnRButtonUp(flags, PointFrom(lParam)); break;
    case WM_RBUTTONDBLCLK: OnRButtonDblClk(flags, PointFrom(lParam)); break;
    // A nonzero answer tells Windows that the background is done, so the default procedure does
    // not erase it.
    case WM_ERASEBKGND: return 1;
    case WM_SARV_CLOSE: return OnUserCloseWindow(wParam, lParam);
    default: break;
    }
    // The hooks' results were dropped above, so a hook cannot stop a message here; a nonzero
    // result from m_pm does.
    LRESULT handled = m_pm.OnWindowMessage(msg, wParam, lParam);
    if (handled)
        return handled;
    return ::CallWindowProcW(m_pfnSuperWndProc, m_hWnd, msg, wParam, lParam);
}

int MDialog::PreTranslateMessage(MSG* msg) { return m_pm.PreTranslateMessage(msg) ? 1 : 0; }

int MDialog::OnInitDialog()
{
    // Init comes before InitUI because CreateControl goes through m_pm. Messages sent during
    // window creation, WM_CREATE among them, have already passed through m_pm by now.
    m_pm.Init(m_hWnd, this);
    RefreshClientRect();
    InitUI(m_rcClient);
    return 1;
}

void MDialog::OnDestroyMessage(HWND hwnd)
{
    // PostNcDestroy comes last: m_hWnd is already null, and afterwards Dispatch only returns a
    // result it has saved.
    m_pm.OnDestroyMessage(hwnd);
    PostNcDestroy();
}

void MDialog::RefreshClientRect()
{
    RECT rc;
    if (GetClientRect(&rc))
        m_rcClient = rc;
}

// The anchor lies on the control's bottom edge. For left 10, right 110 and bottom 40, type 1 gives
// (60, 40), type 2 (110, 40) and other types (10, 40), before conversion to screen coordinates. A
// null control gives (0, 0), which SetAirBladderMsg refuses.
POINT MDialog::GetAirBladderPoint(MControl* control, UINT type)
{
    POINT pt = {0, 0};
    if (!control)
        return pt;
    CRect rc = control->GetRect();
    pt.y = rc.bottom;
    switch (type) {
    case 1: pt.x = rc.left + rc.Width() / 2; break;
    case 2: pt.x = rc.right; break;
    default: pt.x = rc.left; break;
    }
    ClientToScreen(&pt);
    return pt;
}

void MDialog::OnMinimize() { ShowWindow(SW_MINIMIZE); }

void MDialog::OnMaximize()
{
    if (IsValid() && ::IsZoomed(m_hWnd))
        ShowWindow(SW_RESTORE);
    else
        ShowWindow(SW_MAXIMIZE);
}

void MDialog::InitUI(CRect) {}
void MDialog::UISize(CRect) {}
long MDialog::OnMessage(UINT, UINT, UINT, long) { return 0; }

long MDialog::OnUserCloseWindow(WPARAM wParam, LPARAM lParam)
{
    // Posted, not sent: ShowModal reads the code from a WM_CLOSE that it takes off the message
    // queue.
    PostMessageW(WM_CLOSE, wParam, lParam);
    return 1;
}

int MDialog::OnCreate(CREATESTRUCTW*)
{
    if (!m_hWnd)
        return 1;
    DWORD style = static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_STYLE));
    // Clears the bits 0x00C40000, sets 0x06000008 and keeps the rest: 0x00CF0000 becomes
    // 0x060B0008.
    style = (style & 0xFF3BFFFF) | 0x06000008;
    ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(style));
    return 1;
}

int MDialog::OnSize(UINT, int, int)
{
    if (!(IsValid() && ::IsIconic(m_hWnd)))
        SetupBackTranslucent();
    RefreshClientRect();
    // A minimised window can have an empty client area; the test keeps UISize from laying out
    // content in no space.
    if (m_rcClient.Width() > 1 && m_rcClient.Height() > 1)
        UISize(m_rcClient);
    InvalidateRect(m_rcClient, FALSE);
    return 0;
}

int MDialog::OnMouseMove(UINT, CPoint) { return 0; }
int MDialog::OnMouseLeave() { return 0; }
int MDialog::OnMouseHover(UINT, CPoint) { return 0; }
int MDialog::OnMouseWheel(UINT, short, CPoint) { return 0; }
int MDialog::OnLButtonDown(UINT, CPoint) { return 0; }
int MDialog::OnLButtonUp(UINT, CPoint) { return 0; }
int MDialog::OnLButtonDblClk(UINT, CPoint) { return 0; }
int MDialog::OnRButtonDown(UINT, CPoint) { return 0; }
int MDialog::OnRButtonUp(UINT, CPoint) { return 0; }
int MDialog::OnRButtonDblClk(UINT, CPoint) { return 0; }
int MDialog::OnKeyDown(UINT, UINT, UINT) { return 0; }
int MDialog::OnNcHitTest(CPoint) { return 0; }
int MDialog::OnGetMinMaxInfo(MINMAXINFO*) { return 0; }
int MDialog::OnNcCalcSize(int, NCCALCSIZE_PARAMS*) { return 0; }
int MDialog::OnNcActivate(int) { return 0; }
int MDialog::OnWindowPosChanging(WINDOWPOS*) { return 1; }
int MDialog::OnWindowPosChanged(WINDOWPOS*) { return 1; }
int MDialog::OnPaint() { return 0; }
void MDialog::OnTimer(UINT) {}
int MDialog::OnNcPaint() { return 0; }
int MDialog::OnClose() { return 1; }
int MDialog::OnDestroy() { return 0; }
int MDialog::PostNcDestroy() { return 0; }

long MDialog::OnBaseMessage(UINT id, UINT code, UINT wParam, long lParam)
{
    return OnMessage(id, code, wParam, lParam);
}

long MDialog::OnControlUpdate(CRect rect, int update, MControl* control)
{
    return m_pm.OnControlUpdate(rect, update, control);
}

MControl* MDialog::CreateControl(const wchar_t* className, UINT id, CRect rect, const wchar_t* text, int a, int b)
{
    return m_pm.CreateControl(1, this, className, id, rect, text, a, b);
}

MControl* MDialog::CreateArea(const wchar_t* className, UINT id, CRect rect, const wchar_t* text, int a, int b)
{
    return m_pm.CreateControl(0, this, className, id, rect, text, a, b);
}

void MDialog::PostClose(UINT code)
{
    if (HasHandle())
        ::PostMessageW(m_hWnd, WM_SARV_CLOSE, code, 0);
}

void MDialog::SetupBackTranslucent()
{
    if (!IsValid())
        return;
    // Per-pixel layering publishes the window with UpdateLayeredWindow;
    // constant alpha or a colour key would fight it, so they are skipped.
    if (m_pm.IsLayered())
        return;
    // Alpha takes precedence over the colour key. In both branches the layered style must be set
    // before SetLayeredWindowAttributes can work.
    if (m_nAlpha != 255) {
        ModifyExStyle(0, WS_EX_LAYERED, 0);
        // -5 becomes 0 and 300 becomes 255; without the clamp the cast to BYTE would turn 300 into
        // 44.
        const int alpha = m_nAlpha < 0 ? 0 : (m_nAlpha > 255 ? 255 : m_nAlpha);
        ::SetLayeredWindowAttributes(m_hWnd, 0, static_cast<BYTE>(alpha), LWA_ALPHA);
    } else if (m_clrTransparentKey != 0x00FFFFFF) {
        ModifyExStyle(0, WS_EX_LAYERED, 0);
        ::SetLayeredWindowAttributes(m_hWnd, m_clrTransparentKey, 255, LWA_COLORKEY);
    }
}

} // namespace SarvUI

namespace SarvUI {

void MDialog::SetMessage(CString text, CRect rect, MsgLevel level)
{
    if (rect.IsRectEmpty()) {
        RECT client = {0, 0, 0, 0};
        GetClientRect(&client);
        const int half = (client.right - client.left) / 2;
        // An empty rectangle selects a default one at the bottom centre: a client area of 800 by
        // 600 gives (300, 540) to (500, 598). m_nMessageOffset shifts only this default, downwards
        // when positive.
        rect.SetRect(half - 100, client.bottom - 60, half + 100, client.bottom - 2);
        rect.OffsetRect(0, m_nMessageOffset);
    }
    m_pm.SetMessage(text, rect, level);
}

int MDialog::SetAirBladderMsg(const wchar_t* text, POINT pt, AIRBLADDER_TYPE type)
{
    // A 0 in either coordinate counts as no position: nothing is shown and 0 is returned.
    if (pt.x == 0 || pt.y == 0)
        return 0;
    m_pm.SetAirBladderMsg(text, pt, type, AIRBLADDER_MODE_BELOW);
    if (MAirBladder* balloon = m_pm.GetAirBladder())
        balloon->ShowWindow(SW_SHOW);
    return 1;
}

} // namespace SarvUI
