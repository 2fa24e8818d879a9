#pragma once
#include <typeinfo>
#include <vector>
#include "../CString.h"
#include "../Lock.h"
#include "MObject.h"

namespace SarvUI {

class PaintManager;
struct AccessibleItem;
struct AccessibleData;

// Position rule used by PositionItem2Value.
struct ONDU_POSITION_ITEM {
    int type;    // 0 offset from an edge, 1 offset from the centre, 2 percentage
    int reverse; // counts from the far edge or negates the offset
    float value;
};

// Base of every windowless control: a rectangle inside one native window,
// routed and painted by the window's host. A control may own an area list
// (drawn behind its content) and a child list (drawn on top, receiving input).
class SARVUI_API MControl : public MObject {
public:
    MControl(MObject* parent, UINT id, CRect rect, int visible, int enabled, int response);
    ~MControl() override;
    MControl(const MControl&) = delete;
    MControl& operator=(const MControl&) = delete;

    const wchar_t* GetClassNameW() const override { return L"OnduControl"; }

    // Hooks and behaviour that derived controls override.
    virtual void InitControl(PaintManager* manager);
    virtual int PtInRect(CPoint point);
    virtual void DrawControl(HDC& dc, CRect paint) = 0;
    virtual int DrawSubControls(HDC& dc, CRect paint);
    virtual int IsDraw(CPoint point);
    virtual void SetUpdate(int update, DWORD color);
    virtual int SetControlFocus(int focus);
    virtual void InitUI(CRect rect);
    virtual int OnMousePointChange(CPoint& point);
    virtual int OnCheckMouseResponse(UINT flags, CPoint point);
    virtual long OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    virtual long OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam);
    virtual void SetControlRect(CRect rect);
    virtual void SetControlVisible(int visible);
    virtual void SetControlWndVisible(int visible);
    virtual void SetControlEnabled(int enabled);
    virtual int OnControlTimer();
    virtual HBITMAP GetControlDropBitmap();
    virtual int OnControlMouseMove(UINT flags, CPoint point);
    virtual int OnControlSetCursor(UINT flags, CPoint point);
    virtual int OnControlLButtonDown(UINT flags, CPoint point);
    virtual int OnControlLButtonUp(UINT flags, CPoint point);
    virtual int OnControlLButtonDblClk(UINT flags, CPoint point);
    virtual int OnControlScroll(int kind, UINT down, CPoint point);
    virtual int OnControlRButtonDown(UINT flags, CPoint point);
    virtual int OnControlRButtonUp(UINT flags, CPoint point);
    virtual int OnControlRButtonDblClk(UINT flags, CPoint point);
    virtual int OnControlKeyDown(UINT key, UINT repeat, UINT mods);
    virtual void OnPositionChange();
    virtual void InvalidateRect(const RECT* rect, int erase);

    // Notification to the parent: parent->OnBaseMessage(m_uID, code, ...).
    long SendMessageW(UINT code, UINT wParam, long lParam);

    // Repaint requests to the parent.
    void UpdateControl(int update = 1, int force = 0);
    void UpdateControl(CRect rect, int force, int update);
    void UpdateAControl(int full, int force = 0);

    // State changes that repaint.
    void SetRect(CRect rect);
    void SetRect(int x, int y, int width, int height);
    void SetVisible(int visible);
    void SetVisible(int visible, int redraw);
    void SetEnabled(int enabled);

    CRect GetRect() const { return m_rcControl; }
    UINT GetControlID() const { return m_uID; }
    MObject* GetParantObject() const { return m_pParent; }
    void SetParent(MObject* parent) { m_pParent = parent; }
    PaintManager* GetManager() const { return m_pManager; }
    void SetManager(PaintManager* manager);
    int IsVisible() const { return m_bVisible; }
    int IsEnabled() const { return m_bEnabled; }
    int IsDragDrop() const { return m_bDragDrop; }
    void SetDragDrop(int dragDrop) { m_bDragDrop = dragDrop; }
    int GetRresponse() const { return m_bResponse; }
    void SetRresponse(int response) { m_bResponse = response; }
    int IsTabStop() const { return m_bTabStop; }
    void SetTabStop(int tabStop) { m_bTabStop = tabStop; }
    int GetDblClk() const { return m_bDblClk; }
    int IsFocused() const { return m_bFocused; }
    int GetUpdate() const { return m_bUpdate; }
    int IsRunTimer() const { return m_bRunTimer; }
    void SetRunTimer(int run) { m_bRunTimer = run; }
    std::vector<MControl*>* GetControls() { return &m_vecControls; }
    std::vector<MControl*>* GetAreas() { return &m_vecAreas; }
    // A copy of the child list taken under its lock, and whether a control
    // is still in that list: for walks over children that call out.
    std::vector<MControl*> CopyControls() { return SnapshotControls(); }
    int HasControl(MControl* child)
    {
        ScopedLock lock(m_csControls);
        for (MControl* c : m_vecControls)
            if (c == child)
                return 1;
        return 0;
    }
    void SetHotKey(UINT key, UINT mods) { m_uHotKey = key; m_uHotKeyMods = mods; }

