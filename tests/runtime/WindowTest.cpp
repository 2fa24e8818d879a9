// The native window wrapper: creation, styles, the modal loop and centring.
#include <gtest/gtest.h>
#include <TestHost.h>

using namespace SarvUI;
using namespace sarvtest;

TEST(WindowTest, CreateTwiceKeepsTheFirstWindow)
{
    TestDialog dialog;
    HWND first = dialog.Open(200, 100);
    ASSERT_NE(first, nullptr);
    // The second call returns the existing handle and ignores its title, style and rectangle.
    // InitUI must not run again either, or the dialog's controls would be set up twice.
    HWND second = dialog.Create(nullptr, L"again", WS_POPUP, 0, CRect(0, 0, 50, 50));
    EXPECT_EQ(second, first);
    EXPECT_EQ(dialog.initUICount, 1);
    RECT rc;
    dialog.GetWindowRect(&rc);
    EXPECT_EQ(rc.right - rc.left, 200); // the second rectangle was not applied
    dialog.DestroyWindow();
    // The wrapper forgets its handle as soon as the window is destroyed.
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

TEST(WindowTest, RegisteringTheClassAgainSucceeds)
{
    TestDialog dialog;
    // The system refuses to register a class name twice, so the wrapper has to report an already
    // registered class as success. An earlier test may have registered it, so even this first call
    // can be a repeat.
    EXPECT_EQ(dialog.RegisterWindowClass(), 1);
    EXPECT_EQ(dialog.RegisterWindowClass(), 1);
}

TEST(WindowTest, WrappersWithoutAWindow)
{
    TestDialog dialog;
    RECT rc = {1, 2, 3, 4};
    CString text;
    EXPECT_EQ(dialog.GetStyle(), 0u);
    EXPECT_EQ(dialog.GetClientRect(&rc), 0);
    // The length is -1 without a window, which sets this case apart from a window whose text is
    // empty (0).
    EXPECT_EQ(dialog.GetWindowTextLengthW(), -1);
    EXPECT_EQ(dialog.GetWindowTextW(text), 0);
    EXPECT_EQ(dialog.ModifyStyle(0, WS_VISIBLE, 0), 0);
    // This is -1 as an unsigned value. It differs from every dialog code and from the 0 that a
    // quit message gives.
    EXPECT_EQ(dialog.ShowModal(SW_SHOW), 0xFFFFFFFFu);
    EXPECT_EQ(dialog.SendMessageW(WM_USER, 0, 0), 0);
}

TEST(WindowTest, ModifyStyleReportsOnlyChanges)
{
    TestDialog dialog;
    ASSERT_NE(dialog.Open(200, 100), nullptr);
    // The result tells whether the style bits changed: 0 for an empty request or for a bit that is
    // already set, 1 for a real change.
    EXPECT_EQ(dialog.ModifyStyle(0, 0, 0), 0);
    EXPECT_EQ(dialog.ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED), 1);
    EXPECT_TRUE(dialog.GetStyle() & WS_BORDER);
    EXPECT_EQ(dialog.ModifyStyle(0, WS_BORDER, 0), 0);
    EXPECT_EQ(dialog.ModifyStyle(WS_BORDER, 0, 0), 1);
    EXPECT_FALSE(dialog.GetStyle() & WS_BORDER);
    EXPECT_EQ(dialog.ModifyExStyle(0, 0, 0), 0);
    EXPECT_EQ(dialog.ModifyExStyle(0, WS_EX_TOPMOST, 0), 1);
    dialog.DestroyWindow();
}

TEST(WindowTest, CreatedWindowLosesCaptionAndSizingBorder)
{
    TestDialog dialog;
    // Asks for the caption and sizing border on purpose, to see creation strip them while it keeps
    // WS_SYSMENU and adds the two clipping styles that were not requested.
    ASSERT_NE(dialog.Create(nullptr, L"framed", WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU, 0,
                            CRect(20, 20, 220, 170)),
              nullptr);
    DWORD style = dialog.GetStyle();
    // WS_CAPTION combines WS_BORDER and WS_DLGFRAME, so a zero result means that both bits are
    // gone.
    EXPECT_FALSE(style & WS_CAPTION);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_TRUE(style & WS_CLIPSIBLINGS);
    EXPECT_TRUE(style & WS_CLIPCHILDREN);
    EXPECT_TRUE(style & WS_SYSMENU);
    dialog.DestroyWindow();
}

