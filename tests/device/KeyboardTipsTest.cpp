// The key tip card on its own: placement, repeated texts, empty and null
// headings, its painting.
#include <gtest/gtest.h>
#include "DeviceFixture.h"

using namespace devicetest;

TEST(KeyboardTips, CardPlacementTextsAndPainting)
{
    CKeyboardTips tips;
    // Created hidden here: a shown card is slow to destroy in the test bed.
    ASSERT_NE(nullptr, tips.Create(Window().GetSafeHwnd(), L"KeyboardTip Window", 0x86000080, 0, CRect(), nullptr));
    ASSERT_EQ(1, tips.LoadBKImage(CString(L"img_tip_bk.png")));
    EXPECT_EQ(1, tips.SetAirBladderMsg(L"Caps Lock", L"Disabled", L"Game mode", POINT{500, 400}));
    RECT rc = {};
    ::GetWindowRect(tips.GetSafeHwnd(), &rc);
    EXPECT_TRUE(CRect(rc) == CRect(405, 300, 595, 400));
    EXPECT_EQ(AIRBLADDER_MODE_ABOVE, tips.GetMode());
    const int painted = tips.GetPublishCount();
    EXPECT_GE(painted, 1);

    // The same texts at the same point: no repaint.
    tips.SetAirBladderMsg(L"Caps Lock", L"Disabled", L"Game mode", POINT{500, 400});
    EXPECT_EQ(painted, tips.GetPublishCount());

    // Painting: the skin in a corner, grey heading pixels in the top band,
    // white ones in the bottom line, nothing bright between the bands' ends.
    SIZE size = tips.GetFrameSize();
    ASSERT_EQ(190, size.cx);
    ASSERT_EQ(100, size.cy);
    EXPECT_LE(sarvtest::RgbDistance(tips.GetFramePixel(3, 3), kTipSkin & 0xFFFFFF), 2);
    auto brightIn = [&](int top, int bottom, int minimum, int maximum) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < size.cx; ++x) {
                int r = sarvtest::Red(tips.GetFramePixel(x, y));
                if (r >= minimum && r <= maximum)
                    ++n;
            }
        return n;
    };
    EXPECT_GT(brightIn(8, 28, 0xB8, 0xD8), 3) << "grey heading";
    EXPECT_EQ(0, brightIn(8, 28, 0xF0, 0xFF)) << "the heading is not white";
    EXPECT_GT(brightIn(63, 83, 0xF0, 0xFF), 10) << "white third line";

    // An empty heading keeps the card where it was, unpainted; a null one is refused.
    EXPECT_EQ(1, tips.SetAirBladderMsg(L"", L"x", L"y", POINT{100, 200}));
    ::GetWindowRect(tips.GetSafeHwnd(), &rc);
    EXPECT_TRUE(CRect(rc) == CRect(405, 300, 595, 400));
    EXPECT_EQ(painted, tips.GetPublishCount());
    EXPECT_TRUE(tips.GetLine2() == L"x");
    EXPECT_EQ(0, tips.SetAirBladderMsg(nullptr, L"a", L"b", POINT{1, 1}));
    EXPECT_TRUE(tips.GetLine2() == L"x");
    // Null lines count as empty.
    EXPECT_EQ(1, tips.SetAirBladderMsg(L"Esc", nullptr, nullptr, POINT{300, 300}));
    EXPECT_TRUE(tips.GetLine2().IsEmpty());
    ::GetWindowRect(tips.GetSafeHwnd(), &rc);
    EXPECT_TRUE(CRect(rc) == CRect(205, 200, 395, 300));
}
