/*
 * Binds a C++ object to a Win32 window and routes the window's messages to it. Create registers
 * either a plain class or a copy of an existing one, then passes the object through the creation
 * parameter; WM_NCCREATE stores the pointer with the window and the handle in the object. From
 * then on WndProc or ControlProc looks the object up and Dispatch calls OnWindowMessage, until
 * WM_NCDESTROY undoes both links. The wrappers do nothing without a window, so they can be called
 * before Create and after destruction.
 */
#include "SarvUI/runtime/MWindow.h"
#include "SarvUI/runtime/Manager.h"

namespace SarvUI {

namespace {
// ControlProc finds its object under this window property, which leaves GWLP_USERDATA to the
// control class whose procedure still runs underneath.
const wchar_t kControlProp[] = L"Control";
}

MWindow::MWindow() : m_hWndParent(nullptr), m_hWnd(nullptr), m_pfnSuperWndProc(::DefWindowProcW) {}

MWindow::~MWindow()
{
    // The window points back to this object: it must not outlive it. It is
    // destroyed here (its last messages reach only this base part); one that
    // cannot be destroyed from this thread is cut loose instead, so that the
    // default procedure serves it.
    if (!IsValid())
        return;
    // A copy is needed because Dispatch sets m_hWnd to null while DestroyWindow runs.
    HWND hwnd = m_hWnd;
    ::DestroyWindow(hwnd);
    if (!::IsWindow(hwnd))
        return;
    // Each link is removed only if it still points to this object.
    if (::GetWindowLongPtrW(hwnd, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(this))
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    if (::GetPropW(hwnd, kControlProp) == this)
        ::RemovePropW(hwnd, kControlProp);
    m_hWnd = nullptr;
}

int MWindow::ShowWindow(int cmd)
{
    return HasHandle() ? ::ShowWindow(m_hWnd, cmd) : 0;
}

LRESULT MWindow::OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    return ::CallWindowProcW(m_pfnSuperWndProc, m_hWnd, msg, wParam, lParam);
}

int MWindow::PreTranslateMessage(MSG*) { return 0; }
int MWindow::OnInitDialog() { return 1; }
void MWindow::OnDestroyMessage(HWND) {}

int MWindow::RegisterWindowClass()
{
    WNDCLASSW wc = {};
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = WndProc;
    wc.hInstance = Manager::GetInstance();
    wc.lpszClassName = GetWindowClassName();
    if (::RegisterClassW(&wc))
        return 1;
    // The class outlives the window that registered it, so a later window with the same class name
    // finds it present; that counts as success.
    return ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS ? 1 : 0;
}

int MWindow::RegisterSuperClass()
{
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    // System classes are looked up first, then those registered by the program's own module.
    if (!::GetClassInfoExW(nullptr, GetSuperClassName(), &wc)) {
        wc.cbSize = sizeof(wc);
        if (!::GetClassInfoExW(Manager::GetInstance(), GetSuperClassName(), &wc))
            return 0;
    }
    // Saved before registering, so that an object whose class already exists still gets the
    // original procedure. The other fields stay as copied, among them the extra window bytes that
    // this procedure may rely on.
    m_pfnSuperWndProc = wc.lpfnWndProc;
    wc.lpfnWndProc = ControlProc;
    wc.hInstance = Manager::GetInstance();
    wc.lpszClassName = GetWindowClassName();
    if (::RegisterClassExW(&wc))
        return 1;
    return ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS ? 1 : 0;
}

HWND MWindow::Create(HWND parent, const wchar_t* title, DWORD style, DWORD exStyle, CRect rect, HMENU menu)
{
    if (IsValid())
        return m_hWnd;
    m_hWndParent = parent;
    int registered = GetSuperClassName() ? RegisterSuperClass() : RegisterWindowClass();
    if (!registered)
        return nullptr;
    ::CreateWindowExW(exStyle, GetWindowClassName(), title, style, rect.left, rect.top, rect.Width(),
                      rect.Height(), parent, menu, Manager::GetInstance(), this);
    // A window that could not be created gets no initialisation.
    if (IsValid())
        OnInitDialog();
    // The handle was stored by the window procedure during WM_NCCREATE, not taken from
    // CreateWindowExW. If creation fails after that, WM_NCDESTROY has reset it and null is
    // returned.
    return m_hWnd;
}

HWND MWindow::Create(HWND parent, const wchar_t* title, DWORD style, DWORD exStyle, CRect rect)
{
    return Create(parent, title, style, exStyle, rect, nullptr);
}

HWND MWindow::Create(HWND parent, CRect rect)
{
    return Create(parent, L"SarvClient", 0x0000080B, 0, rect);
}

HWND MWindow::Create(HWND parent) { return Create(parent, CRect(0, 0, 800, 600)); }

LRESULT MWindow::Dispatch(MWindow* window, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool prop)
{
    // Some messages, such as WM_GETMINMAXINFO, can arrive before WM_NCCREATE has stored the
    // object.
    if (!window)
        return ::DefWindowProcW(hwnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        // This is the window's last message. The underlying procedure runs first, while the window
        // is still linked to the object; then the link and m_hWnd are cleared. OnDestroyMessage
        // comes last and gets hwnd as an argument, since the member is already null.
        // OnWindowMessage does not see this message.
        LRESULT result = ::CallWindowProcW(window->m_pfnSuperWndProc, hwnd, msg, wParam, lParam);
        if (prop)
            ::RemovePropW(hwnd, kControlProp);
        else
            ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        window->m_hWnd = nullptr;
        window->OnDestroyMessage(hwnd);
        return result;
    }
    return window->OnWindowMessage(msg, wParam, lParam);
}

LRESULT CALLBACK MWindow::WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    MWindow* window;
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lParam);
        window = static_cast<MWindow*>(cs->lpCreateParams);
        if (window) {
            // Set before Dispatch, because OnWindowMessage passes m_hWnd on even for this first
            // message.
            window->m_hWnd = hwnd;
            ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
        }
    } else {
        window = reinterpret_cast<MWindow*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    }
    return Dispatch(window, hwnd, msg, wParam, lParam, false);
}

