// Overlays of the host: the fading message box, the progress box, the
// tooltip window, and the balloon and shadow settings it forwards.
#include <gtest/gtest.h>
#include "PaintSupport.h"
#include <commctrl.h>

using namespace SarvUI;
using namespace sarvtest;

namespace {
const DWORD kFillRgb = 0x090D13;
const DWORD kBarRgb = 0xFFE100;

class OverlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(dialog.Open(400, 300), nullptr);
        hwnd = dialog.GetSafeHwnd();
        host = &dialog.Host();
        // GetFramePixel reads the kept frame, so this has to be on before the first paint a test
        // looks at.
        host->SetKeepFrame(1);
    }
    void TearDown() override { dialog.DestroyWindow(); }

    // Delivers a timer message synchronously, so the tests step through time themselves instead of
    // waiting. It works whether or not the real timer is running.
    void Tick(UINT id) { ::SendMessageW(hwnd, WM_TIMER, id, 0); }
    // True when the host timer was running; it is stopped by asking.
    bool WasRunning(UINT id) { return ::KillTimer(hwnd, id) != FALSE; }
    // Text is drawn in near-black: some pixel of the area is dark.
    bool HasDarkPixel(CRect area)
    {
        ::UpdateWindow(hwnd);
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if ((host->GetFramePixel(x, y) & 0xFF) < 0x60)
                    return true;
        return false;
    }
    // Paints whatever the last call invalidated before reading, so a test sees the result of that
    // call and not the frame before it.
    DWORD Pixel(int x, int y)
    {
        ::UpdateWindow(hwnd);
        return host->GetFramePixel(x, y);
    }

    TestDialog dialog;
    HWND hwnd = nullptr;
    PaintManager* host = nullptr;
};
} // namespace

TEST_F(OverlayTest, MessageShowsHoldsThenFadesAway)
{
    painttest::Repaint(dialog);
    const CRect box(50, 200, 250, 258);
    host->SetMessage(CString(L"Saved"), box, MSG_WARNING);
    EXPECT_EQ(host->GetMessageAlpha(), 255);
    EXPECT_EQ(host->GetMessageLevel(), MSG_WARNING);
    EXPECT_EQ(host->GetMessageRect(), box);
    EXPECT_RGB(Pixel(50, 200), 0xE6E6E6);  // frame
    EXPECT_RGB(Pixel(245, 252), 0xFEFEFE); // face
    EXPECT_RGB(Pixel(300, 230), kFillRgb); // outside the box
    EXPECT_TRUE(HasDarkPixel(CRect(55, 205, 245, 255))) << "no text drawn";

    Tick(PaintManager::TIMER_MESSAGE_SHOW); // hold time over: fading starts
    EXPECT_FALSE(WasRunning(PaintManager::TIMER_MESSAGE_SHOW));
    // Asking also kills the real fade timer. The ticks below are sent by hand, so the fade
    // continues and no real tick can slip in an extra step.
    EXPECT_TRUE(WasRunning(PaintManager::TIMER_MESSAGE_FADE));
    int steps = 0;
    // Runs from 245 down to 25, which takes 23 ticks. The 24th, sent after the loop, has to end at
    // 0 and not at 15.
    for (int expected = 245; expected >= 20; expected -= 10) {
        Tick(PaintManager::TIMER_MESSAGE_FADE);
        ++steps;
        ASSERT_EQ(host->GetMessageAlpha(), expected);
    }
    // Mid-fade the box blends with the window behind it.
    DWORD faded = Pixel(245, 252);
    // At alpha 25 the face colour is almost gone, so even a tolerance of 20 must not match it.
    EXPECT_FALSE(painttest::RgbNear(faded, 0xFEFEFE, 20)) << painttest::Hex(faded);
    Tick(PaintManager::TIMER_MESSAGE_FADE);
    ++steps;
    EXPECT_EQ(steps, 24); // 1.2 s at 50 ms a step
    EXPECT_EQ(host->GetMessageAlpha(), 0);
    EXPECT_RGB(Pixel(245, 252), kFillRgb);
}

