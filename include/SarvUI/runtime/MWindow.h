/*
 * Declares the base that ties a native window to a C++ object. The static procedures receive
 * messages from the system, Dispatch takes the object together with the message, and derived
 * classes answer in OnWindowMessage. The rest wraps Win32 calls on m_hWnd under their usual names,
 * so code inside this class and its descendants must write :: to reach the system function, as
 * IsValid does.
 */
#pragma once
#include <windows.h>
#include "../CString.h"
#include "../Types.h"

namespace SarvUI {

// Binds one native window to one object: registers the class, creates the
// window with the object as creation parameter and hands every message to
// the virtual OnWindowMessage.
class SARVUI_API MWindow {
public:
    MWindow();
    virtual ~MWindow();
    // The window is bound to the address of this object. A copy would share the handle without
    // receiving its messages, so the object must stay where it is while the window lives.
    MWindow(const MWindow&) = delete;
    MWindow& operator=(const MWindow&) = delete;

    virtual const wchar_t* GetWindowClassName() const { return L"SarvClient"; }
    virtual const wchar_t* GetSuperClassName() const { return nullptr; }
    virtual int ShowWindow(int cmd);
    virtual LRESULT OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    virtual int PreTranslateMessage(MSG* msg);
    virtual int OnInitDialog();
    virtual void OnDestroyMessage(HWND hwnd);

    int RegisterWindowClass();
    int RegisterSuperClass();
    HWND Create(HWND parent, const wchar_t* title, DWORD style, DWORD exStyle, CRect rect, HMENU menu);
    HWND Create(HWND parent, const wchar_t* title, DWORD style, DWORD exStyle, CRect rect);
    HWND Create(HWND parent, CRect rect);
    HWND Create(HWND parent);

    // Static, since the system calls a plain function without an object. The creation parameter
    // first arrives with WM_NCCREATE; messages sent earlier, such as WM_GETMINMAXINFO, have no
    // object yet.
    static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    HWND GetSafeHwnd() const { return m_hWnd; }
    HWND GetParentHwnd() const { return m_hWndParent; }
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    int GetClientRect(RECT* rect) const;
    int GetWindowRect(RECT* rect) const;
    // The W ending is part of the name: windows.h defines SetWindowText as a macro, so the plain
    // spelling would change with UNICODE.
    int SetWindowTextW(const wchar_t* text);
    int GetWindowTextW(CString& text) const;
    int GetWindowTextLengthW() const;
    int EnableWindow(int enable);
    int IsWindowEnabled() const;
    int IsWindowVisible() const;
    int IsIconic() const;
    int InvalidateRect(CRect rect, int erase);
    HWND SetCapture();
    int ReleaseCapture();
    HWND SetFocus();
    UINT_PTR SetTimer(UINT id, UINT elapse, TIMERPROC proc);
    int KillTimer(UINT id);
    int ClientToScreen(POINT* point) const;
    int ClientToScreen(RECT* rect) const;
    int ScreenToClient(POINT* point) const;
    int ScreenToClient(RECT* rect) const;
    int SetWindowPos(HWND after, int x, int y, int cx, int cy, UINT flags);
    int MoveWindow(int x, int y, int width, int height, int repaint);
    int MoveWindow(const RECT* rect, int repaint);
    int DestroyWindow();
    LRESULT SendMessageW(UINT msg, WPARAM wParam, LPARAM lParam);
    // Returns before the message is handled, so lParam must not point to a local variable of the
    // caller.
    int PostMessageW(UINT msg, WPARAM wParam, LPARAM lParam);

    int ModifyStyle(DWORD remove, DWORD add, UINT swpFlags);
    int ModifyExStyle(DWORD remove, DWORD add, UINT swpFlags);
    void SetIcon(UINT resourceId);
    UINT ShowModal(int cmdShow);
    void CenterWindow(MWindow* relativeTo);
    void BringToTop();

protected:
    // Both null and -1 count as no window. IsValid also asks the system, which catches a handle
    // whose window has been destroyed.
    bool HasHandle() const { return m_hWnd != nullptr && m_hWnd != reinterpret_cast<HWND>(-1); }
    bool IsValid() const { return HasHandle() && ::IsWindow(m_hWnd); }
    static LRESULT Dispatch(MWindow* window, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool prop);

    HWND m_hWndParent;
    HWND m_hWnd;
    WNDPROC m_pfnSuperWndProc;
};

} // namespace SarvUI
