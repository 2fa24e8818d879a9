// The host's side of accessibility: WM_GETOBJECT, default actions run as
// clicks, focus events and the client-area object's lifetime.
#include <oleacc.h>
#include "AccessibleObject.h"
#include "AccessibleTree.h"
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/model/AccessibleItem.h"

namespace SarvUI {

UINT PaintManager::AccessibleActionMessage()
{
    // The system gives the same number for the same string throughout a session; the static asks
    // for it once.
    static const UINT message = ::RegisterWindowMessageW(L"SarvUI.AccessibleAction");
    return message;
}

AccessibleNode* PaintManager::GetAccessibleRoot()
{
    if (!m_bInit || !m_hWnd || !::IsWindow(m_hWnd))
        return nullptr;
    // Made on the first request and then shared. The host keeps one reference, given back in
    // ReleaseAccessibleRoot.
    if (!m_pAccessibleRoot)
        m_pAccessibleRoot = AccessibleNode::ForHost(this);
    return m_pAccessibleRoot;
}

void PaintManager::ReleaseAccessibleRoot()
{
    // The members are cleared first, so a call arriving meanwhile does not find the dying node.
    // Disconnect comes before Release because a client may hold references that outlast the host.
    AccessibleNode* root = m_pAccessibleRoot;
    m_pAccessibleRoot = nullptr;
    m_lAccessibleFocus = 0;
    if (root) {
        root->Disconnect();
        root->Release();
    }
}

LRESULT PaintManager::AnswerGetObject(WPARAM wParam, LPARAM lParam)
{
    // The object id travels as a 32-bit value.
    if (static_cast<LONG>(static_cast<DWORD>(lParam)) != OBJID_CLIENT)
        return 0;
    AccessibleNode* root = GetAccessibleRoot();
    if (!root)
        return 0;
    const LRESULT result = ::LresultFromObject(kIIDAccessible, wParam, root);
    // A negative result is an error code, and 0 tells the sender that no object was given.
    return result > 0 ? result : 0;
}

LRESULT PaintManager::RunAccessibleAction(WPARAM wParam, LPARAM lParam)
{
    MControl* control = FindAccessibleControl(this, static_cast<long>(static_cast<LONG_PTR>(wParam)));
    if (!control || !control->IsEnabled() || !AccessibleShown(control) || !m_hWnd)
        return 1;
    CRect target = AccessibleClientRect(control);
    // lParam 0 means the control itself and n its item n - 1: 3 selects item 2, 0 gives -1 and
    // skips the item branch.
    const int item = static_cast<int>(lParam) - 1;
    if (item >= 0) {
        AccessibleItem info;
        if (!control->GetAccessibleItem(item, info))
            return 1;
        const CPoint shift = AccessibleShift(control);
        target = info.rect;
        target.OffsetRect(shift.x, shift.y);
    }
    const CPoint at = target.CenterPoint();
    // The click must reach this control, not one drawn over it.
    if (AccessibleControlAt(this, at) != control)
        return 1;
    const LPARAM point = MAKELPARAM(at.x, at.y);
    // A copy, because the click can destroy the window and this host with it; from here on only
    // the local is used.
    HWND hwnd = m_hWnd;
    ::SendMessageW(hwnd, WM_MOUSEMOVE, 0, point);
    ::SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, point);
    ::SendMessageW(hwnd, WM_LBUTTONUP, 0, point);
    // The click may have closed the window; otherwise the pointer's real
    // place decides the hover again.
    if (!::IsWindow(hwnd))
        return 1;
    POINT cursor;
    if (::GetCursorPos(&cursor) && ::WindowFromPoint(cursor) == hwnd && ::ScreenToClient(hwnd, &cursor))
        ::SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(cursor.x, cursor.y));
    else
        ::SendMessageW(hwnd, WM_MOUSELEAVE, 0, 0);
    return 1;
}

void PaintManager::AnnounceAccessibleFocus()
{
    MControl* focus = m_pFocusControl;
    if (focus && focus->IsRemoved())
        focus = nullptr;
    const long id = focus ? focus->GetAccessibleChildId() : 0;
    if (id == m_lAccessibleFocus)
        return;
    // Losing the focus is recorded as 0 but raises no event, so returning to the same control is
    // announced again.
    m_lAccessibleFocus = id;
    if (id && m_hWnd && ::IsWindow(m_hWnd))
        ::NotifyWinEvent(EVENT_OBJECT_FOCUS, m_hWnd, OBJID_CLIENT, id);
}

} // namespace SarvUI
