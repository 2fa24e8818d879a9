// The demo window with the real default theme: its pages switch from the
// rail, its controls answer clicks and the wheel, and what it paints follows.
#include <gtest/gtest.h>
#include <cstdlib>
#include <vector>
#include "DemoIds.h"
#include "DemoPages.h"
#include "DemoWindow.h"
#include "ScrollingList.h"
#include "TestHost.h"

using namespace SarvUI;
using namespace demo;

namespace {

bool Near(DWORD argb, int r, int g, int b, int tolerance = 6)
{
    return std::abs(static_cast<int>((argb >> 16) & 0xFF) - r) <= tolerance &&
           std::abs(static_cast<int>((argb >> 8) & 0xFF) - g) <= tolerance &&
           std::abs(static_cast<int>(argb & 0xFF) - b) <= tolerance;
}

class DemoWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ScrollingList::Register(); }

    void SetUp() override
    {
        window.SetQuitOnDestroy(false);
        hwnd = window.Open();
        ASSERT_NE(hwnd, nullptr);
        host().SetPaintPause(0);
        host().SetKeepFrame(1);
        sarvtest::Pump();
        tabs = dynamic_cast<MTabCtrl*>(window.GetControl(kIdTabs));
        ASSERT_NE(tabs, nullptr);
    }
    void TearDown() override
    {
        if (::IsWindow(hwnd))
            window.DestroyWindow();
        sarvtest::Pump();
    }

    PaintManager& host() { return *window.GetPaintManager(); }
    DWORD Paint(int x, int y)
    {
        ::InvalidateRect(hwnd, nullptr, FALSE);
        ::UpdateWindow(hwnd);
        return host().GetFramePixel(x, y);
    }
    // The painted pixels of a rectangle, row by row, after painting the
    // whole window (or, with pendingOnly, only what the window invalidated).
    std::vector<DWORD> Block(const CRect& r, bool pendingOnly = false)
    {
        if (pendingOnly)
            ::UpdateWindow(hwnd);
        else
            Paint(0, 0);
        std::vector<DWORD> pixels;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                pixels.push_back(host().GetFramePixel(x, y));
        return pixels;
    }
    template <class T> T* Control(UINT id) { return dynamic_cast<T*>(window.GetControl(id)); }
    void ClickTab(int index) { sarvtest::Click(hwnd, kRailWidth / 2, kTabStripRect.top + index * kTabHeight + 30); }
    void Wheel(int x, int y, int notches)
    {
        POINT screen = {x, y};
        ::ClientToScreen(hwnd, &screen);
        sarvtest::Move(hwnd, x, y);
        ::SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, -120 * notches), MAKELPARAM(screen.x, screen.y));
    }

    DemoWindow window{DemoOptions()};
    HWND hwnd = nullptr;
    MTabCtrl* tabs = nullptr;
};

TEST_F(DemoWindowTest, OpensOnTheFirstPageOverTheSkinBackground)
{
    int count = 0;
    const PageSpec* pages = Pages(count);
    EXPECT_EQ(tabs->GetItemCount(), count);
    EXPECT_EQ(tabs->GetSelectItem(), 0);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(window.GetControl(pages[i].id)->IsVisible(), i == 0 ? 1 : 0) << "page " << i;

    // The background image, not the host's two-colour fill: rail and card
    // have their own tones.
    EXPECT_TRUE(Near(Paint(60, 536), 11, 15, 22)) << std::hex << host().GetFramePixel(60, 536);
    EXPECT_TRUE(Near(host().GetFramePixel(700, 500), 15, 21, 30)) << std::hex << host().GetFramePixel(700, 500);
}

