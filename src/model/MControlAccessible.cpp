// The accessibility defaults of every control.
#include <oleacc.h>
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/model/AccessibleItem.h"
#include "SarvUI/model/MControl.h"
#include "SarvUI/model/MControlFont.h"
#include "../host/AccessibleObject.h"
#include "../host/AccessibleRoles.h"
#include "../host/AccessibleTree.h"

namespace SarvUI {

namespace {
// Ids are handed out once per process, so that no client holding an id of a
// destroyed control ever reaches another control with it.
volatile LONG g_lastChildId = 0;

HWND WindowOf(PaintManager* host)
{
    HWND hwnd = host ? host->GetPaintWnd() : nullptr;
    return hwnd && ::IsWindow(hwnd) ? hwnd : nullptr;
}
} // namespace

AccessibleData* MControl::GetAccessibleData(int create)
{
    if (!m_pAccessible && create)
        m_pAccessible = new AccessibleData();
    return m_pAccessible;
}

void MControl::ReleaseAccessible()
{
    AccessibleData* data = m_pAccessible;
    if (!data)
        return;
    m_pAccessible = nullptr;
    if (data->node) {
        data->node->Disconnect();
        data->node->Release();
    }
    if (data->childId)
        if (HWND hwnd = WindowOf(m_pManager))
            ::NotifyWinEvent(EVENT_OBJECT_DESTROY, hwnd, OBJID_CLIENT, data->childId);
    delete data;
}

void MControl::DisconnectAccessible()
{
    if (m_pAccessible && m_pAccessible->node)
        m_pAccessible->node->Disconnect();
    for (std::vector<MControl*>* list : {&m_vecAreas, &m_vecControls})
        for (MControl* child : *list)
            child->DisconnectAccessible();
}

long MControl::GetAccessibleChildId()
{
    AccessibleData* data = GetAccessibleData();
    if (!data->childId)
        data->childId = -static_cast<long>(::InterlockedIncrement(&g_lastChildId));
    return data->childId;
}

void MControl::NotifyAccessibleEvent(DWORD event)
{
    // Without a listener the control need not even be given an id.
    if (m_bRemoved || !::IsWinEventHookInstalled(event))
        return;
    if (HWND hwnd = WindowOf(m_pManager))
        ::NotifyWinEvent(event, hwnd, OBJID_CLIENT, GetAccessibleChildId());
}

void MControl::SetAccessibleName(const wchar_t* name)
{
    AccessibleData* data = GetAccessibleData();
    const bool set = name && *name;
    if (data->hasName == set && data->name == name)
        return;
    data->hasName = set;
    data->name = name;
    NotifyAccessibleEvent(EVENT_OBJECT_NAMECHANGE);
}

void MControl::SetAccessibleDescription(const wchar_t* description)
{
    AccessibleData* data = GetAccessibleData();
    if (data->description == description)
        return;
    data->description = description;
    NotifyAccessibleEvent(EVENT_OBJECT_DESCRIPTIONCHANGE);
}

void MControl::SetAccessibleRole(long role) { GetAccessibleData()->role = role > 0 ? role : 0; }

CString MControl::GetAccessibleDescription()
{
    return m_pAccessible ? m_pAccessible->description : CString();
}

long MControl::GetAccessibleRole()
{
    if (m_pAccessible && m_pAccessible->role)
        return m_pAccessible->role;
    if (const AccessibleRoleEntry* entry = AccessibleRoleOf(*this))
        return entry->role;
    // An unknown class: a container when it holds controls.
    return m_vecControls.empty() ? ROLE_SYSTEM_CLIENT : ROLE_SYSTEM_GROUPING;
}

CString MControl::GetAccessibleName()
{
    if (m_pAccessible && m_pAccessible->hasName)
        return m_pAccessible->name;
    if (MControlFont* font = dynamic_cast<MControlFont*>(this)) {
        CString title = font->GetTitle();
        if (!title.IsEmpty())
            return title;
    }
    if (!m_strTooltip.IsEmpty())
        return m_strTooltip;
    // A control the user acts on is named by the label beside it.
    if (GetAccessibleState() & STATE_SYSTEM_FOCUSABLE)
        return AccessibleLabelOf(this);
    return CString();
}

CString MControl::GetAccessibleValue() { return CString(); }

DWORD MControl::GetAccessibleState()
{
    DWORD state = 0;
    if (!AccessibleShown(this))
        state |= STATE_SYSTEM_INVISIBLE;
    const AccessibleRoleEntry* entry = AccessibleRoleOf(*this);
    const bool focusable = m_bTabStop || (entry && entry->focusable);
    if (focusable)
        state |= STATE_SYSTEM_FOCUSABLE;
    // Labels and pictures are made disabled; only what the user acts on is
    // reported unavailable.
    if (!m_bEnabled && (focusable || AccessibleActionFor(GetAccessibleRole(), 0)))
        state |= STATE_SYSTEM_UNAVAILABLE;
    if (m_pManager && m_pManager->GetFocusControl() == this)
        state |= STATE_SYSTEM_FOCUSED;
    // Hot: on the chain of controls under the pointer, from the host's
    // hover control down through each container's active child.
    for (MControl* hot = m_pManager ? m_pManager->GetHoverControl() : nullptr; hot; hot = hot->m_pActiveChild)
        if (hot == this) {
            state |= STATE_SYSTEM_HOTTRACKED;
            break;
        }
    if (m_bPressed && AccessibleActionFor(GetAccessibleRole(), 0))
        state |= STATE_SYSTEM_PRESSED;
    return state;
}

CString MControl::GetAccessibleDefaultAction()
{
    const wchar_t* action = AccessibleActionFor(GetAccessibleRole(), GetAccessibleState());
    return CString(action ? action : L"");
}

namespace {
// Asks the window to click at a point of the control, once the client's
// call has returned: a click may open a modal loop.
int PostClick(MControl& control, int item)
{
    PaintManager* host = control.GetManager();
    HWND hwnd = WindowOf(host);
    if (!hwnd || !control.IsEnabled() || !AccessibleShown(&control))
        return 0;
    return ::PostMessageW(hwnd, PaintManager::AccessibleActionMessage(),
                          static_cast<WPARAM>(static_cast<LONG_PTR>(control.GetAccessibleChildId())),
                          static_cast<LPARAM>(item + 1))
               ? 1
               : 0;
}
} // namespace

int MControl::DoAccessibleDefaultAction()
{
    if (GetAccessibleDefaultAction().IsEmpty())
        return 0;
    return PostClick(*this, -1);
}

int MControl::GetAccessibleItemCount() { return 0; }
int MControl::GetAccessibleItem(int, AccessibleItem&) { return 0; }

int MControl::DoAccessibleItemAction(int index)
{
    AccessibleItem item;
    if (!GetAccessibleItem(index, item) || item.action.IsEmpty() ||
        (item.state & (STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_INVISIBLE)))
        return 0;
    return PostClick(*this, index);
}

} // namespace SarvUI
