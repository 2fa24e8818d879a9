#pragma once
#include <vector>
#include "../CString.h"
#include "../Types.h"
#include "../render/BackMode.h"
#include "../runtime/MWindow.h"

namespace Gdiplus { class Image; }

namespace SarvUI {

// Posted to the parent window when the loading screen's close button is clicked.
const UINT WM_LOADING_CLOSE = WM_USER + 500;

// Loading screen: a borderless per-pixel-alpha panel with a logo, an
// animated GIF (window timer 100) and a close button in its top-right
// corner. It never closes itself: the close button posts WM_LOADING_CLOSE
// to the parent, which destroys the window.
class SARVUI_API LoadingWnd : public MWindow {
public:
    enum : UINT { TIMER_ANIMATION = 100, TICK_MS = 18 };
    enum { STILL_SLOTS = 19 };

    LoadingWnd();
    ~LoadingWnd() override;

    // Loads the GIF and the logo from the skin folder, then creates the
    // window (visible at once).
    HWND CreateDlg(HWND parent, CRect rect);
    int LoadBKImage(CString file);
    int LoadBKImage(unsigned id, CString type);
    // Always 0; the frame count (and frame limit) come from the GIF.
    int LoadGifImage(CString file);
    // A still image into slot 0..18; 0 for another slot or an image that did not load.
    int LoadAnimateImage(CString file, int slot);
    void SetBackMode(enumBackMode mode, int param) { m_nBackMode = mode; m_nBackModeParam = param; }

    LRESULT OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    int PreTranslateMessage(MSG* msg) override;
    int OnInitDialog() override;
    void OnDestroyMessage(HWND hwnd) override;
    virtual long OnUserCloseWindow(WPARAM wParam, LPARAM lParam);
    virtual void CloseWindow();
    virtual int OnCreate(CREATESTRUCTW* cs);
    virtual int OnSize(UINT type, int cx, int cy);
    virtual int OnMouseMove(UINT flags, CPoint point);
    virtual int OnMouseLeave();
    virtual int OnMouseHover(UINT flags, CPoint point);
    virtual int OnMouseWheel(UINT flags, short delta, CPoint point);
    virtual int OnLButtonDown(UINT flags, CPoint point);
    virtual int OnLButtonUp(UINT flags, CPoint point);
    virtual int OnLButtonDblClk(UINT flags, CPoint point);
    virtual int OnRButtonDown(UINT flags, CPoint point);
    virtual int OnRButtonUp(UINT flags, CPoint point);
    virtual int OnRButtonDblClk(UINT flags, CPoint point);
    virtual int OnKeyDown(UINT key, UINT repeat, UINT flags);
    virtual int OnNcHitTest(CPoint point);
    virtual int OnGetMinMaxInfo(MINMAXINFO* info);
    virtual int OnNcCalcSize(int calcValid, NCCALCSIZE_PARAMS* params);
    virtual int OnNcActivate(int active);
    virtual int OnSetFocus(HWND previous);
    virtual int OnKillFocus(HWND next);
    virtual int OnWindowPosChanging(WINDOWPOS* pos);
    virtual int OnWindowPosChanged(WINDOWPOS* pos);
    virtual int OnPaint();
    virtual void OnTimer(UINT id);
    virtual int OnNcPaint();
    virtual int OnClose();
    virtual int PostNcDestroy();
    virtual int OnDestroy();

    int GetFrameCount() const { return m_nFrameCount; }
    int GetFrameLimit() const { return m_nFrameLimit; }
    int GetCurrentFrame() const { return m_nCurFrame; }
    int IsAnimating() const { return m_bAnimating; }
    CRect GetCloseRect() const { return m_rcClose; }
    int GetCloseState() const { return m_nCloseState; }
    int HasStillImage(int slot) const;
    // A pixel (premultiplied 0xAARRGGBB) of the last published panel, in
    // client coordinates; 0 outside it.
    DWORD GetFramePixel(int x, int y) const;
    SIZE GetFrameSize() const { return m_szFrame; }

protected:
    void SetupRegion(int maximized);
    void DrawWindow();

    Gdiplus::Image* m_pBkImage;
    SIZE m_szBkImage;
    Gdiplus::Image* m_pLogo;
    SIZE m_szLogo;
    enumBackMode m_nBackMode;
    int m_nBackModeParam;
    Gdiplus::Image* m_pGif;
    int m_nFrameCount;
    GUID m_frameDimension;
    int m_bAnimating;
    Gdiplus::Image* m_pStill[STILL_SLOTS];
    SIZE m_szStill[STILL_SLOTS];
    Gdiplus::Image* m_pCloseImage;
    CRect m_rcClose;
    int m_nCloseState;
    SIZE m_szCloseFrame;
    int m_nCurFrame;
    int m_nFrameLimit;
    int m_nTicks;
    int m_nTicksPerFrame;
    int m_bTracking;
    std::vector<DWORD> m_vecFrame;
    SIZE m_szFrame;
};

} // namespace SarvUI