TEST_F(OverlayTest, NewMessageRestartsFromFullyVisible)
{
    host->SetMessage(CString(L"One"), CRect(10, 10, 210, 68), MSG_INFO);
    Tick(PaintManager::TIMER_MESSAGE_SHOW);
    Tick(PaintManager::TIMER_MESSAGE_FADE);
    ASSERT_EQ(host->GetMessageAlpha(), 245);
    // Arrives in mid-fade at alpha 245. The old fade timer has to stop, or it would go on dimming
    // the new message during its hold time.
    host->SetMessage(CString(L"Two"), CRect(10, 10, 210, 68), MSG_INFO);
    EXPECT_EQ(host->GetMessageAlpha(), 255);
    EXPECT_FALSE(WasRunning(PaintManager::TIMER_MESSAGE_FADE));
    EXPECT_TRUE(WasRunning(PaintManager::TIMER_MESSAGE_SHOW));
}

TEST_F(OverlayTest, EmptyMessageDrawsNothing)
{
    painttest::Repaint(dialog);
    host->SetMessage(CString(), CRect(50, 200, 250, 258), MSG_INFO);
    // The box's top left corner, where a message with text has its frame colour.
    EXPECT_RGB(Pixel(50, 200), kFillRgb);
}

TEST_F(OverlayTest, ProgressAnimatesInStepsOfTwoAndStopsAtTarget)
{
    host->SetProgress(40, CString(L"Copying"), CRect());
    // An empty rectangle selects the default box: in a client area of 400 x 300 it is 58 high and
    // ends at 298.
    EXPECT_EQ(host->GetMessageRect(), CRect(0, 240, 400, 298)); // full width, 2 above the bottom
    // The call sets only the target; the shown value moves with the ticks.
    EXPECT_EQ(host->GetProgress(), 0);
    for (int expected = 2; expected <= 40; expected += 2) {
        Tick(PaintManager::TIMER_PROGRESS);
        ASSERT_EQ(host->GetProgress(), expected);
    }
    // The tick that reaches the target also stops the timer, so KillTimer finds nothing.
    EXPECT_FALSE(WasRunning(PaintManager::TIMER_PROGRESS));

    // 50 is 10 ahead of the current 40, far enough to animate, and the count continues from 40
    // rather than from 0.
    host->SetProgress(50, CString(L"Copying"), CRect());
    EXPECT_TRUE(WasRunning(PaintManager::TIMER_PROGRESS));
    for (int expected : {42, 44, 46, 48, 50}) {
        Tick(PaintManager::TIMER_PROGRESS);
        EXPECT_EQ(host->GetProgress(), expected);
    }
    host->SetProgress(53, CString(L"Copying"), CRect()); // less than 6 ahead: no animation
    EXPECT_EQ(host->GetProgress(), 53);
    EXPECT_FALSE(WasRunning(PaintManager::TIMER_PROGRESS));

    // 7 ahead with steps of 2: the last step stops at the target.
    host->SetProgress(60, CString(L"Copying"), CRect());
    // Goes 53, 55, 57, 59 and then 60, where a full step would give 61.
    for (int i = 0; i < 4; ++i)
        Tick(PaintManager::TIMER_PROGRESS);
    EXPECT_EQ(host->GetProgress(), 60);
    // A WM_TIMER already in the queue can still arrive after KillTimer, so the handler has to hold
    // at the target by itself.
    Tick(PaintManager::TIMER_PROGRESS); // a late tick does not push it further
    EXPECT_EQ(host->GetProgress(), 60);
}

