// The countdown button driven by its host's timer messages and an injected
// clock: the caption counts down, the expiry is reported once and on the
// window's thread, a click stops it, and the focus rectangle shows.
#include <thread>
#include "NoticeLog.h"

namespace sarvtest {
namespace {

const CRect kButton(20, 20, 180, 60);

// A countdown button that reads a clock the test sets.
class ClockedTimer : public CTimerButton {
public:
    using CTimerButton::CTimerButton;
    DWORD now = 50000;

protected:
    DWORD Now() const override { return now; }
};

class TimerButtonTest : public NoticeTest {
public:
    void SetUp() override
    {
        NoticeTest::SetUp();
        RegisterControlClass(L"Test.ClockedTimer", [](MObject* p, UINT id, CRect r, const wchar_t* t, int a, int b)
                                                        -> MControl* { return new ClockedTimer(p, id, r, t, a, b); });
        button = Make<ClockedTimer>(L"Test.ClockedTimer", 7, kButton, L"Resend");
        ASSERT_NE(button, nullptr);
    }
    void TearDown() override
    {
        NoticeTest::TearDown();
        UnregisterControlClass(L"Test.ClockedTimer");
    }
    // One tick of the button's window timer, as the system delivers it.
    void Tick()
    {
        const UINT timer = host().GetControlTimerID(button, CTimerButton::COUNTDOWN_TIMER_KEY);
        if (timer)
            ::SendMessageW(hwnd, WM_TIMER, timer, 0);
    }
    ClockedTimer* button = nullptr;
};

TEST_F(TimerButtonTest, CountsDownTenSecondsAndReportsTheExpiryOnce)
{
    EXPECT_EQ(button->SetRun(1), 1);
    EXPECT_NE(host().GetControlTimerID(button, CTimerButton::COUNTDOWN_TIMER_KEY), 0u);
    EXPECT_STREQ(button->GetShownText().GetString(), L"Resend(10s)");
    Paint();
    std::vector<DWORD> atTen;
    for (int x = kButton.left; x < kButton.right; ++x)
        atTen.push_back(PixelAt(x, 40));

    struct Step {
        DWORD elapsed;
        const wchar_t* text;
    };
    const Step steps[] = {{999, L"Resend(10s)"}, {1000, L"Resend(9s)"}, {5500, L"Resend(5s)"}, {9999, L"Resend(1s)"},
                          {10000, L"Resend(0s)"}};
    const DWORD start = button->now;
    for (const Step& s : steps) {
        button->now = start + s.elapsed;
        Tick();
        EXPECT_STREQ(button->GetShownText().GetString(), s.text) << s.elapsed;
        EXPECT_TRUE(dlg.CodesOf(7).empty()) << s.elapsed;
    }
    // The ticks rebuilt the drawn caption.
    Flush();
    std::vector<DWORD> later;
    for (int x = kButton.left; x < kButton.right; ++x)
        later.push_back(PixelAt(x, 40));
    EXPECT_NE(atTen, later);

    button->now = start + 10001;
    Tick();
    Tick();
    EXPECT_EQ(dlg.From(7), std::vector<Notice>({{7, 2, 0, 0}})) << Describe(dlg.notices);
    EXPECT_EQ(button->IsRunning(), 0);
    EXPECT_STREQ(button->GetShownText().GetString(), L"Resend");
    EXPECT_EQ(button->OnControlTimer(), 0);
}

// A tick that comes late never shows negative seconds.
TEST_F(TimerButtonTest, LateTicksShowZeroNotNegativeSeconds)
{
    button->SetRun(1);
    button->now += 25000;
    EXPECT_EQ(button->GetRemainingSeconds(), 0);
    EXPECT_STREQ(button->GetShownText().GetString(), L"Resend(0s)");
    Tick();
    EXPECT_EQ(dlg.CodesOf(7), std::vector<UINT>({2}));
}

TEST_F(TimerButtonTest, AClickBeforeTheEndReportsOnceAndStops)
{
    button->SetRun(1);
    button->now += 3000;
    Tick();
    ClickAt(kButton);
    EXPECT_EQ(dlg.CodesOf(7), std::vector<UINT>({1, 2}));
    EXPECT_EQ(button->IsRunning(), 0);
    button->now += 20000;
    Tick();
    EXPECT_EQ(button->OnControlTimer(), 0);
    EXPECT_EQ(dlg.CodesOf(7), std::vector<UINT>({1, 2}));
}

TEST_F(TimerButtonTest, ADisabledButtonDoesNotStart)
{
    button->SetEnabled(0);
    EXPECT_EQ(button->SetRun(1), 0);
    EXPECT_EQ(button->IsRunning(), 0);
    EXPECT_STREQ(button->GetShownText().GetString(), L"Resend");
    EXPECT_EQ(button->SetControlFocus(1), 0);
}

// Ticks from another thread (a host's multimedia timer) do not report the
// expiry there; the next tick on the window's thread does.
TEST_F(TimerButtonTest, ExpiryReachesTheHostOnTheWindowThread)
{
    DWORD reportedOn = 0;
    dlg.onNotice = [&](UINT id, UINT code) {
        if (id == 7 && code == 2)
            reportedOn = ::GetCurrentThreadId();
    };
    button->SetRun(1);
    button->now += 11000;
    std::thread other([&] { button->OnTimer(); });
    other.join();
    EXPECT_TRUE(dlg.CodesOf(7).empty());
    EXPECT_EQ(button->IsRunning(), 1);
    Tick();
    EXPECT_EQ(dlg.CodesOf(7), std::vector<UINT>({2}));
    EXPECT_EQ(reportedOn, ::GetCurrentThreadId());
}

// The host may start the countdown again in its answer to the expiry.
TEST_F(TimerButtonTest, TheHostCanRestartInItsAnswer)
{
    dlg.onNotice = [&](UINT id, UINT code) {
        if (id == 7 && code == 2)
            button->SetRun(1);
    };
    button->SetRun(1);
    button->now += 10500;
    Tick();
    EXPECT_EQ(button->IsRunning(), 1);
    EXPECT_STREQ(button->GetShownText().GetString(), L"Resend(10s)");
    Tick();
    EXPECT_EQ(dlg.CodesOf(7), std::vector<UINT>({2}));
}

TEST_F(TimerButtonTest, FocusDrawsADottedRectangle)
{
    auto greenDots = [&]() {
        Paint();
        return CountFramePixels(host(), CRect(kButton.left, kButton.top + 2, kButton.right, kButton.top + 3),
                                [](DWORD p, int, int) { return RgbDistance(p & 0xFFFFFF, 0x4CFF29) <= 40; });
    };
    EXPECT_EQ(greenDots(), 0);
    EXPECT_EQ(button->SetControlFocus(1), 1);
    EXPECT_EQ(button->SetControlFocus(1), 1);
    const int dots = greenDots();
    EXPECT_GT(dots, 20);
    EXPECT_LT(dots, kButton.Width() - 12); // dotted, not solid
    button->SetControlFocus(0);
    EXPECT_EQ(greenDots(), 0);
}

} // namespace
} // namespace sarvtest
