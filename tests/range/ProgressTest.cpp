// MProgress: clamping, the label, running mode through the host's ticks,
// and its three looks painted into a real window.
#include <gtest/gtest.h>
#include "AnimationKit.h"
#include "DisplayFixture.h"

using namespace sarvtest;

namespace {

// Checks a progress bar from its numbers to its pixels: setters are called first, the label or
// filled width is compared, and the bar is then painted and its colours counted along single rows.
// Three looks are covered, a plain line, a pair of images and a two-cell skin, and the test
// pictures have flat colours so that a pixel tells which part was drawn there. Running mode is
// driven by a manual timer, which makes the number of ticks exact. After a first full Paint, later
// changes are painted with UpdateWindow, which paints only what has been invalidated.
const COLORREF kBack = RGB(0, 0, 90);

class ProgressTest : public FrameTest {
protected:
    ProgressTest() : FrameTest(320, 200, kBack) {}
    // Runs once before the first test of the suite, so the tests share these files and must not
    // alter them.
    static void SetUpTestSuite()
    {
        // Background: green caps of 12 around blue; foreground: 40 wide,
        // red with a yellow first column.
        WriteImage(L"bar_back.png", 40, 10, [](int x, int) { return x < 12 || x >= 28 ? 0xFF00FF00 : 0xFF0000FF; });
        // The single yellow column shows whether the left end was scaled: drawn 1:1 it stays
        // exactly one pixel wide.
        WriteImage(L"bar_fore.png", 40, 10, [](int x, int) { return x == 0 ? 0xFFFFFF00 : 0xFFFF0000; });
        WriteSkin(L"bar_skin.png", {0xFF00FF00, 0xFFFF0000}, 10, 14);
    }
    MProgress* Make(CRect rect)
    {
        MControl* c = dlg.CreateControl(L"MProgress", 51, rect, nullptr, 1, 1);
        return c && c->IsClass(L"MProgress") ? static_cast<MProgress*>(c) : nullptr;
    }
    DWORD At(int x, int y) { return host().GetFramePixel(x, y) & 0xFFFFFF; }
    // Columns of a row inside [x0, x1) whose colour is near rgb.
    int CountRow(int y, int x0, int x1, DWORD rgb)
    {
        // The row is a rectangle one pixel high, and x1 is outside it, so a count over the whole
        // bar can reach its full width.
        return CountFramePixels(host(), CRect(x0, y, x1, y + 1),
                                [&](DWORD p, int, int) { return RgbDistance(p & 0xFFFFFF, rgb) <= 2; });
    }
};

TEST_F(ProgressTest, ProgressIsClampedToTheMaximumAndNegativeValuesAreIgnored)
{
    MProgress* bar = Make(CRect(10, 10, 210, 30));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->SetProgress(150), 100);
    // SetProgress returns the progress in force afterwards, so an ignored value gives back the old
    // one, here 100.
    EXPECT_EQ(bar->SetProgress(-5), 100);
    EXPECT_EQ(bar->SetProgress(40), 40);
    bar->SetMaxProgress(0); // refused: nothing divides by zero
    bar->SetMaxProgress(-3);
    EXPECT_EQ(bar->GetMaxProgress(), 100);
    bar->SetMaxProgress(20); // the progress now lies above the maximum
    // Lowering the maximum leaves the progress at 40, so the plain share would be 40 * 200 / 20 =
    // 400; the width is capped at the 200 available.
    EXPECT_EQ(bar->FilledWidth(200), 200);
    bar->SetEnabled(0);
    // A disabled bar refuses the new value and still reports 40, and it does not start running.
    EXPECT_EQ(bar->SetProgress(5), 40);
    EXPECT_EQ(bar->SetRun(1, 3), 0);
}

TEST_F(ProgressTest, TheLabelShowsCaptionProgressAndAPercentSignOnlyForAMaximumOf100)
{
    struct Case {
        const wchar_t* caption;
        int maximum, progress;
        const wchar_t* label;
    };
    const Case cases[] = {{L"", 100, 42, L"42%"}, {L"", 50, 42, L"42"}, {L"Up ", 100, 7, L"Up 7%"},
                          {L"", 100, 0, L"0%"}};
    MProgress* bar = Make(CRect(10, 10, 210, 40));
    ASSERT_NE(bar, nullptr);
    for (const Case& c : cases) {
        bar->SetTitle(c.caption);
        // The maximum goes first because SetProgress clamps against the maximum in force at that
        // moment.
        bar->SetMaxProgress(c.maximum);
        bar->SetProgress(c.progress);
        EXPECT_STREQ(bar->GetLabelText().GetString(), c.label);
    }
    // Painted in the box centred at the top, only when asked for.
    bar->SetTitle(L"");
    bar->SetMaxProgress(100);
    bar->SetProgress(42);
    bar->SetTextColor(Gdiplus::Color(0xFFFFFFFF));
    Paint();
    // Counts bright text pixels around the bar's centre at x 110. The yellow fill would pass this
    // colour test as well, but it lies in the bottom rows 37 to 39, below the box that ends at 30.
    auto ink = [&] {
        return CountFramePixels(host(), CRect(80, 10, 140, 30),
                                [](DWORD p, int, int) { return Red(p) > 160 && Green(p) > 160; });
    };
    EXPECT_EQ(ink(), 0);
    bar->EnableShowText(1);
    // Moving from 42 to 43 gives the bar a real change to repaint before UpdateWindow.
    bar->SetProgress(43);
    ::UpdateWindow(hwnd);
    const int withPercent = ink();
    EXPECT_GT(withPercent, 10);
    bar->SetMaxProgress(50);
    bar->SetProgress(42);
    ::UpdateWindow(hwnd);
    EXPECT_GT(ink(), 5);
    EXPECT_LT(ink(), withPercent); // "42" is narrower than "43%"
}

