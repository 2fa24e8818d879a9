/*
 * Implements the node of a control tree: a control holds child controls and a second list of
 * areas, and hands pointer, key, timer and draw calls down through them. Pointer calls follow
 * m_pActiveChild, which OnMouseMove and RouteButtonDown set, and end in a hook such as
 * OnControlLButtonDown. Redraw requests and notifications go the other way, to the parent. Loops
 * that run child handlers walk a snapshot and skip removed children, because a handler may change
 * the tree. Focus, tooltips and disposal through the host need SetManager to have been called
 * first.
 */
#include "SarvUI/model/MControl.h"
#include "SarvUI/runtime/MWindow.h"
#include <algorithm>
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/render/MRender.h"

namespace SarvUI {

// The parent is stored but not told of the new control, and m_pManager stays null until
// SetManager, so host-dependent calls made before that do nothing.
MControl::MControl(MObject* parent, UINT id, CRect rect, int visible, int enabled, int response)
    : m_pParent(parent), m_pManager(nullptr), m_uID(id), m_rcControl(rect), m_bVisible(visible),
      m_bEnabled(enabled), m_bDragDrop(0), m_bResponse(response), m_bTabStop(0), m_bDblClk(0),
      m_bPressed(0), m_bKeyDown(0), m_bExtra(0), m_bFocused(0), m_uHotKey(0), m_uHotKeyMods(0),
      m_bUpdate(0), m_bAnimateUpdate(0), m_bRunTimer(0), m_bRun(0), m_bImageECM(0),
      m_pActiveChild(nullptr), m_nMemWidth(0), m_nMemHeight(0), m_hMemBitmap(nullptr), m_hMemDC(nullptr),
      m_hMemOld(nullptr), m_nAnimWidth(0), m_nAnimHeight(0), m_hAnimBitmap(nullptr), m_hAnimDC(nullptr),
      m_hAnimOld(nullptr), m_hCursor(nullptr), m_bRemoved(0)
{
}

MControl::~MControl()
{
    // Has to run while m_pManager is still set, because the destroy event is raised on the
    // manager's window.
    ReleaseAccessible();
    // From a destructor the call to OnChildRemoved ends in this class's empty version, since the
    // derived part is already gone.
    RemoveAllControl();
    // No reference to a destroyed control may survive it.
    if (m_pManager)
        m_pManager->ForgetControl(this);
    // A control whose destruction was put off has already been forgotten by
    // its parent when it was taken out, and that parent may be gone by now.
    if (!m_bRemoved)
        if (MControl* parent = dynamic_cast<MControl*>(m_pParent))
            parent->ForgetChild(this);
    ReleaseCache(m_hMemDC, m_hMemBitmap, m_hMemOld, m_nMemWidth, m_nMemHeight);
    ReleaseCache(m_hAnimDC, m_hAnimBitmap, m_hAnimOld, m_nAnimWidth, m_nAnimHeight);
}

// Drops the active-child pointer so that no later mouse or key call is routed to the child.
// RemoveControl and RemoveAllControl take the child out of its list before they come here.
void MControl::ForgetChild(MControl* child)
{
    if (m_pActiveChild == child)
        m_pActiveChild = nullptr;
    OnChildRemoved(child);
}

void MControl::OnChildRemoved(MControl*) {}

// Works on the caller's own members by reference and resets them, so a second release finds
// nothing to free. The zeroed size also keeps UpdateMemDC from taking an old size for a match.
void MControl::ReleaseCache(HDC& dc, HBITMAP& bitmap, HGDIOBJ& old, int& width, int& height)
{
    if (dc) {
        // GDI does not delete a bitmap that is still selected into a DC, so the original object
        // goes back first.
        if (old)
            SelectObject(dc, old);
        DeleteDC(dc);
    }
    if (bitmap)
        DeleteObject(bitmap);
    dc = nullptr;
    bitmap = nullptr;
    old = nullptr;
    width = height = 0;
}

// --- default hooks -------------------------------------------------------

void MControl::InitControl(PaintManager*) {}

// A hidden control is not hit at any point, which also keeps it from becoming the active child.
int MControl::PtInRect(CPoint point)
{
    return m_bVisible && m_rcControl.PtInRect(point) ? 1 : 0;
}

int MControl::DrawSubControls(HDC& dc, CRect paint)
{
    // The removed flag is read as each child comes up, so a child taken out by an earlier
    // sibling's drawing is passed over.
    for (MControl* child : SnapshotControls())
        if (!child->IsRemoved() && child->IsVisible())
            child->Draw(dc, paint);
    return 1;
}

int MControl::IsDraw(CPoint) { return 0; }

// In m_bUpdate nonzero means the cached bitmap is current and zero makes the next RefillCache copy
// the background again. Children are included where they overlap this control; the colour is just
// passed along.
void MControl::SetUpdate(int update, DWORD color)
{
    m_bUpdate = update;
    for (MControl* child : m_vecControls)
        if (child->GetRect().Intersects(m_rcControl))
            child->SetUpdate(update, color);
}

// Clearing focus reaches the whole subtree, so no descendant keeps a stale flag for
// FindFocusedChild to follow. A nonzero argument changes nothing here; taking focus is left to
// overrides.
int MControl::SetControlFocus(int focus)
{
    if (!focus) {
        m_bFocused = 0;
        for (MControl* child : SnapshotControls())
            if (!child->IsRemoved())
                child->SetControlFocus(0);
    }
    return 0;
}

void MControl::InitUI(CRect) {}
int MControl::OnMousePointChange(CPoint&) { return 0; }
// An override that answers 0 makes its container treat the point as outside the control when it is
// the active child, for instance over a transparent part.
int MControl::OnCheckMouseResponse(UINT, CPoint) { return 1; }
long MControl::OnWindowMessage(UINT, WPARAM, LPARAM) { return 0; }
long MControl::OnMessage(UINT, UINT, WPARAM, LPARAM) { return 0; }
void MControl::SetControlRect(CRect rect) { m_rcControl = rect; }
void MControl::SetControlVisible(int visible) { m_bVisible = visible; }
void MControl::SetControlWndVisible(int) {}
void MControl::SetControlEnabled(int enabled) { m_bEnabled = enabled; }
int MControl::OnControlTimer() { return 0; }
HBITMAP MControl::GetControlDropBitmap() { return nullptr; }
int MControl::OnControlMouseMove(UINT, CPoint) { return 0; }

int MControl::OnControlSetCursor(UINT, CPoint point)
{
    if (m_hCursor && m_rcControl.PtInRect(point)) {
        ::SetCursor(m_hCursor);
        return 1;
    }
    return 0;
}

int MControl::OnControlLButtonDown(UINT, CPoint) { return 0; }
int MControl::OnControlLButtonUp(UINT, CPoint) { return 0; }
int MControl::OnControlLButtonDblClk(UINT, CPoint) { return 0; }
int MControl::OnControlScroll(int, UINT, CPoint) { return 0; }
int MControl::OnControlRButtonDown(UINT, CPoint) { return 0; }
int MControl::OnControlRButtonUp(UINT, CPoint) { return 0; }
int MControl::OnControlRButtonDblClk(UINT, CPoint) { return 0; }

// A hot key of 0 means none is set. The modifiers must match exactly, so a hot key set with Ctrl
// does not answer to Ctrl+Shift.
int MControl::OnControlKeyDown(UINT key, UINT, UINT mods)
{
    return m_uHotKey != 0 && key == m_uHotKey && mods == m_uHotKeyMods ? 1 : 0;
}

void MControl::OnPositionChange() {}

// The rectangle passed in is ignored and the whole control is marked.
void MControl::InvalidateRect(const RECT*, int erase)
{
    if (!m_pManager)
        return;
    HWND hwnd = m_pManager->GetPaintWnd();
    if (!hwnd || !::IsWindow(hwnd))
        return;
    // A hidden window receives no WM_PAINT, so the change is handed to the manager instead of to
    // Windows; layered windows take the same way.
    if (m_pManager->IsLayered() || !::IsWindowVisible(hwnd))
        m_pManager->InvalidateChange(m_rcControl);
    else
        ::InvalidateRect(hwnd, &m_rcControl, erase);
}

// --- notifications and update requests -----------------------------------

long MControl::SendMessageW(UINT code, UINT wParam, long lParam)
{
    return m_pParent ? m_pParent->OnBaseMessage(m_uID, code, wParam, lParam) : 0;
}

// With force a hidden control can still ask for its area to be redrawn; otherwise its requests are
// dropped.
void MControl::UpdateControl(int update, int force)
{
    if ((m_bVisible || force) && m_pParent)
        m_pParent->OnControlUpdate(m_rcControl, update, this);
}

void MControl::UpdateControl(CRect rect, int force, int update)
{
    if ((m_bVisible || force) && m_pParent)
        m_pParent->OnControlUpdate(rect, update, this);
}

void MControl::UpdateAControl(int full, int force)
{
    if (!(m_bVisible || force))
        return;
    // A full update clears the flag, and UpdateAnimateDC sets it again when it rebuilds the
    // animation bitmap.
    m_bAnimateUpdate = full ? 0 : 1;
    if (m_pParent)
        m_pParent->OnControlUpdate(m_rcControl, 0, this);
}

void MControl::SetRect(CRect rect)
{
    CRect old = m_rcControl;
    SetControlRect(rect);
    // The request covers the old and the new place, so nothing is left behind where the control
    // was: moving from x 0..50 to 30..80 redraws 0..80.
    if (m_bVisible && m_pParent)
        m_pParent->OnControlUpdate(old.Union(m_rcControl), 1, this);
}

void MControl::SetRect(int x, int y, int width, int height)
{
    SetRect(CRect(x, y, x + width, y + height));
}

void MControl::SetVisible(int visible)
{
    SetVisible(visible, 1);
}

void MControl::SetVisible(int visible, int redraw)
{
    // Compares truth values, so going from 1 to 2 is no change and raises no second event.
    if ((visible != 0) == (m_bVisible != 0))
        return;
    // The flag changes before the event goes out, so a client that asks back in response reads the
    // new state.
    SetControlVisible(visible);
    NotifyAccessibleEvent(visible ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE);
    // Goes to the parent directly because UpdateControl would drop the request of a control that
    // has just been hidden, and its area must be repainted then too.
    if (redraw && m_pParent)
        m_pParent->OnControlUpdate(m_rcControl, 1, this);
}

void MControl::SetEnabled(int enabled)
{
    if ((enabled != 0) == (m_bEnabled != 0))
        return;
    SetControlEnabled(enabled);
    NotifyAccessibleEvent(EVENT_OBJECT_STATECHANGE);
    if (m_bVisible && m_pParent)
        m_pParent->OnControlUpdate(m_rcControl, 1, this);
}

void MControl::SetManager(PaintManager* manager)
{
    // Stored before InitControl runs, so that the hook can already reach the manager through the
    // member.
    m_pManager = manager;
    InitControl(manager);
}

// --- tree ----------------------------------------------------------------

int MControl::IsParentVisible()
{
    if (!m_pParent)
        return 0;
    // A parent of this class name ends the climb and counts as visible without being asked. Other
    // controls pass the question upwards, so one hidden ancestor makes the answer 0, as does a
    // missing parent.
    const wchar_t* cls = m_pParent->GetClassNameW();
    if (cls && std::wcscmp(cls, L"MDialog") == 0)
        return 1;
    MControl* parent = dynamic_cast<MControl*>(m_pParent);
    if (!parent) {
        // A window of the library (a popup or a menu) is visible as its window is.
        MWindow* window = dynamic_cast<MWindow*>(m_pParent);
        return window && window->IsWindowVisible() ? 1 : 0;
    }
    return parent->IsVisible() && parent->IsParentVisible() ? 1 : 0;
}

int MControl::IsFocusControl()
{
    return m_pManager && m_pManager->GetFocusControl() == this ? 1 : 0;
}

int MControl::OnFocus(int focus) { return SetControlFocus(focus); }

// Searches depth first: a child, then its whole subtree, then the next sibling, and the areas
// after all controls. With duplicate ids the first in that order wins. The control itself is not
// tested.
MControl* MControl::GetControl(UINT id)
{
    for (MControl* child : m_vecControls) {
        if (child->GetControlID() == id)
            return child;
        if (MControl* found = child->GetControl(id))
            return found;
    }
    for (MControl* area : m_vecAreas) {
        if (area->GetControlID() == id)
            return area;
        if (MControl* found = area->GetControl(id))
            return found;
    }
    return nullptr;
}

// With a manager, the manager decides when the child is destroyed; without one it is deleted at
// once. Callers must not use the pointer afterwards.
void MControl::DisposeChild(MControl* child)
{
    if (m_pManager)
        m_pManager->DisposeControl(child);
    else
        delete child;
}

int MControl::RemoveControl(MControl* child)
{
    if (!child)
        return 0;
    // Focus is taken away while the child is still in the tree, so the manager is not left
    // pointing at a control on its way out.
    if (m_pManager && m_pManager->GetFocusControl() == child) {
        child->SetControlFocus(0);
        m_pManager->SetFocusControl(nullptr);
    }
    bool found = false;
    {
        // The lock covers the list alone and is released before ForgetChild and DisposeChild,
        // which run hooks and destructors that may need the list themselves.
        ScopedLock lock(m_csControls);
        auto it = std::find(m_vecControls.begin(), m_vecControls.end(), child);
        if (it != m_vecControls.end()) {
            m_vecControls.erase(it);
            found = true;
        }
    }
    // A pointer that is not a direct child is neither forgotten nor destroyed.
    if (found) {
        ForgetChild(child);
        DisposeChild(child);
    }
    return 0;
}

void MControl::RemoveAllControl()
{
    std::vector<MControl*> areas;
    {
        ScopedLock lock(m_csAreas);
        // Swapping empties the member before the first destructor runs, so code called from there
        // finds an empty list and not half-destroyed areas.
        areas.swap(m_vecAreas);
    }
    for (MControl* area : areas)
        ForgetChild(area);
    for (MControl* area : areas)
        DisposeChild(area);
    std::vector<MControl*> children;
    {
        ScopedLock lock(m_csControls);
        children.swap(m_vecControls);
    }
    m_pActiveChild = nullptr;
    // All children are forgotten before the first is disposed of, so OnChildRemoved runs while the
    // siblings still exist.
    for (MControl* child : children)
        ForgetChild(child);
    for (MControl* child : children)
        DisposeChild(child);
}

// Copies the pointers, not the controls, so the list may change during a caller's loop. A control
// can be removed meanwhile, which is why callers test IsRemoved on each entry.
std::vector<MControl*> MControl::SnapshotControls()
{
    ScopedLock lock(m_csControls);
    return m_vecControls;
}

std::vector<MControl*> MControl::SnapshotAreas()
{
    ScopedLock lock(m_csAreas);
    return m_vecAreas;
}

long MControl::SetCursorEx(const wchar_t* name)
{
    static const struct {
        const wchar_t* name;
        LPCWSTR id;
    } cursors[] = {
        {L"arrow", IDC_ARROW}, {L"wait", IDC_WAIT},     {L"cross", IDC_CROSS}, {L"sizewe", IDC_SIZEWE},
        {L"sizens", IDC_SIZENS}, {L"hand", IDC_HAND}, {L"help", IDC_HELP},
    };
    // A null or unknown name leaves the present cursor as it is, and the return value is 0 either
    // way.
    if (!name)
        return 0;
    for (const auto& c : cursors)
        if (std::wcscmp(name, c.name) == 0) {
            // Loaded with a null instance this is a shared system cursor, which must not be
            // destroyed; the destructor therefore leaves it alone.
            m_hCursor = ::LoadCursorW(nullptr, c.id);
            break;
        }
    return 0;
}

// Just stores the text; OnMouseMove hands it to the manager once the pointer is over the control.
void MControl::SetTooltip(const wchar_t* text) { m_strTooltip = text; }

void MControl::SetTooltip(CString text, CRect rect)
{
    if (!m_pManager)
        return;
    m_pManager->SetTooltip(text, rect);
    // Recording the owner is what stops OnMouseMove from setting the same tooltip again on each
    // move.
    m_pManager->SetTooltipOwner(this);
}

void MControl::ClearTooltip()
{
    if (!m_pManager)
        return;
    m_pManager->ClearTooltip();
}

void MControl::AddMTimer()
{
    if (m_pManager)
        m_pManager->AddMTimer(this);
}

void MControl::UpdateMemDC(HDC& dc, int width, int height)
{
    // Marks the cache as current even when the bitmap is kept; filling it is up to the caller, as
    // RefillCache does.
    m_bUpdate = 1;
    if (m_hMemDC && width == m_nMemWidth && height == m_nMemHeight)
        return;
    ReleaseCache(m_hMemDC, m_hMemBitmap, m_hMemOld, m_nMemWidth, m_nMemHeight);
    if (width <= 0 || height <= 0)
        return;
    m_hMemDC = ::CreateCompatibleDC(dc);
    // Made from dc and not from the new memory DC, which starts with a monochrome bitmap and would
    // yield a monochrome one.
    m_hMemBitmap = ::CreateCompatibleBitmap(dc, width, height);
    if (m_hMemDC && m_hMemBitmap) {
        m_hMemOld = ::SelectObject(m_hMemDC, m_hMemBitmap);
        m_nMemWidth = width;
        m_nMemHeight = height;
    } else {
        // If one of the two could not be created, this frees the other, and a null m_hMemDC then
        // tells that there is no cache.
        ReleaseCache(m_hMemDC, m_hMemBitmap, m_hMemOld, m_nMemWidth, m_nMemHeight);
    }
}

// Returns 1 when it has just copied what dc shows under the control into the cache, and 0 when the
// cache was already current or could not be made.
int MControl::RefillCache(HDC& dc, int width, int height)
{
    if (m_bUpdate)
        return 0;
    UpdateMemDC(dc, width, height);
    if (!m_hMemDC)
        return 0;
    MRender::BitBlt(m_hMemDC, 0, 0, width, height, dc, m_rcControl.left, m_rcControl.top);
    return 1;
}

void MControl::CopyCacheToControl(HDC& dc, int width, int height)
{
    if (m_hMemDC)
        MRender::BitBlt(dc, m_rcControl.left, m_rcControl.top, width, height, m_hMemDC, 0, 0);
}

void MControl::UpdateAnimateDC(HDC& dc, int width, int height)
{
    m_bAnimateUpdate = 1;
    // Unlike UpdateMemDC this rebuilds the bitmap even at an unchanged size, so nothing of the
    // previous one is kept.
    ReleaseCache(m_hAnimDC, m_hAnimBitmap, m_hAnimOld, m_nAnimWidth, m_nAnimHeight);
    if (width <= 0 || height <= 0)
        return;
    m_hAnimDC = ::CreateCompatibleDC(dc);
    m_hAnimBitmap = ::CreateCompatibleBitmap(dc, width, height);
    if (m_hAnimDC && m_hAnimBitmap) {
        m_hAnimOld = ::SelectObject(m_hAnimDC, m_hAnimBitmap);
        m_nAnimWidth = width;
        m_nAnimHeight = height;
    } else {
        ReleaseCache(m_hAnimDC, m_hAnimBitmap, m_hAnimOld, m_nAnimWidth, m_nAnimHeight);
    }
}

// Turns an item into a coordinate between two edges. With low 100 and high 300, type 0 and value
// 20 give 120, or 280 reversed; type 1 measures from the middle, 220 or 180 reversed; type 2 is a
// percentage, so 25 gives 150. Another type gives 0, not low.
int MControl::PositionItem2Value(const ONDU_POSITION_ITEM& item, int low, int high)
{
    int v = static_cast<int>(item.value);
    switch (item.type) {
    case 0:
        return item.reverse ? high - v : low + v;
    case 1:
        return low + (high - low) / 2 + (item.reverse ? -v : v);
    case 2: {
        int value = low + static_cast<int>(static_cast<double>(high - low) * item.value / 100.0);
        // A percentage above 100 stops at the far edge: with 100 and 300, 120 would give 340 and
        // becomes 300. Reverse has no effect for this type.
        return std::min(value, high);
    }
    default:
        return 0;
    }
}

MControl* MControl::GetFocusControl(MControl*) { return nullptr; }
MControl* MControl::GetNextFocusableControl(MControl*) { return nullptr; }
MControl* MControl::GetPrevFocusableControl(MControl*) { return nullptr; }

// --- routing -------------------------------------------------------------

// Scroll bars of a container (identifiers 1 and 2) are not scrolled with
// the content: they get the point as it came in.
CPoint MControl::ChildPoint(MControl* child, CPoint saved, CPoint translated) const
{
    UINT id = child->GetControlID();
    return id == 1 || id == 2 ? saved : translated;
}

int MControl::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_bVisible || !m_bResponse)
        return 0;
    CPoint saved = point;
    OnMousePointChange(point);
    if (MControl* active = m_pActiveChild) {
        CPoint cp = ChildPoint(active, saved, point);
        // While the pointer stays on the active child, the move goes straight there and neither
        // the siblings nor this control's own hook see it.
        if (active->PtInRect(cp) && active->OnCheckMouseResponse(flags, cp))
            return active->OnMouseMove(flags, cp);
        // During a press the active child keeps receiving moves after the pointer has left it,
        // which lets a drag go on outside its rectangle.
        if (m_bPressed)
            return active->OnMouseMove(flags, cp);
    }
    MControl* oldActive = m_pActiveChild;
    m_pActiveChild = nullptr;

    if (!m_strTooltip.IsEmpty() && PtInRect(point) && OnCheckMouseResponse(flags, point) && m_pManager &&
        m_pManager->GetTooltipOwner() != this)
        SetTooltip(m_strTooltip, m_rcControl);

    OnControlSetCursor(flags, point);
    int result = OnControlMouseMove(flags, point);
    // A press held by this control itself is its own drag, so the children hear nothing of it.
    if (m_bPressed)
        return result;

    for (MControl* child : SnapshotControls()) {
        if (child->IsRemoved())
            continue;
        CPoint cp = ChildPoint(child, saved, point);
        // Children away from the pointer get the move as well, which gives the one just left a
        // chance to drop its hover state. Where several under the pointer accept, the last becomes
        // active; it is also drawn last, on top.
        if (child->OnMouseMove(flags, cp)) {
            result = 1;
            if (child->PtInRect(cp))
                m_pActiveChild = child;
        }
    }
    // The move that leaves a child also counts as handled. The old pointer is compared with null
    // and not followed, since the hooks above may have removed that child.
    return m_pActiveChild || oldActive ? 1 : result;
}

