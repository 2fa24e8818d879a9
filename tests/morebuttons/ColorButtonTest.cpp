// Colour buttons: the four looks with and without a border, presses that
// check a button and clear its group before the click, and the disabled rules.
#include "NoticeLog.h"

namespace sarvtest {
namespace {

const CRect kFirst(20, 20, 60, 50);
const CRect kSecond(80, 20, 120, 50);
const COLORREF kTeal = RGB(0, 128, 128);

class ColorButtonTest : public NoticeTest {
public:
    CColorButton* Swatch(UINT id, CRect rect, const wchar_t* group = L"grp")
    {
        CColorButton* b = Make<CColorButton>(L"CColorButton", id, rect);
        if (b) {
            b->SetGroupName(group);
            b->SetColor(kTeal);
        }
        return b;
    }
};

TEST_F(ColorButtonTest, PlainSwatchOutlinesItsHoverPressedAndDisabledLooks)
{
    CColorButton* b = Swatch(1, kFirst);
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b->GetClassNameW(), L"ColorButton");
    Paint();
    EXPECT_TRUE(Shows(30, 35, Rgb(kTeal)));
    EXPECT_TRUE(Shows(kFirst.left + 1, kFirst.top + 1, Rgb(kWindowBack))); // no outline, background at the rim
    // The hover look shows at once (the move asks for the repaint itself).
    MoveTo(30, 35);
    Flush();
    EXPECT_TRUE(Shows(kFirst.left + 1, kFirst.top + 10, 0xF5F5F5));
    EXPECT_TRUE(Shows(30, 35, Rgb(kTeal)));
    MoveTo(300, 200);
    b->SetEnabled(0);
    Paint();
    EXPECT_TRUE(Shows(kFirst.left + 1, kFirst.top + 10, 0x808080));
}

TEST_F(ColorButtonTest, BorderedSwatchLooksTheSameInEveryState)
{
    CColorButton* b = Swatch(1, kFirst);
    ASSERT_NE(b, nullptr);
    b->SetVisibleBorder(true);
    b->SetColor(RGB(200, 10, 10)); // rebuilds the looks
    auto look = [&]() {
        Paint();
        return std::vector<DWORD>{PixelAt(kFirst.left, kFirst.top), PixelAt(kFirst.left + 1, kFirst.top + 1),
                                  PixelAt(kFirst.left + 2, kFirst.top + 2), PixelAt(kFirst.left + 3, kFirst.top + 3),
                                  PixelAt(30, 35)};
    };
    const std::vector<DWORD> expected = {0xEBEBEB, 0x050505, 0x050505, 0xC80A0A, 0xC80A0A};
    EXPECT_EQ(look(), expected);
    MoveTo(30, 35);
    EXPECT_EQ(look(), expected);
    Press(30, 35);
    EXPECT_EQ(look(), expected);
}

TEST_F(ColorButtonTest, PressChecksAndClearsTheGroupBeforeTheClick)
{
    CColorButton* a = Swatch(1, kFirst);
    CColorButton* b = Swatch(2, kSecond);
    CColorButton* c = Swatch(3, CRect(140, 20, 180, 50), L"other");
    ASSERT_TRUE(a && b && c);
    ClickAt(kFirst);
    c->SetCheck(1);
    EXPECT_EQ(a->GetCheck(), 1);
    int firstCheckAtPress = -1;
    int firstCheckAtClick = -1;
    dlg.onNotice = [&](UINT id, UINT code) {
        if (id == 2 && code == 1)
            firstCheckAtPress = a->GetCheck();
        if (id == 2 && code == 2)
            firstCheckAtClick = a->GetCheck();
    };
    dlg.Clear();
    ClickAt(kSecond);
    EXPECT_EQ(firstCheckAtPress, 0);
    EXPECT_EQ(firstCheckAtClick, 0);
    EXPECT_EQ(b->GetCheck(), 1);
    EXPECT_EQ(c->GetCheck(), 1);
    EXPECT_EQ(dlg.notices, std::vector<Notice>({{2, 1, 0, 0}, {2, 2, 0, 0}})) << Describe(dlg.notices);
    // Checked, it shows its pressed look whatever the pointer does.
    MoveTo(300, 200);
    Paint();
    EXPECT_TRUE(Shows(kSecond.left + 1, kSecond.top + 10, 0xF5F5F5));
}

TEST_F(ColorButtonTest, SetCheckChangesOnlyAnEnabledButton)
{
    CColorButton* a = Swatch(1, kFirst);
    CColorButton* b = Swatch(2, kSecond);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->SetCheck(1), 1);
    EXPECT_EQ(b->SetCheck(1), 1);
    EXPECT_EQ(a->GetCheck(), 0); // cleared by b
    b->SetEnabled(0);
    EXPECT_EQ(b->SetCheck(0), 1); // disabled: unchanged
    EXPECT_EQ(b->GetCheck(), 1);
    b->SetControlCheck(0); // whatever the enabled flag
    EXPECT_EQ(b->GetCheck(), 0);
    a->SetControlCheck(1);
    b->SetEnabled(1);
    b->SetControlCheck(1); // without touching the group
    EXPECT_EQ(a->GetCheck(), 1);
    dlg.Clear();
    b->SetEnabled(0);
    ClickAt(kSecond);
    EXPECT_TRUE(dlg.CodesOf(2).empty());
}

} // namespace
} // namespace sarvtest
