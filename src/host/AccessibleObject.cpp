/*
 * Answers IAccessible calls for a paint window or for one control in it, through a node that
 * points at one or the other. Calls that carry a child id go through Resolve first, which turns
 * the id into a control and an optional part of it; the answer is then read from the live control
 * or window. Replies that name another control hand out that control's cached node with a
 * reference added. Clients may hold a node longer than its target exists, so Disconnect clears the
 * pointers and later queries of the tree return CO_E_OBJNOTCONNECTED.
 */
#include "AccessibleObject.h"
#include <new>
#include "AccessibleRoles.h"
#include "AccessibleTree.h"
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/model/AccessibleItem.h"
#include "SarvUI/model/MControl.h"
#include "SarvUI/runtime/MWindow.h"

namespace SarvUI {

// {618736E0-3C3D-11CF-810C-00AA00389B71}
const IID kIIDAccessible = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

namespace {

// An empty text is reported as S_FALSE with a null string, which tells the client that the
// property has no value. Otherwise the client owns the returned BSTR and frees it.
HRESULT GiveString(const CString& text, BSTR* out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (text.IsEmpty())
        return S_FALSE;
    *out = ::SysAllocString(text.GetString());
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT GiveLong(long value, VARIANT* out)
{
    if (!out)
        return E_POINTER;
    ::VariantInit(out);
    out->vt = VT_I4;
    out->lVal = value;
    return S_OK;
}

CString WindowText(HWND hwnd)
{
    // Longer titles are cut to 255 characters; if the call fails, the zeroed buffer gives an empty
    // name.
    wchar_t text[256] = {};
    ::GetWindowTextW(hwnd, text, 256);
    return CString(text);
}

bool ItemOf(MControl* control, int index, AccessibleItem& item)
{
    // The range is tested again although Resolve has done so, because a control's parts can change
    // between the two calls.
    return index >= 0 && index < control->GetAccessibleItemCount() && control->GetAccessibleItem(index, item);
}

} // namespace

// Makes the control's node on the first request and keeps it in the control's data, so clients get
// the same object each time. The pointer comes back without an extra reference: whoever passes it
// to a client must call AddRef. Null means no control or no memory, and the next call tries again.
AccessibleNode* AccessibleNodeOf(MControl* control)
{
    if (!control)
        return nullptr;
    AccessibleData* data = control->GetAccessibleData();
    if (!data->node)
        data->node = AccessibleNode::ForControl(control);
    return data->node;
}

// The first reference belongs to the creator. ForHost and ForControl set one pointer each, and a
// null m_control is what marks the window's own node in the methods below.
AccessibleNode::AccessibleNode(PaintManager* host, MControl* control) : m_refs(1), m_host(host), m_control(control) {}

AccessibleNode* AccessibleNode::ForHost(PaintManager* host) { return new (std::nothrow) AccessibleNode(host, nullptr); }

AccessibleNode* AccessibleNode::ForControl(MControl* control)
{
    return new (std::nothrow) AccessibleNode(nullptr, control);
}

void AccessibleNode::Disconnect()
{
    // The object itself stays until its last reference is released; only its links to the window
    // or control go.
    m_host = nullptr;
    m_control = nullptr;
}

bool AccessibleNode::Connected() const
{
    // A control marked as removed counts as gone even if Disconnect has not run yet.
    if (m_control)
        return !m_control->IsRemoved();
    return m_host != nullptr;
}

// A control is asked for its manager each time, so the node follows it to another host; the result
// can be null.
PaintManager* AccessibleNode::Host() const { return m_control ? m_control->GetManager() : m_host; }

// --- IUnknown and IDispatch ---------------------------------------------------------

STDMETHODIMP AccessibleNode::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    // IAccessible derives from IDispatch and IUnknown, so one pointer serves for all three and the
    // object keeps a single COM identity.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, kIIDAccessible)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) AccessibleNode::AddRef() { return static_cast<ULONG>(::InterlockedIncrement(&m_refs)); }

STDMETHODIMP_(ULONG) AccessibleNode::Release()
{
    // The count is kept in a local because m_refs no longer exists after the delete.
    const LONG refs = ::InterlockedDecrement(&m_refs);
    if (refs == 0)
        delete this;
    return static_cast<ULONG>(refs);
}

STDMETHODIMP AccessibleNode::GetTypeInfoCount(UINT* count)
{
    // Reports no type information; with the two IDispatch methods below unimplemented, clients
    // have to call through the IAccessible interface directly.
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

STDMETHODIMP AccessibleNode::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    if (info)
        *info = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP AccessibleNode::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

STDMETHODIMP AccessibleNode::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return E_NOTIMPL;
}

// --- the tree ------------------------------------------------------------------------

// Child ids seen from this object: 0 itself; 1 ... n its control's parts and
// then its child controls; a negative id any control of the subtree.
HRESULT AccessibleNode::Resolve(const VARIANT& child, Element& element) const
{
    if (!Connected())
        return CO_E_OBJNOTCONNECTED;
    if (child.vt != VT_I4)
        return E_INVALIDARG;
    // The starting answer is the node itself: its control, or null for the window, and no part.
    element.control = m_control;
    element.item = -1;
    const long id = child.lVal;
    if (id == CHILDID_SELF)
        return S_OK;
    if (id < 0) {
        // The search covers the whole host, so a control's node must then reject a match outside
        // its own subtree.
        MControl* found = FindAccessibleControl(Host(), id);
        if (!found || (m_control && !AccessibleContains(m_control, found)))
            return E_INVALIDARG;
        element.control = found;
        return S_OK;
    }
    // With 3 parts and 2 child controls, ids 1 to 3 are parts 0 to 2, and ids 4 and 5 are child
    // controls 0 and 1. For id 5 the index is 5 - 3 - 1 = 1. The window's node has no parts, so
    // its ids start with the controls.
    const int items = m_control ? m_control->GetAccessibleItemCount() : 0;
    if (id <= items) {
        element.item = static_cast<int>(id - 1);
        return S_OK;
    }
    element.control = AccessibleChild(Host(), m_control, static_cast<size_t>(id - items - 1));
    return element.control ? S_OK : E_INVALIDARG;
}

// The node itself and its parts are answered as a number, part 2 as id 3; another control is
// answered as an object.
HRESULT AccessibleNode::Answer(MControl* control, int item, VARIANT* out) const
{
    if (!out)
        return E_POINTER;
    ::VariantInit(out);
    if (control == m_control) {
        out->vt = VT_I4;
        out->lVal = item >= 0 ? item + 1 : CHILDID_SELF;
        return S_OK;
    }
    AccessibleNode* node = AccessibleNodeOf(control);
    if (!node)
        return E_OUTOFMEMORY;
    // This reference is the client's; the cached one stays with the control's data.
    node->AddRef();
    out->vt = VT_DISPATCH;
    out->pdispVal = node;
    return S_OK;
}

STDMETHODIMP AccessibleNode::get_accParent(IDispatch** parent)
{
    if (!parent)
        return E_POINTER;
    *parent = nullptr;
    if (!Connected())
        return CO_E_OBJNOTCONNECTED;
    PaintManager* host = Host();
    if (!m_control) {
        // The client area's parent is the system's object for the window.
        HWND hwnd = host->GetPaintWnd();
        return ::AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                            reinterpret_cast<void**>(parent));
    }
    IAccessible* above = nullptr;
    // A control inside another reports that container; one without a control above it reports the
    // window's root object.
    if (MControl* container = dynamic_cast<MControl*>(m_control->GetParantObject()))
        above = AccessibleNodeOf(container);
    else if (host)
        above = host->GetAccessibleRoot();
    if (!above)
        return S_FALSE;
    above->AddRef();
    *parent = above;
    return S_OK;
}

STDMETHODIMP AccessibleNode::get_accChildCount(long* count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    if (!Connected())
        return CO_E_OBJNOTCONNECTED;
    // Counts parts and child controls together, matching the numbering in Resolve, so the count is
    // also the highest valid positive id.
    const int items = m_control ? m_control->GetAccessibleItemCount() : 0;
    *count = static_cast<long>(items + AccessibleChildCount(Host(), m_control));
    return S_OK;
}

STDMETHODIMP AccessibleNode::get_accChild(VARIANT child, IDispatch** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    Element element;
    HRESULT hr = Resolve(child, element);
    if (FAILED(hr))
        return hr;
    // S_FALSE tells the client to keep using this object with the part's number; asking for the
    // object itself as its own child is an error.
    if (element.item >= 0 || element.control == m_control)
        return child.lVal == CHILDID_SELF ? E_INVALIDARG : S_FALSE; // a part has no object of its own
    AccessibleNode* node = AccessibleNodeOf(element.control);
    if (!node)
        return E_OUTOFMEMORY;
    node->AddRef();
    *object = node;
    return S_OK;
}

STDMETHODIMP AccessibleNode::get_accName(VARIANT child, BSTR* name)
{
    // Cleared before Resolve so that a failed call leaves no stale pointer with the client. A null
    // argument is reported later by GiveString.
    if (name)
        *name = nullptr;
    Element e;
    HRESULT hr = Resolve(child, e);
    if (FAILED(hr))
        return hr;
    AccessibleItem item;
    if (e.item >= 0)
        return ItemOf(e.control, e.item, item) ? GiveString(item.name, name) : E_INVALIDARG;
    // No control means the window itself, which is named by its title.
    if (!e.control)
        return GiveString(WindowText(Host()->GetPaintWnd()), name);
    return GiveString(e.control->GetAccessibleName(), name);
}

STDMETHODIMP AccessibleNode::get_accValue(VARIANT child, BSTR* value)
{
    if (value)
        *value = nullptr;
    Element e;
    HRESULT hr = Resolve(child, e);
    if (FAILED(hr))
        return hr;
    AccessibleItem item;
    if (e.item >= 0)
        return ItemOf(e.control, e.item, item) ? GiveString(item.value, value) : E_INVALIDARG;
    // The window has no value of its own.
    if (!e.control)
        return S_FALSE;
    return GiveString(e.control->GetAccessibleValue(), value);
}

STDMETHODIMP AccessibleNode::get_accDescription(VARIANT child, BSTR* description)
{
    if (description)
        *description = nullptr;
    Element e;
    HRESULT hr = Resolve(child, e);
    if (FAILED(hr))
        return hr;
    if (!e.control || e.item >= 0)
        return S_FALSE;
    return GiveString(e.control->GetAccessibleDescription(), description);
}

STDMETHODIMP AccessibleNode::get_accRole(VARIANT child, VARIANT* role)
{
    if (role)
        ::VariantInit(role);
    Element e;
    HRESULT hr = Resolve(child, e);
    if (FAILED(hr))
        return hr;
    AccessibleItem item;
    if (e.item >= 0)
        return ItemOf(e.control, e.item, item) ? GiveLong(item.role, role) : E_INVALIDARG;
    // The window's role is chosen from the dialog it hosts.
    if (!e.control)
        return GiveLong(AccessibleWindowRole(Host()->GetMDialog()), role);
    return GiveLong(e.control->GetAccessibleRole(), role);
}

STDMETHODIMP AccessibleNode::get_accState(VARIANT child, VARIANT* state)
{
    if (state)
        ::VariantInit(state);
    Element e;
    HRESULT hr = Resolve(child, e);
    if (FAILED(hr))
        return hr;
    AccessibleItem item;
    if (e.item >= 0) {
        if (!ItemOf(e.control, e.item, item))
            return E_INVALIDARG;
        // A part judges visibility by its own rectangle, so it would look visible inside a hidden
        // control; the control's flag is therefore added.
        DWORD flags = item.state;
        if (e.control->GetAccessibleState() & STATE_SYSTEM_INVISIBLE)
            flags |= STATE_SYSTEM_INVISIBLE;
        return GiveLong(static_cast<long>(flags), state);
    }
    if (!e.control) {
        HWND hwnd = Host()->GetPaintWnd();
        DWORD flags = STATE_SYSTEM_FOCUSABLE;
        if (!::IsWindowVisible(hwnd))
            flags |= STATE_SYSTEM_INVISIBLE;
        // GetFocus sees only windows of the calling thread, so the test holds when the call runs
        // on the window's thread.
        if (::GetFocus() == hwnd)
            flags |= STATE_SYSTEM_FOCUSED;
        return GiveLong(static_cast<long>(flags), state);
    }
    return GiveLong(static_cast<long>(e.control->GetAccessibleState()), state);
}

STDMETHODIMP AccessibleNode::get_accHelp(VARIANT child, BSTR* help)
{
    if (help)
        *help = nullptr;
    Element e;
    // There is no help text, but the id is still resolved, so a bad id or a gone control gives its
    // error instead of S_FALSE.
    HRESULT hr = Resolve(child, e);
    return FAILED(hr) ? hr : S_FALSE;
}

STDMETHODIMP AccessibleNode::get_accHelpTopic(BSTR* file, VARIANT child, long* topic)
{
    if (file)
        *file = nullptr;
    if (topic)
        *topic = 0;
    Element e;
    HRESULT hr = Resolve(child, e);
    return FAILED(hr) ? hr : S_FALSE;
}

STDMETHODIMP AccessibleNode::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    if (shortcut)
        *shortcut = nullptr;
    Element e;
    HRESULT hr = Resolve(child, e);
    return FAILED(hr) ? hr : S_FALSE;
}

