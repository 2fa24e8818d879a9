// Icon buttons: the look shown for each state, selection and check, radio
// groups by name and class, and the caption that grows under the pointer.
#include <climits>
#include "NoticeLog.h"

namespace sarvtest {
namespace {

const CRect kFirst(20, 20, 120, 70);
const CRect kSecond(20, 90, 120, 140);
const CRect kThird(20, 160, 120, 210);

class IconButtonTest : public NoticeTest {
public:
    CIconButton* Icon(UINT id, CRect rect, const wchar_t* group = L"", const wchar_t* caption = L"")
    {
        CIconButton* b = Make<CIconButton>(L"CIconButton", id, rect, caption);
        if (b) {
            b->SetGroupName(group);
            b->SetImage(L"test_icon_cells.png", 4);
        }
        return b;
    }
    void SetUp() override
    {
        NoticeTest::SetUp();
        Skin(L"test_icon_cells.png", kFourCells, 48, 48);
    }
    // The skin cell the button shows, read from the middle of the button.
    int ShownCell(const CRect& r)
    {
        Paint();
        for (int i = 0; i < 4; ++i)
            if (Shows((r.left + r.right) / 2, (r.top + r.bottom) / 2, kFourCells[i]))
                return i;
        return -1;
    }
};

TEST_F(IconButtonTest, ShowsTheCellOfItsStateSelectionAndCheck)
{
    CIconButton* b = Icon(1, kFirst);
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b->GetClassNameW(), L"IconButton");
    EXPECT_EQ(ShownCell(kFirst), 0);
    MoveTo(60, 40);
    EXPECT_EQ(ShownCell(kFirst), 1);
    MoveTo(300, 250);
    EXPECT_EQ(ShownCell(kFirst), 0);

    b->SetControlCheck(1); // selected, not checked: the hover look
    EXPECT_EQ(b->GetState(), CIconButton::STATE_PRESSED);
    EXPECT_EQ(ShownCell(kFirst), 1);
    b->SetDownState(0);
    EXPECT_EQ(b->GetSelected(), 0);
    EXPECT_EQ(ShownCell(kFirst), 0);

    EXPECT_EQ(b->SetCheck(1), 1);
    EXPECT_EQ(ShownCell(kFirst), 3);
    MoveTo(60, 40);
    EXPECT_EQ(ShownCell(kFirst), 3);
    Press(60, 40);
    EXPECT_EQ(ShownCell(kFirst), 3);
    Release(60, 40);
    EXPECT_EQ(ShownCell(kFirst), 3);

    b->SetCheck(0);
    b->SetEnabled(0);
    EXPECT_EQ(b->GetState(), CIconButton::STATE_DISABLED);
    EXPECT_EQ(ShownCell(kFirst), 3);
    dlg.Clear();
    ClickAt(kFirst);
    EXPECT_TRUE(dlg.notices.empty()) << Describe(dlg.notices);
}

TEST_F(IconButtonTest, AClickSelectsItAndClearsOnlyItsOwnEnabledGroup)
{
    CIconButton* a = Icon(1, kFirst, L"modes");
    CIconButton* b = Icon(2, kSecond, L"modes");
    CIconButton* other = Icon(3, kThird, L"Modes"); // names compare case-sensitively
    CColorButton* swatch = Make<CColorButton>(L"CColorButton", 4, CRect(200, 20, 240, 60));
    ASSERT_TRUE(a && b && other && swatch);
    swatch->SetGroupName(L"modes");
    swatch->SetCheck(1);

    ClickAt(kFirst);
    ClickAt(kThird);
    EXPECT_EQ(a->GetSelected(), 1);
    EXPECT_EQ(other->GetSelected(), 1);
    EXPECT_EQ(dlg.CodesOf(1), std::vector<UINT>({1, 2}));

    ClickAt(kSecond);
    EXPECT_EQ(b->GetSelected(), 1);
    EXPECT_EQ(a->GetSelected(), 0);
    EXPECT_EQ(a->GetState(), CIconButton::STATE_NORMAL);
    EXPECT_EQ(other->GetSelected(), 1);
    EXPECT_EQ(swatch->GetCheck(), 1);
    EXPECT_EQ(dlg.CodesOf(1), std::vector<UINT>({1, 2})); // cleared without a notice

    // A disabled member keeps its selection.
    a->SetControlCheck(1);
    a->SetEnabled(0);
    ClickAt(kSecond);
    EXPECT_EQ(a->GetSelected(), 1);

    // A release outside after a press there is no click.
    dlg.Clear();
    MoveTo(60, 110);
    Press(60, 110);
    Release(300, 250);
    EXPECT_EQ(dlg.CodesOf(2), std::vector<UINT>({1}));
    EXPECT_EQ(b->GetState(), CIconButton::STATE_NORMAL);
}

TEST_F(IconButtonTest, GroupResetNeedsAParent)
{
    CIconButton loose(nullptr, 9, kFirst, L"", 1, 1);
    EXPECT_EQ(loose.ResetGroupCheck(), 0);
    CIconButton* b = Icon(1, kFirst, L"g");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->ResetGroupCheck(), 1);
}

