#pragma once
#include <vector>
#include <map>
#include <windows.h>
#include "../CString.h"
#include "../Lock.h"
#include "../Types.h"
#include "../model/MControl.h"
#include "../runtime/TamoTimer.h"
#include "../render/BackMode.h"
#include "../popups/MShadow.h"
#include "../popups/MAirBladder.h"
#include "CIDropTarget.h"

namespace Gdiplus { class Image; class Graphics; class FontFamily; class PrivateFontCollection; }

namespace SarvUI {

class MWindow;
class BackgroundCache;
class LookCache;
struct HostExtras;
class MRichEdit;
class MControlFont;
class AccessibleNode;

// A cached skin image with its cell geometry. The record owns the image;
// the host owns the record.
struct SARVUI_API ImgResInfo {
    Gdiplus::Image* image;
    int cellWidth;
    int height;
    int cellCount;
    CString fileName;
    UINT resourceId;

    ImgResInfo() : image(nullptr), cellWidth(0), height(0), cellCount(1), resourceId(0) {}
    ~ImgResInfo();
    ImgResInfo(const ImgResInfo&) = delete;
    ImgResInfo& operator=(const ImgResInfo&) = delete;
};

enum MsgLevel { MSG_INFO = 0, MSG_WARNING = 1, MSG_ERROR = 2 };

// One window timer bound to one control.
struct ControlTimer {
    HWND hWnd;
    UINT uKey;
    UINT uTimerID;
    int bKilled;
    MControl* pControl;
};

// The window host: owns the controls of one native window, creates them by
// class name, routes the window's input to them, paints them and keeps their
// timers. Everything runs on the window's thread; the multimedia timer only
// posts a tick that the window thread delivers.
class SARVUI_API PaintManager : public TamoTimer, public CIDropTarget {
public:
    // Fixed window-timer ids of the host.
    enum : UINT { TIMER_CARET = 6553, TIMER_MESSAGE_SHOW = 66, TIMER_MESSAGE_FADE = 88, TIMER_PROGRESS = 99 };

    PaintManager();
    ~PaintManager() override;

    // --- set-up, registry and factory -----------------------------------
    void Init(HWND hwnd, MWindow* window);
    int IsInit() const { return m_bInit; }
    MControl* CreateControl(UINT kind, MObject* parent, const wchar_t* className, UINT id, CRect rect,
                            const wchar_t* text, int a, int b);
    MControl* CreateControl(MObject* parent, const wchar_t* className, UINT id, CRect rect,
                            const wchar_t* text, int a, int b);
    MControl* CreateArea(MObject* parent, const wchar_t* className, UINT id, CRect rect,
                         const wchar_t* text, int a, int b);
    MControl* GetControl(UINT id);
    void RemoveControl(MControl* control);
    void ClearAreaControls();
    void ClearControls();
    void ClearAllControls();
    std::vector<MControl*>* GetControls() { return &m_vecControls; }
    std::vector<MControl*>* GetAreas() { return &m_vecAreas; }
    // A copy of the control list taken under its lock, and whether a control
    // is still in that list: for walks over the controls that call out.
    std::vector<MControl*> CopyControls() { return SnapshotControls(); }
    int HasControl(MControl* control)
    {
        ScopedLock lock(m_csControls);
        for (MControl* c : m_vecControls)
            if (c == control)
                return 1;
        return 0;
    }
    MWindow* GetMDialog() const { return m_pDialog; }
    HWND GetPaintWnd() const { return m_hWnd; }
    HDC GetPaintDC() const { return m_hPaintDC; }
    void GetClientRect(CRect& rect);
    void GetWindowRect(CRect& rect);
    void GetClientSize(int& width, int& height);
    void DestroyData();
    void OnDestroyMessage(HWND hwnd);

    // Every reference the host keeps to a control (hover, focus, tooltip
    // owner, caret owner, timer lists) is dropped; called when a control is
    // destroyed or taken out of the window.
    void ForgetControl(MControl* control);
    // Destroys a control that has been taken out of its list: at once, or,
    // while an event is being routed, when that event is done.
    void DisposeControl(MControl* control);

