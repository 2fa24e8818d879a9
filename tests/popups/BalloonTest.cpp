// The balloon tip through its host: placement per mode from the measured
// text, the hide timer, focus loss, owner tags, painting, image buttons.
#include <gtest/gtest.h>
#include "PopupFixture.h"

using namespace SarvUI;
using popuptest::Owner;

namespace {

const POINT kAnchor = {900, 720};
const wchar_t kOneLine[] = L"Profile saved";
const wchar_t kThreeLines[] = L"First line\nSecond, longer line\nThird";

struct Measured {
    int width;
    int lineHeight;
};

// The text's size as the balloon measures it: its font at 14 px, near
// alignment, no wrapping.
Measured Measure(MAirBladder* balloon, const wchar_t* text)
{
    Gdiplus::Font font(balloon->GetFontFamily(), 14, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    Gdiplus::StringFormat format(Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
    format.SetAlignment(Gdiplus::StringAlignmentNear);
    format.SetLineAlignment(Gdiplus::StringAlignmentNear);
    Gdiplus::Size size = MRender::GetTextBounds(font, format, CString(text));
    return {size.Width, size.Height};
}

// Sets the message through the shared owner's host and returns the balloon that host keeps. The
// answer 1 is expected for an unchanged message too, since the timer test repeats one through
// here. A failed EXPECT does not stop the test, so the caller may still receive null.
MAirBladder* ShowBalloon(const wchar_t* text, POINT anchor, AIRBLADDER_TYPE type, AIRBLADDER_MODE mode)
{
    PaintManager& host = Owner().Host();
    EXPECT_EQ(1, host.SetAirBladderMsg(text, anchor, type, mode));
    MAirBladder* balloon = host.GetAirBladder();
    EXPECT_NE(nullptr, balloon);
    return balloon;
}

CRect WindowRect(MAirBladder* balloon)
{
    RECT rc = {};
    ::GetWindowRect(balloon->GetSafeHwnd(), &rc);
    return rc;
}

} // namespace

TEST(Balloon, PlacementFollowsModeAndMeasuredText)
{
    struct Case {
        AIRBLADDER_MODE mode;
        const wchar_t* text;
        int lines;        // lines in the text
        int paintedLines; // lines the bubble paints
        bool centred;
    };
    // In the last row the bubble is shorter than its text, and one of three lines is expected to
    // be painted. Centring depends on the mode as well as the line count: three lines are centred
    // above the anchor but not beside or below it.
    const Case cases[] = {
        {AIRBLADDER_MODE_RIGHT, kOneLine, 1, 1, true},      {AIRBLADDER_MODE_RIGHT, kThreeLines, 3, 3, false},
        {AIRBLADDER_MODE_LEFT, kThreeLines, 3, 3, false},   {AIRBLADDER_MODE_BELOW, kOneLine, 1, 1, true},
        {AIRBLADDER_MODE_BELOW, kThreeLines, 3, 3, false},  {AIRBLADDER_MODE_ABOVE, kThreeLines, 3, 3, true},
        {AIRBLADDER_MODE_RIGHT_STAY, kThreeLines, 3, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " lines " << c.lines);
        MAirBladder* balloon = ShowBalloon(c.text, kAnchor, AIRBLADDER_KEEP, c.mode);
        // Measure builds its font from this family, so the test must stop here if the balloon has
        // none.
        ASSERT_NE(nullptr, balloon->GetFontFamily());
        Measured m = Measure(balloon, c.text);
        ASSERT_GT(m.width, 20);
        ASSERT_GT(m.lineHeight, 10);
        // With w = 100 and e = 48 the right-hand case runs from (900, 686) to (1040, 754), which
        // is 40 pixels wider and 20 taller than the text.
        const int w = m.width, e = c.lines * m.lineHeight, x = kAnchor.x, y = kAnchor.y;
        CRect expected;
        switch (c.mode) {
        // The bottom is y - e / 2 + e rather than y + e / 2, so an odd e loses no pixel: for e =
        // 49 the top is y - 34, the bottom y + 35 and the height 69.
        case AIRBLADDER_MODE_RIGHT: expected = CRect(x, y - e / 2 - 10, x + w + 40, y - e / 2 + e + 10); break;
        case AIRBLADDER_MODE_LEFT: expected = CRect(x - w - 40, y - 27, x, y + e - 7); break;
        case AIRBLADDER_MODE_BELOW: expected = CRect(x - 25, y, x + w + 15, y + e + 30); break;
        case AIRBLADDER_MODE_ABOVE:
            // The right edge is the left edge plus the full width w + 30, so an odd width survives
            // the halving.
            expected = CRect(x - (w + 30) / 2, y - e - 20, x - (w + 30) / 2 + w + 30, y);
            break;
        // Stay mode with three lines: the height is e - 35, which is 55 less than in the plain
        // right-hand mode.
        default: expected = CRect(x, y - 10, x + w + 40, y + e - 45); break;
        }
        EXPECT_TRUE(WindowRect(balloon) == expected)
            << WindowRect(balloon).left << "," << WindowRect(balloon).top << "," << WindowRect(balloon).right << ","
            << WindowRect(balloon).bottom << " expected " << expected.left << "," << expected.top << ","
            << expected.right << "," << expected.bottom;
        EXPECT_EQ(c.paintedLines, balloon->GetLineCount());
        EXPECT_EQ(c.centred ? 1 : 0, balloon->IsTextCentred());
    }
}

// A short text in the tall right-hand mode keeps all its lines and a bubble
// of positive height.
TEST(Balloon, ShortTextInStayModeKeepsItsLines)
{
    const wchar_t* texts[] = {kOneLine, L"Two\nlines"};
    for (int lines = 1; lines <= 2; ++lines) {
        const wchar_t* text = texts[lines - 1];
        MAirBladder* balloon = ShowBalloon(text, kAnchor, AIRBLADDER_KEEP, AIRBLADDER_MODE_RIGHT_STAY);
        Measured m = Measure(balloon, text);
        CRect rc = WindowRect(balloon);
        EXPECT_EQ(lines, balloon->GetLineCount());
        EXPECT_EQ(kAnchor.y - 10, rc.top);
        // At a line height of 16, two lines give 2 * 16 + 20 = 52. The e - 35 expected for three
        // lines in this mode would give -3 here, so short texts need a height of their own.
        EXPECT_EQ(lines * m.lineHeight + 20, rc.Height());
    }
}

TEST(Balloon, HideTimerStartsOnChangeOnlyAndHides)
{
    PaintManager& host = Owner().Host();
    MAirBladder* balloon = ShowBalloon(L"Timer text", kAnchor, AIRBLADDER_CENTER, AIRBLADDER_MODE_BELOW);
    HWND hwnd = balloon->GetSafeHwnd();
    // KillTimer tells whether the timer was running.
    EXPECT_TRUE(::KillTimer(hwnd, MAirBladder::TIMER_HIDE));
    // The KillTimer above has already stopped the timer, so finding none now proves that the
    // repeated message did not start another.
    ShowBalloon(L"Timer text", kAnchor, AIRBLADDER_CENTER, AIRBLADDER_MODE_BELOW);
    EXPECT_FALSE(::KillTimer(hwnd, MAirBladder::TIMER_HIDE)) << "the same message restarted the timer";
    ShowBalloon(L"Timer text", POINT{kAnchor.x + 1, kAnchor.y}, AIRBLADDER_CENTER, AIRBLADDER_MODE_BELOW);
    EXPECT_TRUE(::KillTimer(hwnd, MAirBladder::TIMER_HIDE)) << "a new anchor did not restart the timer";
    ShowBalloon(L"Kept text", kAnchor, AIRBLADDER_KEEP, AIRBLADDER_MODE_BELOW);
    EXPECT_FALSE(::KillTimer(hwnd, MAirBladder::TIMER_HIDE)) << "a kept balloon has no hide timer";

    ShowBalloon(L"Timer text", kAnchor, AIRBLADDER_CENTER, AIRBLADDER_MODE_BELOW);
    // The balloon has to be visible before the timer message, or the hidden check below would pass
    // without anything having been hidden.
    host.ShowAirBladder(SW_SHOWNOACTIVATE, 0);
    ASSERT_TRUE(::IsWindowVisible(hwnd));
    ::SendMessageW(hwnd, WM_TIMER, MAirBladder::TIMER_HIDE, 0);
    EXPECT_FALSE(::IsWindowVisible(hwnd));
    // The handler must also stop the timer that the last ShowBalloon started; if it were still
    // running, KillTimer would succeed.
    EXPECT_FALSE(::KillTimer(hwnd, MAirBladder::TIMER_HIDE));
}

TEST(Balloon, FocusLossHidesExceptInStayMode)
{
    PaintManager& host = Owner().Host();
    for (AIRBLADDER_MODE mode : {AIRBLADDER_MODE_BELOW, AIRBLADDER_MODE_RIGHT_STAY}) {
        // The kept type has no hide timer, so a balloon that vanishes here did so because of the
        // focus message.
        MAirBladder* balloon = ShowBalloon(L"Focus text", kAnchor, AIRBLADDER_KEEP, mode);
        host.ShowAirBladder(SW_SHOWNOACTIVATE, 0);
        ::SendMessageW(balloon->GetSafeHwnd(), WM_KILLFOCUS, 0, 0);
        EXPECT_EQ(mode == AIRBLADDER_MODE_RIGHT_STAY, ::IsWindowVisible(balloon->GetSafeHwnd()) != FALSE)
            << "mode " << mode;
    }
    // The stay-mode pass leaves the balloon visible, and other tests share it. Tag 0 is the one it
    // was shown with.
    host.ShowAirBladder(SW_HIDE, 0);
}

TEST(Balloon, OnlyTheOwnerTagHidesIt)
{
    PaintManager& host = Owner().Host();
    MAirBladder* balloon = ShowBalloon(L"Tagged", kAnchor, AIRBLADDER_KEEP, AIRBLADDER_MODE_BELOW);
    HWND hwnd = balloon->GetSafeHwnd();
    // Shown under tag 7: hiding under tag 9 is refused with 0 and leaves the window visible, while
    // hiding under 7 works.
    host.ShowAirBladder(SW_SHOWNOACTIVATE, 7);
    EXPECT_EQ(0, host.ShowAirBladder(SW_HIDE, 9));
    EXPECT_TRUE(::IsWindowVisible(hwnd));
    host.ShowAirBladder(SW_HIDE, 7);
    EXPECT_FALSE(::IsWindowVisible(hwnd));
    // A host without a balloon answers 0.
    sarvtest::TestDialog& owner = Owner();
    PaintManager fresh;
    EXPECT_EQ(0, fresh.ShowAirBladder(SW_SHOW, 0));
    (void)owner;
}

TEST(Balloon, NullTextAndZeroPointChangeNothing)
{
    PaintManager& host = Owner().Host();
    MAirBladder* balloon = ShowBalloon(L"Before", kAnchor, AIRBLADDER_KEEP, AIRBLADDER_MODE_BELOW);
    CRect before = WindowRect(balloon);
    // Anchor, type and mode differ from the shown message, so a call that stored them before
    // rejecting the null text could be seen as a moved rectangle.
    EXPECT_EQ(0, host.SetAirBladderMsg(nullptr, POINT{10, 10}, AIRBLADDER_CENTER, AIRBLADDER_MODE_RIGHT));
    EXPECT_EQ(0, balloon->SetAirBladderMsg(nullptr, POINT{10, 10}, AIRBLADDER_CENTER, AIRBLADDER_MODE_RIGHT));
    EXPECT_TRUE(balloon->GetText() == L"Before");
    EXPECT_TRUE(WindowRect(balloon) == before);
    // The point is refused because of its zero x, although y is 25.
    EXPECT_EQ(0, Owner().SetAirBladderMsg(L"Dialog", POINT{0, 25}, AIRBLADDER_CENTER));
    EXPECT_TRUE(balloon->GetText() == L"Before");
}

TEST(Balloon, PaintsSkinAndDarkText)
{
    MAirBladder* balloon = ShowBalloon(L"WWWW", kAnchor, AIRBLADDER_KEEP, AIRBLADDER_MODE_BELOW);
    ASSERT_TRUE(balloon->HasBackImage());
    SIZE size = balloon->GetFrameSize();
    CRect rc = WindowRect(balloon);
    ASSERT_EQ(rc.Width(), size.cx);
    ASSERT_EQ(rc.Height(), size.cy);
    // Skin in a corner, inside the 6-pixel border.
    EXPECT_TRUE(popuptest::NearArgb(popuptest::Premultiply(popuptest::kBalloonSkin), balloon->GetFramePixel(3, 3)))
        << popuptest::Hex(balloon->GetFramePixel(3, 3));
    // Text pixels: near-black ones in the middle band, none near the edges.
    int dark = 0, darkAtEdge = 0;
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x) {
            DWORD p = balloon->GetFramePixel(x, y);
            // Skin pixels (red 0x30, blue 0xA0) fail both colour limits. The alpha test drops
            // transparent pixels, whose zero channels would otherwise count as dark.
            if (sarvtest::Red(p) < 0x28 && sarvtest::Blue(p) < 0x60 && (p >> 24) > 0x80) {
                ++dark;
                if (x < 8 || x >= size.cx - 8)
                    ++darkAtEdge;
            }
        }
    EXPECT_GT(dark, 20);
    EXPECT_EQ(0, darkAtEdge);
}

// Every line of a text shows, each in its own band of the bubble.
TEST(Balloon, PaintsEveryLine)
{
    MAirBladder* balloon = ShowBalloon(L"Firmware 1.4.2 is up to date\nLast checked today", kAnchor, AIRBLADDER_KEEP,
                                       AIRBLADDER_MODE_ABOVE);
    const Measured m = Measure(balloon, L"x");
    SIZE size = balloon->GetFrameSize();
    // Above mode adds 20 pixels of height to the text. For a line height of 16 the frame is 52
    // high, top is (52 - 32) / 2 + 1 = 11, and the two bands cover rows 11 to 26 and 27 to 42.
    const int top = (size.cy - 2 * m.lineHeight) / 2 + 1;
    // Counts the rows with at least one dark, mostly opaque pixel; the break leaves a row at its
    // first hit, so wide text does not raise the number. The end row is excluded, so neighbouring
    // bands share no row.
    auto darkRows = [&](int from, int to) {
        int rows = 0;
        for (int y = from; y < to; ++y)
            for (int x = 0; x < size.cx; ++x)
                if (sarvtest::Red(balloon->GetFramePixel(x, y)) < 0x28 && (balloon->GetFramePixel(x, y) >> 24) > 0x80) {
                    ++rows;
                    break;
                }
        return rows;
    };
    EXPECT_GT(darkRows(top, top + m.lineHeight), 4) << "first line";
    EXPECT_GT(darkRows(top + m.lineHeight, top + 2 * m.lineHeight), 4) << "second line";
}

TEST(Balloon, ImageButtonShowsCaptionBesideItWhileHovered)
{
    sarvtest::TestDialog& owner = Owner();
    auto* button = static_cast<CImageButton*>(
        owner.CreateControl(L"CImageButton", 77, CRect(20, 40, 80, 70), L"Macro keys", 1, 1));
    ASSERT_NE(nullptr, button);
    button->SetAlrBladderMode(AIRBLADDER_MODE_RIGHT);
    HWND hwnd = owner.GetSafeHwnd();
    // First a point outside the button, then one inside, so the second move is an entry into it.
    sarvtest::Move(hwnd, 5, 5);
    sarvtest::Move(hwnd, 50, 55);
    MAirBladder* balloon = owner.Host().GetAirBladder();
    ASSERT_NE(nullptr, balloon);
    // Right edge and vertical middle of the button: x = 80, y = (40 + 70) / 2 = 55, then converted
    // to screen coordinates.
    POINT anchor = {80, 55};
    ::ClientToScreen(hwnd, &anchor);
    EXPECT_TRUE(balloon->GetText() == L"Macro keys");
    EXPECT_EQ(anchor.x, balloon->GetAnchor().x);
    EXPECT_EQ(anchor.y, balloon->GetAnchor().y);
    EXPECT_EQ(AIRBLADDER_MODE_RIGHT, balloon->GetMode());
    EXPECT_TRUE(::IsWindowVisible(balloon->GetSafeHwnd()));
    sarvtest::Move(hwnd, 200, 200);
    EXPECT_FALSE(::IsWindowVisible(balloon->GetSafeHwnd()));
    // The owner outlives this test, so the button is taken out again.
    owner.Host().RemoveControl(button);
}