TEST(WindowTest, QuitDuringModalLoopEndsItAndIsPostedAgain)
{
    TestDialog dialog;
    HWND hwnd = dialog.Open(200, 100);
    ASSERT_NE(hwnd, nullptr);
    ::PostQuitMessage(7);
    // The quit message is already waiting when the loop starts. The loop ends with result 0 and,
    // unlike a close request, leaves the window alive.
    EXPECT_EQ(dialog.ShowModal(SW_SHOWNOACTIVATE), 0u);
    EXPECT_TRUE(::IsWindow(hwnd));
    MSG msg = {};
    // The loop has to post the quit message again with its code, 7, or an outer loop would never
    // learn of it. PM_REMOVE takes it out here so that it cannot end the loop of a later test.
    ASSERT_TRUE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);
    dialog.DestroyWindow();
}

TEST(WindowTest, CenterWithoutReferenceUsesTheWorkArea)
{
    TestDialog dialog;
    ASSERT_NE(dialog.Open(400, 300, 5, 5), nullptr);
    dialog.CenterWindow(nullptr);
    MONITORINFO info = {};
    // GetMonitorInfoW fails unless the structure size is filled in first.
    info.cbSize = sizeof(info);
    ::GetMonitorInfoW(::MonitorFromWindow(dialog.GetSafeHwnd(), MONITOR_DEFAULTTONEAREST), &info);
    const RECT& work = info.rcWork;
    RECT rc;
    dialog.GetWindowRect(&rc);
    // The middle is taken from both edges because a work area need not start at 0; half the window
    // size, 200 by 150, is then subtracted.
    EXPECT_EQ(rc.left, (work.left + work.right) / 2 - 200);
    EXPECT_EQ(rc.top, (work.top + work.bottom) / 2 - 150);
    dialog.DestroyWindow();
}

TEST(WindowTest, CenterOverAVisibleOwner)
{
    TestDialog owner;
    ASSERT_NE(owner.Open(400, 300, 100, 100), nullptr);
    TestDialog child;
    ASSERT_NE(child.Create(owner.GetSafeHwnd(), L"owned", WS_POPUP, WS_EX_TOOLWINDOW, CRect(0, 0, 100, 50)), nullptr);
    // With no reference window given, a visible owner takes the place of the work area.
    child.CenterWindow(nullptr);
    RECT rc;
    child.GetWindowRect(&rc);
    EXPECT_EQ(rc.left, 250); // 100 + 200 - 50
    EXPECT_EQ(rc.top, 225);  // 100 + 150 - 25
    // The owned window goes first, since destroying an owner also destroys the windows it owns.
    child.DestroyWindow();
    owner.DestroyWindow();
}

TEST(WindowTest, IconsAreSharedNotLoadedAgain)
{
    const UINT kIcon = 301; // embedded in the test program
    TestDialog first, second;
    ASSERT_NE(first.Open(100, 80), nullptr);
    ASSERT_NE(second.Open(100, 80, 200, 50), nullptr);
    // Reads back the handle that the window holds, so equal handles prove a shared icon and not
    // just the same picture.
    auto icon = [](MWindow& w, WPARAM kind) {
        return reinterpret_cast<HICON>(::SendMessageW(w.GetSafeHwnd(), WM_GETICON, kind, 0));
    };
    first.SetIcon(kIcon);
    HICON big = icon(first, ICON_BIG), small = icon(first, ICON_SMALL);
    ASSERT_NE(big, nullptr);
    ASSERT_NE(small, nullptr);
    EXPECT_NE(big, small);
    // Setting it again, or on another window, hands out the same icons:
    // no window leaves a pair of icons behind.
    first.SetIcon(kIcon);
    second.SetIcon(kIcon);
    EXPECT_EQ(icon(first, ICON_BIG), big);
    EXPECT_EQ(icon(first, ICON_SMALL), small);
    EXPECT_EQ(icon(second, ICON_BIG), big);
    EXPECT_EQ(icon(second, ICON_SMALL), small);
    first.DestroyWindow();
    second.DestroyWindow();
}

