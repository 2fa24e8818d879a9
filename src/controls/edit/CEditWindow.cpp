/*
 * Wraps a native edit window laid over a control and reports typing, Enter, focus loss and
 * destruction to an MEditOverlayOwner. CreateOverlay makes the window, Open and Close show and
 * hide it, and Handle turns its messages into owner calls. An owner call can lead back to Dispose,
 * so m_nDispatching counts the messages in progress and deletion waits until the outermost one
 * ends. The object deletes itself and must live on the heap.
 */
#include "SarvUI/controls/edit/CEditWindow.h"
#include "SarvUI/host/PaintManager.h"

namespace SarvUI {

namespace {
// An edit control sends WM_COMMAND and the colour messages to its parent; these are the same
// messages handed back to the edit, shifted by 0x2000.
const UINT kReflectedCommand = WM_COMMAND + 0x2000;
const UINT kReflectedColorEdit = WM_CTLCOLOREDIT + 0x2000;
const UINT kReflectedColorStatic = WM_CTLCOLORSTATIC + 0x2000;
const COLORREF kOwnColors = static_cast<COLORREF>(-1);
} // namespace

CEditWindow::CEditWindow(MEditOverlayOwner* owner, const EditOverlayStyle& style, HFONT font)
    : m_pOwner(owner), m_hBrush(nullptr), m_bCreated(0), m_bPutting(0), m_style(style), m_hFont(font),
      m_nDispatching(0), m_bDestroyPending(0), m_bDeletePending(0)
{
    if (m_style.password)
        m_style.multiLine = 0; // a multi-line edit would show the secret in clear
}

CEditWindow::~CEditWindow()
{
    if (m_hBrush)
        ::DeleteObject(m_hBrush);
}

// A child overlay is created hidden and shows on Open, while a popup is visible at once. A style
// limit of zero or below is sent as 0, which gives the edit its largest length.
HWND CEditWindow::CreateOverlay(HWND parent, CRect rect, int popup)
{
    DWORD style = popup ? (WS_POPUP | WS_VISIBLE) : WS_CHILD;
    style |= m_style.multiLine ? (ES_MULTILINE | ES_AUTOVSCROLL) : ES_AUTOHSCROLL;
    style |= m_style.align & (ES_CENTER | ES_RIGHT);
    if (m_style.password)
        style |= ES_PASSWORD;
    if (m_style.numberOnly)
        style |= ES_NUMBER;
    DWORD exStyle = popup ? WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE : 0;
    if (!Create(parent, L"", style, exStyle, rect))
        return nullptr;
    ::SendMessageW(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(m_hFont), FALSE);
    ::SendMessageW(m_hWnd, EM_LIMITTEXT, m_style.limit > 0 ? m_style.limit : 0, 0);
    if (m_style.password)
        ::SendMessageW(m_hWnd, EM_SETPASSWORDCHAR, m_style.passwordChar, 0);
    ::SendMessageW(m_hWnd, EM_SETMODIFY, 0, 0);
    ::SendMessageW(m_hWnd, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    ::EnableWindow(m_hWnd, m_style.enabled ? TRUE : FALSE);
    ::SendMessageW(m_hWnd, EM_SETREADONLY, m_style.readOnly ? TRUE : FALSE, 0);
    // Set last, so that changes raised during the set-up above are not reported as typing.
    m_bCreated = 1;
    return m_hWnd;
}

void CEditWindow::PutText(const wchar_t* text)
{
    if (!IsValid())
        return;
    // SetWindowTextW can raise EN_CHANGE before it returns; the flag keeps the owner from hearing
    // its own text as typing.
    m_bPutting = 1;
    ::SetWindowTextW(m_hWnd, text ? text : L"");
    m_bPutting = 0;
}

CString CEditWindow::GetText() const
{
    CString text;
    GetWindowTextW(text);
    return text;
}

void CEditWindow::Open()
{
    if (!IsValid())
        return;
    ::ShowWindow(m_hWnd, SW_SHOW);
    const int length = ::GetWindowTextLengthW(m_hWnd);
    ::SendMessageW(m_hWnd, EM_SETSEL, length, length);
    ::SetFocus(m_hWnd);
}

void CEditWindow::Close()
{
    if (!IsValid())
        return;
    const bool focused = ::GetFocus() == m_hWnd;
    ::ShowWindow(m_hWnd, SW_HIDE);
    // The keyboard goes back to the host window, not to nowhere.
    if (focused && m_hWndParent && ::IsWindow(m_hWndParent))
        ::SetFocus(m_hWndParent);
}

void CEditWindow::SetFont(HFONT font)
{
    // Kept for CreateOverlay when there is no window yet. The font stays the caller's: the
    // destructor frees only the brush.
    m_hFont = font;
    if (IsValid())
        ::SendMessageW(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void CEditWindow::SetColors(COLORREF text, COLORREF background)
{
    if (text == m_style.text && background == m_style.background)
        return;
    m_style.text = text;
    m_style.background = background;
    if (m_hBrush)
        ::DeleteObject(m_hBrush);
    // OnColor builds the brush again in the new colour when it is next asked.
    m_hBrush = nullptr;
    if (IsValid())
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CEditWindow::Dispose()
{
    // Cleared first, so that the destruction below no longer calls the owner.
    m_pOwner = nullptr;
    // Inside a message the object is still in use further up the stack. A live window is hidden
    // now and destroyed later by OnWindowMessage; without one only the deletion waits.
    if (m_nDispatching) {
        if (IsValid()) {
            ::ShowWindow(m_hWnd, SW_HIDE);
            m_bDestroyPending = 1;
        } else {
            m_bDeletePending = 1;
        }
        return;
    }
    if (IsValid())
        ::DestroyWindow(m_hWnd); // OnDestroyMessage deletes this
    else
        delete this;
}

LRESULT CEditWindow::OnColor(HDC dc)
{
    if (m_style.background == kOwnColors)
        return 0;
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, m_style.text);
    if (!m_hBrush)
        m_hBrush = ::CreateSolidBrush(m_style.background);
    return reinterpret_cast<LRESULT>(m_hBrush);
}

LRESULT CEditWindow::OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    ++m_nDispatching;
    const LRESULT result = Handle(msg, wParam, lParam);
    if (--m_nDispatching > 0)
        return result;
    if (m_bDestroyPending) {
        // Cleared before DestroyWindow, whose own messages pass through here again and would
        // otherwise destroy a second time. Afterwards the object may be gone, so only the local
        // result is used.
        m_bDestroyPending = 0;
        if (IsValid()) {
            ::DestroyWindow(m_hWnd); // OnDestroyMessage deletes this
            return result;
        }
        m_bDeletePending = 1;
    }
    if (m_bDeletePending)
        delete this;
    return result;
}

LRESULT CEditWindow::Handle(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_KILLFOCUS:
        if (m_pOwner)
            m_pOwner->OnOverlayKillFocus();
        break;
    case WM_KEYDOWN:
        if (wParam == VK_RETURN && m_pOwner && !m_style.multiLine) {
            m_pOwner->OnOverlayReturn();
            return 0;
        }
        break;
    case WM_CHAR:
        if (m_pOwner && !m_pOwner->OverlayTakesChars())
            return 1;
        if (wParam == VK_RETURN && !m_style.multiLine)
            return 0; // no beep for the Enter that closed the editor
        break;
    case WM_PRINT:
        if (MWindow::GetStyle() & WS_POPUP)
            return 0; // a layered host draws its own content
        break;
    case WM_TIMER:
        if (wParam == PaintManager::TIMER_CARET) {
            ::InvalidateRect(m_hWnd, nullptr, FALSE);
            return 0;
        }
        break;
    case kReflectedCommand:
        if (HIWORD(wParam) == EN_CHANGE) {
            if (m_bCreated && !m_bPutting && m_pOwner)
                m_pOwner->OnOverlayTextChanged(GetText());
            return 0;
        }
        if (HIWORD(wParam) == EN_UPDATE) {
            ::InvalidateRect(m_hWnd, nullptr, FALSE);
            return 0;
        }
        return 0;
    // A read-only or disabled edit asks with the static message instead of the edit one, so both
    // get the same colours.
    case kReflectedColorEdit:
    case kReflectedColorStatic:
        return OnColor(reinterpret_cast<HDC>(wParam));
    default:
        break;
    }
    return MWindow::OnWindowMessage(msg, wParam, lParam);
}

void CEditWindow::OnDestroyMessage(HWND)
{
    // Taken out of the member before the call, so the owner is told once and gets no further calls
    // from here.
    MEditOverlayOwner* owner = m_pOwner;
    m_pOwner = nullptr;
    if (owner)
        owner->OnOverlayDestroyed();
    if (m_nDispatching)
        m_bDeletePending = 1; // destroyed inside one of its own messages
    else
        delete this;
}

} // namespace SarvUI