void MControl::TakeHostFocus()
{
    if (!m_pManager)
        return;
    MControl* focus = m_pManager->GetFocusControl();
    if (focus == this)
        return;
    // The former holder gives up its flag before this control takes focus, so the two are not
    // marked at once. The manager is told last.
    if (focus)
        focus->SetControlFocus(0);
    SetControlFocus(1);
    m_pManager->AssignFocusControl(this);
}

int MControl::RouteButtonDown(UINT flags, CPoint point, bool left)
{
    if (!m_bVisible || !m_bResponse)
        return 0;
    CPoint saved = point;
    OnMousePointChange(point);
    // From here until the button is released, OnMouseMove treats moves as a drag. A press outside
    // the rectangle does not start one.
    m_bPressed = m_rcControl.PtInRect(point) ? 1 : 0;

    MControl* hit = nullptr;
    for (MControl* child : SnapshotControls()) {
        if (child->IsRemoved())
            continue;
        if (child->PtInRect(ChildPoint(child, saved, point)) && child->IsVisible() && child->IsEnabled() &&
            child->GetRresponse())
            hit = child;
    }
    if (hit)
        m_pActiveChild = hit;
    if (MControl* active = m_pActiveChild) {
        CPoint cp = ChildPoint(active, saved, point);
        return left ? active->OnLButtonDown(flags, cp) : active->OnRButtonDown(flags, cp);
    }
    // Reached when no child takes the press, so focus goes to the control at the end of the path
    // and not to its containers.
    TakeHostFocus();
    return left ? OnControlLButtonDown(flags, point) : OnControlRButtonDown(flags, point);
}