namespace {
// A window object without a host: the plain class, or one superclassing
// the system's "Edit" class (bound through a window property).
class BareWindow : public MWindow {
public:
    explicit BareWindow(bool edit) : m_edit(edit) {}
    // The two modes need different class names, because each name is registered with its own
    // window procedure.
    const wchar_t* GetWindowClassName() const override { return m_edit ? L"SarvTestEdit" : L"SarvClient"; }
    const wchar_t* GetSuperClassName() const override { return m_edit ? L"Edit" : nullptr; }
    LRESULT OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        // A reply that default handling would not give, so 42 shows that the message reached this
        // object.
        if (msg == WM_APP)
            return 42;
        return MWindow::OnWindowMessage(msg, wParam, lParam);
    }
    // The handle comes as an argument because the object's own handle is already cleared when this
    // hook runs.
    void OnDestroyMessage(HWND hwnd) override
    {
        destroyedHwnd = hwnd;
        handleAtDestroy = GetSafeHwnd();
    }
    HWND destroyedHwnd = nullptr;
    // Starts at a value that is neither null nor a real handle, so a null found later can only
    // have been stored by the hook.
    HWND handleAtDestroy = reinterpret_cast<HWND>(-1);

private:
    bool m_edit;
};
} // namespace

TEST(WindowTest, BindingLastsUntilTheWindowIsGone)
{
    // Runs both ways of tying a window to its object: the user data slot for the plain class, the
    // "Control" property for the superclassed one.
    for (bool edit : {false, true}) {
        BareWindow window(edit);
        HWND hwnd = window.Create(nullptr, L"bound", WS_POPUP, WS_EX_TOOLWINDOW, CRect(0, 0, 120, 40));
        ASSERT_NE(hwnd, nullptr) << edit;
        EXPECT_EQ(window.GetSafeHwnd(), hwnd) << edit;
        EXPECT_EQ(::SendMessageW(hwnd, WM_APP, 0, 0), 42) << edit; // reaches the object
        if (edit) {
            EXPECT_EQ(::GetPropW(hwnd, L"Control"), static_cast<HANDLE>(&window));
            // What the object does not take goes to the system's edit procedure.
            ::SetWindowTextW(hwnd, L"typed");
            CString text;
            // The return value is the number of characters copied, 5 for "typed".
            EXPECT_EQ(window.GetWindowTextW(text), 5);
            EXPECT_EQ(text, CString(L"typed"));
        } else {
            EXPECT_EQ(::GetWindowLongPtrW(hwnd, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(&window));
        }
        EXPECT_EQ(window.DestroyWindow(), 1) << edit;
        EXPECT_EQ(window.destroyedHwnd, hwnd) << edit;
        EXPECT_EQ(window.handleAtDestroy, nullptr) << edit; // unbound before the hook runs
        EXPECT_EQ(window.GetSafeHwnd(), nullptr) << edit;
    }
}

TEST(WindowTest, DeletingTheObjectTakesItsWindowDown)
{
    for (bool edit : {false, true}) {
        // Allocated on the heap so that the object can be deleted while its window still exists,
        // without a DestroyWindow call first.
        auto* window = new BareWindow(edit);
        HWND hwnd = window->Create(nullptr, L"orphan", WS_POPUP, WS_EX_TOOLWINDOW, CRect(0, 0, 120, 40));
        ASSERT_NE(hwnd, nullptr) << edit;
        delete window;
        // A window left behind would reach the deleted object with its next message.
        EXPECT_FALSE(::IsWindow(hwnd)) << edit;
        // Runs whatever is still queued, so that a message meant for the deleted object would show
        // itself in this test and not in a later one.
        Pump();
    }
}
