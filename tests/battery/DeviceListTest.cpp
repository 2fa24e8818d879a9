// CDeviceCtrl: rows ordered by state, hover and press through real mouse
// messages, the current device, and the counts.
#include <atomic>
#include <thread>
#include <gtest/gtest.h>
#include "AnimationKit.h"
#include "DisplayFixture.h"

using namespace sarvtest;

namespace {

const COLORREF kBack = RGB(0, 0, 90);
using Note = std::pair<UINT, UINT>;

// Notes each notification before passing it on, so the tests can compare the exact sequence of
// codes and row indexes that the list sent.
class DeviceDialog : public TestDialog {
public:
    long OnMessage(UINT id, UINT code, UINT wParam, long lParam) override
    {
        presses.push_back({code, wParam});
        return TestDialog::OnMessage(id, code, wParam, lParam);
    }
    std::vector<Note> presses; // (code, wParam)
};

class DeviceListTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Row backgrounds: offline blue, connected green.
        WriteSkin(L"device_rows.png", {0xFF0000C0, 0xFF00C000, 0xFF000000, 0xFF000000}, 30, 38);
    }
    void SetUp() override
    {
        hwnd = dlg.Open(400, 300);
        ASSERT_NE(hwnd, nullptr);
        dlg.Host().SetKeepFrame(1);
        dlg.Host().SetBackColor(kBack, kBack);
        MControl* c = dlg.CreateControl(L"CDeviceCtrl", 91, rect, nullptr, 1, 1);
        ASSERT_TRUE(c && c->IsClass(L"CDeviceCtrl"));
        list = static_cast<CDeviceCtrl*>(c);
        ASSERT_EQ(list->SetImage(L"device_rows.png", 4), 1);
        list->SetTextColor(Gdiplus::Color(0xFFFFFFFF));
        // The fourth argument is the type by which SetDeviceState finds a device, while GetDevice
        // goes by the order of adding. The two numbers before it come back as value1 and value2.
        list->AddDevice(L"Keyboard", 1, 2, 10, false); // index 0
        list->AddDevice(L"Mouse", 3, 4, 20, true);     // index 1, offline
        list->AddDevice(L"Headset", 5, 6, 30, false);  // index 2
    }
    void Paint()
    {
        ::InvalidateRect(hwnd, nullptr, FALSE);
        ::UpdateWindow(hwnd);
    }
    // Three pixels from the left edge the sample shows the row's background; y counts from the top
    // of the list, not of the window.
    DWORD RowColor(int y) { return dlg.Host().GetFramePixel(rect.left + 3, rect.top + y) & 0xFFFFFF; }
    // White name pixels and grey name pixels inside a row.
    int Ink(int y, bool grey)
    {
        return CountFramePixels(dlg.Host(), CRect(rect.left, rect.top + y, rect.right, rect.top + y + 38),
                                [&](DWORD p, int, int) {
                                    // Both row backgrounds have no red, so neither passes either
                                    // test. Soft edges of white letters can fall into the grey
                                    // range, so a grey count alone does not prove that a name is
                                    // grey.
                                    return grey ? Red(p) > 100 && Red(p) < 150 && Blue(p) > 100 && Green(p) > 100
                                                : Red(p) > 200 && Green(p) > 200 && Blue(p) > 200;
                                });
    }

    DeviceDialog dlg;
    HWND hwnd = nullptr;
    CDeviceCtrl* list = nullptr;
    const CRect rect{20, 20, 220, 220};
};

TEST_F(DeviceListTest, ConnectedRowsComeFirstThenOfflineRowsInGrey)
{
    // The headset is connected before the keyboard on purpose: connected rows keep the order of
    // adding, not of connecting.
    list->SetDeviceState(30, 1);
    list->SetDeviceState(10, 1);
    EXPECT_EQ(list->GetConnectCount(), 2);
    Paint();
    DeviceItem item;
    ASSERT_TRUE(list->GetDevice(0, item));
    // Row rectangles are relative to the list. Rows are 38 high with 12 between them, so they
    // start at 0, 50 and 100, and the offline mouse at index 1 comes last.
    EXPECT_EQ(item.rowRect, CRect(0, 0, 200, 38));
    ASSERT_TRUE(list->GetDevice(2, item));
    EXPECT_EQ(item.rowRect, CRect(0, 50, 200, 88));
    ASSERT_TRUE(list->GetDevice(1, item));
    EXPECT_EQ(item.rowRect, CRect(0, 100, 200, 138));
    EXPECT_EQ(item.value1, 3);
    EXPECT_EQ(item.value2, 4);

    // The samples at 19, 69 and 119 are the middles of the three rows.
    EXPECT_LE(RgbDistance(RowColor(19), 0x00C000), 2);
    EXPECT_LE(RgbDistance(RowColor(69), 0x00C000), 2);
    EXPECT_LE(RgbDistance(RowColor(119), 0x0000C0), 2);
    EXPECT_LE(RgbDistance(RowColor(44), 0x00005A), 2); // between rows
    EXPECT_LE(RgbDistance(RowColor(160), 0x00005A), 2);
    EXPECT_GT(Ink(0, false), 10);
    EXPECT_GT(Ink(100, true), 10);
    // Together with the grey count above, this shows that the offline name holds no white pixels
    // at all.
    EXPECT_EQ(Ink(100, false), 0);
}

