// Both spin fields through real clicks and keys: wrapping steps, typed
// digits and the value notification (code 28).
#include <climits>
#include <cstdlib>
#include <gtest/gtest.h>
#include "TestHost.h"

using namespace sarvtest;

namespace {

// Drives both spin controls through one real host window per test: SetUp opens it, a Make method
// creates the control in it, and ClickCentre or Key sends it mouse and keyboard messages. Results
// are read from the control's getters, from the notifications that the dialog logs and ValueNotes
// counts, and in one test from painted pixels. The control has to be focused before typed input
// can reach it.
class SpinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hwnd = dlg.Open(400, 300);
        ASSERT_NE(hwnd, nullptr);
        host().SetKeepFrame(1);
        ::SetForegroundWindow(hwnd);
        ::SetFocus(hwnd);
    }
    void TearDown() override
    {
        // TearDown also runs when the assertion in SetUp failed, so hwnd can still be null here.
        if (hwnd && ::IsWindow(hwnd))
            ::DestroyWindow(hwnd);
    }
    PaintManager& host() { return dlg.Host(); }
    void ClickCentre(MControl* control)
    {
        // A fatal assertion in a helper leaves only the helper; the calling test carries on
        // without the click.
        ASSERT_NE(control, nullptr);
        const CRect rc = control->GetRect();
        Click(hwnd, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }
    // Keys go to the host window, which passes them to the focused control. SendMessage bypasses
    // the message loop, so no WM_CHAR follows and digits arrive as key codes. The 0xC0000001
    // carries the "was down" and "released" bits of a real key-up.
    void Key(UINT vk)
    {
        ::SendMessageW(hwnd, WM_KEYDOWN, vk, 1);
        ::SendMessageW(hwnd, WM_KEYUP, vk, 0xC0000001);
    }
    // Counts since the log was last cleared, so a test that needs a fresh count must clear
    // dlg.notifications first.
    int ValueNotes(UINT id)
    {
        int n = 0;
        for (auto& note : dlg.notifications)
            n += note.first == id && note.second == 28 ? 1 : 0;
        return n;
    }
    // Narrows each character to one byte, which is enough for the digits compared here.
    std::string Text(MRichEdit* field)
    {
        CString t = field->GetTitle();
        std::string out;
        for (int i = 0; i < t.GetLength(); ++i)
            out += static_cast<char>(t.GetAt(i));
        return out;
    }
    // The cast is unchecked, and tests pass the id 40 to ValueNotes; MakeField uses 50.
    MSpinButton* MakeNumber(CRect rect = CRect(20, 20, 140, 50))
    {
        return static_cast<MSpinButton*>(dlg.CreateControl(L"MSpinButton", 40, rect, nullptr, 1, 1));
    }
    CSpinButton* MakeField(CRect rect = CRect(20, 80, 160, 110))
    {
        return static_cast<CSpinButton*>(dlg.CreateControl(L"CSpinButton", 50, rect, nullptr, 1, 1));
    }

    TestDialog dlg;
    HWND hwnd = nullptr;
};

} // namespace

TEST_F(SpinTest, NumberButtonsStepAndWrap)
{
    MSpinButton* spin = MakeNumber();
    ASSERT_NE(spin, nullptr);
    ASSERT_NE(spin->GetUpButton(), nullptr);
    ASSERT_NE(spin->GetDownButton(), nullptr);
    const CRect up = spin->GetUpButton()->GetRect();
    const CRect down = spin->GetDownButton()->GetRect();
    // With the rectangle (20, 20, 140, 50) the buttons end 4 pixels inside the right edge and meet
    // at the middle height, (20 + 50) / 2 = 35.
    EXPECT_EQ(up.right, 136);
    EXPECT_EQ(up.bottom, 35);
    EXPECT_EQ(down.top, 35);
    EXPECT_GT(up.Width(), 0);

    spin->SetCurValue(100);
    ClickCentre(spin->GetUpButton());
    EXPECT_EQ(spin->GetCurValue(), 1);
    ClickCentre(spin->GetDownButton());
    EXPECT_EQ(spin->GetCurValue(), 100);
    ClickCentre(spin->GetDownButton());
    EXPECT_EQ(spin->GetCurValue(), 99);
    // One notification per click; the SetCurValue call above added none.
    EXPECT_EQ(ValueNotes(40), 3);
}

