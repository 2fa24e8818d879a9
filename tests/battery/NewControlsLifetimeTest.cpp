// Pictures, value controls and device panels created by class name through
// both factories, and opened, used and closed many times without leaving
// GDI objects, windows or kernel handles behind.
#include <gtest/gtest.h>
#include "AnimationKit.h"
#include "TestHost.h"
#include "LiveResources.h"

using namespace sarvtest;

namespace {

const wchar_t* const kClasses[] = {L"MPicture", L"CPhotoFrame", L"CSliderPicture", L"CGifPicture", L"MProgress",
                                   L"MSlider",  L"MLevelCtrl",  L"CDeviceCtrl",    L"BatteryCtrl"};

int KernelHandles()
{
    // Starts at zero because the result of the call is not checked: a failure then returns 0. The
    // count covers the whole process, not just this thread.
    DWORD count = 0;
    ::GetProcessHandleCount(::GetCurrentProcess(), &count);
    return static_cast<int>(count);
}

// Picture files are written once for the suite, so the repeated cycles load them without writing
// any.
class NewControlsLifetimeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        WriteImage(L"life_pic.png", 40, 20, [](int x, int) { return x < 20 ? 0xFFFF0000 : 0xFF00FF00; });
        WriteSkin(L"life_cells.png", {0xFF0000C0, 0xFF00C000, 0xFF808080, 0xFF808080}, 30, 36);
        WriteGif(L"life_anim.gif", 30, 20, {0xFF0000, 0x00FF00, 0x0000FF});
    }
};

// Every class of these controls with its pictures loaded and its state
// exercised.
void BuildAndUse(TestDialog& dlg, HWND hwnd, ManualMTimer& timer)
{
    auto make = [&](const wchar_t* name, UINT id, CRect rect) { return dlg.CreateControl(name, id, rect, nullptr, 1, 1); };
    // The casts are unchecked, so each class name must yield exactly the type on its line. The
    // test of the factories below checks the names.
    auto* pic = static_cast<MPicture*>(make(L"MPicture", 1, CRect(0, 0, 80, 40)));
    pic->SetImage(L"life_pic.png", 1);
    pic->SetShowMode(SHOW_MODE_TILE, 0);
    auto* photo = static_cast<CPhotoFrame*>(make(L"CPhotoFrame", 2, CRect(90, 0, 170, 40)));
    photo->SetPhotoFrame(L"life_pic.png", 1);
    photo->SetImage(L"life_cells.png", 4);
    auto* slide = static_cast<CSliderPicture*>(make(L"CSliderPicture", 3, CRect(180, 0, 280, 40)));
    slide->SetImage(L"life_pic.png", 1);
    slide->SetRun(1, SLIDER_MODE_LEFT);
    slide->AddMTimer();
    auto* gif = static_cast<CGifPicture*>(make(L"CGifPicture", 4, CRect(0, 50, 60, 90)));
    gif->SetImage(L"life_anim.gif", 1);
    gif->SetRunState(1, 0);
    gif->AddMTimer();
    auto* bar = static_cast<MProgress*>(make(L"MProgress", 5, CRect(70, 50, 270, 70)));
    bar->SetForeGroundImage(L"life_pic.png");
    bar->SetBackGroundImage(L"life_cells.png");
    bar->EnableShowText(1);
    bar->SetRunTimer(1);
    bar->SetRun(1, 10);
    bar->AddMTimer();
    auto* slider = static_cast<MSlider*>(make(L"MSlider", 6, CRect(0, 100, 236, 160)));
    slider->SetImage(L"life_pic.png", 1);
    slider->SetThumbImage(L"life_cells.png");
    auto* level = static_cast<MLevelCtrl*>(make(L"MLevelCtrl", 7, CRect(0, 170, 200, 200)));
    level->SetLevelValue(4);
    auto* devices = static_cast<CDeviceCtrl*>(make(L"CDeviceCtrl", 8, CRect(240, 100, 390, 200)));
    devices->SetImage(L"life_cells.png", 4);
    devices->AddDevice(L"Keyboard", 0, 0, 1, true);
    devices->AddDevice(L"Mouse", 0, 0, 2, false);
    // A device list with nothing connected is blank and cannot be pressed, so without this the
    // click on it further down would exercise nothing. The connected mouse takes the first row, at
    // window y 100 to 137.
    devices->SetDeviceState(2, 1);
    auto* battery = static_cast<BatteryCtrl*>(make(L"BatteryCtrl", 9, CRect(210, 170, 300, 200)));
    battery->SetImage(L"life_pic.png", 1);
    battery->SetBatteryIcon(L"life_pic.png", L"life_cells.png");
    battery->SetBatteryInfo(60, 0);

    ::InvalidateRect(hwnd, nullptr, FALSE);
    ::UpdateWindow(hwnd);
    // The ticks are given by hand, so each cycle runs the same number of them and does not depend
    // on the clock.
    timer.Tick(12);
    // The clicks land on the photo frame, the slider, the level control and the device list in
    // turn. The positions follow from the rectangles above, so moving a control means moving its
    // click.
    Click(hwnd, 120, 20);
    Click(hwnd, 100, 120);
    Click(hwnd, 30, 175);
    Move(hwnd, 300, 110);
    Click(hwnd, 300, 110);
    ::UpdateWindow(hwnd);
    // Half of them go before the window does.
    for (MControl* c : {static_cast<MControl*>(pic), static_cast<MControl*>(gif), static_cast<MControl*>(slider),
                        static_cast<MControl*>(battery)})
        dlg.Host().RemoveControl(c);
    ::UpdateWindow(hwnd);
}

