// Opening and closing the popups many times leaves no GDI objects,
// windows or kernel handles behind.
#include <gtest/gtest.h>
#include "PopupFixture.h"

using namespace SarvUI;

namespace {

const int kCycles = 50;

struct Counts {
    int gdi;
    int windows;
    DWORD handles;
};

Counts Now()
{
    sarvtest::Pump();
    DWORD handles = 0;
    ::GetProcessHandleCount(::GetCurrentProcess(), &handles);
    return {popuptest::LiveGdiObjects(), popuptest::ThreadWindows(), handles};
}

void ExpectNoGrowth(const Counts& before, const Counts& after)
{
    // A few objects of the platform's own caches come and go under load;
    // one object kept per cycle would show as kCycles.
    EXPECT_LE(after.gdi, before.gdi + kCycles / 5) << "GDI objects " << before.gdi << " -> " << after.gdi;
    EXPECT_EQ(before.windows, after.windows);
    EXPECT_LE(after.handles, before.handles + kCycles / 5) << "handles " << before.handles << " -> " << after.handles;
}

// One open and close of each popup: a balloon (never activated: created
// hidden), a loading screen, a shadowed dialog with a computed and an
// image shadow.
void Cycle(HWND owner)
{
    {
        MAirBladder balloon;
        balloon.Create(owner, L"AirBladder Window", 0x86000080, 0, CRect(), nullptr);
        balloon.LoadBKImage(CString(L"img_tip_bk.png"));
        balloon.SetAirBladderMsg(L"Leak\ncheck", POINT{900, 700}, AIRBLADDER_CENTER, AIRBLADDER_MODE_RIGHT);
        balloon.SetAirBladderMsg(L"Leak check", POINT{910, 700}, AIRBLADDER_CENTER, AIRBLADDER_MODE_ABOVE);
    }
    {
        LoadingWnd loading;
        loading.Create(owner, L"Loading Window", 0x86000000, 0, CRect(700, 650, 900, 750), nullptr);
        loading.LoadGifImage(CString(L"loading\\leak.gif"));
        for (int i = 0; i < 4; ++i)
            ::SendMessageW(loading.GetSafeHwnd(), WM_TIMER, LoadingWnd::TIMER_ANIMATION, 0);
    }
    {
        sarvtest::TestDialog dialog;
        dialog.Open(160, 120, 400, 600);
        dialog.SetSize(5);
        dialog.CreateShadow(1, false);
        ::SetWindowPos(dialog.GetSafeHwnd(), nullptr, 0, 0, 150, 110, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        dialog.SetShadowImage(L"img_tip_bk.png", CRect(3, 3, 3, 3));
        dialog.SetShadowImage(L"img_tip_bk.png", CRect(2, 2, 2, 2));
        dialog.DestroyWindow();
    }
}

} // namespace

TEST(PopupLeaks, OpenAndCloseManyTimes)
{
    HWND owner = popuptest::Owner().GetSafeHwnd();
    ASSERT_TRUE(popuptest::WriteSkinBytes(L"loading\\leak.gif", popuptest::TinyGif({0, 1, 0})));
    Cycle(owner); // first use loads classes and caches
    const Counts before = Now();
    ASSERT_GT(before.gdi, 10) << "the handle-table scan finds the live objects";
    ASSERT_GE(before.windows, 1) << "the owner window is counted";
    for (int i = 0; i < kCycles; ++i)
        Cycle(owner);
    ExpectNoGrowth(before, Now());
}
