// CGifPicture: frames counted from a real animated GIF, stepped by the
// host's ticks, shown in the painted frame, and only its own rectangle
// repainted per frame.
#include <gtest/gtest.h>
#include "AnimationKit.h"
#include "DisplayFixture.h"

using namespace sarvtest;

namespace {

// Runs a GIF control inside a real dialog and judges it by its frame number and by pixels read
// back from the host's frame. The image files are written once for the suite; each test then
// creates its own control, and a manual timer stands in for elapsed time. A tick changes only the
// frame number and the update region, so a paint has to run before a pixel is read.
const COLORREF kBack = RGB(0, 0, 90);
const std::vector<DWORD> kFrames = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0xFFFFFF, 0x808080};

class GifPictureTest : public FrameTest {
protected:
    GifPictureTest() : FrameTest(300, 200, kBack) {}
    static void SetUpTestSuite()
    {
        WriteGif(L"anim8.gif", 40, 30, kFrames);
        WriteGif(L"still.gif", 40, 30, {0x00FF00});
    }
    CGifPicture* Make(const wchar_t* file)
    {
        // The class check guards the cast, so a failed or unexpected creation comes back as null
        // for the caller's ASSERT.
        MControl* c = dlg.CreateControl(L"CGifPicture", 41, rect, nullptr, 1, 1);
        auto* gif = c && c->IsClass(L"CGifPicture") ? static_cast<CGifPicture*>(c) : nullptr;
        // A null file leaves a bare control, with no image and no timer registration, for the test
        // that makes its own loads.
        if (gif && file) {
            gif->SetImage(file, 1);
            gif->AddMTimer();
        }
        return gif;
    }
    // Samples the middle of the 40 x 30 picture, window point (80, 65), and masks off the alpha so
    // that the value compares with the 0x00RRGGBB entries of kFrames.
    DWORD Shown() { return host().GetFramePixel(rect.left + 20, rect.top + 15) & 0xFFFFFF; }

    const CRect rect{60, 50, 100, 80};
};

TEST_F(GifPictureTest, FramesAdvanceOnePerFiveTicksAndWrap)
{
    CGifPicture* gif = Make(L"anim8.gif");
    ASSERT_NE(gif, nullptr);
    ASSERT_EQ(gif->GetFrameCount(), 8);
    ManualMTimer timer(dlg);
    timer.Tick(10);
    EXPECT_EQ(gif->GetCurrentFrame(), 0); // not playing yet
    ASSERT_EQ(gif->SetRunState(1, 0), 1);
    Paint();
    EXPECT_LE(RgbDistance(Shown(), kFrames[0]), 2) << std::hex << Shown();
    // Four ticks must leave the previous frame in place and the fifth must advance it. The ten
    // ticks sent before playback started do not count towards the first step.
    for (int frame = 1; frame < 8; ++frame) {
        timer.Tick(4);
        EXPECT_EQ(gif->GetCurrentFrame(), frame - 1);
        timer.Tick();
        EXPECT_EQ(gif->GetCurrentFrame(), frame);
        ::UpdateWindow(hwnd);
        EXPECT_LE(RgbDistance(Shown(), kFrames[frame]), 2) << "frame " << frame << ": " << std::hex << Shown();
    }
    timer.Tick(5);
    EXPECT_EQ(gif->GetCurrentFrame(), 0);
    ::UpdateWindow(hwnd);
    EXPECT_LE(RgbDistance(Shown(), kFrames[0]), 2);
}

TEST_F(GifPictureTest, ALongAnimationShowsEveryFrameToo)
{
    // More frames than the render cache keeps side by side.
    std::vector<DWORD> colors;
    // Neighbouring colours differ by 37 in blue, modulo 256, so showing the frame before or after
    // the right one fails the comparison. Frame 66, for example, is 198, 57, 138.
    for (int i = 0; i < 70; ++i)
        colors.push_back(static_cast<DWORD>(((i * 3) << 16) | ((255 - i * 3) << 8) | ((i * 37) % 256)));
    ASSERT_TRUE(WriteGif(L"anim70.gif", 40, 30, colors));
    CGifPicture* gif = Make(L"anim70.gif");
    ASSERT_NE(gif, nullptr);
    ASSERT_EQ(gif->GetFrameCount(), 70);
    ManualMTimer timer(dlg);
    // Starting at 66 reaches the last frame, 69, and the wrap to 0 in four steps.
    ASSERT_EQ(gif->SetRunState(1, 66), 1);
    Paint();
    EXPECT_LE(RgbDistance(Shown(), colors[66]), 2) << std::hex << Shown();
    for (int frame : {67, 68, 69, 0}) {
        timer.Tick(5);
        ::UpdateWindow(hwnd);
        EXPECT_EQ(gif->GetCurrentFrame(), frame);
        EXPECT_LE(RgbDistance(Shown(), colors[frame]), 2) << frame << ": " << std::hex << Shown();
    }
}

