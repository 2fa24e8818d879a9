// What a client reads from the icon, colour, timer and help buttons, the
// colour pickers and the DPI cards: roles, names, values (colours as
// #RRGGBB) and states, before and after real clicks.
#include <cwchar>
#include <string>
#include "AccessFixture.h"
#include "SkinFiles.h"

using namespace accesstest;

namespace {

const wchar_t kWheelSkin[] = L"access_wheel.png";

// Gives a colour the spelling the controls report. GetRValue takes the lowest byte of a COLORREF,
// so red comes first in the text: RGB(228, 38, 58) becomes #E4263A.
std::wstring Hex(COLORREF c)
{
    wchar_t text[8];
    std::swprintf(text, 8, L"#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return text;
}

class ColourDeviceTest : public AccessTest {
public:
    void TearDown() override
    {
        AccessTest::TearDown();
        RemoveSkin(kWheelSkin);
    }
    void ClickAt(CPoint p) { Click(hwnd, p.x, p.y); }
    // UpdateWindow has the window painted before it returns, instead of when the message queue
    // runs empty. The picker test needs this, because the wheel answers with a colour taken from
    // what was drawn.
    void Paint()
    {
        ::InvalidateRect(hwnd, nullptr, FALSE);
        ::UpdateWindow(hwnd);
    }
};

// What Check compares for one accessible child. A state bit in neither mask is left unchecked, so
// a row names just the bits it is about; two zero masks accept any state.
struct Expect {
    long role;
    std::wstring name;
    std::wstring value;
    DWORD stateOn;  // bits that must be set
    DWORD stateOff; // bits that must be clear
};

void Check(IAccessible* acc, long child, const Expect& e)
{
    EXPECT_EQ(RoleOf(acc, child), e.role);
    EXPECT_EQ(NameOf(acc, child), e.name);
    EXPECT_EQ(ValueOf(acc, child), e.value);
    const DWORD state = StateOf(acc, child);
    EXPECT_EQ(state & e.stateOn, e.stateOn) << std::hex << state;
    EXPECT_EQ(state & e.stateOff, 0u) << std::hex << state;
}

// The rows form one script on six live controls. Each starts from the state the rows before it
// left, so moving or removing one changes what later rows see.
TEST_F(ColourDeviceTest, ButtonsReportSelectionCheckColourAndCountdown)
{
    auto* keys = static_cast<CIconButton*>(Make(L"CIconButton", 1, CRect(10, 10, 100, 50), L"Keys"));
    auto* logo = static_cast<CIconButton*>(Make(L"CIconButton", 2, CRect(110, 10, 200, 50), L"Logo"));
    auto* red = static_cast<CColorButton*>(Make(L"CColorButton", 3, CRect(10, 60, 50, 90)));
    auto* blue = static_cast<CColorButton*>(Make(L"CColorButton", 4, CRect(60, 60, 100, 90)));
    auto* timer = static_cast<CTimerButton*>(Make(L"CTimerButton", 5, CRect(10, 100, 190, 132), L"Calibrate"));
    auto* help = Make(L"CHelpButton", 6, CRect(200, 100, 218, 118), L"Keep the mouse still");
    ASSERT_TRUE(keys && logo && red && blue && timer && help);
    // The shared group name ties the two buttons together: clicking Logo must clear Keys without
    // another call. The swatches are tied the same way under another name.
    keys->SetGroupName(L"zone");
    logo->SetGroupName(L"zone");
    red->SetGroupName(L"stage");
    blue->SetGroupName(L"stage");
    red->SetColor(RGB(228, 38, 58));
    blue->SetColor(RGB(40, 140, 255));
    red->SetAccessibleName(L"Stage colour");
    Acc root = Root();
    ASSERT_TRUE(root);

    const DWORD checked = STATE_SYSTEM_CHECKED;
    // act runs before the child is read; an empty act reads the state as it stands. child is the
    // id under the root, counted from 1 in the order the controls were made.
    struct Row {
        const char* what;
        std::function<void()> act;
        long child;
        Expect expect;
    };
    const Row rows[] = {
        {"icon button unselected", [] {}, 1, {ROLE_SYSTEM_PUSHBUTTON, L"Keys", L"", STATE_SYSTEM_FOCUSABLE, checked}},
        {"click selects the icon button", [&] { ClickAt(CPoint(50, 30)); }, 1,
         {ROLE_SYSTEM_PUSHBUTTON, L"Keys", L"", checked, 0}},
        {"the other of its group takes the selection", [&] { ClickAt(CPoint(150, 30)); }, 1,
         {ROLE_SYSTEM_PUSHBUTTON, L"Keys", L"", 0, checked}},
        {"a fixed check counts as checked", [&] { keys->SetCheck(1); }, 1,
         {ROLE_SYSTEM_PUSHBUTTON, L"Keys", L"", checked, 0}},
        {"disabled icon button", [&] { logo->SetEnabled(0); }, 2,
         {ROLE_SYSTEM_PUSHBUTTON, L"Logo", L"", STATE_SYSTEM_UNAVAILABLE, 0}},
        {"swatch value is its colour", [] {}, 3,
         {ROLE_SYSTEM_RADIOBUTTON, L"Stage colour", L"#E4263A", STATE_SYSTEM_FOCUSABLE, checked}},
        {"press checks the swatch", [&] { ClickAt(CPoint(30, 75)); }, 3,
         {ROLE_SYSTEM_RADIOBUTTON, L"Stage colour", L"#E4263A", checked, 0}},
        {"its group partner is cleared by the next press", [&] { ClickAt(CPoint(80, 75)); }, 3,
         {ROLE_SYSTEM_RADIOBUTTON, L"Stage colour", L"#E4263A", 0, checked}},
        {"a new colour is the new value", [&] { blue->SetColor(RGB(0, 0, 0)); }, 4,
         {ROLE_SYSTEM_RADIOBUTTON, L"", L"#000000", checked, 0}},
        {"idle timer has no value", [] {}, 5, {ROLE_SYSTEM_PUSHBUTTON, L"Calibrate", L"", STATE_SYSTEM_FOCUSABLE, 0}},
        {"started timer shows the seconds left", [&] { timer->SetRun(1); }, 5,
         {ROLE_SYSTEM_PUSHBUTTON, L"Calibrate", L"", 0, 0}},
        {"a click stops the countdown", [&] {
             // The row above left the timer running, and it is set to run again before the click.
             // The click then stops it, so the loop skips the running-clock branch and the value
             // must be empty.
             timer->SetRun(1);
             ClickAt(CPoint(100, 116));
         }, 5, {ROLE_SYSTEM_PUSHBUTTON, L"Calibrate", L"", 0, 0}},
        {"help button is named by its tip", [] {}, 6,
         {ROLE_SYSTEM_PUSHBUTTON, L"Keep the mouse still", L"", 0, checked}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.act();
        // Copied because the table is const and the text of a running timer is known only when it
        // is read.
        Expect expect = row.expect;
        if (row.child == 5 && timer->IsRunning()) {
            // The clock runs on: the value read is this second or the one before.
            const std::wstring value = ValueOf(root.get(), 5);
            // Read after the value, so the clock may have ticked in between: with "10 s" read and
            // 9 left by now, left + 1 still matches.
            const int left = timer->GetRemainingSeconds();
            EXPECT_GE(left, 9);
            EXPECT_TRUE(value == std::to_wstring(left) + L" s" || value == std::to_wstring(left + 1) + L" s")
                << std::string(value.begin(), value.end());
            expect.value = value;
        }
        Check(root.get(), row.child, expect);
    }
    // The click row was the last to touch the timer, so this shows that the click ended the run
    // and did not just empty the value.
    EXPECT_FALSE(timer->IsRunning());
}

TEST_F(ColourDeviceTest, PickersReportTheirColourAndSwatchesTheirNames)
{
    // The file has to exist before SetImage loads it. 0xFF20A040 is opaque with red 20, green A0
    // and blue 40, which the last line of the test reads back as #20A040.
    ASSERT_TRUE(WriteSkin(kWheelSkin, {0xFF20A040}, 140, 140));
    auto* field = static_cast<MPalette*>(Make(L"MPalette", 1, CRect(10, 10, 243, 170)));
    auto* presets = static_cast<CColorSelect*>(Make(L"CColorSelect", 2, CRect(250, 5, 280, 185)));
    auto* wheel = static_cast<CirclePalette*>(Make(L"CirclePalette", 3, CRect()));
    ASSERT_TRUE(field && presets && wheel);
    ASSERT_EQ(wheel->SetImage(kWheelSkin, 1), 1);
    wheel->SetRect(CRect(290, 20, 390, 120));
    field->SetSelectColor(RGB(255, 0, 0));
    Paint();
    Acc root = Root();
    ASSERT_TRUE(root);

    // The field: the colour set, then another one picked by a click.
    Check(root.get(), 1, {ROLE_SYSTEM_GRAPHIC, L"", L"#FF0000", STATE_SYSTEM_FOCUSABLE, STATE_SYSTEM_UNAVAILABLE});
    const CRect area = field->GetFieldRect();
    ClickAt(CPoint(area.left + area.Width() / 2, area.top + area.Height() / 3));
    // The exact colour at that point is not fixed here: it must differ from the red set before and
    // agree with the control's own answer.
    const std::wstring picked = ValueOf(root.get(), 1);
    EXPECT_NE(picked, L"#FF0000");
    EXPECT_EQ(picked, Hex(field->GetSelectColor()));
    field->SetEnabled(0);
    EXPECT_TRUE(StateOf(root.get(), 1) & STATE_SYSTEM_UNAVAILABLE);

    // The presets: a group of seven named swatches; its value is the checked one.
    Check(root.get(), 2, {ROLE_SYSTEM_GROUPING, L"", L"", 0, 0});
    Acc group = ChildObject(root.get(), 2);
    ASSERT_TRUE(group);
    ASSERT_EQ(ChildCountOf(group.get()), 9); // its two scroll bars, then the swatches
    const wchar_t* names[] = {L"Red", L"Green", L"Blue", L"Yellow", L"Magenta", L"Cyan", L"White"};
    const wchar_t* values[] = {L"#FF0000", L"#00FF00", L"#0000FF", L"#FFFF00", L"#FF00FF", L"#00FFFF", L"#FFFFFF"};
    // Ids start at 1 and the two scroll bars come first, so swatch i is child i + 3: Red is child
    // 3 and White child 9.
    for (long i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(RoleOf(group.get(), i + 3), ROLE_SYSTEM_RADIOBUTTON);
        EXPECT_EQ(NameOf(group.get(), i + 3), names[i]);
        EXPECT_EQ(ValueOf(group.get(), i + 3), values[i]);
    }
    // GetSwatch counts from 0, so index 1 is Green, read as child 4, while child 3 is Red.
    ClickAt(presets->GetSwatch(1)->GetRect().CenterPoint());
    EXPECT_EQ(ValueOf(root.get(), 2), L"#00FF00");
    EXPECT_TRUE(StateOf(group.get(), 4) & STATE_SYSTEM_CHECKED);
    EXPECT_FALSE(StateOf(group.get(), 3) & STATE_SYSTEM_CHECKED);
    presets->SetColorIndex(-1);
    EXPECT_EQ(ValueOf(root.get(), 2), L"");

    // The wheel: the colour under a click, read from the drawn wheel.
    EXPECT_EQ(RoleOf(root.get(), 3), ROLE_SYSTEM_DIAL);
    ClickAt(CPoint(320, 60));
    EXPECT_EQ(ValueOf(root.get(), 3), L"#20A040");
}

TEST_F(ColourDeviceTest, DpiCardIsANamedGroupWithItsValueAndActiveStage)
{
    DPIControl* cards[2];
    for (int i = 0; i < 2; ++i) {
        // The cards span x 10 to 134 and 150 to 274 without overlapping, so the later clicks at x
        // 72 and 212 each hit the middle of one card.
        cards[i] = static_cast<DPIControl*>(Make(L"DPIControl", 10 + i, CRect(10 + i * 140, 10, 134 + i * 140, 110)));
        ASSERT_NE(cards[i], nullptr);
        cards[i]->SetTitle(i ? L"Stage 2" : L"Stage 1");
        cards[i]->SetDPIValue(i ? 1600 : 800);
    }
    Acc root = Root();
    ASSERT_TRUE(root);
    // The controls were made with ids 10 and 11, yet a client addresses them as children 1 and 2,
    // by position.
    Check(root.get(), 1, {ROLE_SYSTEM_GROUPING, L"Stage 1", L"800 DPI", 0, STATE_SYSTEM_SELECTED});
    Check(root.get(), 2, {ROLE_SYSTEM_GROUPING, L"Stage 2", L"1600 DPI", 0, STATE_SYSTEM_SELECTED});

    ClickAt(CPoint(72, 60));
    EXPECT_TRUE(StateOf(root.get(), 1) & STATE_SYSTEM_SELECTED);
    ClickAt(CPoint(212, 60));
    EXPECT_FALSE(StateOf(root.get(), 1) & STATE_SYSTEM_SELECTED);
    EXPECT_TRUE(StateOf(root.get(), 2) & STATE_SYSTEM_SELECTED);

    // Its enable box and swatch are its children; the box reports its check.
    Acc card = ChildObject(root.get(), 1);
    ASSERT_TRUE(card);
    ASSERT_EQ(ChildCountOf(card.get()), 4); // its two scroll bars, the box, the swatch
    EXPECT_EQ(RoleOf(card.get(), 3), ROLE_SYSTEM_CHECKBUTTON);
    EXPECT_EQ(NameOf(card.get(), 3), L"Enabled");
    EXPECT_EQ(NameOf(card.get(), 4), L"Stage colour");
    EXPECT_TRUE(StateOf(card.get(), 3) & STATE_SYSTEM_CHECKED);
    // The rectangle goes to ClickAt unchanged, so it is in window coordinates, not relative to the
    // card.
    const CRect box = cards[0]->GetEnableBox()->GetRect();
    ClickAt(box.CenterPoint());
    EXPECT_FALSE(StateOf(card.get(), 3) & STATE_SYSTEM_CHECKED);
    EXPECT_EQ(RoleOf(card.get(), 4), ROLE_SYSTEM_RADIOBUTTON);
    EXPECT_EQ(ValueOf(card.get(), 4), L"#FF0000");
}

} // namespace