TEST_F(DemoWindowTest, ClickingARailTabShowsItsPage)
{
    ClickTab(2);
    sarvtest::Pump();
    EXPECT_EQ(tabs->GetSelectItem(), 2);
    EXPECT_EQ(window.GetControl(kIdPageKeys)->IsVisible(), 1);
    EXPECT_EQ(window.GetControl(kIdPagePerformance)->IsVisible(), 0);
    // Let the slide finish, then the Keys page's first "Change" button shows
    // where the Performance page had empty card.
    for (int i = 0; i < 12; ++i)
        tabs->OnTimer();
    MButton* change = Control<MButton>(kIdKeyRowFirst + 2);
    ASSERT_NE(change, nullptr);
    const CRect r = change->GetRect();
    EXPECT_TRUE(Near(Paint(r.left + 20, r.top + 3), 29, 38, 53, 12)) << std::hex
                                                                     << host().GetFramePixel(r.left + 20, r.top + 3);
}

TEST_F(DemoWindowTest, SwitchTogglesOnClickAndShowsTheOnStrip)
{
    auto* toggle = Control<CSwitchButton>(kIdAltTab);
    ASSERT_NE(toggle, nullptr);
    ASSERT_EQ(toggle->GetCheck(), 0);
    const CRect r = toggle->GetRect();
    const int trackX = r.left + 30, trackY = r.top + r.Height() / 2;
    EXPECT_FALSE(Near(Paint(trackX, trackY), 228, 38, 58, 30));

    sarvtest::Click(hwnd, r.left + 20, trackY);
    EXPECT_EQ(toggle->GetCheck(), 1);
    sarvtest::Move(hwnd, 400, 20); // leave it, so it shows its normal cell
    EXPECT_TRUE(Near(Paint(r.left + 8, trackY), 228, 38, 58, 30))
        << std::hex << host().GetFramePixel(r.left + 8, trackY);
}

TEST_F(DemoWindowTest, RadioGroupKeepsOneChoiceAndReportsIt)
{
    auto* r250 = Control<CRadioButton>(kIdPollingFirst + 1);
    auto* r1000 = Control<CRadioButton>(kIdPollingFirst + 3);
    auto* debounce = Control<CRadioButton>(kIdDebounceFirst + 1);
    ASSERT_TRUE(r250 && r1000 && debounce);
    ASSERT_EQ(r1000->GetCheck(), 1);
    const CRect r = r250->GetRect();
    sarvtest::Click(hwnd, r.left + 8, r.top + r.Height() / 2);
    EXPECT_EQ(r250->GetCheck(), 1);
    EXPECT_EQ(r1000->GetCheck(), 0);
    EXPECT_EQ(debounce->GetCheck(), 1); // another group
    MText* status = Control<MText>(kIdStatus);
    ASSERT_NE(status, nullptr);
    EXPECT_STREQ(status->GetTitle().GetString(), L"Polling rate: 250 Hz");
}

TEST_F(DemoWindowTest, KeyListScrollsWithTheWheelAndPaintsShifted)
{
    ClickTab(2);
    for (int i = 0; i < 12; ++i)
        tabs->OnTimer();
    auto* list = Control<ScrollingList>(kIdKeyList);
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->ContentFits());
    // The first row's key label ("F1") as painted.
    MText* firstKey = Control<MText>(kIdKeyRowFirst);
    ASSERT_NE(firstKey, nullptr);
    const CRect label = firstKey->GetRect();
    const std::vector<DWORD> before = Block(label);

    // Over a key label (not a button): one notch moves the content by a row.
    Wheel(label.left + 20, label.top + 20, 1);
    const int offset = list->GetVerticalOffset();
    EXPECT_GT(offset, 30);
    EXPECT_LT(offset, 60);
    EXPECT_NE(Block(label), before); // the next key's label shows there now

    // The scrolled content answers clicks where it is shown.
    MButton* second = Control<MButton>(kIdKeyRowFirst + 5);
    ASSERT_NE(second, nullptr);
    sarvtest::Click(hwnd, second->GetRect().left + 10, second->GetRect().top + 10 - offset);
    MText* status = Control<MText>(kIdStatus);
    ASSERT_NE(status, nullptr);
    EXPECT_STREQ(status->GetTitle().GetString(), L"Change the action of F2");

    // Back up: the first label is painted as before.
    Wheel(label.left + 20, label.top + 20, -1);
    EXPECT_EQ(list->GetVerticalOffset(), 0);
    EXPECT_EQ(Block(label), before);
}