TEST_F(GifPictureTest, EachFrameInvalidatesOnlyThePicture)
{
    CGifPicture* gif = Make(L"anim8.gif");
    ASSERT_NE(gif, nullptr);
    ManualMTimer timer(dlg);
    gif->SetRunState(1, 0);
    Paint();
    ::ValidateRect(hwnd, nullptr);
    // The window was validated just before, so whatever is dirty now comes from this one frame
    // change.
    timer.Tick(5);
    RECT dirty = {};
    ASSERT_TRUE(::GetUpdateRect(hwnd, &dirty, FALSE));
    EXPECT_EQ(CRect(dirty), rect);
}

TEST_F(GifPictureTest, StoppingAtAFrameShowsThatFrame)
{
    CGifPicture* gif = Make(L"anim8.gif");
    ASSERT_NE(gif, nullptr);
    Paint();
    // A first argument of 0 stops playback, while the second still selects the frame to show.
    ASSERT_EQ(gif->SetRunState(0, 3), 1);
    ::UpdateWindow(hwnd);
    EXPECT_EQ(gif->IsPlaying(), 0);
    EXPECT_LE(RgbDistance(Shown(), kFrames[3]), 2) << std::hex << Shown();
    EXPECT_EQ(gif->SetRunState(1, 8), 0); // no frame 8
    EXPECT_EQ(gif->SetRunState(1, -1), 0);
    // The two refused calls must leave the earlier frame selected.
    EXPECT_EQ(gif->GetCurrentFrame(), 3);
}

TEST_F(GifPictureTest, AStillImageDoesNotPlay)
{
    CGifPicture* gif = Make(L"still.gif");
    ASSERT_NE(gif, nullptr);
    EXPECT_EQ(gif->GetFrameCount(), 1);
    EXPECT_EQ(gif->SetRunState(1, 0), 0);
    EXPECT_EQ(gif->IsPlaying(), 0);
    Paint();
    EXPECT_LE(RgbDistance(Shown(), 0x00FF00), 2);
}

TEST_F(GifPictureTest, SetImageReportsWhetherAnImageWasTakenAndNeverDeletesIt)
{
    CGifPicture* gif = Make(nullptr);
    ASSERT_NE(gif, nullptr);
    EXPECT_EQ(gif->SetImage(L"anim8.gif", 1), 1);
    EXPECT_EQ(gif->GetImageCount(), 4); // cached with four cells whatever the count
    EXPECT_EQ(gif->SetImage(L"no_such.gif", 1), 0);
    ASSERT_TRUE(WriteJunk(L"junk.gif"));
    EXPECT_EQ(gif->SetImage(L"junk.gif", 1), 0);
    EXPECT_EQ(gif->SetImage(nullptr, 1), 0);
    // Built directly and never given a manager, so it has no host to load through; the test owns
    // it and deletes it.
    auto* loose = new CGifPicture(&dlg, 42, rect, 1, 1);
    EXPECT_EQ(loose->SetImage(L"anim8.gif", 1), 0); // no host
    delete loose;

    // Two pictures share the cached image; destroying one leaves it whole.
    CGifPicture* other = Make(L"anim8.gif");
    ASSERT_NE(other, nullptr);
    Gdiplus::Image* shared = other->GetImage();
    ASSERT_EQ(gif->GetImage(), shared);
    host().RemoveControl(gif);
    EXPECT_EQ(host().DeleteOnduTimer(gif), 0); // it left the host's timer list
    // Reading the size through the surviving pointer shows that the image outlived the first
    // control.
    EXPECT_EQ(shared->GetWidth(), 40u);
    EXPECT_EQ(shared->GetFrameDimensionsCount(), 1u);
    other->SetRunState(0, 2);
    Paint();
    EXPECT_LE(RgbDistance(Shown(), kFrames[2]), 2);
}

TEST_F(GifPictureTest, MouseActivationPlaysWhileThePointerIsOver)
{
    CGifPicture* gif = Make(L"anim8.gif");
    ASSERT_NE(gif, nullptr);
    ManualMTimer timer(dlg);
    Move(hwnd, 80, 60);
    EXPECT_EQ(gif->IsPlaying(), 0); // activation is off
    gif->SetMouseMoveActive(true);
    Move(hwnd, 80, 61);
    EXPECT_EQ(gif->IsPlaying(), 1);
    timer.Tick(10);
    Move(hwnd, 81, 62); // moving on does not restart the animation
    // Ten ticks make two steps; a restart on the last move would have put the frame back to 0.
    EXPECT_EQ(gif->GetCurrentFrame(), 2);
    Move(hwnd, 250, 150);
    EXPECT_EQ(gif->IsPlaying(), 0);
    EXPECT_EQ(gif->GetCurrentFrame(), 0);
    Paint();
    EXPECT_LE(RgbDistance(Shown(), kFrames[0]), 2);
}

} // namespace
