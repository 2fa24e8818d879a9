// MSlider: values from clicks, drags and the wheel through real mouse
// messages, its codes, and the thumb and track painted.
#include <gtest/gtest.h>
#include "AnimationKit.h"
#include "DisplayFixture.h"

using namespace sarvtest;

namespace {

// Feeds mouse messages to a slider in a dialog that records its notifications, then checks the
// value, the thumb and the painted track. A pointer offset becomes a value by offset * 11 / 200
// for the 11 values 0 to 10, while a value becomes a thumb offset by 200 * value / 10, so the two
// are not exact inverses. A changed value from a click or drag is reported as code 8 with the
// value, and the release as code 2 with 0. Wheel steps report code 2 alone.
const COLORREF kBack = RGB(0, 0, 90);
using Note = std::pair<UINT, UINT>;

// Records the codes and wParam of the slider's notifications.
class SliderDialog : public TestDialog {
public:
    long OnMessage(UINT id, UINT code, UINT wParam, long lParam) override
    {
        // Recorded before the base class handles the message, so the list keeps the order of
        // arrival.
        values.push_back({code, wParam});
        return TestDialog::OnMessage(id, code, wParam, lParam);
    }
    std::vector<Note> values; // (code, wParam)
};

class SliderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Track: upper row green (filled), lower row blue; thumb cells
        // red (normal), yellow (hover), two unused.
        WriteImage(L"slider_track.png", 200, 8, [](int, int y) { return y < 4 ? 0xFF00FF00 : 0xFF0000FF; });
        WriteSkin(L"slider_thumb.png", {0xFFFF0000, 0xFFFFFF00, 0xFF808080, 0xFF808080}, 36, 36);
    }
    void SetUp() override
    {
        hwnd = dlg.Open(400, 200);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // slider without a null check.
        ASSERT_NE(hwnd, nullptr);
        dlg.Host().SetKeepFrame(1);
        dlg.Host().SetBackColor(kBack, kBack);
        MControl* c = dlg.CreateControl(L"MSlider", 61, rect, nullptr, 1, 1);
        ASSERT_TRUE(c && c->IsClass(L"MSlider"));
        slider = static_cast<MSlider*>(c);
    }
    void Wheel(int x, int y, int notches)
    {
        // WM_MOUSEWHEEL carries screen coordinates, unlike the client coordinates of the click and
        // move messages.
        POINT screen = {x, y};
        ::ClientToScreen(hwnd, &screen);
        ::SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, notches * WHEEL_DELTA), MAKELPARAM(screen.x, screen.y));
    }
    DWORD At(int x, int y) { return dlg.Host().GetFramePixel(x, y) & 0xFFFFFF; }
    void Paint()
    {
        ::InvalidateRect(hwnd, nullptr, FALSE);
        ::UpdateWindow(hwnd);
    }

    SliderDialog dlg;
    HWND hwnd = nullptr;
    MSlider* slider = nullptr;
    const CRect rect{20, 40, 256, 100}; // 236 wide: a 200-pixel track for a 36-pixel thumb
};

TEST_F(SliderTest, AClickSetsTheValueUnderThePointerThenReportsTheRelease)
{
    EXPECT_EQ(slider->GetMaxProgress(), 10);
    Click(hwnd, rect.left + 100, 60); // 0 + 100 * 11 / 200 = 5
    EXPECT_EQ(slider->GetProgress(), 5);
    EXPECT_EQ(dlg.values, (std::vector<Note>{{8, 5}, {2, 0}}));
    // The thumb sits at 200 * 5 / 10 = 100, with its left edge, not its centre, at that offset.
    EXPECT_EQ(slider->GetThumbRect(), CRect(rect.left + 100, rect.top, rect.left + 136, rect.top + 36));

    // Clicking the same value again reports only the release.
    dlg.values.clear();
    // 105 * 11 / 200 is still 5, so no code 8 is sent.
    Click(hwnd, rect.left + 105, 60);
    EXPECT_EQ(dlg.values, (std::vector<Note>{{2, 0}}));
}

TEST_F(SliderTest, DraggingTheThumbFollowsThePointerBeyondTheEnds)
{
    ASSERT_EQ(slider->SetProgress(2), 2);
    const CRect thumb = slider->GetThumbRect(); // offset 200 * 2 / 10 = 40
    EXPECT_EQ(thumb.left, rect.left + 40);
    // The press must land on the thumb, which spans offsets 40 to 75; 45 is inside it.
    Move(hwnd, thumb.left + 5, 50);
    Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, thumb.left + 5, 50); // 45 * 11 / 200 = 2: unchanged
    EXPECT_EQ(slider->GetThumbState(), 2);
    EXPECT_TRUE(dlg.values.empty());
    // Offsets 80 and 150 give 4 and 8; the last lies past the right end and is held at 10. At y
    // 150 the pointer is below the slider, yet the drag goes on.
    for (int x : {rect.left + 80, rect.left + 150, rect.right + 40})
        Move(hwnd, x, 150, MK_LBUTTON);
    EXPECT_EQ(slider->GetProgress(), 10);
    Move(hwnd, rect.left - 30, 150, MK_LBUTTON);
    EXPECT_EQ(slider->GetProgress(), 0);
    Send(hwnd, WM_LBUTTONUP, 0, rect.left - 30, 150);
    EXPECT_EQ(slider->GetThumbState(), 0);
    EXPECT_EQ(dlg.values, (std::vector<Note>{{8, 4}, {8, 8}, {8, 10}, {8, 0}, {2, 0}}));
}

