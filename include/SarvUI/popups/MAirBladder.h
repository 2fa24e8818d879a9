#pragma once
#include <vector>
#include "../CString.h"
#include "../Types.h"
#include "../render/BackMode.h"
#include "../runtime/MWindow.h"

namespace Gdiplus { class Image; class StringFormat; class FontFamily; }

namespace SarvUI {

class EmbeddedFont;
class LayeredSurface;

// Anchor of a balloon under a control (MDialog::GetAirBladderPoint), and the
// balloon's hide rule: AIRBLADDER_KEEP stays until hidden, any other value
// hides the balloon after 5 s.
enum AIRBLADDER_TYPE { AIRBLADDER_LEFT = 0, AIRBLADDER_CENTER = 1, AIRBLADDER_RIGHT = 2, AIRBLADDER_KEEP = 4 };

// Placement of the balloon relative to its anchor point.
enum AIRBLADDER_MODE {
    AIRBLADDER_MODE_RIGHT = 1,      // right of the anchor, centred vertically
    AIRBLADDER_MODE_LEFT = 2,       // left of the anchor
    AIRBLADDER_MODE_BELOW = 3,      // below the anchor
    AIRBLADDER_MODE_ABOVE = 4,      // above the anchor, text centred
    AIRBLADDER_MODE_RIGHT_STAY = 5  // right of the anchor, stays on focus loss
};

// Balloon tip: a borderless popup that shows a short text in a rounded,
// per-pixel-alpha bubble beside a screen point. It hides itself 5 s after
// its text was set (window timer 10) unless its type is AIRBLADDER_KEEP,
// and when it loses the focus unless its mode is AIRBLADDER_MODE_RIGHT_STAY.
class SARVUI_API MAirBladder : public MWindow {
public:
    enum : UINT { TIMER_HIDE = 10, HIDE_DELAY_MS = 5000 };

    MAirBladder();
    ~MAirBladder() override;

    int LoadBKImage(CString file);
    int LoadBKImage(unsigned id, CString type);
    int LoadArrowLImage(CString file);
    int LoadArrowLImage(unsigned id, CString type);
    int LoadArrowRImage(CString file);
    int LoadArrowRImage(unsigned id, CString type);
    int LoadArrowTImage(CString file);
    int LoadArrowTImage(unsigned id, CString type);
    void SetBackMode(enumBackMode mode, int param) { m_nBackMode = mode; m_nBackModeParam = param; }

    // Places the bubble for the text and starts the hide timer. The same
    // text, anchor, type and mode again change nothing. A null text is
    // refused (0) and changes nothing; otherwise 1.
    int SetAirBladderMsg(const wchar_t* text, POINT anchor, AIRBLADDER_TYPE type, AIRBLADDER_MODE mode);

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

    CString GetText() const { return m_strText; }
    POINT GetAnchor() const { return m_ptAnchor; }
    AIRBLADDER_TYPE GetType() const { return m_nType; }
    AIRBLADDER_MODE GetMode() const { return m_nMode; }
    // Text lines painted (at least 1).
    int GetLineCount() const { return m_nLineCount; }
    // True while the text is centred in the bubble (one line, or mode 4).
    int IsTextCentred() const;
    // The embedded font the bubble draws with; null when it is missing.
    Gdiplus::FontFamily* GetFontFamily() const;
    int HasBackImage() const { return m_pBkImage != nullptr; }
    // A pixel (premultiplied 0xAARRGGBB) of the last published bubble, in
    // client coordinates; 0 outside it.
    DWORD GetFramePixel(int x, int y) const;
    SIZE GetFrameSize() const { return m_szFrame; }
    // How many times the bubble was drawn and shown.
    int GetPublishCount() const { return m_nPublished; }

protected:
    void SetupRegion(int maximized);
    void AutoFit();
    void LoadTempFont();
    // Draws the bubble into a bitmap of the client size and shows it.
    virtual void DrawBubble();
    // Shows a finished surface and keeps its pixels for reading back.
    void PublishSurface(LayeredSurface& surface);

    CString m_strText;
    POINT m_ptAnchor;
    AIRBLADDER_TYPE m_nType;
    AIRBLADDER_MODE m_nMode;
    EmbeddedFont* m_pFont;
    Gdiplus::StringFormat* m_pFormat;
    Gdiplus::Image* m_pBkImage;
    SIZE m_szBkImage;
    Gdiplus::Image* m_pArrowL;
    Gdiplus::Image* m_pArrowR;
    Gdiplus::Image* m_pArrowT;
    enumBackMode m_nBackMode;
    int m_nBackModeParam;
    int m_nLineCount;
    int m_nLineHeight;
    std::vector<DWORD> m_vecFrame;
    SIZE m_szFrame;
    int m_nPublished = 0;
};

} // namespace SarvUI