LRESULT CALLBACK MWindow::ControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    MWindow* window;
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lParam);
        window = static_cast<MWindow*>(cs->lpCreateParams);
        if (window) {
            window->m_hWnd = hwnd;
            ::SetPropW(hwnd, kControlProp, window);
        }
    } else {
        window = static_cast<MWindow*>(::GetPropW(hwnd, kControlProp));
    }
    return Dispatch(window, hwnd, msg, wParam, lParam, true);
}

DWORD MWindow::GetStyle() const
{
    return HasHandle() ? static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_STYLE)) : 0;
}

DWORD MWindow::GetExStyle() const
{
    return HasHandle() ? static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE)) : 0;
}

int MWindow::GetClientRect(RECT* rect) const { return IsValid() && rect ? ::GetClientRect(m_hWnd, rect) : 0; }
int MWindow::GetWindowRect(RECT* rect) const { return IsValid() && rect ? ::GetWindowRect(m_hWnd, rect) : 0; }
int MWindow::SetWindowTextW(const wchar_t* text) { return IsValid() ? ::SetWindowTextW(m_hWnd, text) : 0; }

int MWindow::GetWindowTextW(CString& text) const
{
    if (!IsValid())
        return 0;
    int length = ::GetWindowTextLengthW(m_hWnd);
    std::wstring buffer(static_cast<size_t>(length) + 1, L'\0');
    // The reported length can exceed the real one, so the text is cut to the n characters actually
    // copied. The extra element in the buffer holds the terminating null.
    int n = ::GetWindowTextW(m_hWnd, &buffer[0], length + 1);
    text = CString(buffer.c_str(), static_cast<size_t>(n));
    return n;
}

// -1 means no window, as distinct from 0 for an empty text.
int MWindow::GetWindowTextLengthW() const { return IsValid() ? ::GetWindowTextLengthW(m_hWnd) : -1; }
int MWindow::EnableWindow(int enable) { return IsValid() ? ::EnableWindow(m_hWnd, enable) : 0; }
int MWindow::IsWindowEnabled() const { return IsValid() ? ::IsWindowEnabled(m_hWnd) : 0; }
int MWindow::IsWindowVisible() const { return IsValid() ? ::IsWindowVisible(m_hWnd) : 0; }
int MWindow::IsIconic() const { return IsValid() ? ::IsIconic(m_hWnd) : 0; }
// The address of the copy is never null, so this invalidates just the given rectangle; a null
// pointer would mean the whole client area.
int MWindow::InvalidateRect(CRect rect, int erase) { return IsValid() ? ::InvalidateRect(m_hWnd, &rect, erase) : 0; }
HWND MWindow::SetCapture() { return IsValid() ? ::SetCapture(m_hWnd) : nullptr; }
int MWindow::ReleaseCapture() { return IsValid() ? ::ReleaseCapture() : 0; }
HWND MWindow::SetFocus() { return IsValid() ? ::SetFocus(m_hWnd) : nullptr; }

