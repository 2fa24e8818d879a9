/*
 * Hosts a windowless rich edit engine from Msftedit.dll inside one MRichEdit control. Init loads
 * the library and creates the text services object; from then on the engine calls the Tx methods
 * to ask for geometry, formats and properties, and to drive caret, timers, capture and scroll
 * bars, which are passed on to the owner, its PaintManager or the window. Many fields here are the
 * answers to those questions, so after a change the engine has to be told to ask again. Detach
 * ends the link, and callbacks that need the owner then return early.
 */
#include "CTxtWinHost.h"
#include <algorithm>
#include <cwchar>
#include "SarvUI/controls/edit/MRichEdit.h"
#include "SarvUI/controls/scroll/CScrollHorizontal.h"
#include "SarvUI/controls/scroll/CScrollVertical.h"
#include "SarvUI/host/PaintManager.h"

namespace SarvUI {

const IID kIIDTextServices = {0x8d33f740, 0xcf58, 0x11ce, {0xa8, 0x9d, 0x00, 0xaa, 0x00, 0x6c, 0xad, 0xc5}};
const IID kIIDTextHost = {0xc5bdd8d0, 0xd26e, 0x11ce, {0xa8, 0x9e, 0x00, 0xaa, 0x00, 0x6c, 0xad, 0xc5}};

namespace {

const DWORD kCharFormatMask = 0xF8000007; // effects, size, colour, face, offset, character set
const DWORD kParaFormatMask = 0x8001003F;
const LONG kDefaultTabTwips = 720;
const DWORD kDefaultMaxLength = 0x7FFF;
const DWORD kScrollStyles = WS_VSCROLL | WS_HSCROLL | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_DISABLENOSCROLL;
const int kHimetricPerInch = 2540;
const int kTwipsPerInch = 1440;

// Falls back to 96 when there is no DC or the query fails, which also keeps the conversions that
// use it from dividing by zero.
int LogPixels(HDC dc, int index)
{
    int value = dc ? ::GetDeviceCaps(dc, index) : 0;
    return value > 0 ? value : 96;
}

// The engine library stays loaded once loaded: objects it put on the OLE
// clipboard are still called when the program ends.
HMODULE EngineModule()
{
    static HMODULE module = ::LoadLibraryW(L"Msftedit.dll");
    return module;
}

} // namespace

// The count starts at 0, so the creator calls AddRef before Init; otherwise a matched AddRef and
// Release by the engine would already delete the host.
CTxtWinHost::CTxtWinHost(MRichEdit* owner)
    : m_pOwner(owner), m_cRef(0), m_pServices(nullptr), m_dwBits(0), m_nCaretWidth(0), m_nCaretHeight(0),
      m_lSelBarWidth(0), m_dwMaxLength(kDefaultMaxLength), m_dwStyle(ES_MULTILINE), m_rcClient{0, 0, 0, 0},
      m_szExtent{0, 0}, m_cf{}, m_pf{}, m_lAccelPos(-1), m_chPassword(L'*'), m_hEngine(nullptr), m_nLayoutDepth(0)
{
    m_cf.cbSize = sizeof(m_cf);
    m_pf.cbSize = sizeof(m_pf);
    m_pf.dwMask = kParaFormatMask;
    m_pf.wAlignment = PFA_LEFT;
    m_pf.cTabCount = 1;
    m_pf.rgxTabs[0] = kDefaultTabTwips;
}

CTxtWinHost::~CTxtWinHost() { Detach(); }

// A non-null result means that the owner and its manager exist as well. Several callbacks below
// test only the window and then use both without another check.
HWND CTxtWinHost::Window() const
{
    if (!m_pOwner || !m_pOwner->GetManager())
        return nullptr;
    HWND hwnd = m_pOwner->GetManager()->GetPaintWnd();
    return hwnd && ::IsWindow(hwnd) ? hwnd : nullptr;
}

void CTxtWinHost::CharFormatFromFont(const LOGFONTW& font, COLORREF color)
{
    HDC dc = TxGetDC();
    const int dpiY = LogPixels(dc, LOGPIXELSY);
    m_cf.cbSize = sizeof(m_cf);
    m_cf.dwMask = kCharFormatMask;
    const LONG height = font.lfHeight < 0 ? -font.lfHeight : font.lfHeight;
    // Pixels to twips: 16 pixels at 96 dpi is 16 * 1440 / 96 = 240, or 12 points. The product is
    // taken in 64 bits so that it cannot overflow.
    m_cf.yHeight = static_cast<LONG>(static_cast<long long>(height) * kTwipsPerInch / dpiY);
    m_cf.yOffset = 0;
    m_cf.crTextColor = color;
    m_cf.dwEffects = 0;
    if (font.lfWeight > 699)
        m_cf.dwEffects |= CFE_BOLD;
    if (font.lfItalic)
        m_cf.dwEffects |= CFE_ITALIC;
    if (font.lfUnderline)
        m_cf.dwEffects |= CFE_UNDERLINE;
    m_cf.bCharSet = font.lfCharSet;
    m_cf.bPitchAndFamily = font.lfPitchAndFamily;
    // wcsncpy writes no terminator when the name fills the space, so the last place is set by
    // hand.
    std::wcsncpy(m_cf.szFaceName, font.lfFaceName, LF_FACESIZE - 1);
    m_cf.szFaceName[LF_FACESIZE - 1] = L'\0';
}

bool CTxtWinHost::Init(const CREATESTRUCTW& create)
{
    m_dwStyle = static_cast<DWORD>(create.style);
    if (m_dwStyle & ES_CENTER)
        m_pf.wAlignment = PFA_CENTER;
    else if (m_dwStyle & ES_RIGHT)
        m_pf.wAlignment = PFA_RIGHT;
    else
        m_pf.wAlignment = PFA_LEFT;

    m_hEngine = EngineModule();
    if (!m_hEngine)
        return false;
    auto create_services =
        reinterpret_cast<PCreateTextServices>(reinterpret_cast<void*>(::GetProcAddress(m_hEngine, "CreateTextServices")));
    IUnknown* unknown = nullptr;
    if (!create_services || FAILED(create_services(nullptr, this, &unknown)) || !unknown)
        return false;
    // The query takes a reference of its own, kept in m_pServices until Detach, so the first
    // pointer can be released at once.
    HRESULT hr = unknown->QueryInterface(kIIDTextServices, reinterpret_cast<void**>(&m_pServices));
    unknown->Release();
    if (FAILED(hr) || !m_pServices) {
        m_pServices = nullptr;
        return false;
    }
    if (create.lpszName && *create.lpszName)
        m_pServices->TxSetText(create.lpszName);
    return true;
}

// Runs from the destructor too and may be called twice, since what it releases is also cleared.
// The engine is deactivated while the owner is still set, so its last callbacks work. Timers and
// capture are let go before m_pOwner is cleared, because both need it.
void CTxtWinHost::Detach()
{
    if (m_pServices) {
        ITextServices* services = m_pServices;
        services->OnTxInPlaceDeactivate();
        // Cleared before Release, so nothing called during it can reach the engine through this
        // host.
        m_pServices = nullptr;
        services->Release();
    }
    if (m_pOwner && m_pOwner->GetManager())
        for (UINT id : m_vecTimers)
            m_pOwner->GetManager()->KillTimer(m_pOwner, id);
    m_vecTimers.clear();
    if (Has(BIT_CAPTURED) && ::GetCapture() == Window())
        ::ReleaseCapture();
    SetBit(BIT_CAPTURED, false);
    m_pOwner = nullptr;
    m_hEngine = nullptr;
}

void CTxtWinHost::SetClientRect(const RECT& rect)
{
    m_rcClient = rect;
    ComputeExtent();
}

void CTxtWinHost::ComputeExtent()
{
    HDC dc = TxGetDC();
    const long long width = m_rcClient.right - m_rcClient.left;
    const long long height = m_rcClient.bottom - m_rcClient.top;
    // Pixels to hundredths of a millimetre, 2540 to the inch: 300 pixels at 96 dpi is 7937,
    // rounded down.
    m_szExtent.cx = static_cast<LONG>(width * kHimetricPerInch / LogPixels(dc, LOGPIXELSX));
    m_szExtent.cy = static_cast<LONG>(height * kHimetricPerInch / LogPixels(dc, LOGPIXELSY));
}

// --- IUnknown ------------------------------------------------------------------

HRESULT CTxtWinHost::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, kIIDTextHost)) {
        *object = static_cast<ITextHost*>(this);
        AddRef();
        return S_OK;
    }
    return E_NOINTERFACE;
}