STDMETHODIMP AccessibleNode::get_accFocus(VARIANT* focus)
{
    if (!focus)
        return E_POINTER;
    ::VariantInit(focus);
    if (!Connected())
        return CO_E_OBJNOTCONNECTED;
    PaintManager* host = Host();
    MControl* focused = host ? host->GetFocusControl() : nullptr;
    // Focus is reported only within this node's subtree. A focused control elsewhere in the window
    // gives S_FALSE here, while the window's node finds it.
    if (focused && !focused->IsRemoved() && (!m_control || AccessibleContains(m_control, focused)))
        return Answer(focused, -1, focus);
    // The window itself holds the focus when none of its controls does.
    if (!m_control && host && ::GetFocus() == host->GetPaintWnd())
        return GiveLong(CHILDID_SELF, focus);
    return S_FALSE;
}

STDMETHODIMP AccessibleNode::get_accSelection(VARIANT* selection)
{
    if (!selection)
        return E_POINTER;
    ::VariantInit(selection);
    if (!Connected())
        return CO_E_OBJNOTCONNECTED;
    if (!m_control)
        return S_FALSE;
    // Reports only the first selected part, by its id, so part 0 is returned as 1. A control
    // without parts falls through to S_FALSE.
    const int count = m_control->GetAccessibleItemCount();
    for (int i = 0; i < count; ++i) {
        AccessibleItem item;
        if (m_control->GetAccessibleItem(i, item) && (item.state & STATE_SYSTEM_SELECTED))
            return GiveLong(i + 1, selection);
    }
    return S_FALSE;
}

