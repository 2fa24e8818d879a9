/*
 * Declares the dialog that joins a native window to the controls drawn inside it. Window messages
 * come in through OnWindowMessage of the MWindow part, control notifications and repaint requests
 * through OnBaseMessage and OnControlUpdate of the MObject part, and the PaintManager member m_pm
 * does the control and drawing work for both. A large part of the public interface forwards
 * straight to m_pm, so the dialog itself keeps little more than a few layering, offset and tooltip
 * values.
 */
#pragma once
#include "../host/PaintManager.h"
#include "../model/MObject.h"
#include "MWindow.h"

namespace SarvUI {

// Close request: wParam carries the close code (IDOK, IDCANCEL, IDYES, IDNO).
const UINT WM_SARV_CLOSE = WM_USER + 66;

// Frameless top-level window that owns one window host. A host program
// derives from it, creates controls in InitUI, lays them out in UISize and
// receives their notifications in OnMessage.
class SARVUI_API MDialog : public MWindow, public MObject {
public:
    // Virtual calls made in a constructor do not reach a derived class, so a host's InitUI cannot
    // run from here; controls come into being later.
    MDialog();
    // The members, m_pm among them, are destroyed before the MWindow base. By the time ~MWindow
    // runs there is no window host left, and virtual calls no longer reach this class.
    ~MDialog() override;

    // Window part.
    LRESULT OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    int PreTranslateMessage(MSG* msg) override;
    int OnInitDialog() override;
    void OnDestroyMessage(HWND hwnd) override;
    virtual POINT GetAirBladderPoint(MControl* control, UINT type);
    virtual void OnMinimize();
    virtual void OnMaximize();
    virtual void InitUI(CRect client);
    virtual void UISize(CRect client);
    // UINT and long are 32 bits wide on Windows, so in a 64-bit build a pointer does not fit
    // through wParam or lParam here; pass ids and plain values.
    virtual long OnMessage(UINT id, UINT code, UINT wParam, long lParam);
    virtual long OnUserCloseWindow(WPARAM wParam, LPARAM lParam);
    virtual int OnCreate(CREATESTRUCTW* cs);
    virtual int OnSize(UINT type, int cx, int cy);
    virtual int OnMouseMove(UINT flags, CPoint point);
    // Windows sends WM_MOUSELEAVE and WM_MOUSEHOVER only after a TrackMouseEvent request, and a
    // request is used up by the message it brings.
    virtual int OnMouseLeave();
    virtual int OnMouseHover(UINT flags, CPoint point);
    // WM_MOUSEWHEEL reports 120 (WHEEL_DELTA) for one notch forwards and -120 for one backwards,
    // so the sign of delta matters; finer wheels report smaller steps.
    virtual int OnMouseWheel(UINT flags, short delta, CPoint point);
    virtual int OnLButtonDown(UINT flags, CPoint point);
    virtual int OnLButtonUp(UINT flags, CPoint point);
    virtual int OnLButtonDblClk(UINT flags, CPoint point);
    virtual int OnRButtonDown(UINT flags, CPoint point);
    virtual int OnRButtonUp(UINT flags, CPoint point);
    virtual int OnRButtonDblClk(UINT flags, CPoint point);
    virtual int OnKeyDown(UINT key, UINT repeat, UINT flags);
    // WM_NCHITTEST carries screen coordinates, which are negative on a monitor to the left of the
    // primary one.
    virtual int OnNcHitTest(CPoint point);
    // WM_GETMINMAXINFO can arrive before WM_CREATE, so an override must not count on controls
    // being there.
    virtual int OnGetMinMaxInfo(MINMAXINFO* info);
    // When calcValid is 0 the system passes a plain RECT instead of the full structure; only
    // rgrc[0], which lies at the same address, may then be used.
    virtual int OnNcCalcSize(int calcValid, NCCALCSIZE_PARAMS* params);
    virtual int OnNcActivate(int active);
    virtual int OnWindowPosChanging(WINDOWPOS* pos);
    virtual int OnWindowPosChanged(WINDOWPOS* pos);
    virtual int OnPaint();
    virtual void OnTimer(UINT id);
    virtual int OnNcPaint();
    virtual int OnClose();
    virtual int OnDestroy();
    virtual int PostNcDestroy();

    // MObject part: the parent of the top-level controls.
    const wchar_t* GetClassNameW() const override { return L"MDialog"; }
    // MObject is the second base, so this part of the object has another address than the MWindow
    // part. Convert between the two with typed casts, not through a void pointer or a message
    // parameter.
    long OnBaseMessage(UINT id, UINT code, UINT wParam, long lParam) override;
    long OnControlUpdate(CRect rect, int update, MControl* control) override;