ULONG CTxtWinHost::AddRef() { return ++m_cRef; }

ULONG CTxtWinHost::Release()
{
    ULONG count = --m_cRef;
    if (count == 0)
        delete this;
    return count;
}

// --- ITextHost -----------------------------------------------------------------

// The window host's own DC, kept for the window's life: nothing to release.
HDC CTxtWinHost::TxGetDC()
{
    if (!m_pOwner || !m_pOwner->GetManager())
        return nullptr;
    return m_pOwner->GetManager()->GetPaintDC();
}

INT CTxtWinHost::TxReleaseDC(HDC) { return 1; }

BOOL CTxtWinHost::TxShowScrollBar(INT bar, BOOL show)
{
    if (!m_pOwner)
        return FALSE;
    bool changed = false;
    // A bar shows only while it has something to scroll: some engines ask
    // for their bars as soon as they are created.
    auto apply = [&](MScroll* scroll, int shown) {
        // A range of 500 over a 200 pixel view can show; a range of 200 or less cannot, whatever
        // the engine asks.
        const bool visible = show && scroll && scroll->GetScrollMaxRange() > shown;
        if (scroll && (scroll->IsVisible() != 0) != visible) {
            scroll->SetControlVisible(visible ? 1 : 0);
            changed = true;
        }
    };
    if (bar == SB_VERT || bar == SB_BOTH)
        apply(m_pOwner->GetScrollVertical(), m_rcClient.bottom - m_rcClient.top);
    if (bar == SB_HORZ || bar == SB_BOTH)
        apply(m_pOwner->GetScrollHorizontal(), m_rcClient.right - m_rcClient.left);
    // Re-laying the field moves the text area, and the engine may answer
    // with new ranges: those are applied without another layout.
    if (changed && m_nLayoutDepth == 0) {
        ++m_nLayoutDepth;
        m_pOwner->SetRect(m_pOwner->GetRect());
        --m_nLayoutDepth;
    }
    return TRUE;
}

