// The popup window base through real windows and messages.
#include "PopupFixture.h"

namespace {

using namespace popuptest;

class PopupWndTest : public SharedWindowTest {};

TEST_F(PopupWndTest, StylesCloseRequestTranslucencyAndRegion)
{
    OwnerProbe owner(&dlg(), 1, CRect(0, 0, 10, 10));
    TestPopup popup;
    popup.SetParent(&owner);
    HWND window = popup.Create(hwnd(), L"popup", WS_POPUP | WS_CAPTION | WS_THICKFRAME, WS_EX_APPWINDOW | WS_EX_TOPMOST,
                             CRect(600, 100, 700, 160));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(::GetWindowLongPtrW(window, GWL_EXSTYLE) & ~WS_EX_TOPMOST, WS_EX_TOOLWINDOW);
    const LONG_PTR style = ::GetWindowLongPtrW(window, GWL_STYLE);
    EXPECT_FALSE(style & WS_CAPTION);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_TRUE(style & WS_CLIPSIBLINGS);
    EXPECT_TRUE(style & WS_CLIPCHILDREN);

    EXPECT_EQ(popup.SendMessageToParent(4, 5, 6), 5);
    EXPECT_EQ(owner.got, (std::vector<Note>{{0, 4, 5, 6}}));

    // WM_USER + 66 answers 1 at once and posts the close with its arguments.
    EXPECT_EQ(::SendMessageW(window, WM_USER + 66, 5, 7), 1);
    MSG msg = {};
    ASSERT_TRUE(::PeekMessageW(&msg, window, WM_CLOSE, WM_CLOSE, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 5u);
    EXPECT_EQ(msg.lParam, 7);

    // Default colour key, then constant alpha instead.
    popup.SetupBackTranslucent();
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(::GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_LAYERED);
    ASSERT_TRUE(::GetLayeredWindowAttributes(window, &key, &alpha, &flags));
    EXPECT_EQ(key, 0x00F1F1F1u);
    EXPECT_EQ(flags, static_cast<DWORD>(LWA_COLORKEY));
    popup.SetAlpha(128);
    popup.SetupBackTranslucent();
    ASSERT_TRUE(::GetLayeredWindowAttributes(window, &key, &alpha, &flags));
    EXPECT_EQ(alpha, 128);
    EXPECT_EQ(flags, static_cast<DWORD>(LWA_ALPHA));

    // A move re-sizes the content once, without recursing through the
    // frame change it makes.
    popup.sizes = 0;
    ::SetWindowPos(window, nullptr, 610, 110, 120, 70, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_GE(popup.sizes, 1);
    EXPECT_LE(popup.sizes, 4);

    // A rounded region as large as the window: its corner pixel is cut off.
    popup.Round(12);
    HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(::GetWindowRgn(window, region), ERROR);
    RECT box = {};
    ::GetRgnBox(region, &box);
    EXPECT_NEAR(box.right - box.left, 120, 1); // round-rectangle regions leave out their last column
    EXPECT_NEAR(box.bottom - box.top, 70, 1);
    EXPECT_FALSE(::PtInRegion(region, 0, 0));
    EXPECT_TRUE(::PtInRegion(region, 60, 35));
    ::DeleteObject(region);

    ::DestroyWindow(window);
    EXPECT_EQ(popup.destroyed, 1);
    EXPECT_EQ(popup.SendMessageToParent(1, 2, 3), 5);
    popup.SetParent(nullptr);
    EXPECT_EQ(popup.SendMessageToParent(1, 2, 3), 0);
    popup.CloseWindow(); // no window: nothing
}

TEST_F(PopupWndTest, DropDownTellsItsOwnerWhenItsWindowGoes)
{
    OwnerProbe owner(&dlg(), 1, CRect(0, 0, 10, 10));
    {
        CComboBoxWnd dropDown;
        dropDown.SetParent(&owner);
        HWND window = dropDown.Create(hwnd(), L"ComboWnd", WS_POPUP, 0, CRect(600, 100, 800, 200));
        ASSERT_NE(window, nullptr);
        ASSERT_NE(dropDown.GetList(), nullptr);
        EXPECT_EQ(dropDown.GetList()->GetRect(), CRect(3, 6, 197, 94));
        ::DestroyWindow(window);
        EXPECT_EQ(owner.got, (std::vector<Note>{{0, 22, 0, 0}}));
        // Detached, a drop-down destroyed with its object calls nobody.
        window = dropDown.Create(hwnd(), L"ComboWnd", WS_POPUP, 0, CRect(600, 100, 800, 200));
        ASSERT_NE(window, nullptr);
        dropDown.SetParent(nullptr);
    }
    EXPECT_EQ(owner.got.size(), 1u);
}

// One activated popup: deactivation closes it, its controls get the host's
// multimedia ticks, and its radio buttons clear each other.
TEST_F(PopupWndTest, ActivatedPopupClosesOnDeactivationAndServesItsControls)
{
    OwnerProbe owner(&dlg(), 1, CRect(0, 0, 10, 10));
    TestPopup popup;
    popup.SetParent(&owner);
    HWND window = popup.Create(hwnd(), L"popup", WS_POPUP, 0, CRect(600, 100, 840, 260));
    ASSERT_NE(window, nullptr);
    auto* ticked = static_cast<Probe*>(popup.CreateControl(L"TestProbe", 3, CRect(0, 0, 20, 20), nullptr, 1, 1));
    ASSERT_NE(ticked, nullptr);
    auto* first = static_cast<CRadioButton*>(popup.CreateControl(L"CRadioButton", 4, CRect(10, 40, 200, 64), L"A", 1, 1));
    auto* second = static_cast<CRadioButton*>(popup.CreateControl(L"CRadioButton", 5, CRect(10, 80, 200, 104), L"B", 1, 1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->SetGroupName(L"g");
    second->SetGroupName(L"g");
    popup.ShowWindow(SW_SHOW);
    Pump();
    EXPECT_EQ(::GetActiveWindow(), window);

    ticked->SetRunTimer(1);
    ticked->AddMTimer();
    popup.Host().SetMTimer(10);
    for (int i = 0; i < 20 && ticked->Count("tick") == 0; ++i) {
        ::Sleep(10);
        Pump();
    }
    EXPECT_GT(ticked->Count("tick"), 0);
    popup.Host().KillMTimer();

    Click(window, 50, 50);
    EXPECT_EQ(first->GetCheck(), 1);
    Click(window, 50, 90);
    EXPECT_EQ(second->GetCheck(), 1);
    EXPECT_EQ(first->GetCheck(), 0);

    ActivateOwner(hwnd());
    EXPECT_TRUE(WaitGone(window));
    EXPECT_EQ(popup.destroyed, 1);
}

} // namespace