TEST_F(OverlayTest, ProgressBarIsDrawnToItsShare)
{
    painttest::Repaint(dialog);
    host->SetProgress(50, CString(L"Half"), CRect(0, 200, 400, 260));
    // 25 ticks of 2 bring the shown value to 50.
    for (int i = 0; i < 25; ++i)
        Tick(PaintManager::TIMER_PROGRESS);
    ASSERT_EQ(host->GetProgress(), 50);
    // Bar from x 10, 50% of 380 pixels, rows bottom-16 .. bottom-14.
    EXPECT_RGB(Pixel(11, 245), kBarRgb);
    // Half of 380 is 190, so the bar covers x 10 to 199 and this is its last column. With the
    // bottom at 260 its rows are 244 to 246, and y 245 is the middle one.
    EXPECT_RGB(Pixel(199, 245), kBarRgb);
    EXPECT_FALSE(painttest::RgbNear(Pixel(201, 245), kBarRgb, 20));
    // The area ends at y 235, above the bar, because the bar's blue of 0 would itself count as
    // dark.
    EXPECT_TRUE(HasDarkPixel(CRect(5, 205, 395, 235))) << "no text drawn";
}

TEST_F(OverlayTest, PercentageIsClampedToRange)
{
    painttest::Repaint(dialog);
    host->SetProgress(150, CString(L"Done"), CRect(0, 200, 400, 260));
    EXPECT_EQ(host->GetProgressTarget(), 100);
    // 50 ticks reach 100; the other ten check that the value stays there.
    for (int i = 0; i < 60; ++i)
        Tick(PaintManager::TIMER_PROGRESS);
    EXPECT_EQ(host->GetProgress(), 100);
    // At 100% the bar is 380 wide from x 10, so 389 is its last column.
    EXPECT_RGB(Pixel(389, 245), kBarRgb);
    EXPECT_FALSE(painttest::RgbNear(Pixel(391, 245), kBarRgb, 20)); // never past the box's bar end
    // Reaching 100 by animation starts the fade.
    EXPECT_TRUE(WasRunning(PaintManager::TIMER_MESSAGE_FADE));

    // Clamped to 0, which lies behind the current 100, so the value jumps there without any tick.
    host->SetProgress(-20, CString(L"Again"), CRect(0, 200, 400, 260));
    EXPECT_EQ(host->GetProgressTarget(), 0);
    EXPECT_EQ(host->GetProgress(), 0);
}

TEST_F(OverlayTest, LowProgressCancelsAFade)
{
    host->SetProgress(100, CString(L"Done"), CRect());
    for (int i = 0; i < 50; ++i)
        Tick(PaintManager::TIMER_PROGRESS);
    ASSERT_EQ(host->GetProgress(), 100);
    // Reaching 100 has started the fade; one tick takes the alpha to 245, so the reset to 255
    // below can be seen.
    Tick(PaintManager::TIMER_MESSAGE_FADE);
    ASSERT_EQ(host->GetMessageAlpha(), 245);
    host->SetProgress(3, CString(L"Restart"), CRect());
    EXPECT_FALSE(WasRunning(PaintManager::TIMER_MESSAGE_FADE));
    EXPECT_EQ(host->GetMessageAlpha(), 255);
    EXPECT_EQ(host->GetProgress(), 3); // going back jumps
}

