// The host's caret: drawn in its owner's text colour, blinking on timer
// 6553, and shown only while the owner and the window have the focus.
#include <gtest/gtest.h>
#include "PaintSupport.h"

using namespace SarvUI;
using namespace sarvtest;

namespace {
// Written 0xRRGGBB, the order RgbNear compares in; a COLORREF holds red in the low byte instead.
const DWORD kFillRgb = 0x090D13;
// Must equal the text colour SetUp gives the owner (0x20, 0x40, 0x60), since that is where the
// caret gets its colour.
const DWORD kCaretRgb = 0x204060;

// A text control that owns the caret; it draws nothing itself.
class CaretOwner : public MControlFont {
public:
    CaretOwner(MObject* parent, UINT id, CRect rect) : MControlFont(parent, id, rect, L"", 1, 1, 1) {}
    void DrawControl(HDC&, CRect) override {}
    // Changes the control's own flag and nothing else, so a test can take the focus from the owner
    // while the window keeps it.
    void SetFocusFlag(int focused) { m_bFocused = focused; }
};

class CaretTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // CreateControl looks the class up by name, so registration has to come first. The lambda
        // returns a CaretOwner, which is what makes the static_cast in SetUp valid.
        RegisterControlClass(L"TestCaretOwner", [](MObject* parent, UINT id, CRect rect, const wchar_t*, int,
                                                   int) -> MControl* { return new CaretOwner(parent, id, rect); });
    }
    void SetUp() override
    {
        ASSERT_NE(dialog.Open(200, 150), nullptr);
        hwnd = dialog.GetSafeHwnd();
        host = &dialog.Host();
        owner = static_cast<CaretOwner*>(dialog.CreateControl(L"TestCaretOwner", 9, CRect(20, 20, 180, 60), nullptr, 1, 1));
        ASSERT_NE(owner, nullptr);
        owner->SetTextColor(Gdiplus::Color(0xFF, 0x20, 0x40, 0x60));
        owner->SetFocusFlag(1);
        ::SetForegroundWindow(hwnd);
        ::SetFocus(hwnd);
        // A caret of 2 x 16 placed at (50, 30) covers x 50 to 51 and y 30 to 45.
        ASSERT_EQ(host->CreateCaret(nullptr, 2, 16), 1);
        ASSERT_EQ(host->SetCaretPos(owner, 50, 30), 1);
        ASSERT_EQ(host->ShowCaret(1), 1);
    }
    // The system caret belongs to the message queue rather than to this fixture, so it is
    // destroyed before the window goes.
    void TearDown() override
    {
        ::DestroyCaret();
        dialog.DestroyWindow();
    }

    // Flushes the pending paint before reading; otherwise the frame would still show the state
    // before the blink. The frame is readable only after Repaint has switched frame keeping on.
    DWORD CaretPixel()
    {
        ::UpdateWindow(hwnd);
        // The caret's second column, halfway down its height.
        return host->GetFramePixel(51, 38);
    }
    // Sent rather than posted, so the host has handled the tick when this returns and no test
    // waits for the real timer.
    void Blink() { ::SendMessageW(hwnd, WM_TIMER, PaintManager::TIMER_CARET, 0); }

    TestDialog dialog;
    HWND hwnd = nullptr;
    PaintManager* host = nullptr;
    CaretOwner* owner = nullptr;
};
} // namespace

TEST_F(CaretTest, BlinksInTextColourWhileFocused)
{
    ASSERT_EQ(::GetFocus(), hwnd);
    painttest::Repaint(dialog);
    EXPECT_EQ(host->GetCaretRect(), CRect(50, 30, 52, 46));
    EXPECT_EQ(host->GetCurrentCaretObject(), owner);
    EXPECT_RGB(host->GetFramePixel(51, 38), kCaretRgb);
    // Columns 50 and 51 belong to the caret; 52 is the first one beyond it.
    EXPECT_RGB(host->GetFramePixel(52, 38), kFillRgb); // 2 pixels wide
    Blink();
    EXPECT_EQ(host->IsCaretOn(), 0);
    EXPECT_RGB(CaretPixel(), kFillRgb);
    Blink();
    EXPECT_EQ(host->IsCaretOn(), 1);
    EXPECT_RGB(CaretPixel(), kCaretRgb);
}

TEST_F(CaretTest, MovingRepaintsOldAndNewPlace)
{
    painttest::Repaint(dialog);
    // No blink follows, so the move itself has to invalidate both places.
    ASSERT_EQ(host->SetCaretPos(owner, 120, 30), 1);
    ::UpdateWindow(hwnd);
    EXPECT_RGB(host->GetFramePixel(51, 38), kFillRgb);
    EXPECT_RGB(host->GetFramePixel(121, 38), kCaretRgb);
}

TEST_F(CaretTest, GoesAwayWithoutTheOwnersFocus)
{
    painttest::Repaint(dialog);
    owner->SetFocusFlag(0);
    // A caret that still toggled would go off, on, off; the second round is the one that would
    // catch it.
    for (int i = 0; i < 3; ++i) {
        Blink();
        EXPECT_RGB(CaretPixel(), kFillRgb) << "blink " << i;
    }
    EXPECT_EQ(host->IsCaretOn(), 0);
}

TEST_F(CaretTest, GoesAwayWithoutTheWindowsFocus)
{
    painttest::Repaint(dialog);
    TestDialog other;
    ASSERT_NE(other.Open(100, 80, 400, 50), nullptr);
    ::SetForegroundWindow(other.GetSafeHwnd());
    ::SetFocus(other.GetSafeHwnd());
    // The test means nothing unless the focus really moved to the other window.
    ASSERT_NE(::GetFocus(), hwnd);
    for (int i = 0; i < 3; ++i) {
        Blink();
        EXPECT_RGB(CaretPixel(), kFillRgb) << "blink " << i;
    }
    other.DestroyWindow();
}

TEST_F(CaretTest, HidingStopsTheCaret)
{
    painttest::Repaint(dialog);
    EXPECT_EQ(host->ShowCaret(0), 1);
    EXPECT_EQ(host->IsCaretShown(), 0);
    EXPECT_EQ(host->IsCaretOn(), 0);
    // KillTimer returns nonzero only when it finds a timer with this id.
    EXPECT_FALSE(::KillTimer(hwnd, PaintManager::TIMER_CARET)); // blink timer stopped
    EXPECT_RGB(CaretPixel(), kFillRgb);
}

TEST_F(CaretTest, DestroyedOwnerReleasesTheCaret)
{
    painttest::Repaint(dialog);
    host->RemoveControl(owner);
    // Drops the fixture's pointer so that nothing later uses a control the host has removed.
    owner = nullptr;
    EXPECT_EQ(host->GetCurrentCaretObject(), nullptr);
    EXPECT_EQ(host->IsCaretShown(), 0);
    // This tick finds no owner to ask for focus or colour, and must leave the background as it is.
    Blink();
    EXPECT_RGB(CaretPixel(), kFillRgb);
}