STDMETHODIMP AccessibleNode::get_accDefaultAction(VARIANT child, BSTR* action)
{
    if (action)
        *action = nullptr;
    Element e;
    HRESULT hr = Resolve(child, e);
    if (FAILED(hr))
        return hr;
    AccessibleItem item;
    if (e.item >= 0)
        return ItemOf(e.control, e.item, item) ? GiveString(item.action, action) : E_INVALIDARG;
    if (!e.control)
        return S_FALSE;
    return GiveString(e.control->GetAccessibleDefaultAction(), action);
}

STDMETHODIMP AccessibleNode::accSelect(long flags, VARIANT child)
{
    Element e;
    HRESULT hr = Resolve(child, e);
    if (FAILED(hr))
        return hr;
    // Compares the whole value, so taking the focus combined with another selection flag is
    // refused too. Parts cannot take the focus, only controls.
    if (flags != SELFLAG_TAKEFOCUS || !e.control || e.item >= 0)
        return DISP_E_MEMBERNOTFOUND;
    MControl* control = e.control;
    // The focus goes only to a control that accepts it, is enabled and is shown; otherwise the
    // focus stays where it was.
    if (!(control->GetAccessibleState() & STATE_SYSTEM_FOCUSABLE) || !control->IsEnabled() ||
        !AccessibleShown(control))
        return E_FAIL;
    if (PaintManager* host = Host())
        host->SetFocusControl(control);
    return S_OK;
}