// Disabling both arrows hides the bar; any other value shows it if it has something to scroll.
BOOL CTxtWinHost::TxEnableScrollBar(INT bars, INT arrows)
{
    return TxShowScrollBar(bars, arrows == ESB_DISABLE_BOTH ? FALSE : TRUE);
}

BOOL CTxtWinHost::TxSetScrollRange(INT bar, LONG minPos, INT maxPos, BOOL)
{
    if (!m_pOwner)
        return FALSE;
    // Widened first, as the difference of two 32-bit values can overflow 32 bits; the result is
    // then held to 0..0x7FFFFFFF.
    const long long span = static_cast<long long>(maxPos) - minPos;
    const int range = static_cast<int>(std::max<long long>(0, std::min<long long>(span, 0x7FFFFFFF)));
    if (bar == SB_VERT) {
        if (CScrollVertical* scroll = m_pOwner->GetScrollVertical()) {
            const bool needed = span > m_rcClient.bottom - m_rcClient.top;
            // Set before TxShowScrollBar, which decides by this range. With a 200 pixel view, 0 to
            // 500 gives 500 and a visible bar, while 0 to 150 gives 0 and hides it.
            scroll->SetScrollMaxRange(needed ? range : 0);
            TxShowScrollBar(SB_VERT, needed ? TRUE : FALSE);
            scroll->UpdateControl(1);
        }
    } else if (bar == SB_HORZ) {
        if (CScrollHorizontal* scroll = m_pOwner->GetScrollHorizontal()) {
            const bool needed = span > m_rcClient.right - m_rcClient.left;
            scroll->SetScrollMaxRange(needed ? range : 0);
            TxShowScrollBar(SB_HORZ, needed ? TRUE : FALSE);
            scroll->UpdateControl(1);
        }
    }
    return TRUE;
}