TEST_F(SpinTest, NumberTakesDigitsWhileFocused)
{
    struct Case {
        // The limit is a count of digits: 12 then '5' gives 125, which fills a limit of 3, so '7'
        // replaces the number instead of extending it.
        int minimum, maximum, value, limit;
        std::vector<UINT> keys;
        int expected;
    } cases[] = {
        {0, 999, 12, 3, {'5'}, 125},
        {0, 999, 12, 3, {'5', '7'}, 7},             // a fourth digit starts over
        {1, 100, 10, 3, {'5'}, 1},                  // 105 is above the maximum: wraps to the minimum
        {1, 100, 7, 3, {VK_BACK}, 0},               // even below the minimum
        {0, 999, 125, 3, {VK_BACK, VK_BACK}, 1},
        {0, 999, 4, 3, {VK_NUMPAD2}, 42},
        {1, 100, 100, 3, {VK_UP}, 1},
        {1, 100, 1, 3, {VK_DOWN}, 100},
        {1, 100, 50, 3, {VK_ADD, VK_ADD, VK_SUBTRACT}, 51},
        {1, 100, 50, 3, {VK_LEFT, VK_RIGHT, 'A'}, 50},
        {0, INT_MAX, 999999999, 20, {'9'}, INT_MAX}, // saturates instead of overflowing
    };
    MSpinButton* spin = MakeNumber();
    // Focus comes from this click and must last through the loop, since Key has no target of its
    // own.
    ClickCentre(spin); // the body, left of the buttons
    ASSERT_TRUE(spin->IsFocused());
    for (const Case& c : cases) {
        // One control serves all the cases, so each sets range, limit and value again or it would
        // inherit those of the case before.
        spin->SetRange(c.minimum, c.maximum);
        spin->SetLimitLength(c.limit);
        spin->SetCurValue(c.value);
        for (UINT key : c.keys)
            Key(key);
        EXPECT_EQ(spin->GetCurValue(), c.expected) << "from " << c.value;
    }
    // Without the focus, keys do nothing.
    dlg.notifications.clear();
    host().SetFocusControl(nullptr);
    EXPECT_FALSE(spin->IsFocused());
    spin->SetCurValue(5);
    Key('3');
    Key(VK_UP);
    EXPECT_EQ(spin->GetCurValue(), 5);
    EXPECT_EQ(ValueNotes(40), 0);
}

TEST_F(SpinTest, NumberReportsEveryDigitAndRefusesBadSettings)
{
    MSpinButton* spin = MakeNumber();
    host().SetFocusControl(spin);
    spin->SetRange(0, 9);
    spin->SetCurValue(4);
    Key('4'); // "44" wraps to 0: reported
    Key(VK_BACK); // 0 stays 0: not reported
    EXPECT_EQ(spin->GetCurValue(), 0);
    EXPECT_EQ(ValueNotes(40), 1);
    // A reversed range is refused whole, leaving 0 to 9 in force.
    spin->SetRange(10, 5);
    EXPECT_EQ(spin->GetMinValue(), 0);
    EXPECT_EQ(spin->GetMaxValue(), 9);
    // A zero limit is refused too, so the default of 3 stays.
    spin->SetLimitLength(0);
    EXPECT_EQ(spin->GetLimitLength(), 3);
}

TEST_F(SpinTest, NumberShowsFocusAndDisabledState)
{
    MSpinButton* spin = MakeNumber();
    auto blue = [&] {
        // Reads a point inside the control and compares red with 0x33 and blue with 0xFF, each
        // less than 4 away; green is not checked.
        DWORD p = host().GetFramePixel(100, 30);
        return std::abs(static_cast<int>((p >> 16) & 0xFF) - 0x33) < 4 && std::abs(static_cast<int>(p & 0xFF) - 0xFF) < 4;
    };
    ::InvalidateRect(hwnd, nullptr, FALSE);
    ::UpdateWindow(hwnd);
    EXPECT_FALSE(blue());
    // Nothing is invalidated by the test after this call, so the new colour appears only if the
    // focus change itself requests a repaint.
    host().SetFocusControl(spin);
    ::UpdateWindow(hwnd);
    EXPECT_TRUE(blue());
    spin->SetEnabled(0);
    EXPECT_EQ(spin->GetState(), 3);
    EXPECT_FALSE(spin->GetUpButton()->IsEnabled());
    const int value = spin->GetCurValue();
    ClickCentre(spin->GetUpButton());
    EXPECT_EQ(spin->GetCurValue(), value);
}

