#pragma once
// One real window shared by the tests of a program, logging every
// notification in order, with helpers for real input and read-back
// painting. Overlay windows take the keyboard focus, which activates the
// window; activated windows are slow to destroy under Wine, so the window
// lives for the whole program and each test clears its controls.
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "SkinFiles.h"
#include "TestHost.h"
#include "LiveResources.h"

namespace sarvtest {

struct Note {
    UINT id, code, wParam;
    long lParam;
    bool operator==(const Note& o) const
    {
        return id == o.id && code == o.code && wParam == o.wParam && lParam == o.lParam;
    }
};

inline std::ostream& operator<<(std::ostream& os, const Note& n)
{
    return os << "{id " << n.id << ", code " << n.code << ", w " << static_cast<int>(n.wParam) << ", l " << n.lParam
              << "}";
}

class NoteDialog : public TestDialog {
public:
    long OnMessage(UINT id, UINT code, UINT wParam, long lParam) override
    {
        notes.push_back(Note{id, code, wParam, lParam});
        if (onNote)
            onNote(notes.back());
        return TestDialog::OnMessage(id, code, wParam, lParam);
    }
    std::vector<UINT> Codes() const
    {
        std::vector<UINT> codes;
        for (const Note& n : notes)
            codes.push_back(n.code);
        return codes;
    }
    std::vector<Note> notes;
    // Called for each notification, after it was logged.
    std::function<void(const Note&)> onNote;
};

class SharedWindowTest : public ::testing::Test {
protected:
    static NoteDialog* s_dlg;
    static HWND s_hwnd;
    static void SetUpTestSuite()
    {
        if (s_dlg)
            return;
        s_dlg = new NoteDialog;
        s_hwnd = s_dlg->Open(520, 420, 40, 40);
        s_dlg->Host().SetKeepFrame(1);
        s_dlg->Host().SetBackColor(RGB(10, 20, 30), RGB(10, 20, 30));
    }
    void SetUp() override
    {
        ASSERT_NE(s_hwnd, nullptr);
        ::SetFocus(s_hwnd);
        Move(s_hwnd, 515, 415); // nothing hovered
        s_dlg->notes.clear();
    }
    void TearDown() override
    {
        s_dlg->onNote = nullptr;
        s_dlg->Host().ClearControls();
        Pump();
        s_dlg->notes.clear();
    }
    NoteDialog& dlg() { return *s_dlg; }
    HWND hwnd() { return s_hwnd; }
    PaintManager& host() { return s_dlg->Host(); }
    void Paint()
    {
        ::InvalidateRect(s_hwnd, nullptr, FALSE);
        ::UpdateWindow(s_hwnd);
    }
    DWORD Pixel(int x, int y) { return host().GetFramePixel(x, y) & 0x00FFFFFF; }
    void Down(int x, int y)
    {
        Move(s_hwnd, x, y);
        Send(s_hwnd, WM_LBUTTONDOWN, MK_LBUTTON, x, y);
    }
    void Up(int x, int y) { Send(s_hwnd, WM_LBUTTONUP, 0, x, y); }
    void DblClick(int x, int y)
    {
        Move(s_hwnd, x, y);
        Send(s_hwnd, WM_LBUTTONDOWN, MK_LBUTTON, x, y);
        Send(s_hwnd, WM_LBUTTONUP, 0, x, y);
        Send(s_hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, x, y);
        Send(s_hwnd, WM_LBUTTONUP, 0, x, y);
    }
    void RightClick(int x, int y)
    {
        Move(s_hwnd, x, y);
        Send(s_hwnd, WM_RBUTTONDOWN, MK_RBUTTON, x, y);
        Send(s_hwnd, WM_RBUTTONUP, 0, x, y);
    }
    void Wheel(int x, int y, int delta)
    {
        POINT pt = {x, y};
        ::ClientToScreen(s_hwnd, &pt);
        ::SendMessageW(s_hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(delta))),
                       MAKELPARAM(pt.x, pt.y));
    }
    // Types text into a window, one WM_CHAR at a time.
    static void Type(HWND target, const wchar_t* text)
    {
        for (const wchar_t* p = text; *p; ++p)
            ::SendMessageW(target, WM_CHAR, *p, 1);
    }
    static std::wstring WindowText(HWND target)
    {
        wchar_t buffer[256] = {};
        ::GetWindowTextW(target, buffer, 256);
        return buffer;
    }
    static std::wstring ClassOf(HWND target)
    {
        wchar_t buffer[64] = {};
        ::GetClassNameW(target, buffer, 64);
        return buffer;
    }
    // Window rectangle of a child in the host's client coordinates.
    RECT ClientRectOf(HWND child)
    {
        RECT rc = {};
        ::GetWindowRect(child, &rc);
        ::MapWindowPoints(nullptr, s_hwnd, reinterpret_cast<POINT*>(&rc), 2);
        return rc;
    }
};

inline NoteDialog* SharedWindowTest::s_dlg = nullptr;
inline HWND SharedWindowTest::s_hwnd = nullptr;

inline BOOL CALLBACK CountWindow(HWND hwnd, LPARAM counter)
{
    ++*reinterpret_cast<int*>(counter);
    return TRUE;
}

// Windows of this thread, with their descendants.
inline int LiveWindows()
{
    int count = 0;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hwnd, LPARAM counter) -> BOOL {
            ++*reinterpret_cast<int*>(counter);
            ::EnumChildWindows(hwnd, CountWindow, counter);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

inline int LiveKernelHandles()
{
    DWORD count = 0;
    ::GetProcessHandleCount(::GetCurrentProcess(), &count);
    return static_cast<int>(count);
}

} // namespace sarvtest