STDMETHODIMP AccessibleNode::accLocation(long* left, long* top, long* width, long* height, VARIANT child)
{
    if (!left || !top || !width || !height)
        return E_POINTER;
    *left = *top = *width = *height = 0;
    Element e;
    HRESULT hr = Resolve(child, e);
    if (FAILED(hr))
        return hr;
    PaintManager* host = Host();
    HWND hwnd = host ? host->GetPaintWnd() : nullptr;
    if (!hwnd || !::IsWindow(hwnd))
        return E_FAIL;
    CRect rect;
    if (!e.control) {
        RECT client;
        ::GetClientRect(hwnd, &client);
        rect = client;
    } else if (e.item >= 0) {
        AccessibleItem item;
        if (!ItemOf(e.control, e.item, item))
            return E_INVALIDARG;
        // Part rectangles need the control's shift to become client coordinates; accHitTest
        // applies the same one, so both calls agree on where a part is.
        const CPoint shift = AccessibleShift(e.control);
        rect = item.rect;
        rect.OffsetRect(shift.x, shift.y);
    } else {
        rect = AccessibleClientRect(e.control);
    }
    // Only the corner is converted to screen coordinates; the size is passed on unchanged.
    POINT origin = {rect.left, rect.top};
    ::ClientToScreen(hwnd, &origin);
    *left = origin.x;
    *top = origin.y;
    *width = rect.Width();
    *height = rect.Height();
    return S_OK;
}

