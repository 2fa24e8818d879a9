// The loading screen: GIF frame cycle on timer 100, the close button's
// rectangle, states and message 1524, the panel's painting, still slots.
#include <gtest/gtest.h>
#include <memory>
#include "PopupFixture.h"

using namespace SarvUI;

namespace {

const DWORD kCloseCells[] = {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0};

class LoadingTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sarvtest::WriteSkin(L"img_sys_close.png",
                                        {kCloseCells[0], kCloseCells[1], kCloseCells[2], kCloseCells[3]}, 20, 16));
        ASSERT_TRUE(popuptest::WriteSkinBytes(L"loading\\loading.gif", popuptest::TinyGif({0, 1})));
    }

    // Ticks of the animation timer, delivered as the window would get them.
    static void Tick(LoadingWnd& loading, int count)
    {
        for (int i = 0; i < count; ++i)
            ::SendMessageW(loading.GetSafeHwnd(), WM_TIMER, LoadingWnd::TIMER_ANIMATION, 0);
    }

    static bool PeekClose(HWND parent)
    {
        MSG msg;
        return ::PeekMessageW(&msg, parent, WM_LOADING_CLOSE, WM_LOADING_CLOSE, PM_REMOVE) != FALSE &&
               msg.wParam == 0 && msg.lParam == 0;
    }
};

} // namespace

TEST_F(LoadingTest, GifFramesCycleEveryTwoTicks)
{
    LoadingWnd loading;
    ASSERT_NE(nullptr, loading.CreateDlg(popuptest::Owner().GetSafeHwnd(), CRect(700, 640, 1000, 840)));
    EXPECT_EQ(2, loading.GetFrameCount());
    EXPECT_EQ(2, loading.GetFrameLimit());
    EXPECT_EQ(1, loading.IsAnimating());
    const int sequence[] = {0, 0, 1, 1, 0, 0, 1};
    for (size_t i = 0; i < sizeof(sequence) / sizeof(sequence[0]); ++i) {
        EXPECT_EQ(sequence[i], loading.GetCurrentFrame()) << "after " << i << " ticks";
        if (i + 1 < sizeof(sequence) / sizeof(sequence[0]))
            Tick(loading, 1);
    }
    // The GIF is drawn at 232 x 58 in the middle: blue frame 1 now, red frame 0 next.
    const int cx = 150, cy = 100;
    // (The 1-pixel GIF is stretched with smoothing: its colour dominates.)
    DWORD blue = loading.GetFramePixel(cx, cy);
    EXPECT_GT(sarvtest::Blue(blue), sarvtest::Red(blue) + 40) << popuptest::Hex(blue);
    Tick(loading, 2);
    DWORD red = loading.GetFramePixel(cx, cy);
    EXPECT_GT(sarvtest::Red(red), sarvtest::Blue(red) + 40) << popuptest::Hex(red);
    // Without a background the panel is almost opaque white.
    EXPECT_EQ(popuptest::Premultiply(0xF0FFFFFF), loading.GetFramePixel(3, 290 - 100));
}

TEST_F(LoadingTest, CloseButtonStatesAndMessage)
{
    HWND parent = popuptest::Owner().GetSafeHwnd();
    sarvtest::Pump();
    LoadingWnd loading;
    HWND hwnd = loading.CreateDlg(parent, CRect(700, 700, 1000, 900));
    ASSERT_NE(nullptr, hwnd);
    EXPECT_TRUE(loading.GetCloseRect() == CRect(300 - 39, 10, 300 - 39 + 20, 26));
    const int x = 300 - 39 + 5, y = 15;

    // Pressed elsewhere, released on the button: still a click.
    sarvtest::Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 20, 100);
    EXPECT_EQ(0, loading.GetCloseState());
    sarvtest::Send(hwnd, WM_LBUTTONUP, 0, x, y);
    EXPECT_EQ(1, loading.GetCloseState());
    EXPECT_TRUE(PeekClose(parent));

    sarvtest::Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, x, y);
    EXPECT_EQ(2, loading.GetCloseState());
    Tick(loading, 2); // the state shows with the next frame
    EXPECT_TRUE(popuptest::NearArgb(kCloseCells[2], loading.GetFramePixel(x, y), 1))
        << popuptest::Hex(loading.GetFramePixel(x, y));
    sarvtest::Send(hwnd, WM_LBUTTONUP, 0, 20, 100);
    EXPECT_EQ(0, loading.GetCloseState());
    EXPECT_FALSE(PeekClose(parent));
    // The window never closes itself.
    EXPECT_TRUE(::IsWindow(hwnd));
}

TEST_F(LoadingTest, WithoutGifTheDefaultLimitCyclesAndSingleFramesAreNotDrawn)
{
    // A single-frame GIF: its frame count is 1 and nothing of it is drawn.
    ASSERT_TRUE(popuptest::WriteSkinBytes(L"loading\\loading.gif", popuptest::TinyGif({0})));
    {
        LoadingWnd loading;
        ASSERT_NE(nullptr, loading.CreateDlg(popuptest::Owner().GetSafeHwnd(), CRect(700, 640, 1000, 840)));
        EXPECT_EQ(1, loading.GetFrameCount());
        Tick(loading, 2);
        EXPECT_EQ(popuptest::Premultiply(0xF0FFFFFF), loading.GetFramePixel(150, 100));
    }
    ::DeleteFileW(sarvtest::SkinPath(L"loading\\loading.gif").c_str());
    LoadingWnd loading;
    ASSERT_NE(nullptr, loading.CreateDlg(popuptest::Owner().GetSafeHwnd(), CRect(700, 640, 1000, 840)));
    EXPECT_EQ(0, loading.GetFrameCount());
    EXPECT_EQ(18, loading.GetFrameLimit());
    Tick(loading, 2 * 17);
    EXPECT_EQ(17, loading.GetCurrentFrame());
    Tick(loading, 2);
    EXPECT_EQ(0, loading.GetCurrentFrame());
    // A file that is not a GIF leaves the limit alone.
    ASSERT_TRUE(popuptest::WriteSkinBytes(L"loading\\broken.gif", {'G', 'I', 'F', '8', '9', 'a', 0, 0}));
    EXPECT_EQ(0, loading.LoadGifImage(CString(L"loading\\broken.gif")));
    EXPECT_EQ(18, loading.GetFrameLimit());
}

TEST_F(LoadingTest, StillSlotsAreRangeChecked)
{
    ASSERT_TRUE(sarvtest::WriteSkin(L"still.png", {0xFF00FF00}, 4, 4));
    LoadingWnd loading;
    EXPECT_EQ(0, loading.LoadAnimateImage(CString(L"still.png"), -1));
    EXPECT_EQ(0, loading.LoadAnimateImage(CString(L"still.png"), LoadingWnd::STILL_SLOTS));
    EXPECT_EQ(1, loading.LoadAnimateImage(CString(L"still.png"), 18));
    EXPECT_EQ(1, loading.LoadAnimateImage(CString(L"still.png"), 18)); // replaces, frees the old one
    EXPECT_EQ(1, loading.HasStillImage(18));
    EXPECT_EQ(0, loading.LoadAnimateImage(CString(L"missing.png"), 3));
    EXPECT_EQ(0, loading.HasStillImage(3));
    EXPECT_EQ(0, loading.HasStillImage(19));
}
