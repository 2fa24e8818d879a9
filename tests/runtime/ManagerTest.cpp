// Process-wide settings, the skin path rule and the Alt+F4 filter.
#include <gtest/gtest.h>
#include <TestHost.h>

using namespace SarvUI;
using namespace sarvtest;

TEST(ManagerTest, DefaultsBeforeAnyChange)
{
    EXPECT_EQ(Manager::GetFontName(), CString(L"Arial"));
    EXPECT_EQ(Manager::GetFontWidth(), 14);
    EXPECT_EQ(Manager::GetDeviceName(), CString(L"Device Driver"));
    EXPECT_EQ(Manager::GetSelectColor(), 0xFFFF0000u);
    // The theme name carries its own trailing backslash, so it can be put straight in front of a
    // file name.
    EXPECT_EQ(Manager::GetTheme(), CString(L"theme1\\"));
    // The default instance is the module of the running program, here the test executable.
    EXPECT_EQ(Manager::GetInstance(), ::GetModuleHandleW(nullptr));
}

TEST(ManagerTest, SettersAreReadBack)
{
    // These settings belong to the whole process. They are saved here and put back at the end,
    // otherwise the test of the defaults would fail whenever it ran after this one.
    const CString font = Manager::GetFontName();
    const int size = Manager::GetFontWidth();
    const CString device = Manager::GetDeviceName();
    Manager::SetFont(CString(L"Tahoma"), 11);
    EXPECT_EQ(Manager::GetFontName(), CString(L"Tahoma"));
    EXPECT_EQ(Manager::GetFontWidth(), 11);
    // Changes the name alone; the size of 11 set by SetFont must survive.
    Manager::SetFontName(CString(L"Verdana"));
    EXPECT_EQ(Manager::GetFontName(), CString(L"Verdana"));
    EXPECT_EQ(Manager::GetFontWidth(), 11);
    Manager::SetDeviceName(CString(L"Mouse X"));
    EXPECT_EQ(Manager::GetDeviceName(), CString(L"Mouse X"));
    Manager::SetFont(font, size);
    Manager::SetDeviceName(device);
}

TEST(ManagerTest, SkinPathIsBesideTheProgramWhateverTheCurrentFolder)
{
    wchar_t exe[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring folder(exe);
    // Cuts after the last backslash and keeps it, so the rest of the path can be appended
    // directly.
    folder.erase(folder.find_last_of(L'\\') + 1);

    wchar_t saved[MAX_PATH] = {};
    ::GetCurrentDirectoryW(MAX_PATH, saved);
    // Moves the current folder away from the program. A skin path built from the current folder
    // would now start at C:\windows. The old folder is restored before the expectations, because
    // later tests share it.
    ASSERT_TRUE(::SetCurrentDirectoryW(L"C:\\windows"));
    CString path = Manager::GetSkinPath(L"btn_checkbox.png");
    ::SetCurrentDirectoryW(saved);

    EXPECT_EQ(std::wstring(path.GetString()), folder + L"skins\\theme1\\btn_checkbox.png");
    EXPECT_EQ(std::wstring(Manager::GetExeFolder().GetString()), folder);
}

TEST(ManagerTest, WindowRegistryCountsEachWindowOnce)
{
    TestDialog a, b;
    // Compared as a difference, since other windows may already be registered.
    const int before = Manager::GetWndCount();
    Manager::AddWnd(&a);
    // The second add of the same window must not count: the total grows by 2, not 3, and one
    // delete for each window brings it back.
    Manager::AddWnd(&a);
    Manager::AddWnd(&b);
    EXPECT_EQ(Manager::GetWndCount(), before + 2);
    Manager::DeleteWnd(&a);
    Manager::DeleteWnd(&b);
    EXPECT_EQ(Manager::GetWndCount(), before);
}

namespace {
const UINT kProbeMessage = WM_APP + 21;

// Counts the probe messages that reach the window.
class CountingDialog : public TestDialog {
public:
    LRESULT OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        if (msg == kProbeMessage)
            ++probes;
        return TestDialog::OnWindowMessage(msg, wParam, lParam);
    }
    int probes = 0;
};

// Holds Alt and F4 down as the hardware state sees them, and always lets
// them go again (the key state is shared with every program).
class AltF4Held {
public:
    // Alt goes down before F4, and Release lets them go in the opposite order.
    AltF4Held()
    {
        ::keybd_event(VK_MENU, 0, 0, 0);
        ::keybd_event(VK_F4, 0, 0, 0);
    }
    // Covers the early return of a failed ASSERT, which would otherwise leave both keys down for
    // the whole desktop.
    ~AltF4Held() { Release(); }
    void Release()
    {
        // Release runs twice in the normal course, once by hand and once from the destructor; the
        // flag turns the second into a no-op.
        if (!m_held)
            return;
        ::keybd_event(VK_F4, 0, KEYEVENTF_KEYUP, 0);
        ::keybd_event(VK_MENU, 0, KEYEVENTF_KEYUP, 0);
        m_held = false;
    }

private:
    bool m_held = true;
};
} // namespace

TEST(ManagerTest, AltF4DropsMessagesInTheLoop)
{
    CountingDialog dialog;
    HWND hwnd = dialog.Open(200, 100);
    ASSERT_NE(hwnd, nullptr);
    // Not activated: under Wine an activation still settling resets the key
    // state that keybd_event sets.
    Pump();
    MSG msg = {};
    {
        AltF4Held keys;
        // Asserted first, because without the simulated keys the checks below would prove nothing
        // about the filter.
        ASSERT_TRUE(::GetAsyncKeyState(VK_MENU) && ::GetAsyncKeyState(VK_F4));
        // The message is empty, so the answer 1 comes from the key state and not from the message.
        EXPECT_EQ(Manager::PreTranslateMessage(&msg), 1);
        ::PostMessageW(hwnd, kProbeMessage, 0, 0);
        ::PostQuitMessage(0);
        // The quit message is delivered after the posted probe, so the loop has taken the probe
        // from the queue before it ends, and quitting still works while the filter is dropping
        // messages.
        Manager::MessageLoop();
        EXPECT_EQ(dialog.probes, 0);
        keys.Release();
        EXPECT_EQ(Manager::PreTranslateMessage(&msg), 0);
    }
    ::PostMessageW(hwnd, kProbeMessage, 0, 0);
    ::PostQuitMessage(0);
    Manager::MessageLoop();
    // One and not two: the probe sent while the keys were down was discarded, not held back until
    // now.
    EXPECT_EQ(dialog.probes, 1);
    EXPECT_TRUE(::IsWindow(hwnd)); // the system did not close it
    dialog.DestroyWindow();
}