    // --- input routing ----------------------------------------------------
    LRESULT OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    int PreTranslateMessage(MSG* msg);
    void SetFocusControl(MControl* control);
    MControl* GetFocusControl() const { return m_pFocusControl; }
    // Records the focus control without telling either control.
    void AssignFocusControl(MControl* control) { m_pFocusControl = control; }
    MControl* GetHoverControl() const { return m_pHoverControl; }
    MControl* GetNextFocusableControl();
    MControl* GetPrevFocusableControl();
    HWND SetCapture();
    int ReleaseCapture();
    int IsCaptured() const { return m_bCaptured; }
    void EnableWndDrag(int enable) { m_bWndDrag = enable; }
    void SetCaptionRect(CRect rect) { m_rcCaption = rect; }
    void GetCaptionRect(CRect& rect) const { rect = m_rcCaption; }
    void SetWindowMaxSize(int cx, int cy) { m_szMax.cx = cx; m_szMax.cy = cy; }
    void GetWindowManSize(int& cx, int& cy) const { cx = m_szMax.cx; cy = m_szMax.cy; }
    void SetWindowMixSize(int cx, int cy) { m_szMin.cx = cx; m_szMin.cy = cy; }
    void GetWindowMinSize(int& cx, int& cy) const { cx = m_szMin.cx; cy = m_szMin.cy; }
    long SendMessageW(UINT msg, WPARAM wParam, LPARAM lParam);
    long PostMessageW(UINT msg, WPARAM wParam, LPARAM lParam);
    // The modifier mask of the keys held now: 0x10 Shift, 0x11 Ctrl, 0x12 Alt.
    static UINT GetModifierMask();

    // --- painting ---------------------------------------------------------
    long OnControlUpdate(CRect rect, int update, MControl* control);
    void Invalidate();
    void InvalidateRect(CRect rect, int erase);
    void SetBackColor(COLORREF fill, COLORREF border) { m_clrBack = fill; m_clrBorder = border; }
    COLORREF GetBackColor() const { return m_clrBack; }
    void SetBackMode(enumBackMode mode, int param) { m_nBackMode = mode; m_nBackModeParam = param; }
    void SetLayeredWindow(int layered) { m_bLayered = layered; }
    int IsLayered() const { return m_bLayered; }
    // Pause after each paint in milliseconds (15 by default); 0 disables it.
    void SetPaintPause(UINT milliseconds) { m_uPaintPause = milliseconds; }
    UINT GetPaintPause() const { return m_uPaintPause; }
    // Keeps a copy of every painted frame (for tools and tests that read
    // back what was shown). Off by default: it costs a copy per paint, and
    // the kept frame gets the background everywhere, not only where it is painted.
    void SetKeepFrame(int keep) { m_bKeepFrame = keep; }
    // A pixel of the last kept frame as 0xAARRGGBB, in client coordinates;
    // 0 outside the frame.
    DWORD GetFramePixel(int x, int y) const;
    SIZE GetFrameSize() const { return m_szLastFrame; }
    // Background image from the skin folder, or from a resource of the
    // application's module. 0 when it does not load; the window then shows
    // its two colours.
    int LoadBKImage(CString file);
    int LoadBKImage(UINT id, CString type);
    int HasBackImage() const { return m_pBackImage != nullptr; }
    SIZE GetBackImageSize() const { return m_szBackImage; }
    // The caret drawn for a text control (window timer 6553 blinks it).
    int CreateCaret(HBITMAP bitmap, int width, int height);
    int SetCaretPos(MControlFont* owner, int x, int y);
    int ShowCaret(int show);
    MControlFont* GetCurrentCaretObject() const { return m_pCaretObject; }
    CRect GetCaretRect() const { return m_rcCaret; }
    int IsCaretOn() const { return m_bCaretOn; }
    int IsCaretShown() const { return m_bCaretShown; }
    // Invalidates rect of the window for a change of what it shows. While
    // the window is hidden nothing reaches the platform: the changes are
    // invalidated once, as their union, when it is shown. Past a few changes
    // between two paints their union is invalidated. In a layered window
    // the rectangle is remembered, so that the paint redraws and publishes
    // only what changed.
    void InvalidateChange(const CRect& rect);
    // Looks of controls rendered once and shared by controls that look the
    // same; null before Init.
    LookCache* GetLookCache();
    // Whether image is one of the host's cached skin images (which live
    // until ClearImgResInfo).
    int IsCachedImage(const Gdiplus::Image* image);

