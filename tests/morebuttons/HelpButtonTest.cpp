// Help buttons: the skin stretched over the control, and the caption shown
// as the host's balloon beside the button while the pointer is over it.
#include "NoticeLog.h"

namespace sarvtest {
namespace {

// The tests check a help button's stretched skin by reading pixels, and its caption balloon by
// moving the pointer and inspecting the one balloon that the host hands out.
const CRect kHelp(40, 40, 60, 60);

class HelpButtonTest : public NoticeTest {};

TEST_F(HelpButtonTest, StretchesItsSkinOverTheControl)
{
    Skin(L"test_help.png", {0xFF20A0E0}, 8, 8);
    CHelpButton* b = Make<CHelpButton>(L"CHelpButton", 5, kHelp, L"What is this?");
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b->GetClassNameW(), L"OnduControl");
    ASSERT_EQ(b->SetImage(L"test_help.png", 1), 1);
    Paint();
    EXPECT_TRUE(Shows(kHelp.left, kHelp.top, 0x20A0E0));
    // Right and bottom are exclusive: the 8 by 8 skin must reach pixel (59, 59) of the 20 by 20
    // button, while (60, 60) stays window background.
    EXPECT_TRUE(Shows(kHelp.right - 1, kHelp.bottom - 1, 0x20A0E0));
    EXPECT_TRUE(Shows(kHelp.right, kHelp.bottom, Rgb(kWindowBack)));
}

TEST_F(HelpButtonTest, ShowsItsCaptionAsABalloonLeftOfTheAnchor)
{
    CHelpButton* b = Make<CHelpButton>(L"CHelpButton", 5, kHelp, L"Polling rate: how often the mouse reports");
    ASSERT_NE(b, nullptr);
    MoveTo(50, 50);
    MAirBladder* balloon = host().GetAirBladder();
    ASSERT_NE(balloon, nullptr);
    EXPECT_STREQ(balloon->GetText().GetString(), L"Polling rate: how often the mouse reports");
    // The anchor is the button's left edge, 25 pixels below its top: client (40, 65), five under
    // the bottom edge. The balloon keeps it in screen coordinates, hence the conversion.
    POINT expected = {kHelp.left, kHelp.top + 25};
    ::ClientToScreen(hwnd, &expected);
    EXPECT_EQ(balloon->GetAnchor().x, expected.x);
    EXPECT_EQ(balloon->GetAnchor().y, expected.y);
    EXPECT_EQ(balloon->GetMode(), AIRBLADDER_MODE_LEFT);
    EXPECT_EQ(static_cast<int>(balloon->GetType()), 5);
}

TEST_F(HelpButtonTest, NoBalloonWithoutACaptionOrWhileDisabled)
{
    CHelpButton* empty = Make<CHelpButton>(L"CHelpButton", 5, kHelp, L"");
    CHelpButton* off = Make<CHelpButton>(L"CHelpButton", 6, CRect(100, 40, 120, 60), L"Disabled help");
    ASSERT_TRUE(empty && off);
    off->SetEnabled(0);
    MoveTo(50, 50);
    MoveTo(110, 50);
    // One check after both moves covers both buttons, since a balloon from either would be found
    // here.
    EXPECT_EQ(host().GetAirBladder(), nullptr);
}

} // namespace
} // namespace sarvtest
