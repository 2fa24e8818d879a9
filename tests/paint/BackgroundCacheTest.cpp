// The drawn background is kept between paints: every change of what it is
// drawn from must show at the next paint.
#include <gtest/gtest.h>
#include "PaintSupport.h"

using namespace SarvUI;
using namespace sarvtest;
using painttest::Repaint;

namespace {

class BackgroundCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(dialog.Open(200, 150), nullptr);
        host = &dialog.Host();
        host->SetKeepFrame(1);
        Repaint(dialog); // the default background is now cached
    }
    void TearDown() override { dialog.DestroyWindow(); }
    TestDialog dialog;
    PaintManager* host = nullptr;
};

TEST_F(BackgroundCacheTest, NewColoursShowAtTheNextPaint)
{
    host->SetBackColor(RGB(0x20, 0x40, 0x60), RGB(0x00, 0xFF, 0x00));
    Repaint(dialog);
    EXPECT_RGB(host->GetFramePixel(0, 0), 0x00FF00);
    EXPECT_RGB(host->GetFramePixel(100, 75), 0x204060);
}

TEST_F(BackgroundCacheTest, EachLoadedImageShowsEvenAtTheSameAddressAndSize)
{
    // A loaded image keeps its file open, so each colour has its own file.
    const wchar_t* names[] = {L"cache_back0.png", L"cache_back1.png", L"cache_back2.png"};
    int i = 0;
    for (DWORD color : {0xFF3060C0u, 0xFFC06030u, 0xFF30C060u}) {
        const wchar_t* name = names[i++];
        ASSERT_TRUE(painttest::WriteSkin(name, {color}, 40, 30));
        ASSERT_EQ(dialog.LoadBKImage(CString(name)), 1);
        Repaint(dialog);
        EXPECT_RGB(host->GetFramePixel(10, 10), color & 0xFFFFFF);
    }
    dialog.LoadBKImage(CString(L"no_such_background.png"));
    Repaint(dialog);
    EXPECT_RGB(host->GetFramePixel(10, 10), 0x090D13);
}

TEST_F(BackgroundCacheTest, AResizedWindowGetsItsBorderAtTheNewEdge)
{
    ::SetWindowPos(dialog.GetSafeHwnd(), nullptr, 0, 0, 260, 180, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Repaint(dialog);
    ASSERT_EQ(host->GetFrameSize().cx, 260);
    EXPECT_RGB(host->GetFramePixel(259, 179), 0xFF0000);
    EXPECT_RGB(host->GetFramePixel(199, 149), 0x090D13); // the old corner is inside now
}

TEST_F(BackgroundCacheTest, ADestroyedAndRecreatedWindowDrawsItsBackgroundAgain)
{
    dialog.DestroyWindow();
    ASSERT_NE(dialog.Open(120, 90), nullptr);
    host->SetKeepFrame(1);
    Repaint(dialog);
    EXPECT_RGB(host->GetFramePixel(119, 89), 0xFF0000);
    EXPECT_RGB(host->GetFramePixel(60, 45), 0x090D13);
}

} // namespace