int MControl::OnLButtonDown(UINT flags, CPoint point) { return RouteButtonDown(flags, point, true); }
int MControl::OnRButtonDown(UINT flags, CPoint point) { return RouteButtonDown(flags, point, false); }

int MControl::RouteButtonUp(UINT flags, CPoint point, bool left)
{
    if (!m_bVisible || !m_bResponse)
        return 0;
    CPoint saved = point;
    OnMousePointChange(point);
    // Cleared before the handlers run, so a move that arrives while one of them is still busy no
    // longer counts as a drag.
    m_bPressed = 0;
    // There is no hit test: the child that got the press also gets the release, even outside its
    // rectangle, and can end its pressed state.
    if (MControl* active = m_pActiveChild) {
        CPoint cp = ChildPoint(active, saved, point);
        return left ? active->OnLButtonUp(flags, cp) : active->OnRButtonUp(flags, cp);
    }
    return left ? OnControlLButtonUp(flags, point) : OnControlRButtonUp(flags, point);
}

int MControl::OnLButtonUp(UINT flags, CPoint point) { return RouteButtonUp(flags, point, true); }
int MControl::OnRButtonUp(UINT flags, CPoint point) { return RouteButtonUp(flags, point, false); }

int MControl::RouteDblClk(UINT flags, CPoint point, bool left)
{
    if (!m_bVisible || !m_bResponse)
        return 0;
    CPoint saved = point;
    OnMousePointChange(point);
    m_bPressed = 0;
    MControl* active = m_pActiveChild;
    if (!active) {
        // Without double-click support the second click of a quick pair counts as an ordinary
        // press, so fast clicking loses none.
        if (!m_bDblClk)
            return left ? OnControlLButtonDown(flags, point) : OnControlRButtonDown(flags, point);
        return left ? OnControlLButtonDblClk(flags, point) : OnControlRButtonDblClk(flags, point);
    }
    CPoint cp = ChildPoint(active, saved, point);
    if (left ? active->OnLButtonDblClk(flags, cp) : active->OnRButtonDblClk(flags, cp))
        return 1;
    if (active->IsRemoved() || active->GetDblClk())
        return 0;
    return left ? active->OnLButtonDown(flags, cp) : active->OnRButtonDown(flags, cp);
}