    // The class is chosen by name at run time, so the result is a plain MControl. Check a
    // dynamic_cast to the wanted class for null before using it, as CColorPalette does with its
    // own children.
    MControl* CreateControl(const wchar_t* className, UINT id, CRect rect, const wchar_t* text, int a, int b);
    MControl* CreateArea(const wchar_t* className, UINT id, CRect rect, const wchar_t* text, int a, int b);
    MControl* GetControl(UINT id) { return m_pm.GetControl(id); }
    // Hands out the pointer that m_pm returns, not a copy of the list.
    std::vector<MControl*>* GetControls() { return m_pm.GetControls(); }
    void SetFocusControl(MControl* control) { m_pm.SetFocusControl(control); }
    PaintManager* GetPaintManager() { return &m_pm; }

    // From here on the settings go unchanged to m_pm and the dialog keeps no copy, so there is one
    // place that holds them.
    void SetBackMode(enumBackMode mode, int param) { m_pm.SetBackMode(mode, param); }
    void SetScrollResID(UINT vertical, UINT horizontal) { m_pm.SetScrollResID(vertical, horizontal); }
    void SetLayeredWindow(int layered) { m_pm.SetLayeredWindow(layered); }
    void EnableWndDrag(int enable) { m_pm.EnableWndDrag(enable); }
    void SetTooltip(CString text, CRect rect) { m_pm.SetTooltip(text, rect); }
    void ClearTooltip() { m_pm.ClearTooltip(); }
    void SetMTimer(UINT interval) { m_pm.SetMTimer(interval); }
    void KillMTimer(UINT id) { m_pm.KillMTimer(id); }
    int LoadBKImage(CString file) { return m_pm.LoadBKImage(file); }
    int LoadBKImage(UINT id, CString type) { return m_pm.LoadBKImage(id, type); }
    // An empty rectangle puts a 200 x 58 box centred just above the bottom
    // edge, moved down by the message offset.
    void SetMessage(CString text, CRect rect = CRect(), MsgLevel level = MSG_INFO);
    void SetProgress(int percent, CString text, CRect rect = CRect()) { m_pm.SetProgress(percent, text, rect); }
    void CreateShadow(int show, bool force) { m_pm.CreateShadow(show, force); }
    int SetSize(int size) { return m_pm.SetSize(size); }
    int SetSharpness(UINT sharpness) { return m_pm.SetSharpness(sharpness); }
    int SetDarkness(UINT darkness) { return m_pm.SetDarkness(darkness); }
    int SetPosition(int x, int y) { return m_pm.SetPosition(x, y); }
    int SetShadowColor(COLORREF color) { return m_pm.SetShadowColor(color); }
    int SetShadowImage(const wchar_t* file, CRect corner) { return m_pm.SetShadowImage(file, corner); }
    int SetShadowImage(UINT id, CRect corner) { return m_pm.SetShadowImage(id, corner); }
    void SetShadowShow(int show) { m_pm.SetShadowShow(show); }
    // A balloon below the point; refused (0) when a coordinate is 0.
    int SetAirBladderMsg(const wchar_t* text, POINT pt, AIRBLADDER_TYPE type);

    // Each of these passes a standard dialog code to PostClose. DoCancel and DoClose both give
    // IDCANCEL, so the receiver cannot tell them apart.
    void DoOK() { PostClose(IDOK); }
    void DoCancel() { PostClose(IDCANCEL); }
    void DoClose() { PostClose(IDCANCEL); }
    void DoYes() { PostClose(IDYES); }
    void DoNo() { PostClose(IDNO); }
    void SetupBackTranslucent();
    void SetTooltipCtrlID(int id) { m_nTooltipCtrlID = id; }
    int GetTooltipCtrlID() const { return m_nTooltipCtrlID; }

    // Constant-alpha and colour-key layering used by SetupBackTranslucent.
    void SetWindowAlpha(int alpha) { m_nAlpha = alpha; }
    // Stores the value and nothing more, as SetWindowAlpha and SetMessageOffset do; no repaint or
    // layering call follows from here.
    void SetTransparentKey(COLORREF key) { m_clrTransparentKey = key; }
    void SetMessageOffset(int offset) { m_nMessageOffset = offset; }

protected:
    void SetupRegion(int) {}
    void PostClose(UINT code);
    void RefreshClientRect();

    PaintManager m_pm;
    COLORREF m_clrTransparentKey;
    int m_nAlpha;
    int m_nMessageOffset;
    int m_nTooltipCtrlID;
    CRect m_rcClient;
};

} // namespace SarvUI