BOOL CTxtWinHost::TxSetScrollPos(INT bar, INT pos, BOOL)
{
    if (!m_pOwner)
        return FALSE;
    MScroll* scroll = nullptr;
    if (bar == SB_VERT)
        scroll = m_pOwner->GetScrollVertical();
    else if (bar == SB_HORZ)
        scroll = m_pOwner->GetScrollHorizontal();
    // While the bar is itself changing, its position is left alone, so the engine's answer does
    // not overwrite it.
    if (!scroll || scroll->IsChangeing())
        return TRUE;
    scroll->SetScrollCurrentPos(pos);
    // A bar with something to scroll shows; a position on a bar that has
    // nothing to scroll does not bring it up.
    if (bar == SB_VERT && !scroll->IsVisible() && scroll->GetScrollMaxRange() > m_rcClient.bottom - m_rcClient.top)
        TxShowScrollBar(SB_VERT, TRUE);
    scroll->UpdateControl(1);
    return TRUE;
}

void CTxtWinHost::TxInvalidateRect(LPCRECT rect, BOOL)
{
    HWND hwnd = Window();
    if (!hwnd)
        return;
    // A layered window is redrawn as a whole; otherwise a null rect means the text area, not the
    // whole window as it would for InvalidateRect.
    if (m_pOwner->GetManager()->IsLayered())
        ::InvalidateRect(hwnd, nullptr, TRUE);
    else
        ::InvalidateRect(hwnd, rect ? rect : &m_rcClient, FALSE);
}

// The engine's view lies inside the field: the field is repainted, not the
// whole window.
void CTxtWinHost::TxViewChange(BOOL)
{
    HWND hwnd = Window();
    if (!hwnd || !m_pOwner->OnTxViewChanged())
        return;
    if (m_pOwner->GetManager()->IsLayered()) {
        ::InvalidateRect(hwnd, nullptr, TRUE);
    } else {
        RECT rect = m_pOwner->GetRect();
        ::InvalidateRect(hwnd, &rect, FALSE);
    }
}

BOOL CTxtWinHost::TxCreateCaret(HBITMAP bitmap, INT width, INT height)
{
    HWND hwnd = Window();
    if (!hwnd)
        return FALSE;
    m_nCaretWidth = width;
    m_nCaretHeight = height;
    // In a layered window the caret is handled by PaintManager; in other windows it is the system
    // caret.
    if (m_pOwner->GetManager()->IsLayered())
        return m_pOwner->GetManager()->CreateCaret(bitmap, width, height) ? TRUE : FALSE;
    return ::CreateCaret(hwnd, bitmap, width, height);
}

BOOL CTxtWinHost::TxShowCaret(BOOL show)
{
    HWND hwnd = Window();
    SetBit(BIT_CARET_SHOWN, show != 0);
    if (!hwnd)
        return FALSE;
    PaintManager* manager = m_pOwner->GetManager();
    if (!manager->IsLayered())
        return show ? ::ShowCaret(hwnd) : ::HideCaret(hwnd);
    // While this field owns the layered window's caret, a read-only, hidden or disabled state
    // hides it even if the engine asks to show it.
    if (static_cast<MControl*>(manager->GetCurrentCaretObject()) == m_pOwner &&
        (m_pOwner->IsReadOnly() || !m_pOwner->IsVisible() || !m_pOwner->IsEnabled()))
        return manager->ShowCaret(0) ? TRUE : FALSE;
    return manager->ShowCaret(show ? 1 : 0) ? TRUE : FALSE;
}

BOOL CTxtWinHost::TxSetCaretPos(INT x, INT y)
{
    HWND hwnd = Window();
    if (!hwnd)
        return FALSE;
    if (m_pOwner->GetManager()->IsLayered())
        return m_pOwner->GetManager()->SetCaretPos(m_pOwner, x, y) ? TRUE : FALSE;
    return ::SetCaretPos(x, y);
}