UINT_PTR MWindow::SetTimer(UINT id, UINT elapse, TIMERPROC proc)
{
    return IsValid() ? ::SetTimer(m_hWnd, id, elapse, proc) : 0;
}

int MWindow::KillTimer(UINT id) { return IsValid() ? ::KillTimer(m_hWnd, id) : 0; }
int MWindow::ClientToScreen(POINT* point) const { return IsValid() && point ? ::ClientToScreen(m_hWnd, point) : 0; }
int MWindow::ScreenToClient(POINT* point) const { return IsValid() && point ? ::ScreenToClient(m_hWnd, point) : 0; }

int MWindow::ClientToScreen(RECT* rect) const
{
    // A RECT is two adjacent points, left/top and right/bottom, converted one after the other.
    // With the client origin at (100, 50), (0, 0, 20, 10) becomes (100, 50, 120, 60).
    if (!IsValid() || !rect || !::ClientToScreen(m_hWnd, reinterpret_cast<POINT*>(&rect->left)))
        return 0;
    return ::ClientToScreen(m_hWnd, reinterpret_cast<POINT*>(&rect->right));
}

int MWindow::ScreenToClient(RECT* rect) const
{
    if (!IsValid() || !rect || !::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&rect->left)))
        return 0;
    return ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&rect->right));
}

int MWindow::SetWindowPos(HWND after, int x, int y, int cx, int cy, UINT flags)
{
    return IsValid() ? ::SetWindowPos(m_hWnd, after, x, y, cx, cy, flags) : 0;
}

int MWindow::MoveWindow(int x, int y, int width, int height, int repaint)
{
    return IsValid() ? ::MoveWindow(m_hWnd, x, y, width, height, repaint) : 0;
}

int MWindow::MoveWindow(const RECT* rect, int repaint)
{
    if (!rect)
        return 0;
    // Edges become a size: (10, 20, 110, 70) is moved to (10, 20) with width 100 and height 50.
    return MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

int MWindow::DestroyWindow() { return IsValid() ? ::DestroyWindow(m_hWnd) : 0; }

LRESULT MWindow::SendMessageW(UINT msg, WPARAM wParam, LPARAM lParam)
{
    return HasHandle() ? ::SendMessageW(m_hWnd, msg, wParam, lParam) : 0;
}

int MWindow::PostMessageW(UINT msg, WPARAM wParam, LPARAM lParam)
{
    return HasHandle() ? ::PostMessageW(m_hWnd, msg, wParam, lParam) : 0;
}

int MWindow::ModifyStyle(DWORD remove, DWORD add, UINT swpFlags)
{
    if (!IsValid())
        return 0;
    DWORD old = GetStyle();
    // Removal comes first, so a bit named in both arguments ends up set. Old 5, remove 4, add 2
    // gives 3. An unchanged style returns 0, just as a missing window does.
    DWORD style = (old & ~remove) | add;
    if (style == old)
        return 0;
    ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(style));
    // With swpFlags 0 only the style value changes. Frame styles need SWP_FRAMECHANGED here before
    // Windows recalculates the frame.
    if (swpFlags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       swpFlags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 1;
}

int MWindow::ModifyExStyle(DWORD remove, DWORD add, UINT swpFlags)
{
    if (!IsValid())
        return 0;
    DWORD old = GetExStyle();
    DWORD style = (old & ~remove) | add;
    if (style == old)
        return 0;
    ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, static_cast<LONG_PTR>(style));
    if (swpFlags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       swpFlags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 1;
}

void MWindow::SetIcon(UINT resourceId)
{
    if (!IsValid())
        return;
    // Shared icons are owned by the system: loading the same icon again
    // returns the same handle, and nothing is left to destroy with the window.
    HINSTANCE instance = Manager::GetInstance();
    // If loading fails, the null handle is still sent, and WM_SETICON with null removes the icon.
    HICON big = static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(resourceId), IMAGE_ICON,
                                                ::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON),
                                                LR_SHARED));
    HICON small = static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(resourceId), IMAGE_ICON,
                                                  ::GetSystemMetrics(SM_CXSMICON),
                                                  ::GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    ::SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    ::SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