    // --- control timers ---------------------------------------------------
    int SetTimer(MControl* control, UINT key, UINT elapse);
    int KillTimer(MControl* control, UINT key);
    void KillTimer(MControl* control);
    void ClearTimers();
    void SetMTimer(UINT interval);
    void KillMTimer(UINT id);
    void KillMTimer();
    int AddMTimer(MControl* control);
    int DeleteOnduTimer(MControl* control);
    UINT GetMTimerID() const { return m_uMTimerID; }
    // The window-timer id of a control's timer, 0 when it has none.
    UINT GetControlTimerID(MControl* control, UINT key);

    // --- resources --------------------------------------------------------
    void SetScrollResID(UINT vertical, UINT horizontal) { m_uScrollVID = vertical; m_uScrollHID = horizontal; }
    UINT GetScrollVID() const { return m_uScrollVID; }
    UINT GetScrollHID() const { return m_uScrollHID; }
    DWORD GetDefaultEnabledColor() const { return m_clrDefaultEnabled; }
    void SetDefaultEnabledColor(DWORD color) { m_clrDefaultEnabled = color; }
    // Skin images, loaded once per name (or resource number) and shared;
    // the first request fixes the cell count. Null when loading fails.
    ImgResInfo* AddImgResInfo(const wchar_t* file, int cellCount);
    ImgResInfo* AddImgResInfo(UINT id, CString type, int cellCount, int fromApp);
    void ClearImgResInfo();
    // Font families kept for the window's text; the host owns them.
    Gdiplus::FontFamily* AddTempFont(const wchar_t* name, const wchar_t* file);
    Gdiplus::FontFamily* AddTempFont(const wchar_t* name, UINT id);
    Gdiplus::FontFamily* FindTempFont(const wchar_t* name);
    void AddGDITempFont(UINT id);
    void ClearTempFont();

    // --- overlays ---------------------------------------------------------
    void SetTooltip(CString text, CRect rect);
    void ClearTooltip();
    int GetTooltipCtrlID() const { return m_nTooltipCtrlID; }
    void SetTooltipOwner(MControl* owner);
    MControl* GetTooltipOwner() const { return m_pTooltipOwner; }
    HWND GetTooltipWnd() const { return m_hToolTip; }
    HWND GetToolTipWnd() const { return m_hToolTip; }
    void SetTooltipCtrlID(int id) { m_nTooltipCtrlID = id; }

    // A box drawn over the content that fades out by itself (timers 66, 88),
    // and the same box with a progress bar (timer 99).
    void SetMessage(CString text, CRect rect, MsgLevel level);
    void SetProgress(int percent, CString text, CRect rect);
    CString GetMessageText() const { return m_strMessage; }
    MsgLevel GetMessageLevel() const { return m_nMessageLevel; }
    CRect GetMessageRect() const { return m_rcMessage; }
    int GetMessageAlpha() const { return m_nMessageAlpha; }
    int GetProgress() const { return m_nProgress; }
    int GetProgressTarget() const { return m_nProgressTarget; }

    // Balloon tip beside a point of the screen; created on first use.
    int SetAirBladderMsg(const wchar_t* text, POINT anchor, AIRBLADDER_TYPE type, AIRBLADDER_MODE mode);
    int ShowAirBladder(int show, int tag);
    MAirBladder* GetAirBladder() const { return m_pAirBladder; }

    // The window's drop shadow: settings are checked and kept by MShadow.
    void CreateShadow(int show, bool force);
    int SetSize(int size);
    int SetSharpness(UINT sharpness);
    int SetDarkness(UINT darkness);
    int SetPosition(int x, int y);
    int SetShadowColor(COLORREF color);
    int SetShadowImage(const wchar_t* file, CRect corner);
    int SetShadowImage(UINT id, CRect corner);
    void SetShadowShow(int show);
    void DisableShadow(int disable);
    MShadow& GetShadow() { return m_shadow; }

    // --- drag and drop ----------------------------------------------------
    // Registers the window as a drop target for pictures; 0 when that fails.
    int InitDragDrop();
    // Takes a dropped picture and sends it to the window as STM_SETIMAGE.
    bool OnDrop(FORMATETC* format, STGMEDIUM& medium, DWORD* effect) override;
    // A 32-bit picture of the part rect (relative to the control) of a
    // control; null for a null control or an empty rectangle.
    HBITMAP GetDropBitmap(MControl* control, const CRect& rect, unsigned long color);
    int IsDragArmed() const { return m_bDragArmed; }