TEST_F(SpinTest, FieldButtonsStepAndWrapWithTheText)
{
    CSpinButton* spin = MakeField();
    ASSERT_NE(spin, nullptr);
    ASSERT_TRUE(spin->HasTextHost());
    EXPECT_EQ(Text(spin), "0");
    spin->SetCurValue(100);
    EXPECT_EQ(Text(spin), "100");
    ClickCentre(spin->GetUpButton());
    // The field's default range starts at 0, so 100 steps up to 0, where the number control goes
    // to 1.
    EXPECT_EQ(spin->GetCurValue(), 0);
    EXPECT_EQ(Text(spin), "0");
    ClickCentre(spin->GetDownButton());
    EXPECT_EQ(spin->GetCurValue(), 100);
    EXPECT_EQ(Text(spin), "100");
    EXPECT_EQ(ValueNotes(50), 2);
    // The digits end before the buttons.
    EXPECT_LT(spin->GetTextRect().right, spin->GetUpButton()->GetRect().left);
}

TEST_F(SpinTest, FieldClampsTypedNumbers)
{
    CSpinButton* spin = MakeField();
    // Typed numbers above the maximum are clamped, not wrapped as in the number control: 250 ends
    // as 100.
    spin->SetRange(0, 100);
    struct Case {
        const wchar_t* typed;
        int value;
        const char* text;
    } cases[] = {
        {L"250", 100, "100"},
        {L"42", 42, "42"},
        {L"7x", 7, "7"},
        {L"x", 0, "0"},
        {L"99999999999999999", 100, "100"},
    };
    const CRect rc = spin->GetTextRect();
    // Clicks just inside the left edge of the text, clear of the buttons, to give the field the
    // focus.
    Click(hwnd, rc.left + 2, (rc.top + rc.bottom) / 2);
    ASSERT_TRUE(spin->IsFocused());
    for (const Case& c : cases) {
        // Selecting everything makes the first typed character replace the previous case's text.
        spin->SetSelAll();
        for (const wchar_t* p = c.typed; *p; ++p)
            ::SendMessageW(hwnd, WM_CHAR, *p, 1);
        EXPECT_EQ(spin->GetCurValue(), c.value) << "typed";
        EXPECT_EQ(Text(spin), c.text);
    }
    // With INT_MAX as the maximum, an overflow to a negative number could not pass for a clamped
    // result.
    spin->SetRange(-5, INT_MAX);
    spin->SetSelAll();
    for (const wchar_t* p = L"99999999999999999"; *p; ++p)
        ::SendMessageW(hwnd, WM_CHAR, *p, 1);
    EXPECT_EQ(spin->GetCurValue(), INT_MAX) << "long digit strings saturate";
    EXPECT_GT(ValueNotes(50), 0);
}

TEST_F(SpinTest, FieldDisabledKeepsItsValue)
{
    CSpinButton* spin = MakeField();
    spin->SetCurValue(5);
    spin->SetEnabled(0);
    EXPECT_FALSE(spin->GetUpButton()->IsEnabled());
    EXPECT_FALSE(spin->GetDownButton()->IsEnabled());
    ClickCentre(spin->GetUpButton());
    ::SendMessageW(hwnd, WM_CHAR, L'9', 1);
    EXPECT_EQ(spin->GetCurValue(), 5);
    // The reversed range is refused, so the default 0 to 100 remains.
    spin->SetRange(9, 1);
    EXPECT_EQ(spin->GetMinValue(), 0);
    EXPECT_EQ(spin->GetMaxValue(), 100);
}
