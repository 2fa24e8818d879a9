// Creating and destroying the device panels many times, with tips shown
// and lighting running, leaves no GDI objects or windows behind.
#include <gtest/gtest.h>
#include "DeviceFixture.h"

using namespace devicetest;

namespace {

const int kCycles = 40;

void Cycle()
{
    sarvtest::TestDialog& window = Window();
    HWND hwnd = window.GetSafeHwnd();
    KeyboardCtrl* map = MakeMap(CRect(20, 30, 620, 230), {CRect(0, 0, 40, 40), CRect(50, 0, 90, 40)}, 500, 150);
    map->SetKeyboardCtrlMode(KeyboardCtrl::MODE_LIGHT);
    const unsigned char data[] = {10, 20, 30, 40};
    map->SetLightModeData(data, 4);
    map->OnTimer();
    ::InvalidateRect(hwnd, nullptr, FALSE);
    ::UpdateWindow(hwnd);
    auto* panel = MakePanel(60, CRect(0, 240, 1000, 400));
    auto* catalogue = static_cast<KeyFuncControl*>(
        panel->CreateControl(L"KeyFuncControl", 61, CRect(0, 240, 910, 480), nullptr, 1, 1));
    catalogue->SetImage(L"kf_caps.png", 3);
    catalogue->InitItemInfo();
    ::InvalidateRect(hwnd, nullptr, FALSE);
    ::UpdateWindow(hwnd);
    Remove(map);
    Remove(panel);
}

} // namespace

TEST(DeviceLeaks, PanelsComeAndGo)
{
    Cycle();
    sarvtest::Pump();
    const int gdi = LiveGdiObjects(), windows = ThreadWindows();
    ASSERT_GT(gdi, 10) << "the handle-table scan finds the live objects";
    ASSERT_GE(windows, 1) << "the shared window is counted";
    for (int i = 0; i < kCycles; ++i)
        Cycle();
    sarvtest::Pump();
    EXPECT_LE(LiveGdiObjects(), gdi + kCycles / 5);
    EXPECT_EQ(windows, ThreadWindows());
}

TEST(DeviceLeaks, TipCardsComeAndGo)
{
    Window();
    auto cycle = [] {
        CKeyboardTips tips;
        tips.Create(Window().GetSafeHwnd(), L"KeyboardTip Window", 0x86000080, 0, CRect(), nullptr);
        tips.LoadBKImage(CString(L"img_tip_bk.png"));
        tips.SetAirBladderMsg(L"Key", L"Line", L"Detail", POINT{400, 400});
    };
    // The first card makes what is made once (the skin in the cache, the
    // platform's own objects for the first shaped popup).
    cycle();
    sarvtest::Pump();
    const int gdi = LiveGdiObjects(), windows = ThreadWindows();
    for (int i = 0; i < kCycles; ++i)
        cycle();
    sarvtest::Pump();
    EXPECT_LE(LiveGdiObjects(), gdi + kCycles / 5);
    EXPECT_EQ(windows, ThreadWindows());
}