TEST_F(DemoWindowTest, RowsScrolledIntoViewShowNoStaleBackground)
{
    ClickTab(2);
    for (int i = 0; i < 12; ++i)
        tabs->OnTimer();
    auto* list = Control<ScrollingList>(kIdKeyList);
    ASSERT_NE(list, nullptr);
    const CRect area = list->GetRect();
    // Each notch paints rows that are cut by the bottom edge; the next notch
    // brings them fully into view.
    for (int notch = 0; notch < 4; ++notch) {
        Wheel(area.left + 30, area.top + 20, 1);
        Paint(0, 0);
    }
    int black = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right - 12; ++x)
            if ((host().GetFramePixel(x, y) & 0xFFFFFF) < 0x080808)
                ++black;
    EXPECT_EQ(black, 0);
}

TEST_F(DemoWindowTest, DraggingTheBarMovesTheContent)
{
    ClickTab(2);
    for (int i = 0; i < 12; ++i)
        tabs->OnTimer();
    auto* list = Control<ScrollingList>(kIdKeyList);
    ASSERT_NE(list, nullptr);
    MControl* bar = list->GetScrollVertical();
    ASSERT_TRUE(bar && bar->IsVisible());
    const CRect label = Control<MText>(kIdKeyRowFirst)->GetRect();
    const std::vector<DWORD> before = Block(label);

    const CRect r = bar->GetRect();
    const int x = r.left + r.Width() / 2;
    sarvtest::Move(hwnd, x, r.top + 20);
    sarvtest::Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, x, r.top + 20);
    sarvtest::Move(hwnd, x, r.bottom - 5, MK_LBUTTON);
    sarvtest::Send(hwnd, WM_LBUTTONUP, 0, x, r.bottom - 5);
    // At the end of the range the last row is at the bottom of the list,
    // and the list repainted itself for it.
    EXPECT_EQ(list->GetVerticalOffset(), list->GetVirtualHeight() - list->GetRect().Height());
    EXPECT_NE(Block(label, true), before);
}

TEST_F(DemoWindowTest, CloseButtonClosesTheWindow)
{
    auto* close = Control<CImageButton>(kIdClose);
    ASSERT_NE(close, nullptr);
    const CRect r = close->GetRect();
    sarvtest::Click(hwnd, r.left + r.Width() / 2, r.top + r.Height() / 2);
    sarvtest::Pump();
    EXPECT_FALSE(::IsWindow(hwnd));
}

} // namespace

TEST_F(DemoWindowTest, TheDevicesPageShowsTheDeviceControlsAndItsAnimationsRun)
{
    ClickTab(5);
    sarvtest::Pump();
    EXPECT_EQ(tabs->GetSelectItem(), 5);
    for (int i = 0; i < 12; ++i)
        tabs->OnTimer();
    auto* list = Control<CDeviceCtrl>(kIdDeviceList);
    auto* battery = Control<BatteryCtrl>(kIdBatteryMouse);
    auto* gif = Control<CGifPicture>(kIdSyncAnimation);
    ASSERT_TRUE(list && battery && gif);
    EXPECT_TRUE(Control<MSlider>(kIdDpiSlider) && Control<MLevelCtrl>(kIdBacklightLevel) &&
                Control<MProgress>(kIdSyncProgress));
    EXPECT_EQ(list->GetConnectCount(), 2);
    EXPECT_EQ(battery->GetLevel(), 72);
    EXPECT_GT(gif->GetFrameCount(), 1);
    EXPECT_NE(host().GetMTimerID(), 0u);
    // The sync animation moves on with the host's multimedia ticks, here
    // delivered as the timer delivers them.
    const int frame = gif->GetCurrentFrame();
    static const UINT tick = ::RegisterWindowMessageW(L"SarvUI.MultimediaTick");
    for (int i = 0; i < 5; ++i)
        ::SendMessageW(hwnd, tick, host().GetMTimerID(), 0);
    EXPECT_EQ(gif->GetCurrentFrame(), (frame + 1) % gif->GetFrameCount());
}
