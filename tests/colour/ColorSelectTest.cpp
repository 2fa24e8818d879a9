// The column of seven swatches: layout, one radio group, the colour report
// of a press and the index setter.
#include "NoticeLog.h"

namespace sarvtest {
namespace {

// Swatches sit at the column's left edge, the first 5 pixels below its top, each 20 pixels square
// and 25 apart, so the seventh ends at y 185, inside the bottom at 190.
const CRect kColumn(30, 10, 60, 190);
const UINT kId = 40;

class ColorSelectTest : public NoticeTest {
public:
    void SetUp() override
    {
        NoticeTest::SetUp();
        select = Make<CColorSelect>(L"CColorSelect", kId, kColumn);
        // A fatal failure here makes GoogleTest skip the test body, so the tests use select
        // without checking it.
        ASSERT_NE(select, nullptr);
    }
    CRect SwatchRect(int k) const { return CRect(30, 15 + 25 * k, 50, 35 + 25 * k); }
    CColorSelect* select = nullptr;
};

TEST_F(ColorSelectTest, SevenSwatchesInAColumn)
{
    // A COLORREF keeps red in its low byte: the first entry is red, the third blue.
    const COLORREF colours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    Paint();
    for (int k = 0; k < 7; ++k) {
        CColorButton* swatch = select->GetSwatch(k);
        ASSERT_NE(swatch, nullptr) << k;
        EXPECT_EQ(swatch->GetControlID(), 631u + k);
        EXPECT_EQ(swatch->GetRect(), SwatchRect(k));
        EXPECT_EQ(swatch->GetColor(), colours[k]);
        EXPECT_STREQ(swatch->GetGroupName().GetString(), L"clr_palette_group");
        EXPECT_TRUE(Shows(40, 25 + 25 * k, Rgb(colours[k]))) << k;
    }
    EXPECT_TRUE(select->GetSwatch(6)->GetVisibleBorder());
    // (30, 165) is the seventh swatch's top left corner; the loop samples centres, which miss the
    // frame.
    EXPECT_TRUE(Shows(30, 165, 0xEBEBEB)); // the white swatch's frame
    EXPECT_EQ(select->GetSwatch(7), nullptr);
    EXPECT_EQ(select->GetSwatch(-1), nullptr);

    select->SetRect(CRect(100, 40, 130, 220));
    // Top 40 + 5 + 3 * 25 = 120: the offsets follow the new rectangle.
    EXPECT_EQ(select->GetSwatch(3)->GetRect(), CRect(100, 120, 120, 140));
}

TEST_F(ColorSelectTest, APressReportsThePositionAndColourThenPassesTheSwatchOn)
{
    ClickAt(SwatchRect(6));
    // The column's notice comes first, with the position in wParam and the colour in lParam; the
    // swatch's own follow under id 631 + 6.
    EXPECT_EQ(dlg.notices, std::vector<Notice>({{kId, 27, 6, 0x00FFFFFF}, {637, 1, 0, 0}, {637, 2, 0, 0}}))
        << Describe(dlg.notices);
    dlg.Clear();
    ClickAt(SwatchRect(1));
    EXPECT_EQ(dlg.notices.front(), (Notice{kId, 27, 1, 0x0000FF00}));
    EXPECT_EQ(select->GetColorIndex(), 1);
    EXPECT_EQ(select->GetSwatch(6)->GetCheck(), 0);
    EXPECT_EQ(select->GetSelectColor(), 0u);
}

TEST_F(ColorSelectTest, SetColorIndexChecksOneOrNone)
{
    select->SetColorIndex(2);
    EXPECT_EQ(select->GetColorIndex(), 2);
    select->SetColorIndex(4);
    EXPECT_EQ(select->GetColorIndex(), 4);
    EXPECT_EQ(select->GetSwatch(2)->GetCheck(), 0);
    // Values just outside -1..6 leave the selection at 4; only -1 clears it.
    for (int bad : {7, -2, 100})
        select->SetColorIndex(bad);
    EXPECT_EQ(select->GetColorIndex(), 4);
    select->SetColorIndex(-1);
    EXPECT_EQ(select->GetColorIndex(), -1);
    EXPECT_TRUE(dlg.notices.empty()) << Describe(dlg.notices);

    // Disabled, the swatches take no presses.
    select->SetEnabled(0);
    EXPECT_EQ(select->GetSwatch(0)->IsEnabled(), 0);
    ClickAt(SwatchRect(0));
    // The index was -1 before the click, so a press that got through would show as 0.
    EXPECT_EQ(select->GetColorIndex(), -1);
    EXPECT_TRUE(dlg.notices.empty()) << Describe(dlg.notices);
}

} // namespace
} // namespace sarvtest
