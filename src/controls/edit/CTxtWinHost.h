#pragma once
// The text host of MRichEdit: the callbacks through which the windowless
// rich edit engine asks the field for its window, DC, caret, timers,
// capture, scroll bars and default formats.
#include <windows.h>
#include <ole2.h>
#include <richedit.h>
#include <imm.h>
#include <textserv.h>
#include <vector>

namespace SarvUI {

class MRichEdit;

// The SDK identifiers, which MinGW's uuid library lacks.
extern const IID kIIDTextServices;
extern const IID kIIDTextHost;

class CTxtWinHost final : public ITextHost {
public:
    // Host bits.
    enum : DWORD {
        BIT_AUTO_WORD_SEL = 1u << 0,
        BIT_WORD_WRAP = 1u << 1,
        BIT_ALLOW_BEEP = 1u << 2,
        BIT_RICH = 1u << 3,
        BIT_SAVE_SEL = 1u << 4,
        BIT_IN_PLACE = 1u << 5,
        BIT_TRANSPARENT = 1u << 6,
        BIT_TIMER = 1u << 7,
        BIT_CAPTURED = 1u << 8,
        BIT_CARET_SHOWN = 1u << 9
    };

    explicit CTxtWinHost(MRichEdit* owner);

    // Creates the engine for the owner with the given edit style; false when
    // the engine library, its entry point or the interface is missing.
    bool Init(const CREATESTRUCTW& create);
    // Deactivates and releases the engine and forgets the owner; callbacks
    // that arrive later do nothing.
    void Detach();

    ITextServices* GetTextServices() const { return m_pServices; }
    bool Has(DWORD bit) const { return (m_dwBits & bit) != 0; }
    void SetBit(DWORD bit, bool on) { m_dwBits = on ? (m_dwBits | bit) : (m_dwBits & ~bit); }
    DWORD GetStyle() const { return m_dwStyle; }
    void SetStyleBit(DWORD bit, bool on) { m_dwStyle = on ? (m_dwStyle | bit) : (m_dwStyle & ~bit); }
    void SetMaxLength(DWORD length) { m_dwMaxLength = length; }
    DWORD GetMaxLength() const { return m_dwMaxLength; }
    void SetPasswordChar(wchar_t ch) { m_chPassword = ch; }
    CHARFORMAT2W& CharFormat() { return m_cf; }
    PARAFORMAT2& ParaFormat() { return m_pf; }
    const RECT& GetClientRect() const { return m_rcClient; }
    void SetClientRect(const RECT& rect);
    // The engine's timer ids with a running window timer.
    const std::vector<UINT>& TimerIds() const { return m_vecTimers; }
    // Fills the character format from a LOGFONT (height in device pixels).
    void CharFormatFromFont(const LOGFONTW& font, COLORREF color);

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // ITextHost
    HDC TxGetDC() override;
    INT TxReleaseDC(HDC hdc) override;
    BOOL TxShowScrollBar(INT bar, BOOL show) override;
    BOOL TxEnableScrollBar(INT bars, INT arrows) override;
    BOOL TxSetScrollRange(INT bar, LONG minPos, INT maxPos, BOOL redraw) override;
    BOOL TxSetScrollPos(INT bar, INT pos, BOOL redraw) override;
    void TxInvalidateRect(LPCRECT rect, BOOL mode) override;
    void TxViewChange(BOOL update) override;
    BOOL TxCreateCaret(HBITMAP bitmap, INT width, INT height) override;
    BOOL TxShowCaret(BOOL show) override;
    BOOL TxSetCaretPos(INT x, INT y) override;
    BOOL TxSetTimer(UINT id, UINT timeout) override;
    void TxKillTimer(UINT id) override;
    void TxScrollWindowEx(INT dx, INT dy, LPCRECT scroll, LPCRECT clip, HRGN update, LPRECT updateRect,
                          UINT flags) override;
    void TxSetCapture(BOOL capture) override;
    void TxSetFocus() override;
    void TxSetCursor(HCURSOR cursor, BOOL text) override;
    BOOL TxScreenToClient(LPPOINT point) override;
    BOOL TxClientToScreen(LPPOINT point) override;
    HRESULT TxActivate(LONG* oldState) override;
    HRESULT TxDeactivate(LONG newState) override;
    HRESULT TxGetClientRect(LPRECT rect) override;
    HRESULT TxGetViewInset(LPRECT rect) override;
    HRESULT TxGetCharFormat(const CHARFORMATW** format) override;
    HRESULT TxGetParaFormat(const PARAFORMAT** format) override;
    COLORREF TxGetSysColor(int index) override;
    HRESULT TxGetBackStyle(TXTBACKSTYLE* style) override;
    HRESULT TxGetMaxLength(DWORD* length) override;
    HRESULT TxGetScrollBars(DWORD* bars) override;
    HRESULT TxGetPasswordChar(TCHAR* ch) override;
    HRESULT TxGetAcceleratorPos(LONG* pos) override;
    HRESULT TxGetExtent(LPSIZEL extent) override;
    HRESULT OnTxCharFormatChange(const CHARFORMATW* format) override;
    HRESULT OnTxParaFormatChange(const PARAFORMAT* format) override;
    HRESULT TxGetPropertyBits(DWORD mask, DWORD* bits) override;
    HRESULT TxNotify(DWORD code, void* data) override;
    HIMC TxImmGetContext() override;
    void TxImmReleaseContext(HIMC himc) override;
    HRESULT TxGetSelectionBarWidth(LONG* width) override;

private:
    ~CTxtWinHost();
    HWND Window() const;
    void ComputeExtent();

    MRichEdit* m_pOwner;
    ULONG m_cRef;
    ITextServices* m_pServices;
    DWORD m_dwBits;
    int m_nCaretWidth;
    int m_nCaretHeight;
    LONG m_lSelBarWidth;
    DWORD m_dwMaxLength;
    DWORD m_dwStyle;
    RECT m_rcClient;
    SIZEL m_szExtent;
    CHARFORMAT2W m_cf;
    PARAFORMAT2 m_pf;
    LONG m_lAccelPos;
    wchar_t m_chPassword;
    HMODULE m_hEngine;
    std::vector<UINT> m_vecTimers;
    int m_nLayoutDepth;
};

} // namespace SarvUI