    // --- accessibility ----------------------------------------------------
    // The object clients get for the window's client area (WM_GETOBJECT),
    // made on first use; borrowed. Null before Init and after DestroyData.
    AccessibleNode* GetAccessibleRoot();
    // Posted to the window to run a control's default action as a click.
    static UINT AccessibleActionMessage();

protected:
    // Input handlers.
    int OnMouseMove(UINT flags, CPoint point);
    int OnMouseLeave(UINT flags, LPARAM lParam);
    int OnMouseHover(UINT, LPARAM) { return 1; }
    int OnMouseWheel(UINT flags, short delta, CPoint point);
    int OnLButtonDown(UINT flags, CPoint point, LPARAM lParam);
    int OnLButtonUp(UINT flags, CPoint point);
    int OnLButtonDblClk(UINT flags, CPoint point);
    int OnRButtonDown(UINT flags, CPoint point);
    int OnRButtonUp(UINT flags, CPoint point);
    int OnRButtonDblClk(UINT flags, CPoint point);
    int OnKeyDown(UINT key, LPARAM lParam);
    int OnKeyUp(UINT, LPARAM) { return 0; }
    int OnNcActivate(int active);
    int OnGetMinMaxInfo(MINMAXINFO* info);
    int OnWindowPosChanged(WINDOWPOS* pos);
    int PostNcDestroy();

    // Painting.
    int OnPaint();
    void DrawControl(HDC& dc, CRect paint);
    // Draws the background over area only (a part of the width x height frame).
    void DrawBackground(HDC dc, int width, int height, const CRect& area);
    CRect BackgroundArea(CRect paint, CRect client);
    bool PaintFrame(HDC paintDC, CRect update, int width, int height);
    // Copies area of the background into the frame, drawing it into the
    // background cache first when its inputs changed.
    void PaintBackground(HDC frame, int width, int height, const CRect& area);
    void DrawBackImage(Gdiplus::Graphics& graphics, CRect client);
    void DrawCaret(HDC dc, const CRect& paint);
    void DrawOverlay(HDC dc, CRect client);
    // Overlay and caret helpers.
    void StartHostTimer(UINT id, UINT elapse);
    void StopHostTimer(UINT id);
    void OnMessageTimer(UINT id);
    void OnCaretTimer();
    void InvalidateCaret();
    void CreateTooltipWindow(const wchar_t* text);

    // Resources held for the window, released by DestroyData.
    void InitFonts();
    void ReleaseBackImage();
    void ReleaseResources();
    void ForgetCaret();
    // Drag start from a pressed control.
    void ArmDrag(MControl* control, CPoint point);
    bool BeginDragIfArmed(UINT flags, CPoint point);
    void RunDrag();
    // The picture of rect (window coordinates) of a control, washed with
    // color when its alpha byte is not 0.
    HBITMAP GenerateBitmap(MControl* control, const CRect& rect, unsigned long color);

    // Timers. OnHostTimer serves the host's own fixed ids.
    void OnTimer(UINT id);
    bool OnHostTimer(UINT id);
    void OnMTimer(UINT id) override;
    // Delivers a posted tick of multimedia timer id; a tick of a timer
    // killed since it was posted is dropped.
    void TickMTimerControls(UINT id);

