// CSliderPicture: the slide driven by the host's multimedia ticks, what each
// paint reveals, and the hiding at the end.
#include <gtest/gtest.h>
#include "AnimationKit.h"
#include "DisplayFixture.h"

using namespace sarvtest;

namespace {

// As a COLORREF this is blue only; in a frame pixel, which is 0xRRGGBB, the same colour reads
// 0x00005A.
const COLORREF kBack = RGB(0, 0, 90);
// Grey expected over the part of the control that the slide has not reached yet, written in the
// frame's 0xRRGGBB order.
const DWORD kCover = 0xF2F2F2;

class SliderPictureTest : public FrameTest {
protected:
    SliderPictureTest() : FrameTest(400, 300, kBack) {}
    static void SetUpTestSuite()
    {
        // Green left half, red right half; green top half over red for the
        // vertical slide.
        WriteImage(L"slide_halves.png", 300, 60, [](int x, int) { return x < 150 ? 0xFF00FF00 : 0xFFFF0000; });
        WriteImage(L"slide_rows.png", 100, 100, [](int, int y) { return y < 50 ? 0xFF00FF00 : 0xFFFF0000; });
    }
    CSliderPicture* Make(CRect rect, const wchar_t* file)
    {
        MControl* c = dlg.CreateControl(L"CSliderPicture", 31, rect, nullptr, 1, 1);
        // The class is checked before the cast, so a failed or wrong creation gives null, which
        // the tests assert against before they use the slide.
        auto* slide = c && c->IsClass(L"CSliderPicture") ? static_cast<CSliderPicture*>(c) : nullptr;
        if (slide) {
            slide->SetImage(file, 1);
            slide->SetShowMode(SHOW_MODE_STRETCH, 0);
            slide->AddMTimer();
        }
        return slide;
    }
    // Drops the alpha byte so that the result compares with plain 0xRRGGBB values. It reads the
    // last painted frame, so Paint() has to come first.
    DWORD At(int x, int y) { return host().GetFramePixel(x, y) & 0xFFFFFF; }
};

TEST_F(SliderPictureTest, EverySlideEndsAtItsEndWhateverTheLength)
{
    struct Case {
        CRect rect;
        SLIDER_MODE mode;
        int ticks; // until the slide is over
    };
    // The step is a hundredth of the travelled side, rounded down but at least 1. For 251 pixels
    // it is 2: 125 ticks reach 250 and the 126th covers the last pixel.
    const Case cases[] = {
        {CRect(10, 10, 310, 70), SLIDER_MODE_LEFT, 100},   // 3 pixels a step
        {CRect(10, 10, 109, 70), SLIDER_MODE_LEFT, 99},    // narrower than 100: 1 pixel a step
        {CRect(10, 10, 210, 70), SLIDER_MODE_RIGHT, 100},  // 2 pixels a step, leftwards
        {CRect(10, 10, 261, 70), SLIDER_MODE_LEFT, 126},   // the last step stops at the end
        {CRect(10, 10, 110, 60), SLIDER_MODE_TOP, 50},     // 50 high: 1 pixel a step
        {CRect(10, 10, 12, 14), SLIDER_MODE_RIGHT, 2},
    };
    ManualMTimer timer(dlg);
    ASSERT_TRUE(timer.IsRunning());
    for (const Case& c : cases) {
        CSliderPicture* slide = Make(c.rect, L"slide_halves.png");
        ASSERT_NE(slide, nullptr);
        ASSERT_EQ(slide->SetRun(1, c.mode), 1);
        // Stopping one tick short and then adding one pins the exact count: a step too large fails
        // the first check, one too small the second.
        timer.Tick(c.ticks - 1);
        EXPECT_EQ(slide->IsRun(), 1) << c.rect.Width() << " mode " << c.mode;
        timer.Tick();
        EXPECT_EQ(slide->IsRun(), 0) << c.rect.Width() << " mode " << c.mode;
        // At 251 pixels, 126 steps of 2 would give 252, so equality here shows that the edge is
        // held at the end.
        EXPECT_EQ(slide->GetEdgePos(), slide->GetEndPos());
        host().RemoveControl(slide);
    }
}

TEST_F(SliderPictureTest, TheRevealedPartGrowsFromTheEntryEdgeOverTheGreyCover)
{
    ManualMTimer timer(dlg);
    const CRect rect(20, 20, 320, 80);
    CSliderPicture* slide = Make(rect, L"slide_halves.png");
    ASSERT_NE(slide, nullptr);
    slide->SetRun(1, SLIDER_MODE_LEFT);
    timer.Tick(50); // edge at 150: the picture's right half is shown at the left
    Paint();
    // A left slide counts its edge from the control's own left side: 50 ticks of 3 pixels give
    // 150, although the control starts at x = 20.
    EXPECT_EQ(slide->GetEdgePos(), 150);
    EXPECT_LE(RgbDistance(At(rect.left + 1, 50), 0xFF0000), 2) << std::hex << At(rect.left + 1, 50);
    EXPECT_LE(RgbDistance(At(rect.left + 149, 50), 0xFF0000), 2);
    // The edge is exclusive: offset 149 is the last picture column and offset 150 the first
    // covered one.
    EXPECT_LE(RgbDistance(At(rect.left + 150, 50), kCover), 1);
    EXPECT_LE(RgbDistance(At(rect.right - 1, 50), kCover), 1);

    // The first slide is only half done; SetRun starts afresh from the other side.
    slide->SetRun(1, SLIDER_MODE_RIGHT);
    timer.Tick(25); // 75 pixels from the right: the picture's left part enters
    Paint();
    EXPECT_LE(RgbDistance(At(rect.right - 1, 50), 0x00FF00), 2);
    EXPECT_LE(RgbDistance(At(rect.right - 75, 50), 0x00FF00), 2);
    EXPECT_LE(RgbDistance(At(rect.right - 76, 50), kCover), 1);
}

TEST_F(SliderPictureTest, TheTopSlideRevealsTheLowerRowsFirst)
{
    ManualMTimer timer(dlg);
    const CRect rect(30, 40, 130, 140);
    CSliderPicture* slide = Make(rect, L"slide_rows.png");
    ASSERT_NE(slide, nullptr);
    slide->SetRun(1, SLIDER_MODE_TOP);
    timer.Tick(30);
    Paint();
    // Here the edge is in window coordinates, unlike that of the left slide: it starts at rect.top
    // and moves 1 pixel a tick for a height of 100.
    EXPECT_EQ(slide->GetEdgePos(), rect.top + 30);
    // The 30 visible rows are the picture's last ones, 70 to 99, which are red; its green rows
    // start above them and have not come in yet.
    EXPECT_LE(RgbDistance(At(80, rect.top), 0xFF0000), 2);
    EXPECT_LE(RgbDistance(At(80, rect.top + 29), 0xFF0000), 2);
    EXPECT_LE(RgbDistance(At(80, rect.top + 30), kCover), 1);
}

TEST_F(SliderPictureTest, AFinishedSlideHidesItselfAtItsNextPaint)
{
    ManualMTimer timer(dlg);
    const CRect rect(20, 20, 220, 80);
    CSliderPicture* slide = Make(rect, L"slide_halves.png");
    ASSERT_NE(slide, nullptr);
    slide->SetRun(1, SLIDER_MODE_LEFT);
    timer.Tick(100);
    ASSERT_EQ(slide->IsRun(), 0);
    Paint();
    // The last tick only ends the run; it takes the paint after it to hide the control.
    EXPECT_EQ(slide->IsVisible(), 0);
    ::UpdateWindow(hwnd);
    EXPECT_LE(RgbDistance(At(100, 50), 0x00005A), 2) << std::hex << At(100, 50);
    // Hidden, it is ticked no more.
    slide->SetRun(1, SLIDER_MODE_LEFT);
    timer.Tick(5);
    // Five ticks at 2 pixels would have moved the edge to 10.
    EXPECT_EQ(slide->GetEdgePos(), 0);
}

TEST_F(SliderPictureTest, EachStepInvalidatesOnlyTheControl)
{
    ManualMTimer timer(dlg);
    const CRect rect(40, 30, 240, 90);
    CSliderPicture* slide = Make(rect, L"slide_halves.png");
    ASSERT_NE(slide, nullptr);
    slide->SetRun(1, SLIDER_MODE_LEFT);
    // Painting and validating first leaves the update region empty, so what is found below comes
    // from the single tick.
    Paint();
    ::ValidateRect(hwnd, nullptr);
    timer.Tick();
    RECT dirty = {};
    ASSERT_TRUE(::GetUpdateRect(hwnd, &dirty, FALSE));
    EXPECT_EQ(CRect(dirty), rect);
}

TEST_F(SliderPictureTest, ADisabledControlKeepsItsSlide)
{
    CSliderPicture* slide = Make(CRect(10, 10, 110, 70), L"slide_halves.png");
    ASSERT_NE(slide, nullptr);
    slide->SetEnabled(0);
    EXPECT_EQ(slide->SetRun(1, SLIDER_MODE_LEFT), 0);
    // The refused run still leaves the mode readable as the one asked for.
    EXPECT_EQ(slide->GetSlideMode(), SLIDER_MODE_LEFT);
    slide->SetEnabled(1);
    EXPECT_EQ(slide->SetRun(1, SLIDER_MODE_RIGHT), 1);
    // A right slide runs in window coordinates from rect.right, 110, down to rect.left, 10.
    EXPECT_EQ(slide->GetEdgePos(), 110);
    EXPECT_EQ(slide->GetEndPos(), 10);
    // A file that cannot be loaded makes SetImage return 0, and the picture loaded before stays in
    // place.
    EXPECT_EQ(slide->SetImage(L"no_such_slide.png", 1), 0);
    EXPECT_NE(slide->GetImage(), nullptr);
}

} // namespace