int MControl::OnLButtonDblClk(UINT flags, CPoint point) { return RouteDblClk(flags, point, true); }
int MControl::OnRButtonDblClk(UINT flags, CPoint point) { return RouteDblClk(flags, point, false); }

int MControl::OnScroll(int kind, UINT down, CPoint point)
{
    if (!m_bVisible || !m_bResponse || !m_bEnabled)
        return 0;
    // The active child under the pointer is asked first; when it does not
    // take the notch (a button inside a list), the control itself scrolls.
    MControl* active = m_pActiveChild;
    // After this test active is non-null just when that child was asked and declined, so the loop
    // at the end skips it and does not scroll it twice.
    if (active && active->PtInRect(point) && active->OnCheckMouseResponse(0, point)) {
        if (active->OnScroll(kind, down, point))
            return 1;
    } else {
        active = nullptr;
    }
    if (!m_rcControl.PtInRect(point))
        return 0;
    if (OnControlScroll(kind, down, point))
        return 1;
    for (MControl* child : SnapshotControls())
        if (child != active && !child->IsRemoved() && child->PtInRect(point) && child->OnScroll(kind, down, point))
            return 1;
    return 0;
}

// The lock ends with the search, so OnKeyDown calls the child's handler without holding it.
MControl* MControl::FindFocusedChild()
{
    ScopedLock lock(m_csControls);
    for (MControl* child : m_vecControls)
        if (child->IsFocused())
            return child;
    return nullptr;
}