STDMETHODIMP AccessibleNode::accNavigate(long direction, VARIANT start, VARIANT* end)
{
    if (!end)
        return E_POINTER;
    ::VariantInit(end);
    Element e;
    HRESULT hr = Resolve(start, e);
    if (FAILED(hr))
        return hr;
    long count = 0;
    // The result can be ignored: Resolve has just found the node connected, and the count would
    // stay 0 on failure.
    get_accChildCount(&count);
    const long from = start.lVal;
    long target = 0;
    switch (direction) {
    case NAVDIR_FIRSTCHILD:
    case NAVDIR_LASTCHILD:
        // Only the node itself has children here. With a count of 5, the first child is id 1 and
        // the last id 5.
        if (from != CHILDID_SELF)
            return E_INVALIDARG;
        if (count == 0)
            return S_FALSE;
        target = direction == NAVDIR_FIRSTCHILD ? 1 : count;
        break;
    case NAVDIR_NEXT:
    case NAVDIR_PREVIOUS:
        // Siblings among this object's children; an object's own siblings
        // are found through its parent.
        if (from <= 0)
            return S_FALSE;
        // From id 3 the next is 4 and the previous 2. With 5 children, going on from 5 or back
        // from 1 ends with S_FALSE.
        target = direction == NAVDIR_NEXT ? from + 1 : from - 1;
        if (target < 1 || target > count)
            return S_FALSE;
        break;
    default:
        return S_FALSE;
    }
    // The target goes back through Resolve, which decides whether the number stands for a part or
    // a child control.
    VARIANT id;
    ::VariantInit(&id);
    id.vt = VT_I4;
    id.lVal = target;
    Element found;
    hr = Resolve(id, found);
    if (FAILED(hr))
        return hr;
    // A part is returned as its number, a child control as its own object.
    return found.item >= 0 ? GiveLong(target, end) : Answer(found.control, -1, end);
}

