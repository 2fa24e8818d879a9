#pragma once
#include "../host/PaintManager.h"
#include "../model/MObject.h"
#include "../runtime/MWindow.h"

namespace SarvUI {

// A borderless top-level popup with its own window host, so that it holds
// windowless controls of its own (their parent is the popup's MObject
// face). It belongs to an owner control in another window and talks to it
// through the owner's OnMessage. It closes itself, always through a posted
// WM_CLOSE, when it loses activation, on CloseWindow and on WM_USER + 66.
// Its creator deletes the object; the window may be gone before.
class SARVUI_API MPopupWnd : public MWindow, public MObject {
public:
    MPopupWnd();
    ~MPopupWnd() override;

    LRESULT OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    int PreTranslateMessage(MSG*) override { return 0; }
    int OnInitDialog() override;
    void OnDestroyMessage(HWND hwnd) override;
    const wchar_t* GetClassNameW() const override { return L"MPopupWnd"; }

    virtual MObject* GetParent() const { return m_pOwner; }
    virtual void InitUI(CRect) {}
    virtual void UISize(CRect) {}
    virtual long OnMessage(UINT, UINT, UINT, long) { return 0; }
    virtual long OnUserCloseWindow(WPARAM wParam, LPARAM lParam);
    virtual void CloseWindow();
    virtual int OnCreate(CREATESTRUCTW* cs);
    virtual int OnSize(UINT type, int cx, int cy);
    virtual int OnMouseMove(UINT, CPoint) { return 0; }
    virtual int OnMouseLeave(WPARAM, LPARAM) { return 0; }
    virtual int OnMouseHover(WPARAM, LPARAM) { return 0; }
    virtual int OnMouseWheel(UINT, short, CPoint) { return 0; }
    virtual int OnLButtonDown(UINT, CPoint) { return 0; }
    virtual int OnLButtonUp(UINT, CPoint) { return 0; }
    virtual int OnLButtonDblClk(UINT, CPoint) { return 0; }
    virtual int OnRButtonDown(UINT, CPoint) { return 0; }
    virtual int OnRButtonUp(UINT, CPoint) { return 0; }
    virtual int OnRButtonDblClk(UINT, CPoint) { return 0; }
    virtual int OnKeyDown(UINT, UINT, UINT) { return 0; }
    virtual int OnNcHitTest(CPoint) { return 0; }
    virtual int OnGetMinMaxInfo(MINMAXINFO*) { return 0; }
    virtual int OnNcCalcSize(int, NCCALCSIZE_PARAMS*) { return 0; }
    virtual int OnNcActivate(int active);
    virtual int OnWindowPosChanging(WINDOWPOS*) { return 0; }
    virtual int OnWindowPosChanged(WINDOWPOS* pos);
    virtual int OnPaint() { return 0; }
    virtual int OnTimer(UINT) { return 0; }
    virtual int OnNcPaint() { return 0; }
    virtual int OnClose() { return 1; }
    virtual int PostNcDestroy() { return 0; }
    virtual int OnDestroy() { return 0; }

    // MObject face: the controls' parent.
    long OnBaseMessage(UINT id, UINT code, UINT wParam, long lParam) override;
    long OnControlUpdate(CRect rect, int update, MControl* control) override;

    void SetParent(MObject* owner) { m_pOwner = owner; }
    int LoadBKImage(CString file) { return m_pm.LoadBKImage(file); }
    int LoadBKImage(UINT id, CString type) { return m_pm.LoadBKImage(id, type); }
    void SetBackMode(enumBackMode mode, int corner) { m_pm.SetBackMode(mode, corner); }
    void SetScrollResID(UINT vertical, UINT horizontal) { m_pm.SetScrollResID(vertical, horizontal); }
    void SetLayeredWindow(int layered) { m_pm.SetLayeredWindow(layered); }
    void SetColorKey(COLORREF key) { m_clrKey = key; }
    // 0 .. 255; other values are ignored.
    void SetAlpha(int alpha) { if (alpha >= 0 && alpha <= 255) m_nAlpha = alpha; }
    void SetupBackTranslucent();
    MControl* CreateControl(const wchar_t* className, UINT id, CRect rect, const wchar_t* text, int a, int b);
    MControl* CreateArea(const wchar_t* className, UINT id, CRect rect, const wchar_t* text, int a, int b);
    MControl* GetControl(UINT id) { return m_pm.GetControl(id); }
    // The owner's end of a popup it created with new: forgets the owner,
    // destroys the window and deletes the object. While the popup is
    // handling a message (its owner going away in answer to the popup's own
    // report), the window is closed by a posted message instead and the
    // object deletes itself once its window is gone.
    void Release();
    int IsDispatching() const { return m_nDispatching; }
    // The owner control's OnMessage(0, code, wParam, lParam); 0 without owner.
    long SendMessageToParent(UINT code, UINT wParam, long lParam);
    PaintManager& Host() { return m_pm; }

protected:
    // Rounded-rectangle region with the given corner diameter.
    void SetupRegion(int diameter);
    // The object is deleted once its window is gone and no message of it
    // is being handled any more.
    void DeleteWithWindow() { m_bDeleteWhenGone = 1; }
    // Called by destructors before they destroy the window: the object is
    // already going and must not delete itself.
    void BeginTeardown() { m_bDying = 1; }

    MObject* m_pOwner;
    PaintManager m_pm;
    COLORREF m_clrKey;
    int m_nAlpha;

private:
    LRESULT Dispatch(UINT msg, WPARAM wParam, LPARAM lParam);

    int m_bInPosChanged;
    int m_nDispatching;
    int m_bDeleteWhenGone;
    int m_bDeletePending;
    int m_bDying;
};

} // namespace SarvUI