TEST_F(ProgressTest, ThePlainLineFillsItsShareOfTheWidth)
{
    const CRect rect(10, 50, 210, 70); // 200 wide
    MProgress* bar = Make(rect);
    ASSERT_NE(bar, nullptr);
    bar->SetProgress(25);
    Paint();
    // With the bottom at 70 this is row 68, the middle of the three filled rows 67 to 69.
    const int fillRow = rect.bottom - 2; // rows H-3 ... H-1 are filled
    // 25 of 100 over 200 pixels gives 50.
    EXPECT_EQ(CountRow(fillRow, rect.left, rect.right, 0xFFE100), 50);
    EXPECT_EQ(CountRow(rect.top + 5, rect.left, rect.right, 0xFFE100), 0);
}

TEST_F(ProgressTest, ImageBarsKeepTheirCapsAndShortFillsAreNotStretched)
{
    const CRect rect(10, 100, 210, 110); // 200 x 10
    MProgress* bar = Make(rect);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->SetBackGroundImage(L"bar_back.png"));
    ASSERT_TRUE(bar->SetForeGroundImage(L"bar_fore.png"));
    bar->SetProgress(5); // 10 pixels: below the 12-pixel cap, drawn 1:1
    Paint();
    const int y = rect.top + 5;
    EXPECT_LE(RgbDistance(At(rect.left, y), 0xFFFF00), 2) << std::hex << At(rect.left, y);
    // Ten filled pixels are one yellow column and nine red ones; squeezing the 40-pixel image into
    // ten would upset this count.
    EXPECT_EQ(CountRow(y, rect.left, rect.left + 20, 0xFF0000), 9);
    EXPECT_LE(RgbDistance(At(rect.left + 10, y), 0x00FF00), 2); // the background's left cap
    EXPECT_LE(RgbDistance(At(rect.left + 100, y), 0x0000FF), 2);
    EXPECT_LE(RgbDistance(At(rect.right - 1, y), 0x00FF00), 2);

    bar->SetProgress(50); // 100 pixels, stretched with its ends kept
    ::UpdateWindow(hwnd);
    EXPECT_LE(RgbDistance(At(rect.left, y), 0xFFFF00), 2);
    // The yellow column belongs to the unstretched left end, so 100 filled pixels still hold one
    // yellow and 99 red.
    EXPECT_EQ(CountRow(y, rect.left, rect.right, 0xFF0000), 99);
    EXPECT_LE(RgbDistance(At(rect.left + 100, y), 0x0000FF), 2);

    EXPECT_FALSE(bar->SetBackGroundImage(L"no_such_bar.png"));
    EXPECT_FALSE(bar->SetForeGroundImage(CString()));
}

TEST_F(ProgressTest, TheTwoCellSkinDrawsTrackAndFill)
{
    const CRect rect(10, 140, 110, 160);
    MProgress* bar = Make(rect);
    ASSERT_NE(bar, nullptr);
    // The first cell is the track and the second the fill, hence green for the rest and red for
    // the progress.
    ASSERT_EQ(bar->SetImage(L"bar_skin.png", 2), 1);
    bar->SetProgress(30);
    Paint();
    EXPECT_EQ(CountRow(rect.top + 7, rect.left, rect.right, 0xFF0000), 30);
    EXPECT_EQ(CountRow(rect.top + 7, rect.left, rect.right, 0x00FF00), 70);
    EXPECT_LE(RgbDistance(At(rect.left + 50, rect.top + 16), 0x00005A), 2); // below the 14-pixel bar
}

TEST_F(ProgressTest, RunningModeStepsEveryThirdTickAndWrapsBeforeTheMaximum)
{
    const CRect rect(10, 10, 210, 30);
    MProgress* bar = Make(rect);
    ASSERT_NE(bar, nullptr);
    bar->SetRunTimer(1);
    bar->AddMTimer();
    ManualMTimer timer(dlg);
    ASSERT_EQ(bar->SetRun(1, 97), 1);
    // Two ticks are one short of a step, so the progress must still be 97.
    timer.Tick(2);
    EXPECT_EQ(bar->GetProgress(), 97);
    timer.Tick();
    EXPECT_EQ(bar->GetProgress(), 98);
    timer.Tick(3);
    EXPECT_EQ(bar->GetProgress(), 99);
    timer.Tick(3);
    // The step after 99 goes to 0; 100 itself is not shown while running.
    EXPECT_EQ(bar->GetProgress(), 0);
    // Each step invalidates only the bar.
    Paint();
    ::ValidateRect(hwnd, nullptr);
    // The window was painted and validated just before, so the update region found below can come
    // only from this step.
    timer.Tick(3);
    RECT dirty = {};
    ASSERT_TRUE(::GetUpdateRect(hwnd, &dirty, FALSE));
    EXPECT_EQ(CRect(dirty), rect);
    EXPECT_EQ(bar->SetRun(0, 500), 0); // an out-of-range progress is not taken
    EXPECT_EQ(bar->GetProgress(), 1);
    // Six ticks would be two steps if the bar were still running.
    timer.Tick(6);
    EXPECT_EQ(bar->GetProgress(), 1);
}

} // namespace