STDMETHODIMP AccessibleNode::accHitTest(long x, long y, VARIANT* child)
{
    if (!child)
        return E_POINTER;
    ::VariantInit(child);
    if (!Connected())
        return CO_E_OBJNOTCONNECTED;
    PaintManager* host = Host();
    HWND hwnd = host ? host->GetPaintWnd() : nullptr;
    if (!hwnd || !::IsWindow(hwnd))
        return E_FAIL;
    POINT point = {x, y};
    ::ScreenToClient(hwnd, &point);
    RECT client;
    ::GetClientRect(hwnd, &client);
    // A point outside the node's own area belongs to none of its children either, so it ends here.
    const CRect self = m_control ? AccessibleClientRect(m_control) : CRect(client);
    if (!self.PtInRect(point))
        return S_FALSE;
    // Child controls are tried before the control's own parts, so a control lying over a part gets
    // the hit.
    if (MControl* hit = AccessibleChildAt(host, m_control, point))
        return Answer(hit, -1, child);
    if (m_control) {
        const CPoint shift = AccessibleShift(m_control);
        const int count = m_control->GetAccessibleItemCount();
        for (int i = 0; i < count; ++i) {
            AccessibleItem item;
            // PlaceItem leaves a part outside its control with its full rectangle, so without this
            // test it could be hit where nothing is drawn.
            if (!m_control->GetAccessibleItem(i, item) || (item.state & STATE_SYSTEM_INVISIBLE))
                continue;
            CRect rect = item.rect;
            rect.OffsetRect(shift.x, shift.y);
            if (rect.PtInRect(point))
                return GiveLong(i + 1, child);
        }
    }
    // Inside the node but on no child or visible part: the node itself is the answer.
    return GiveLong(CHILDID_SELF, child);
}

STDMETHODIMP AccessibleNode::accDoDefaultAction(VARIANT child)
{
    Element e;
    HRESULT hr = Resolve(child, e);
    if (FAILED(hr))
        return hr;
    if (!e.control)
        return DISP_E_MEMBERNOTFOUND;
    if (e.item >= 0) {
        AccessibleItem item;
        if (!ItemOf(e.control, e.item, item))
            return E_INVALIDARG;
        // An empty action name means the part offers nothing to do, which is reported differently
        // from an action that was tried and failed.
        if (item.action.IsEmpty())
            return DISP_E_MEMBERNOTFOUND;
        return e.control->DoAccessibleItemAction(e.item) ? S_OK : E_FAIL;
    }
    // The same rule for a whole control: no named action, nothing to run.
    if (e.control->GetAccessibleDefaultAction().IsEmpty())
        return DISP_E_MEMBERNOTFOUND;
    return e.control->DoAccessibleDefaultAction() ? S_OK : E_FAIL;
}

// Names and values cannot be set through this interface, but a client holding a dead node still
// learns that its target is gone.
STDMETHODIMP AccessibleNode::put_accName(VARIANT, BSTR) { return Connected() ? E_NOTIMPL : CO_E_OBJNOTCONNECTED; }
STDMETHODIMP AccessibleNode::put_accValue(VARIANT, BSTR) { return Connected() ? E_NOTIMPL : CO_E_OBJNOTCONNECTED; }

} // namespace SarvUI