    int IsParentVisible();
    int IsFocusControl();
    int OnFocus(int focus);
    MControl* GetControl(UINT id);
    int RemoveControl(MControl* child);
    void RemoveAllControl();
    long SetCursorEx(const wchar_t* name);
    HCURSOR GetCursor() const { return m_hCursor; }

    void SetTooltip(const wchar_t* text);
    void SetTooltip(CString text, CRect rect);
    CString GetTooltip() const { return m_strTooltip; }
    void ClearTooltip();
    void SetTooltipCtrlID(int) {}
    int GetTooltipCtrlID() const { return 0; }

    HBITMAP GetDropBitmap() { return GetControlDropBitmap(); }
    void AddMTimer();

    // Render caches: a DC with a bitmap of the given size, compatible with dc.
    void UpdateMemDC(HDC& dc, int width, int height);
    void UpdateAnimateDC(HDC& dc, int width, int height);
    HDC GetMemDC() const { return m_hMemDC; }
    HDC GetAnimateDC() const { return m_hAnimDC; }

    virtual MControl* GetFocusControl(MControl* from);
    virtual MControl* GetNextFocusableControl(MControl* from);
    virtual MControl* GetPrevFocusableControl(MControl* from);

    // Routing entries, called by the host for top-level controls and by a
    // control for its children. Non-zero when the event was handled.
    int OnMouseMove(UINT flags, CPoint point);
    int OnLButtonDown(UINT flags, CPoint point);
    int OnLButtonUp(UINT flags, CPoint point);
    int OnLButtonDblClk(UINT flags, CPoint point);
    int OnRButtonDown(UINT flags, CPoint point);
    int OnRButtonUp(UINT flags, CPoint point);
    int OnRButtonDblClk(UINT flags, CPoint point);
    int OnScroll(int kind, UINT down, CPoint point);
    int OnKeyDown(UINT key, UINT repeat, UINT mods);
    int OnKeyUp(UINT, UINT, UINT) { return 0; }
    int OnTimer();
    void Draw(HDC& dc, CRect paint);

    // Whether the host offers this control raw window messages
    // (OnWindowMessage). Every control is offered them unless its class
    // declared, with QuietWindowMessages, that it does not take them; a
    // class derived from such a class is offered them again.
    int WantsWindowMessages() const { return !m_pQuietType || typeid(*this) != *m_pQuietType; }

    // Which looks of a render cache that holds several side by side are
    // drawn (bit i for look i); kept by painters that draw looks when first
    // shown. Meaningful only while the cache is valid (GetUpdate).
    unsigned GetDrawnLooks() const { return m_uDrawnLooks; }
    void SetDrawnLooks(unsigned looks) { m_uDrawnLooks = looks; }

    // A control taken out of its owner's list but not yet destroyed, because
    // an event is still being routed through it.
    int IsRemoved() const { return m_bRemoved; }
    void MarkRemoved() { m_bRemoved = 1; }

protected:
    int IsKeyDown() const { return m_bKeyDown; }
    int UseImageECM() const { return m_bImageECM; }
    int PositionItem2Value(const ONDU_POSITION_ITEM& item, int low, int high);
    // Called by the constructor of a class that does not override
    // OnWindowMessage, with its own type: objects of exactly that class are
    // then not offered raw window messages (see WantsWindowMessages).
    void QuietWindowMessages(const std::type_info& type) { m_pQuietType = &type; }

    // Called for every child that leaves the child or the area list, before
    // it is destroyed, and again from the child's destructor when it was not
    // put off: a container that keeps its own pointers to children forgets
    // them here. Overrides must only compare the pointer (the child may be
    // half destroyed) and may be called more than once for one child.
    virtual void OnChildRemoved(MControl* child);

    // Copies of a list taken under its lock, for walks that call out.
    std::vector<MControl*> SnapshotControls();
    std::vector<MControl*> SnapshotAreas();
    // Destroys a child now, or after the event being routed when one is.
    void DisposeChild(MControl* child);