BOOL CTxtWinHost::TxSetTimer(UINT id, UINT timeout)
{
    if (!m_pOwner || !m_pOwner->GetManager())
        return FALSE;
    PaintManager* manager = m_pOwner->GetManager();
    // Setting a known id again replaces the running timer and keeps the list free of duplicates,
    // so TxKillTimer needs only one erase.
    const bool known = std::find(m_vecTimers.begin(), m_vecTimers.end(), id) != m_vecTimers.end();
    if (known)
        manager->KillTimer(m_pOwner, id);
    if (!manager->SetTimer(m_pOwner, id, timeout))
        return FALSE;
    if (!known)
        m_vecTimers.push_back(id);
    SetBit(BIT_TIMER, true);
    return TRUE;
}

void CTxtWinHost::TxKillTimer(UINT id)
{
    auto it = std::find(m_vecTimers.begin(), m_vecTimers.end(), id);
    if (it == m_vecTimers.end())
        return;
    m_vecTimers.erase(it);
    if (m_pOwner && m_pOwner->GetManager())
        m_pOwner->GetManager()->KillTimer(m_pOwner, id);
    SetBit(BIT_TIMER, !m_vecTimers.empty());
}

// No pixels are moved; TxViewChange repaints the field instead.
void CTxtWinHost::TxScrollWindowEx(INT, INT, LPCRECT, LPCRECT, HRGN, LPRECT, UINT) {}

void CTxtWinHost::TxSetCapture(BOOL capture)
{
    HWND hwnd = Window();
    if (!hwnd)
        return;
    // Capture is released only if this host took it, so that one taken elsewhere in the window is
    // not lost.
    if (capture)
        ::SetCapture(hwnd);
    else if (Has(BIT_CAPTURED))
        ::ReleaseCapture();
    SetBit(BIT_CAPTURED, capture != 0);
}

void CTxtWinHost::TxSetFocus()
{
    if (m_pOwner)
        m_pOwner->TakeFocus();
}

void CTxtWinHost::TxSetCursor(HCURSOR cursor, BOOL) { ::SetCursor(cursor); }

BOOL CTxtWinHost::TxScreenToClient(LPPOINT point)
{
    HWND hwnd = Window();
    return hwnd && point ? ::ScreenToClient(hwnd, point) : FALSE;
}

BOOL CTxtWinHost::TxClientToScreen(LPPOINT point)
{
    HWND hwnd = Window();
    return hwnd && point ? ::ClientToScreen(hwnd, point) : FALSE;
}

HRESULT CTxtWinHost::TxActivate(LONG* oldState)
{
    if (oldState)
        *oldState = 0;
    return S_OK;
}

HRESULT CTxtWinHost::TxDeactivate(LONG) { return S_OK; }

// The rectangle is in window client coordinates, not relative to the field; TxInvalidateRect
// passes the same one on unchanged.
HRESULT CTxtWinHost::TxGetClientRect(LPRECT rect)
{
    if (!rect)
        return E_INVALIDARG;
    *rect = m_rcClient;
    return S_OK;
}

// No inset: the padding is already off the client rectangle, as in CSpinButton::SetControlRect.
HRESULT CTxtWinHost::TxGetViewInset(LPRECT rect)
{
    if (!rect)
        return E_INVALIDARG;
    *rect = RECT{0, 0, 0, 0};
    return S_OK;
}

// Hands out the address of m_cf itself, not a copy, so the pointer is good only as long as the
// host lives. cbSize tells the engine which form of the structure it is reading.
HRESULT CTxtWinHost::TxGetCharFormat(const CHARFORMATW** format)
{
    if (!format)
        return E_INVALIDARG;
    *format = reinterpret_cast<const CHARFORMATW*>(&m_cf);
    return S_OK;
}

HRESULT CTxtWinHost::TxGetParaFormat(const PARAFORMAT** format)
{
    if (!format)
        return E_INVALIDARG;
    *format = reinterpret_cast<const PARAFORMAT*>(&m_pf);
    return S_OK;
}

COLORREF CTxtWinHost::TxGetSysColor(int index)
{
    COLORREF color = ::GetSysColor(index);
    // Black, 0, becomes 1, one step of red; other colours pass unchanged.
    return color == 0 ? 0x00000001 : color;
}