    // Snapshots of the lists for walks that call out to controls.
    std::vector<MControl*> SnapshotControls();
    std::vector<MControl*> SnapshotAreas();

protected:
    MWindow* m_pDialog;
    int m_bInit;
    HWND m_hWnd;
    HDC m_hPaintDC;
    COLORREF m_clrBack;
    COLORREF m_clrBorder;
    CRect m_rcCaption;
    SIZE m_szMax;
    SIZE m_szMin;
    POINT m_ptDragStart;
    int m_bDragArmed;
    HBITMAP m_hDropBitmap;
    int m_bLayered;
    Gdiplus::Image* m_pBackImage;
    SIZE m_szBackImage;
    MShadow m_shadow;
    CString m_strMessage;
    int m_nMessageAlpha;
    int m_nProgress;
    int m_nProgressTarget;
    MsgLevel m_nMessageLevel = MSG_INFO;
    CString m_strFontName;
    CRect m_rcMessage;
    UINT m_uMTimerID;
    UINT m_uTimerSeq;
    int m_bActive;
    int m_bTracking;
    int m_bLButtonOnControl;
    int m_bLDblClk;
    int m_bCaptured;
    int m_bWndDrag;
    UINT m_uScrollVID;
    UINT m_uScrollHID;
    DWORD m_clrDefaultEnabled;
    MControl* m_pHoverControl;
    MControl* m_pFocusControl;
    int m_nTooltipCtrlID;
    HWND m_hToolTip;
    MAirBladder* m_pAirBladder;
    int m_nAirBladderTag = 0; // who showed the balloon last
    std::vector<MControl*> m_vecAreas;
    std::vector<MControl*> m_vecControls;
    std::vector<MControl*> m_vecMTimers;
    enumBackMode m_nBackMode;
    int m_nBackModeParam;
    CRect m_rcCaret;
    int m_bCaretOn;
    int m_bCaretShown;
    MControlFont* m_pCaretObject;
    std::vector<ControlTimer*> m_vecTimers;
    // Image caches (guarded by m_csImageRes).
    std::map<CString, ImgResInfo*> m_mapImageFiles;
    std::map<UINT, ImgResInfo*> m_mapAppImages;
    std::map<UINT, ImgResInfo*> m_mapLibImages;
    // Font caches (guarded by m_csTempFonts). A family taken from a private
    // collection needs that collection alive, so the two are kept together.
    struct TempFont {
        Gdiplus::FontFamily* family;
        Gdiplus::PrivateFontCollection* collection; // null for installed families
    };
    std::map<CString, TempFont> m_mapTempFonts;
    // Families replaced under their name: callers may still hold them, so
    // they live until ClearTempFont.
    std::vector<TempFont> m_vecRetiredFonts;
    std::vector<HANDLE> m_vecGDIFonts;

    CriticalSection m_csAreas;
    CriticalSection m_csControls;
    CriticalSection m_csMTimers;
    CriticalSection m_csImageRes;
    CriticalSection m_csTimers;
    CriticalSection m_csTempFonts;

private:
    friend class DispatchScope;
    UINT NextTimerID();
    // Input helpers.
    void DropFocusForPress();
    bool HoverTakes(UINT flags, CPoint point);
    void CaptureAfterPress(UINT flags, CPoint point);
    void ReleaseHostCapture();
    int OnButtonUp(UINT flags, CPoint point, bool left);
    int OnDblClk(UINT flags, CPoint point, bool left);
    bool IsTimerIDTaken(UINT id) const;
    void FlushDisposed();
    void DestroyTooltipWindow();
    void ForgetSubtree(MControl* control);
    // Font cache helpers.
    Gdiplus::FontFamily* StoreCollectionFamily(const wchar_t* name, Gdiplus::PrivateFontCollection* collection);
    static void DeleteTempFont(TempFont& font);

    UINT m_uPaintPause;
    BackgroundCache* m_pBackground; // the drawn background, copied into each frame
    UINT m_uBackImageSerial;        // changes whenever the background image does
    int m_bKeepFrame;
    std::vector<DWORD> m_vecLastFrame;
    SIZE m_szLastFrame;
    MControl* m_pTooltipOwner;
    volatile LONG m_lTickPending; // a multimedia tick is posted and not yet delivered
    int m_nDispatchDepth;          // events being routed now
    std::vector<MControl*> m_vecDisposed;
    // Counters bumped whenever a control leaves a timer list, so that a
    // walk over a copy knows when to check membership again.
    UINT m_uTimersEpoch;
    UINT m_uMTimersEpoch;

    // Accessibility: WM_GETOBJECT, posted default actions, focus events and
    // the client-area object, cut loose when the window's data goes.
    LRESULT AnswerGetObject(WPARAM wParam, LPARAM lParam);
    LRESULT RunAccessibleAction(WPARAM wParam, LPARAM lParam);
    void AnnounceAccessibleFocus();
    void ReleaseAccessibleRoot();
    AccessibleNode* m_pAccessibleRoot = nullptr;
    long m_lAccessibleFocus = 0; // child id of the focus last announced
    HostExtras* m_pExtras; // kept frame, shared looks, hit-test grid

    HostExtras& Extras();
    // The controls of the control list that take raw window messages.
    const std::vector<MControl*>& RawMessageTargets();
    // Routes a move to the controls under the point and those it left;
    // returns the new hover control.
    MControl* RouteMoveThroughGrid(UINT flags, CPoint point);
    // Invalidates what changed while the window was hidden.
    void OnShown();
    void PublishLayered(HDC screen, HDC frame, int width, int height, const CRect& dirty, bool whole);
};

} // namespace SarvUI
