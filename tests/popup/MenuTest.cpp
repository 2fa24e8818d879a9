// Menus: layout, posting the chosen item to the owner, closing and the
// menu deleting itself.
#include "PopupFixture.h"

namespace {

using namespace popuptest;

const UINT kNotify = WM_APP + 12;

class TestMenu : public MenuWnd {
public:
    explicit TestMenu(bool* gone) : MenuWnd(nullptr), m_gone(gone) {}
    ~TestMenu() override { *m_gone = true; }

private:
    bool* m_gone;
};

class MenuTest : public SharedWindowTest {
protected:
    // Notify messages waiting in the owner's queue, taken out.
    std::vector<std::pair<WPARAM, LPARAM>> TakeNotifies()
    {
        std::vector<std::pair<WPARAM, LPARAM>> got;
        MSG msg;
        while (::PeekMessageW(&msg, hwnd(), kNotify, kNotify, PM_REMOVE))
            got.emplace_back(msg.wParam, msg.lParam);
        return got;
    }
    TestMenu* MakeMenu(bool* gone)
    {
        auto* menu = new TestMenu(gone);
        menu->AddMenu(CString(L"Copy profile"), 1001, CString(), 0, 0);
        menu->AddMenu(CString(L"Rename"), 1002, CString(), 0, 0);
        menu->AddSeparator(1003, CString());
        menu->AddMenu(CString(L"Delete"), 1004, CString(), 0, 0);
        return menu;
    }
    // Pumps, taking the owner's notify messages out first so that no
    // handler sees them.
    void PumpMenu(HWND menu, std::vector<std::pair<WPARAM, LPARAM>>& notes)
    {
        for (int i = 0; i < 300 && ::IsWindow(menu); ++i) {
            for (auto& n : TakeNotifies())
                notes.push_back(n);
            Pump();
            ::Sleep(10);
        }
        for (auto& n : TakeNotifies())
            notes.push_back(n);
    }
};

TEST_F(MenuTest, LayoutOfItemsAndSeparatorAndWidthGrowth)
{
    bool gone = false;
    TestMenu* menu = MakeMenu(&gone);
    ASSERT_TRUE(menu->Create(hwnd(), CPoint(100, 100), kNotify));
    HWND window = menu->GetSafeHwnd();
    EXPECT_FALSE(::IsWindowVisible(window));
    RECT rc = {};
    ::GetWindowRect(window, &rc);
    EXPECT_EQ(rc.right - rc.left, 300);
    EXPECT_EQ(rc.bottom - rc.top, 6 + 3 * 35 + 4 + 6);
    EXPECT_EQ(menu->GetItem(1001)->GetRect(), CRect(2, 6, 298, 41));
    EXPECT_EQ(menu->GetItem(1002)->GetRect(), CRect(2, 41, 298, 76));
    EXPECT_EQ(menu->GetItem(1003)->GetRect(), CRect(6, 77, 299, 78));
    EXPECT_EQ(menu->GetItem(1004)->GetRect(), CRect(2, 80, 298, 115));
    EXPECT_EQ(::GetWindowLongPtrW(window, GWL_EXSTYLE), WS_EX_TOOLWINDOW);

    // A title wider than 300 - 5 - 4 pixels widens the menu to its width + 9.
    const std::wstring wide(60, L'W');
    menu->AddMenu(CString(wide.c_str()), 1005, CString(), 0, 0);
    ::GetWindowRect(window, &rc);
    EXPECT_GT(menu->GetMenuWidth(), 300);
    EXPECT_EQ(rc.right - rc.left, menu->GetMenuWidth());
    EXPECT_EQ(menu->GetItem(1005)->GetRect().right, menu->GetMenuWidth() - 2);
    EXPECT_EQ(rc.bottom - rc.top, 6 + 4 * 35 + 4 + 6);

    ::DestroyWindow(window);
    EXPECT_TRUE(gone);
}

TEST_F(MenuTest, ChoosingPostsOneNotifyThenClosesAndDeletesItself)
{
    bool gone = false;
    TestMenu* menu = MakeMenu(&gone);
    menu->SetItemEnable(CString(L"1004"), 0);
    menu->SetItemTitle(CString(L"Rename"), CString(L"Rename profile"));
    ASSERT_TRUE(menu->Create(hwnd(), CPoint(600, 100), kNotify));
    HWND window = menu->GetSafeHwnd();
    EXPECT_EQ(std::wstring(menu->GetItem(1002)->GetTitle().GetString()), L"Rename profile");
    MenuItem* disabled = menu->GetItem(1004);
    EXPECT_FALSE(disabled->IsEnabled());
    EXPECT_EQ(disabled->GetState(), 3);
    menu->ShowWindow(SW_SHOW);
    menu->Host().SetKeepFrame(1);
    ::InvalidateRect(window, nullptr, FALSE);
    ::UpdateWindow(window);
    // The disabled item's text is grey, the others' white.
    auto white = [&](int top) {
        return CountFramePixels(menu->Host(), RECT{2, top, 298, top + 35},
                                [](DWORD p, int, int) { return Red(p) > 0xD0 && Green(p) > 0xD0 && Blue(p) > 0xD0; });
    };
    EXPECT_GT(white(6), 10);
    EXPECT_EQ(white(80), 0);

    // The disabled item reports nothing.
    Click(window, 50, 95);
    Pump();
    EXPECT_TRUE(TakeNotifies().empty());
    EXPECT_TRUE(::IsWindow(window));

    // A release without a press on the item is no command.
    Move(window, 50, 20);
    Send(window, WM_LBUTTONUP, 0, 50, 20);
    EXPECT_TRUE(TakeNotifies().empty());

    Click(window, 50, 55); // "Rename profile"
    EXPECT_TRUE(::IsWindow(window)); // closing is posted
    std::vector<std::pair<WPARAM, LPARAM>> notes;
    PumpMenu(window, notes);
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_TRUE(gone);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].first, 0u);
    EXPECT_EQ(notes[0].second, 1002);
}