TEST_F(DeviceListTest, WithoutAConnectedDeviceTheListIsBlankAndCannotBePressed)
{
    // A painted connected row comes first, so that the click below lands where a row used to be
    // and would catch a stale row rectangle.
    list->SetDeviceState(10, 1);
    Paint();
    list->SetDeviceState(10, 2);
    EXPECT_EQ(list->GetConnectCount(), 0);
    Paint();
    // The mouse was added as offline, yet it is not drawn either: offline rows show only while
    // some device is connected.
    EXPECT_LE(RgbDistance(RowColor(19), 0x00005A), 2);
    Click(hwnd, rect.left + 50, rect.top + 10);
    EXPECT_TRUE(dlg.presses.empty());
    EXPECT_EQ(list->GetHoverIndex(), -1);
}

TEST_F(DeviceListTest, PressingARowMakesItTheCurrentDeviceAndSendsItsIndex)
{
    list->SetDeviceState(10, 1);
    list->SetDeviceState(30, 1);
    // The device connected last becomes the current one: 10 and then 30 leaves 30.
    EXPECT_EQ(list->GetCurDeviceType(), 30);
    Paint();
    Move(hwnd, rect.left + 50, rect.top + 110); // the offline mouse, third row
    EXPECT_EQ(list->GetHoverIndex(), 1);
    Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, rect.left + 50, rect.top + 110);
    Send(hwnd, WM_LBUTTONUP, 0, rect.left + 50, rect.top + 110);
    // One press gives a single note with code 1, and the release adds none. The value is the index
    // in order of adding, 1 for the mouse, although it stands in the third row.
    EXPECT_EQ(dlg.presses, (std::vector<Note>{{1, 1}}));
    EXPECT_EQ(list->GetCurIndex(), 1);
    // An offline device can also be made current by a press.
    EXPECT_EQ(list->GetCurDeviceType(), 20);

    dlg.presses.clear();
    Click(hwnd, rect.left + 50, rect.top + 20); // the keyboard, first row
    EXPECT_EQ(dlg.presses, (std::vector<Note>{{1, 0}}));
    Click(hwnd, rect.left + 50, rect.top + 44); // between rows: nothing
    Move(hwnd, 350, 250);
    EXPECT_EQ(list->GetHoverIndex(), -1);
    // The size is still 1, so neither the click at y = 44, in the gap from 38 to 49, nor the move
    // away sent a note.
    EXPECT_EQ(dlg.presses.size(), 1u);
    list->SetEnabled(0);
    Click(hwnd, rect.left + 50, rect.top + 20);
    EXPECT_EQ(dlg.presses.size(), 1u);
}

TEST_F(DeviceListTest, StatesCountsAndTheCurrentDeviceFollowTheHost)
{
    EXPECT_EQ(list->GetCurDeviceType(), 0);
    list->SetDeviceState(20, 1);
    list->SetDeviceState(30, 1);
    EXPECT_EQ(list->GetConnectCount(), 2);
    list->SetDeviceState(30, 0); // hidden, yet still the current device
    EXPECT_EQ(list->GetCurDeviceType(), 30);
    EXPECT_EQ(list->GetConnectCount(), 1);
    list->SetDeviceState(99, 1); // no such device
    list->SetDeviceState(20, 7); // no such state
    EXPECT_EQ(list->GetConnectCount(), 1);
    DeviceItem item;
    ASSERT_TRUE(list->GetDevice(1, item));
    // The unknown state 7 was ignored and the mouse kept the state it had.
    EXPECT_EQ(item.state, 1);

    list->ResetAllState();
    EXPECT_EQ(list->GetConnectCount(), 0);
    EXPECT_EQ(list->GetCurDeviceType(), 0);
    // The reset clears states and the current device but keeps the devices, so type 10 can still
    // be found and connected. ClearList below removes the devices themselves.
    list->SetDeviceState(10, 1);
    EXPECT_EQ(list->GetConnectCount(), 1);
    list->ClearList();
    EXPECT_EQ(list->GetDeviceCount(), 0);
    EXPECT_EQ(list->GetConnectCount(), 0);
    EXPECT_EQ(list->GetCurIndex(), -1);
    EXPECT_FALSE(list->GetDevice(0, item));
    EXPECT_FALSE(list->GetDevice(-1, item));
    // Painting an empty list must work too.
    Paint();
}

} // namespace

namespace {

// The host program may change the list from a thread of its own while the
// window paints it.
TEST_F(DeviceListTest, AnotherThreadMayChangeTheListWhileItIsPainted)
{
    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int i = 0; i <= 400; ++i) {
            // Types cycle through 10, 20 and 30 while states alternate between 1 and 2. The last
            // pass, i = 400, gives type 10 + 10 * 1 = 20 and state 1, which the checks at the end
            // rely on.
            list->SetDeviceState(10 + 10 * (i % 3), 1 + i % 2);
            // The list is rebuilt at i = 49, 99 and so on up to 399, so paints can meet it empty
            // or partly filled.
            if (i % 50 == 49) {
                list->ClearList();
                list->AddDevice(L"Keyboard", 0, 0, 10, false);
                list->AddDevice(L"Mouse", 0, 0, 20, true);
                list->AddDevice(L"Headset", 0, 0, 30, false);
            }
        }
        done = true;
    });
    int paints = 0;
    // The lower bound of five paints keeps the test meaningful when the worker finishes before the
    // window has painted much.
    while (!done || paints < 5) {
        Paint();
        ++paints;
    }
    // The results are read only after the join, when no other thread can change them.
    worker.join();
    // The list was made afresh at i = 399; then the mouse connected.
    EXPECT_EQ(list->GetConnectCount(), 1);
    EXPECT_EQ(list->GetDeviceCount(), 3);
    EXPECT_EQ(list->GetCurDeviceType(), 20);
    Paint();
    DeviceItem item;
    ASSERT_TRUE(list->GetDevice(1, item));
    // Only the mouse is connected, so it moves up to the first row although its index is 1.
    EXPECT_EQ(item.rowRect, CRect(0, 0, 200, 38));
}

} // namespace