void OpenUseClose()
{
    // The dialog is a local and outlives the window: the window is destroyed and its messages are
    // pumped before the dialog goes out of scope.
    TestDialog dlg;
    HWND hwnd = dlg.Open(400, 220);
    // A failed assertion leaves only this function, so the loop that calls it would carry on with
    // the next cycle.
    ASSERT_NE(hwnd, nullptr);
    {
        // The inner block ends the timer's life while the window still exists.
        ManualMTimer timer(dlg);
        BuildAndUse(dlg, hwnd, timer);
    }
    ::DestroyWindow(hwnd);
    Pump();
}

TEST_F(NewControlsLifetimeTest, EveryClassIsMadeByNameInBothFactoriesAndAnswersItsName)
{
    TestDialog dlg;
    ASSERT_NE(dlg.Open(200, 100), nullptr);
    // The panel is not deleted here; it is handed to the host by way of its control list. It gets
    // its manager before any child is made in it.
    auto* container = new MPanel(&dlg, 100, CRect(0, 0, 200, 100), 1);
    container->SetManager(&dlg.Host());
    dlg.Host().GetControls()->push_back(container);
    for (const wchar_t* name : kClasses) {
        // Both factories get the same name, so a class known to only one of them shows up here.
        MControl* made = dlg.CreateControl(name, 1, CRect(0, 0, 50, 20), nullptr, 1, 1);
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(made->IsClass(name));
        MControl* child = container->CreateControl(1, container, name, 2, CRect(0, 0, 50, 20), nullptr, 1, 1);
        if (std::wstring(name) == L"BatteryCtrl")
            EXPECT_EQ(child, nullptr); // a host-only class
        else
            EXPECT_TRUE(child && child->IsClass(name));
    }
}

TEST_F(NewControlsLifetimeTest, OpeningAndClosingLeavesNothingBehind)
{
    OpenUseClose(); // caches, fonts and classes made once
    OpenUseClose();
    // The counts are taken only after two full cycles, so things made once and kept do not look
    // like leaks.
    const int gdi = LiveGdiObjects();
    const int windows = ThreadWindows();
    const int handles = KernelHandles();
    // A count of zero would mean that the counter does not work, and the comparison below would
    // then prove nothing.
    ASSERT_GT(gdi, 0);
    // One object left behind in each cycle would add 30, well over the allowance of 8.
    const int cycles = 30;
    for (int i = 0; i < cycles; ++i)
        OpenUseClose();
    // Under load Wine sometimes makes a handful of objects of its own once,
    // at a moment of its choosing; anything a cycle leaves behind grows with
    // the cycles and shows far above that.
    const int oneOff = 8;
    EXPECT_LE(LiveGdiObjects() - gdi, oneOff);
    // Windows get no allowance, but a lower count than before is accepted.
    EXPECT_LE(ThreadWindows() - windows, 0);
    EXPECT_LE(KernelHandles() - handles, oneOff);
}

} // namespace