TEST_F(OverlayTest, TooltipWindowCarriesTheText)
{
    host->SetTooltip(CString(L"Hello tip"), CRect());
    HWND tip = host->GetToolTipWnd();
    ASSERT_NE(tip, nullptr);
    wchar_t cls[64] = {};
    ::GetClassNameW(tip, cls, 64);
    EXPECT_STREQ(cls, L"tooltips_class32");
    // Being owned by the host window keeps the tip above it and destroys it along with it.
    EXPECT_EQ(::GetWindow(tip, GW_OWNER), hwnd);

    auto text = [&] {
        wchar_t buffer[128] = {};
        TOOLINFOW tool = {};
        // The size without the trailing reserved field, which older common controls accept as
        // well; they can refuse the full structure.
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.hwnd = hwnd;
        // The window and this id together identify the tool. They must match what the host
        // registered, or no text comes back.
        tool.uId = 1313;
        // The control writes its answer here; the 128 sent as wParam is the buffer's capacity in
        // characters.
        tool.lpszText = buffer;
        ::SendMessageW(tip, TTM_GETTEXTW, 128, reinterpret_cast<LPARAM>(&tool));
        return std::wstring(buffer);
    };
    EXPECT_EQ(text(), L"Hello tip");
    host->SetTooltip(CString(L"Second"), CRect());
    EXPECT_EQ(host->GetToolTipWnd(), tip); // one window, reused
    EXPECT_EQ(text(), L"Second");
    host->SetTooltip(CString(), CRect());
    EXPECT_EQ(text(), L"");
}

TEST_F(OverlayTest, ControlTooltipFollowsThePointer)
{
    Probe* probe = dialog.AddProbe(5, CRect(10, 10, 100, 100));
    probe->SetTooltip(L"Probe tip");
    // (50, 50) lies inside the probe, so the host takes the tip from that control.
    Move(hwnd, 50, 50);
    EXPECT_EQ(host->GetTooltipOwner(), probe);
    EXPECT_EQ(host->GetTooltipCtrlID(), 5);
    ASSERT_NE(host->GetToolTipWnd(), nullptr);
    ::SendMessageW(hwnd, WM_MOUSELEAVE, 0, 0);
    // Leaving the window clears both the owner and the id, so no control stays recorded as the one
    // under the pointer.
    EXPECT_EQ(host->GetTooltipOwner(), nullptr);
    EXPECT_EQ(host->GetTooltipCtrlID(), 0);
}