TEST_F(MenuTest, CheckableItemsReportThePressAndToggleAndDeactivationPostsNothing)
{
    bool gone = false;
    auto* menu = new TestMenu(&gone);
    menu->AddCheckMenu(CString(L"Show layer"), 2001, 1);
    menu->AddCheckMenu(CString(L"Sync lighting"), 2002, 0);
    menu->SetItemCheck(CString(L"2002"), 1);
    ASSERT_TRUE(menu->Create(hwnd(), CPoint(600, 300), kNotify));
    HWND window = menu->GetSafeHwnd();
    MenuItem* shown = menu->GetItem(2001);
    EXPECT_EQ(shown->GetCheck(), 1);
    EXPECT_EQ(menu->GetItem(2002)->GetCheck(), 1);
    menu->ShowWindow(SW_SHOW);
    Pump();

    Click(window, 50, 20);
    EXPECT_EQ(shown->GetCheck(), 0);
    auto notes = TakeNotifies();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].first, 1u); // checked before the press
    EXPECT_EQ(notes[0].second, 2001);
    Pump();
    EXPECT_TRUE(::IsWindow(window)); // checking keeps the menu open
    // Every state shows a cell of the item's cache.
    for (int state : {0, 1, 2, 3, 6, 7})
        EXPECT_LT(state, shown->CellCount());

    // A sub-menu is reached through its window only while it exists.
    bool subGone = false;
    auto* sub = new TestMenu(&subGone);
    ASSERT_TRUE(sub->Create(hwnd(), CPoint(900, 300), kNotify));
    shown->SetPopupMenu(sub);
    EXPECT_EQ(shown->GetPopupMenu(), sub);
    HWND subWindow = sub->GetSafeHwnd();
    delete sub; // its window goes with it, and it does not delete itself again
    EXPECT_TRUE(subGone);
    EXPECT_FALSE(::IsWindow(subWindow));
    EXPECT_EQ(shown->GetPopupMenu(), nullptr);

    ActivateOwner(hwnd());
    std::vector<std::pair<WPARAM, LPARAM>> after;
    PumpMenu(window, after);
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_TRUE(gone);
    EXPECT_TRUE(after.empty());
}

TEST_F(MenuTest, ManyMenusAndComboListsLeakNothing)
{
    auto cycle = [&]() {
        bool gone = false;
        TestMenu* menu = MakeMenu(&gone);
        for (UINT i = 0; i < 16; ++i)
            menu->AddMenu(CString((L"Item " + std::to_wstring(i)).c_str()), 3000 + i, CString(), 0, 0);
        menu->Create(hwnd(), CPoint(600, 100), kNotify);
        HWND window = menu->GetSafeHwnd();
        ::InvalidateRect(window, nullptr, FALSE);
        ::UpdateWindow(window);
        ::SendMessageW(window, WM_USER + 66, 0, 0);
        Pump();
        EXPECT_TRUE(gone);
        auto* combo = static_cast<MComboBox*>(dlg().CreateControl(L"MComboBox", 9, CRect(20, 20, 220, 50), nullptr, 1, 1));
        combo->AddItem(L"one");
        combo->AddItem(L"two");
        Paint();
        combo->OpenDropDown();
        ASSERT_NE(combo->GetDropDown(), nullptr);
        HWND dropDown = combo->GetDropDown()->GetSafeHwnd();
        ::UpdateWindow(dropDown);
        ::SendMessageW(dropDown, WM_USER + 66, 0, 0);
        EXPECT_TRUE(WaitGone(dropDown));
        host().ClearControls();
        Pump();
    };
    cycle();
    const int gdi = LiveGdiObjects(), windows = LiveWindows(), handles = LiveKernelHandles();
    const int cycles = 20;
    for (int i = 0; i < cycles; ++i)
        cycle();
    // Wine 10 makes a couple of objects of its own once, late; a leak of one
    // object per menu or drop-down shows as at least one per cycle.
    EXPECT_LT(LiveGdiObjects() - gdi, cycles / 2);
    EXPECT_LE(LiveWindows(), windows);
    EXPECT_LE(LiveKernelHandles(), handles + 2);
}

} // namespace