    // Paints the control through its render cache. While the cache is stale
    // (m_bUpdate clear) it is made at the control's size, filled with the
    // pixels of dc beneath the control and handed to draw(cache, width,
    // height), which paints at (0, 0); the cache is then copied to the
    // control's rectangle in dc. An empty rectangle, or a cache that cannot
    // be made, draws nothing.
    template <typename Draw>
    void DrawThroughCache(HDC& dc, Draw draw)
    {
        const int width = m_rcControl.Width();
        const int height = m_rcControl.Height();
        if (width <= 0 || height <= 0)
            return;
        if (RefillCache(dc, width, height))
            draw(m_hMemDC, width, height);
        CopyCacheToControl(dc, width, height);
    }
    // The steps of DrawThroughCache. RefillCache gives 1 when the cache was
    // stale and now holds the background, ready to be drawn on; 0 when it is
    // up to date or could not be made.
    int RefillCache(HDC& dc, int width, int height);
    void CopyCacheToControl(HDC& dc, int width, int height);

protected:
    MObject* m_pParent;
    PaintManager* m_pManager;
    UINT m_uID;
    CRect m_rcControl;
    int m_bVisible;
    int m_bEnabled;
    int m_bDragDrop;
    int m_bResponse;
    int m_bTabStop;
    int m_bDblClk;
    int m_bPressed;
    int m_bKeyDown;
    int m_bExtra;
    int m_bFocused;
    UINT m_uHotKey;
    UINT m_uHotKeyMods;
    int m_bUpdate;
    int m_bAnimateUpdate;
    int m_bRunTimer;
    int m_bRun;
    int m_bImageECM;
    std::vector<MControl*> m_vecAreas;
    std::vector<MControl*> m_vecControls;
    CriticalSection m_csAreas;
    CriticalSection m_csControls;
    MControl* m_pActiveChild;
    int m_nMemWidth;
    int m_nMemHeight;
    HBITMAP m_hMemBitmap;
    HDC m_hMemDC;
    HGDIOBJ m_hMemOld;
    int m_nAnimWidth;
    int m_nAnimHeight;
    HBITMAP m_hAnimBitmap;
    HDC m_hAnimDC;
    HGDIOBJ m_hAnimOld;
    CString m_strTooltip;
    HCURSOR m_hCursor;

private:
    CPoint ChildPoint(MControl* child, CPoint saved, CPoint translated) const;
    MControl* FindFocusedChild();
    int RouteButtonDown(UINT flags, CPoint point, bool left);
    int RouteButtonUp(UINT flags, CPoint point, bool left);
    int RouteDblClk(UINT flags, CPoint point, bool left);
    void TakeHostFocus();
    void ReleaseCache(HDC& dc, HBITMAP& bitmap, HGDIOBJ& old, int& width, int& height);
    void ForgetChild(MControl* child);

    int m_bRemoved;
    const std::type_info* m_pQuietType = nullptr;
    unsigned m_uDrawnLooks = 0;

public:
    // --- accessibility ------------------------------------------------------
    // What screen readers and automation clients see of the control through
    // its window's accessible object. A name, description or role set here
    // wins over the caption, the tooltip and the class table (icon-only
    // buttons need a name). Name and description changes are announced.
    void SetAccessibleName(const wchar_t* name);
    void SetAccessibleDescription(const wchar_t* description);
    void SetAccessibleRole(long role);
    CString GetAccessibleDescription();
    // The id clients know the control by in the events of its window:
    // negative, fixed for the control's lifetime, never given to another.
    long GetAccessibleChildId();
    // Raises a win event (EVENT_OBJECT_...) for the control when it has a window.
    void NotifyAccessibleEvent(DWORD event);
    // Cuts outside clients' links to the control and to every control under
    // it, before the host destroys them (their own destructors run first).
    void DisconnectAccessible();
    // The control's accessibility record, made on first use when create is set.
    AccessibleData* GetAccessibleData(int create = 1);

    // Role (ROLE_SYSTEM_...): the class table's by default.
    virtual long GetAccessibleRole();
    // The set name, else the caption, else the tooltip text; a control that
    // takes the focus is else named by the label just before it on its row.
    virtual CString GetAccessibleName();
    // Empty when the control has no value.
    virtual CString GetAccessibleValue();
    // STATE_SYSTEM_... flags: focusable, focused, unavailable, invisible, hot
    // and pressed from the base; classes add what they know (checked, ...).
    virtual DWORD GetAccessibleState();
    // Name of the default action, empty when the control has none.
    virtual CString GetAccessibleDefaultAction();
    // Runs the default action: by default a click at the control's centre,
    // posted to its window and routed as a real click is. 1 when started.
    virtual int DoAccessibleDefaultAction();
    // Parts shown as children of the control ahead of its child controls.
    virtual int GetAccessibleItemCount();
    virtual int GetAccessibleItem(int index, AccessibleItem& item);
    // By default a click at the centre of the part, as the control's own.
    virtual int DoAccessibleItemAction(int index);

private:
    // Cuts every outside client's link to the control; from the destructor.
    void ReleaseAccessible();
    AccessibleData* m_pAccessible = nullptr;
};

} // namespace SarvUI