UINT MWindow::ShowModal(int cmdShow)
{
    if (!IsValid())
        return static_cast<UINT>(-1);
    // Kept locally because m_hWnd becomes null once the window is destroyed, and the loop must
    // still test the old handle.
    HWND self = m_hWnd;
    HWND owner = ::GetWindow(self, GW_OWNER);
    ShowWindow(cmdShow);
    if (owner)
        ::EnableWindow(owner, FALSE);
    UINT result = 0;
    bool quit = false;
    WPARAM quitCode = 0;
    MSG msg;
    while (::IsWindow(self)) {
        BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
        if (got == -1)
            break;
        if (got == 0) {
            // WM_QUIT is meant for the whole thread: it is remembered and posted again below, so
            // that the outer message loop ends too.
            quit = true;
            quitCode = msg.wParam;
            break;
        }
        // Only a posted WM_CLOSE passes through here, and its wParam becomes the result; one sent
        // directly leaves the result unchanged, 0 at the start. The loop itself ends when the
        // window is gone, not on this message.
        if (msg.message == WM_CLOSE && msg.hwnd == self) {
            result = static_cast<UINT>(msg.wParam);
            // The owner is enabled before the message is dispatched. Were it still disabled when
            // this window is destroyed, Windows would activate some other window.
            if (owner) {
                ::EnableWindow(owner, TRUE);
                ::SetFocus(owner);
            }
        }
        if (!PreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    // Repeated for exits without a posted WM_CLOSE, such as a direct DestroyWindow or WM_QUIT.
    if (owner) {
        ::EnableWindow(owner, TRUE);
        ::SetFocus(owner);
    }
    if (quit)
        ::PostQuitMessage(static_cast<int>(quitCode));
    return result;
}

void MWindow::CenterWindow(MWindow* relativeTo)
{
    if (!IsValid())
        return;
    DWORD style = GetStyle();
    bool child = (style & WS_CHILD) != 0;
    HWND reference = nullptr;
    if (relativeTo && relativeTo->IsValid())
        reference = relativeTo->GetSafeHwnd();
    else
        reference = child ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);

    RECT self;
    ::GetWindowRect(m_hWnd, &self);
    int width = self.right - self.left;
    int height = self.bottom - self.top;
    RECT area, ref;
    // SetWindowPos takes parent client coordinates for a child and screen coordinates otherwise,
    // so area and ref are built in the matching system.
    if (child) {
        HWND parent = ::GetParent(m_hWnd);
        ::GetClientRect(parent, &area);
        if (reference) {
            ::GetClientRect(reference, &ref);
            ::MapWindowPoints(reference, parent, reinterpret_cast<POINT*>(&ref), 2);
        } else {
            ref = area;
        }
    } else {
        // A hidden or minimised reference still chooses the monitor.
        HWND monitorOf = reference ? reference : m_hWnd;
        // Centring on a window the user cannot see makes no sense, so the monitor's work area
        // takes its place.
        if (reference && (!::IsWindowVisible(reference) || ::IsIconic(reference)))
            reference = nullptr;
        MONITORINFO info = {};
        info.cbSize = sizeof(info);
        ::GetMonitorInfoW(::MonitorFromWindow(monitorOf, MONITOR_DEFAULTTONEAREST), &info);
        area = info.rcWork;
        if (reference)
            ::GetWindowRect(reference, &ref);
        else
            ref = area;
    }
    // A reference from 0 to 800 and a width of 300 give x = 400 - 150 = 250.
    int x = (ref.left + ref.right) / 2 - width / 2;
    int y = (ref.top + ref.bottom) / 2 - height / 2;
    // Right and bottom are corrected first, left and top last, so a window larger than the area
    // keeps its top left corner inside. For an area from 0 to 1000 and a width of 1200, x becomes
    // -200 and then 0.
    if (x + width > area.right)
        x = area.right - width;
    if (y + height > area.bottom)
        y = area.bottom - height;
    if (x < area.left)
        x = area.left;
    if (y < area.top)
        y = area.top;
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOSIZE);
}

void MWindow::BringToTop()
{
    if (!IsValid())
        return;
    HWND foreground = ::GetForegroundWindow();
    DWORD own = ::GetCurrentThreadId();
    // Without a foreground window the plain call below is enough.
    DWORD other = foreground ? ::GetWindowThreadProcessId(foreground, nullptr) : own;
    // Windows restricts which thread may change the foreground window. Joining the input queue of
    // the thread that owns it lets the call succeed more often; the queues are separated again
    // right after.
    if (other == own) {
        ::SetForegroundWindow(m_hWnd);
    } else {
        ::AttachThreadInput(own, other, TRUE);
        ::AllowSetForegroundWindow(ASFW_ANY);
        ::SetForegroundWindow(m_hWnd);
        ::AttachThreadInput(own, other, FALSE);
    }
    ::ShowWindow(m_hWnd, (GetStyle() & WS_MINIMIZE) ? SW_RESTORE : SW_SHOW);
}

} // namespace SarvUI