// Hover and pressed looks draw the caption two pixels larger; with a text
// box only the hover look keeps the text colour.
TEST_F(IconButtonTest, CaptionGrowsInTheHoverAndPressedLooks)
{
    const CRect wide(20, 20, 300, 80);
    CIconButton* b = Make<CIconButton>(L"CIconButton", 1, wide, L"MMMMMMMM");
    ASSERT_NE(b, nullptr);
    b->SetFont(Manager::GetFontName(), 14, Gdiplus::FontStyleRegular);
    b->SetTextColor(Gdiplus::Color(0xFFFFFFFF));
    auto captionWidth = [&]() {
        Paint();
        int left = INT_MAX, right = -1;
        CountFramePixels(host(), wide, [&](DWORD p, int x, int) {
            if (Red(p) > 128 && Green(p) > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
            return false;
        });
        return right < 0 ? 0 : right - left + 1;
    };
    const int normal = captionWidth();
    MoveTo(100, 50);
    const int hover = captionWidth();
    EXPECT_GT(normal, 40);
    EXPECT_GT(hover, normal + 4);

    // With a text box the normal look is drawn in grey, the hover look white.
    b->SetTextRect(CRect(0, 0, 280, 60));
    b->SetCheck(0); // rebuilds the looks; the pointer is still over it
    MoveTo(350, 250);
    Paint();
    auto white = [](DWORD p, int, int) { return Red(p) > 235 && Green(p) > 235 && Blue(p) > 235; };
    const int whiteNormal = CountFramePixels(host(), wide, white);
    const int greyNormal = CountFramePixels(host(), wide, [](DWORD p, int, int) {
        return Red(p) > 150 && Red(p) < 215 && Green(p) > 150 && Green(p) < 215;
    });
    EXPECT_EQ(whiteNormal, 0);
    EXPECT_GT(greyNormal, 20);
    MoveTo(100, 50);
    Paint();
    EXPECT_GT(CountFramePixels(host(), wide, white), 20);
}

TEST_F(IconButtonTest, IconStripAndTipLinesAreKept)
{
    CIconButton* b = Icon(1, kFirst);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->SetIconImage(L"test_icon_cells.png", 0), 0);
    EXPECT_EQ(b->GetIconImage(), nullptr);
    EXPECT_EQ(b->SetIconImage(L"test_icon_cells.png", 4), 1);
    EXPECT_NE(b->GetIconImage(), nullptr);
    EXPECT_EQ(b->SetIconImage(L"no_such_icon.png", 4), 0);
    EXPECT_EQ(b->GetIconImage(), nullptr);
    EXPECT_EQ(b->SetIconImage(nullptr, 4), 0);
    b->SetTips(L"Profile", L"Switch profile", L"Fn + 1");
    b->SetShowTips(true);
    EXPECT_STREQ(b->GetTipDetail().GetString(), L"Fn + 1");
    EXPECT_TRUE(b->GetShowTips());
}

TEST_F(IconButtonTest, TipCardFollowsThePointerAndGoesWithTheButton)
{
    CIconButton* quiet = Icon(1, kFirst);
    CIconButton* b = Icon(2, kSecond);
    ASSERT_TRUE(quiet && b);
    quiet->SetTips(L"Quiet", L"no card", L"");
    MoveTo(60, 40);
    EXPECT_EQ(quiet->GetTipWindow(), nullptr); // show tips is off

    b->SetTips(L"Profile", L"Switch profile", L"Fn + 1");
    b->SetShowTips(true);
    EXPECT_EQ(b->GetTipWindow(), nullptr); // made on first use
    MoveTo(70, 100);
    CKeyboardTips* tips = b->GetTipWindow();
    ASSERT_NE(tips, nullptr);
    HWND card = tips->GetSafeHwnd();
    ASSERT_TRUE(::IsWindow(card));
    EXPECT_TRUE(::IsWindowVisible(card));
    EXPECT_EQ(::GetWindow(card, GW_OWNER), hwnd);
    EXPECT_TRUE(tips->GetHeading() == L"Profile");
    EXPECT_TRUE(tips->GetLine2() == L"Switch profile");
    EXPECT_TRUE(tips->GetLine3() == L"Fn + 1");
    // Its bottom edge is centred 10 pixels below the button's top.
    POINT anchor = {(kSecond.left + kSecond.right) / 2, kSecond.top + 10};
    ::ClientToScreen(hwnd, &anchor);
    RECT rc = {};
    ::GetWindowRect(card, &rc);
    EXPECT_EQ(rc.bottom, anchor.y);
    EXPECT_EQ((rc.left + rc.right) / 2, anchor.x);

    MoveTo(300, 250);
    EXPECT_FALSE(::IsWindowVisible(card));
    MoveTo(70, 100);
    EXPECT_TRUE(::IsWindowVisible(card));
    EXPECT_EQ(b->GetTipWindow(), tips); // one card, reused
    b->SetShowTips(false);
    EXPECT_FALSE(::IsWindowVisible(card));
    MoveTo(71, 101);
    EXPECT_FALSE(::IsWindowVisible(card));

    b->SetShowTips(true);
    MoveTo(70, 100);
    EXPECT_TRUE(::IsWindowVisible(card));
    host().RemoveControl(b);
    Pump();
    EXPECT_FALSE(::IsWindow(card));
    MoveTo(72, 102); // nothing is left to show it
    EXPECT_FALSE(::IsWindow(card));
}

} // namespace
} // namespace sarvtest
