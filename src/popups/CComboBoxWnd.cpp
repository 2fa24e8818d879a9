/*
 * Fills a popup with a list control, passes the list's notification on to the parent and then
 * closes.
 */
#include "SarvUI/popups/CComboBoxWnd.h"
#include "SarvUI/controls/list/CComboBoxList.h"

namespace SarvUI {

void CComboBoxWnd::InitUI(CRect client)
{
    m_pm.SetLayeredWindow(1);
    m_pList = static_cast<CComboBoxList*>(CreateControl(
        L"CComboBoxList", kListId, CRect(client.left + 3, client.top + 6, client.right - 3, client.bottom - 6),
        nullptr, 1, 1));
}

long CComboBoxWnd::OnMessage(UINT id, UINT code, UINT wParam, long lParam)
{
    if (id == kListId && code == 2 && lParam == 19) {
        // Sent before CloseWindow, so the parent has the choice ahead of the 22 that OnDestroy
        // sends.
        SendMessageToParent(2, wParam, 19);
        CloseWindow();
        return 1;
    }
    return 0;
}

int CComboBoxWnd::OnDestroy()
{
    m_pList = nullptr; // the host releases it after this
    SendMessageToParent(22, 0, 0);
    return 0;
}

} // namespace SarvUI