TEST_F(SliderTest, TheWheelStepsByOneAndIsSilentAtTheEnds)
{
    slider->SetProgress(9);
    Move(hwnd, rect.left + 10, 90);
    Wheel(rect.left + 10, 90, 1);
    EXPECT_EQ(slider->GetProgress(), 10);
    // One entry only: the SetProgress call above sent no notification.
    EXPECT_EQ(dlg.values, (std::vector<Note>{{2, 0}}));
    dlg.values.clear();
    Wheel(rect.left + 10, 90, 1); // at the maximum: nothing
    EXPECT_TRUE(dlg.values.empty());
    Wheel(rect.left + 10, 90, -3);
    EXPECT_EQ(slider->GetProgress(), 7);
    // Three notches down make three single steps, each with its own notification.
    EXPECT_EQ(dlg.values.size(), 3u);
    slider->SetProgress(0);
    dlg.values.clear();
    Wheel(rect.left + 10, 90, -1); // at the minimum: nothing
    EXPECT_TRUE(dlg.values.empty());
    EXPECT_EQ(slider->GetProgress(), 0);
}

TEST_F(SliderTest, DegenerateRangesAndTracksDivideByNothing)
{
    slider->SetMinProgress(4);
    slider->SetMaxProgress(4); // one value
    slider->SetProgress(4);
    // With minimum and maximum equal there is no span to divide by, so the thumb rests at the left
    // edge.
    EXPECT_EQ(slider->GetThumbRect().left, rect.left);
    Click(hwnd, rect.left + 150, 60);
    EXPECT_EQ(slider->GetProgress(), 4);
    slider->SetMaxProgress(2); // maximum below minimum
    Click(hwnd, rect.left + 150, 60);
    EXPECT_EQ(slider->GetProgress(), 4);
    // Nothing is compared here; painting with the maximum below the minimum only has to finish.
    Paint();

    // A thumb as wide as the track.
    slider->SetMinProgress(0);
    slider->SetMaxProgress(10);
    // A 36-pixel slider less the 36-pixel thumb leaves a track of 0, which would be the divisor
    // when a click is turned into a value.
    slider->SetRect(CRect(rect.left, rect.top, rect.left + 36, rect.bottom));
    Click(hwnd, rect.left + 20, 60);
    EXPECT_EQ(slider->GetProgress(), 0);
    EXPECT_EQ(slider->GetThumbRect().left, rect.left);
    Paint();
}

TEST_F(SliderTest, TrackFillsUpToTheThumbAndTheThumbLightsUnderThePointer)
{
    ASSERT_EQ(slider->SetImage(L"slider_track.png", 1), 1);
    ASSERT_EQ(slider->SetThumbImage(L"slider_thumb.png"), 1);
    slider->SetShowText(0);
    slider->SetProgress(5); // thumb at offset 100
    Paint();
    const int row = rect.top + 16; // the track rows are drawn at y 15, 4 high
    // Offset 50 is left of the thumb, which covers 100 to 135, and shows the filled row; offset
    // 180 is right of it and shows the unfilled one.
    EXPECT_LE(RgbDistance(At(rect.left + 50, row), 0x00FF00), 2) << std::hex << At(rect.left + 50, row);
    EXPECT_LE(RgbDistance(At(rect.left + 180, row), 0x0000FF), 2) << std::hex << At(rect.left + 180, row);
    EXPECT_LE(RgbDistance(At(rect.left + 110, rect.top + 30), 0xFF0000), 2);
    // Row 30 is below the track and inside the thumb's height, so away from the thumb only the
    // background appears.
    EXPECT_LE(RgbDistance(At(rect.left + 50, rect.top + 30), 0x00005A), 2);

    Move(hwnd, rect.left + 110, rect.top + 30);
    ::UpdateWindow(hwnd);
    EXPECT_EQ(slider->GetThumbState(), 1);
    EXPECT_LE(RgbDistance(At(rect.left + 110, rect.top + 30), 0xFFFF00), 2);
    // This point is still inside the slider but below the 36-pixel thumb, so the highlight depends
    // on the thumb's rectangle and not the slider's.
    Move(hwnd, rect.left + 10, rect.top + 50);
    ::UpdateWindow(hwnd);
    EXPECT_LE(RgbDistance(At(rect.left + 110, rect.top + 30), 0xFF0000), 2);
    // The label text is kept up to date even though showing it is turned off.
    EXPECT_STREQ(slider->GetLabelText().GetString(), L"5");
}

} // namespace