int MControl::OnKeyDown(UINT key, UINT repeat, UINT mods)
{
    if (!m_bVisible || !m_bResponse)
        return 0;
    // Follow the chain of focused children to its end.
    if (MControl* focused = FindFocusedChild())
        return focused->OnKeyDown(key, repeat, mods);
    if (MControl* active = m_pActiveChild)
        if (active->OnKeyDown(key, repeat, mods))
            return 1;
    if (OnControlKeyDown(key, repeat, mods))
        return 1;
    // Offering the key to the remaining children lets a hot key deep in the tree answer without
    // having focus.
    for (MControl* child : SnapshotControls())
        if (!child->IsRemoved() && child->OnKeyDown(key, repeat, mods))
            return 1;
    return 0;
}

int MControl::OnTimer()
{
    int result = OnControlTimer();
    int childResult = 0;
    // A child that reports a change does not stop the loop, so its siblings still get their tick.
    // A container without the timer flag, or a hidden one, keeps ticks from its whole subtree.
    for (MControl* child : SnapshotControls())
        if (!child->IsRemoved() && child->IsRunTimer() && child->IsVisible() && child->OnTimer())
            childResult = 1;
    return childResult ? 1 : result;
}

void MControl::Draw(HDC& dc, CRect paint)
{
    if (!m_bVisible || !m_rcControl.Intersects(paint))
        return;
    // Areas come first, then the control itself, then its children, so each layer paints over the
    // one before.
    for (MControl* area : SnapshotAreas())
        if (!area->IsRemoved() && area->GetRect().Intersects(m_rcControl))
            area->Draw(dc, paint);
    DrawControl(dc, paint);
    DrawSubControls(dc, paint);
}

} // namespace SarvUI