HRESULT CTxtWinHost::TxGetBackStyle(TXTBACKSTYLE* style)
{
    if (!style)
        return E_INVALIDARG;
    *style = Has(BIT_TRANSPARENT) ? TXTBACK_TRANSPARENT : TXTBACK_OPAQUE;
    return S_OK;
}

HRESULT CTxtWinHost::TxGetMaxLength(DWORD* length)
{
    if (!length)
        return E_INVALIDARG;
    *length = m_dwMaxLength;
    return S_OK;
}

HRESULT CTxtWinHost::TxGetScrollBars(DWORD* bars)
{
    if (!bars)
        return E_INVALIDARG;
    *bars = m_dwStyle & kScrollStyles;
    return S_OK;
}

// Given whether or not the field hides its text; ES_PASSWORD decides that in TxGetPropertyBits.
HRESULT CTxtWinHost::TxGetPasswordChar(TCHAR* ch)
{
    if (!ch)
        return E_INVALIDARG;
    *ch = m_chPassword;
    return S_OK;
}

HRESULT CTxtWinHost::TxGetAcceleratorPos(LONG* pos)
{
    if (!pos)
        return E_INVALIDARG;
    *pos = m_lAccelPos;
    return S_OK;
}

HRESULT CTxtWinHost::TxGetExtent(LPSIZEL extent)
{
    if (!extent)
        return E_INVALIDARG;
    *extent = m_szExtent;
    return S_OK;
}

// Accepted but not stored, so TxGetCharFormat keeps returning the host's own default format.
HRESULT CTxtWinHost::OnTxCharFormatChange(const CHARFORMATW*) { return S_OK; }
HRESULT CTxtWinHost::OnTxParaFormatChange(const PARAFORMAT*) { return S_OK; }

// Builds the full set of bits from m_dwStyle and the host's flags, then returns only those asked
// for in mask, so a bit outside it reads as 0 whatever the state.
HRESULT CTxtWinHost::TxGetPropertyBits(DWORD mask, DWORD* bits)
{
    if (!bits)
        return E_INVALIDARG;
    DWORD value = 0;
    if (Has(BIT_RICH))
        value |= TXTBIT_RICHTEXT;
    if (m_dwStyle & ES_MULTILINE)
        value |= TXTBIT_MULTILINE;
    if (m_dwStyle & ES_READONLY)
        value |= TXTBIT_READONLY;
    if (m_dwStyle & ES_PASSWORD)
        value |= TXTBIT_USEPASSWORD;
    // Inverted: the style bit means that the selection stays visible without focus.
    if (!(m_dwStyle & ES_NOHIDESEL))
        value |= TXTBIT_HIDESELECTION;
    if (Has(BIT_AUTO_WORD_SEL))
        value |= TXTBIT_AUTOWORDSEL;
    if (Has(BIT_WORD_WRAP))
        value |= TXTBIT_WORDWRAP;
    if (Has(BIT_ALLOW_BEEP))
        value |= TXTBIT_ALLOWBEEP;
    if (Has(BIT_SAVE_SEL))
        value |= TXTBIT_SAVESELECTION;
    *bits = value & mask;
    return S_OK;
}

HRESULT CTxtWinHost::TxNotify(DWORD code, void* data)
{
    if (!m_pOwner)
        return S_OK;
    // The size asked for is taken from rc.right and rc.bottom and added to the current corner:
    // left 10 with rc.right 200 gives right 210. This comes before the owner is told, so its
    // OnTxNotify finds the new rectangle in place.
    if (code == EN_REQUESTRESIZE && data) {
        const REQRESIZE* request = static_cast<const REQRESIZE*>(data);
        RECT rect = m_rcClient;
        rect.right = rect.left + request->rc.right;
        rect.bottom = rect.top + request->rc.bottom;
        SetClientRect(rect);
    }
    m_pOwner->OnTxNotify(code, data);
    return S_OK;
}

HIMC CTxtWinHost::TxImmGetContext() { return nullptr; }
void CTxtWinHost::TxImmReleaseContext(HIMC) {}

HRESULT CTxtWinHost::TxGetSelectionBarWidth(LONG* width)
{
    if (!width)
        return E_INVALIDARG;
    *width = m_lSelBarWidth;
    return S_OK;
}

} // namespace SarvUI