TEST_F(OverlayTest, ShadowSettingsKeepTheirRanges)
{
    // The setters run while this array is initialised, so all of the refused calls are done before
    // the first check. Each value is just one past its limit: 35 either way for size and offsets,
    // 35 for sharpness, 255 for darkness.
    struct Case {
        const char* what;
        int result;
    } cases[] = {
        {"size 36", dialog.SetSize(36)},          {"size -36", dialog.SetSize(-36)},
        {"sharpness 36", dialog.SetSharpness(36)}, {"darkness 256", dialog.SetDarkness(256)},
        {"position 0,-36", dialog.SetPosition(0, -36)}, {"position 36,0", dialog.SetPosition(36, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, 0) << c.what;
    // The setters are called on the dialog but read back from the host's shadow, which shows that
    // they are forwarded.
    const MShadow& shadow = host->GetShadow();
    // Every refused call must leave the earlier value in place, not a clamped one: size stays 0,
    // not 35 or -35.
    EXPECT_EQ(shadow.GetSize(), 0);
    EXPECT_EQ(shadow.GetSharpness(), 5u);
    EXPECT_EQ(shadow.GetDarkness(), 150u);
    EXPECT_EQ(shadow.GetXOffset(), 5);

    // The limits themselves are still accepted.
    EXPECT_EQ(dialog.SetSize(-35), 1);
    EXPECT_EQ(dialog.SetSharpness(35), 1);
    EXPECT_EQ(dialog.SetDarkness(255), 1);
    EXPECT_EQ(dialog.SetPosition(-35, 35), 1);
    EXPECT_EQ(dialog.SetShadowColor(0x000000FF), 1);
    EXPECT_EQ(shadow.GetSize(), -35);
    EXPECT_EQ(shadow.GetDarkness(), 255u);
    EXPECT_EQ(shadow.GetYOffset(), 35);
    EXPECT_EQ(shadow.GetColor(), 0x000000FFul);

    EXPECT_EQ(dialog.SetShadowImage(L"shadow.png", CRect(4, 4, 6, 6)), 1);
    dialog.SetShadowImage(L"shadow.png", CRect(-1, 0, 0, 0)); // a negative corner is ignored
    // Still the corner of the first call; the -1 in the second kept all of its rectangle from
    // being stored.
    EXPECT_EQ(CRect(shadow.GetShadowCorner()), CRect(4, 4, 6, 6));
    EXPECT_TRUE(shadow.IsUseImage());
}

TEST_F(OverlayTest, BalloonNeedsAPointWithoutZeroCoordinates)
{
    EXPECT_EQ(host->ShowAirBladder(1, 0), 0); // no balloon yet
    // The x of 0 is enough to refuse the point although y is valid, and a refused call creates no
    // balloon.
    EXPECT_EQ(dialog.SetAirBladderMsg(L"Note", POINT{0, 25}, AIRBLADDER_CENTER), 0);
    EXPECT_EQ(host->GetAirBladder(), nullptr);
    EXPECT_EQ(dialog.SetAirBladderMsg(L"Note", POINT{30, 25}, AIRBLADDER_CENTER), 1);
    ASSERT_NE(host->GetAirBladder(), nullptr);
    EXPECT_EQ(host->GetAirBladder()->GetText(), CString(L"Note"));
    EXPECT_EQ(host->GetAirBladder()->GetMode(), AIRBLADDER_MODE_BELOW);
}

TEST_F(OverlayTest, MessageDuringProgressShowsNoBar)
{
    painttest::Repaint(dialog);
    const CRect box(0, 200, 400, 260);
    host->SetProgress(60, CString(L"Copying"), box);
    // Ten steps of 2 give 20. The bar then covers 20% of 380, or 76 pixels from x 10, so x 11 lies
    // inside it.
    for (int i = 0; i < 10; ++i)
        Tick(PaintManager::TIMER_PROGRESS);
    ASSERT_EQ(host->GetProgress(), 20);
    EXPECT_RGB(Pixel(11, 245), kBarRgb);
    // Uses the same box, so the pixel that was bar a moment ago must now be plain face.
    host->SetMessage(CString(L"Saved"), box, MSG_INFO);
    EXPECT_FALSE(WasRunning(PaintManager::TIMER_PROGRESS)); // the animation ended with the message
    // Progress is reset along with the animation; a value left at 20 would keep a bar share under
    // the message.
    EXPECT_EQ(host->GetProgress(), 0);
    EXPECT_RGB(Pixel(11, 245), 0xFEFEFE);
}

TEST_F(OverlayTest, SameProgressShowsAgainOnceFaded)
{
    const CRect box(0, 200, 400, 260);
    host->SetProgress(100, CString(L"Done"), box);
    for (int i = 0; i < 50; ++i)
        Tick(PaintManager::TIMER_PROGRESS);
    ASSERT_EQ(host->GetProgress(), 100);
    // While the box shows, the same value changes nothing, not even the text.
    host->SetProgress(100, CString(L"Other"), box);
    // The target is already 100 and the box is still visible, so the call returns without taking
    // the new text.
    EXPECT_EQ(host->GetMessageText(), CString(L"Done"));
    // Ends because each tick lowers the alpha; from 255 it takes 24 of them.
    while (host->GetMessageAlpha() > 0)
        Tick(PaintManager::TIMER_MESSAGE_FADE);
    // Finishing the fade resets the progress, which is what lets the same value count as new in
    // the next call.
    EXPECT_EQ(host->GetProgress(), 0);

    // A second run that ends at the same value is shown again.
    host->SetProgress(100, CString(L"Done again"), box);
    EXPECT_EQ(host->GetMessageAlpha(), 255);
    EXPECT_EQ(host->GetMessageText(), CString(L"Done again"));
    // The second run starts from 0 again and needs the full 50 steps.
    for (int i = 0; i < 50; ++i)
        Tick(PaintManager::TIMER_PROGRESS);
    EXPECT_EQ(host->GetProgress(), 100);
    EXPECT_RGB(Pixel(389, 245), kBarRgb);
}
