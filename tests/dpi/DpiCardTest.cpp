// DPI stage cards: their enable box and colour swatch, radio groups of
// cards by group name (in the window and inside a panel), the notices of
// the children, and the two drawn looks with the value.
#include <climits>
#include "NoticeLog.h"

namespace sarvtest {
namespace {

const CRect kCard1(20, 20, 120, 120);
const CRect kCard2(130, 20, 230, 120);
const CRect kCard3(240, 20, 340, 120);
const DWORD kInactiveFrame = 0xFF304050;
const DWORD kActiveFrame = 0xFF603020;
const DWORD kTextWhite = 0xFFFFFFFF;

// A point of a card away from its children: the middle of its top strip.
CPoint Body(const CRect& r) { return CPoint((r.left + r.right) / 2, r.top + 5); }

class DpiCardTest : public NoticeTest {
public:
    void SetUp() override
    {
        NoticeTest::SetUp();
        Skin(L"test_dpi_frames.png", {kInactiveFrame, kActiveFrame}, 24, 24);
    }
    DPIControl* Card(UINT id, CRect rect, const wchar_t* title = L"")
    {
        DPIControl* c = Make<DPIControl>(L"DPIControl", id, rect);
        if (c) {
            c->SetImage(L"test_dpi_frames.png", 2);
            c->SetTitle(title);
            c->SetTextColor(Gdiplus::Color(kTextWhite));
        }
        return c;
    }
    void ClickBody(const CRect& r) { ClickAt(Body(r).x, Body(r).y); }
    // Pixels of the value box that are text of the colour (and not frame).
    int TextPixels(const CRect& card, DWORD rgb)
    {
        const CRect box(card.left + 22, card.top + 35, card.right - 22, card.top + 55);
        return CountFramePixels(host(), box, [rgb](DWORD p, int, int) { return RgbDistance(p, rgb) <= 60; });
    }
};

TEST_F(DpiCardTest, ChildrenSitOnTheEdgesAndFollowResizing)
{
    DPIControl* card = Card(1, kCard1);
    ASSERT_NE(card, nullptr);
    EXPECT_STREQ(card->GetClassNameW(), L"DPIControl");
    EXPECT_EQ(card->GetDPIValue(), 500);
    EXPECT_EQ(card->GetColor(), 0x000000FFu);
    EXPECT_STREQ(card->GetGroupName().GetString(), L"DPIControl");
    CCheckButton* box = card->GetEnableBox();
    CColorButton* swatch = card->GetSwatch();
    ASSERT_TRUE(box && swatch);
    EXPECT_EQ(box->GetControlID(), 30u);
    EXPECT_EQ(swatch->GetControlID(), 31u);
    EXPECT_EQ(box->GetCheck(), 1);
    EXPECT_EQ(swatch->GetCheck(), 1);
    EXPECT_EQ(swatch->GetColor(), 0x000000FFu); // the swatch shows the stage colour
    EXPECT_EQ(box->GetRect(), CRect(20, 50, 44, 120));
    EXPECT_EQ(swatch->GetRect(), CRect(100, 55, 120, 115));

    card->SetRect(CRect(50, 60, 200, 260));
    EXPECT_EQ(box->GetRect(), CRect(50, 90, 74, 260));
    EXPECT_EQ(swatch->GetRect(), CRect(180, 95, 200, 255));

    card->SetColor(RGB(0, 200, 0));
    EXPECT_EQ(swatch->GetColor(), RGB(0, 200, 0));
    Paint();
    EXPECT_TRUE(Shows(190, 175, 0x00C800));
}

TEST_F(DpiCardTest, ClickingACardActivatesItAndDeactivatesItsGroup)
{
    DPIControl* a = Card(1, kCard1);
    DPIControl* b = Card(2, kCard2);
    DPIControl* other = Card(3, kCard3);
    ASSERT_TRUE(a && b && other);
    other->SetGroupName(L"second");
    other->SetCheck(1);
    ClickBody(kCard1);
    EXPECT_EQ(a->GetCheck(), 1);
    ClickBody(kCard2);
    EXPECT_EQ(b->GetCheck(), 1);
    EXPECT_EQ(a->GetCheck(), 0);
    EXPECT_EQ(other->GetCheck(), 1); // another group stays active
    EXPECT_TRUE(dlg.notices.empty()) << Describe(dlg.notices); // activating sends nothing

    a->SetEnabled(0);
    ClickBody(kCard1);
    EXPECT_EQ(a->GetCheck(), 0);
    EXPECT_EQ(b->GetCheck(), 1);

    DPIControl loose(nullptr, 9, kCard1, 1);
    EXPECT_EQ(loose.ResetGroupCheck(), 0);
    EXPECT_EQ(a->ResetGroupCheck(), 1);
    EXPECT_EQ(b->GetCheck(), 0);
}

// Inside a panel the cards are the panel's children; other children of the
// panel are left alone.
TEST_F(DpiCardTest, GroupsWorkInsideAPanelAmongOtherControls)
{
    RegisterControlClass(L"Test.Panel", [](MObject* p, UINT id, CRect r, const wchar_t*, int a, int) -> MControl* {
        return new MPanel(p, id, r, a);
    });
    auto* panel = Make<MPanel>(L"Test.Panel", 50, CRect(0, 0, 400, 300));
    ASSERT_NE(panel, nullptr);
    auto* a = dynamic_cast<DPIControl*>(panel->CreateControl(L"DPIControl", 1, kCard1, L"", 1, 1));
    auto* radio = dynamic_cast<CRadioButton*>(panel->CreateControl(L"CRadioButton", 5, CRect(20, 150, 120, 170), L"", 1, 1));
    auto* b = dynamic_cast<DPIControl*>(panel->CreateControl(L"DPIControl", 2, kCard2, L"", 1, 1));
    ASSERT_TRUE(a && b && radio);
    radio->SetGroupName(L"DPIControl");
    radio->SetCheck(1);
    ClickBody(kCard1);
    ClickBody(kCard2);
    EXPECT_EQ(a->GetCheck(), 0);
    EXPECT_EQ(b->GetCheck(), 1);
    EXPECT_EQ(radio->GetCheck(), 1);
    UnregisterControlClass(L"Test.Panel");
}

TEST_F(DpiCardTest, ChildNoticesReachTheHostTwice)
{
    DPIControl* card = Card(7, kCard1);
    ASSERT_NE(card, nullptr);
    ClickAt(card->GetEnableBox()->GetRect());
    EXPECT_EQ(card->GetEnableBox()->GetCheck(), 0);
    ASSERT_FALSE(dlg.notices.empty());
    ASSERT_EQ(dlg.notices.size() % 2, 0u) << Describe(dlg.notices);
    for (size_t i = 0; i < dlg.notices.size(); i += 2) {
        EXPECT_EQ(dlg.notices[i], (Notice{7, dlg.notices[i + 1].code, 0, 1})) << Describe(dlg.notices);
        EXPECT_EQ(dlg.notices[i + 1].id, 30u);
    }
    EXPECT_EQ(dlg.notices.back().code, 2u);

    dlg.Clear();
    ClickAt(card->GetSwatch()->GetRect());
    EXPECT_EQ(dlg.notices, std::vector<Notice>({{7, 1, 0, 2}, {31, 1, 0, 0}, {7, 2, 0, 2}, {31, 2, 0, 0}}))
        << Describe(dlg.notices);
    EXPECT_EQ(card->GetCheck(), 0); // a press on a child does not activate the card
}

TEST_F(DpiCardTest, DrawsTheFrameAndTheValueInEitherLook)
{
    DPIControl* titled = Card(1, kCard1, L"Stage 1");
    DPIControl* bare = Card(2, kCard2);
    ASSERT_TRUE(titled && bare);
    titled->SetFont(Manager::GetFontName(), 16, Gdiplus::FontStyleBold);
    Paint();
    EXPECT_TRUE(Shows(kCard1.left + 30, kCard1.bottom - 10, kInactiveFrame));
    EXPECT_GT(TextPixels(kCard1, 0xFFFFFF), 8);      // "500" in the text colour
    EXPECT_EQ(TextPixels(kCard1, 0xCA5180), 0);
    EXPECT_GT(CountFramePixels(host(), CRect(kCard1.left, kCard1.top + 10, kCard1.right, kCard1.top + 30),
                               [](DWORD p, int, int) { return Red(p) > 200 && Green(p) > 200; }),
              8); // the title
    EXPECT_EQ(TextPixels(kCard2, 0xFFFFFF), 0);       // no title: no value either
    EXPECT_TRUE(Shows(kCard2.left + 50, kCard2.top + 45, kInactiveFrame));

    titled->SetCheck(1);
    Paint();
    EXPECT_TRUE(Shows(kCard1.left + 30, kCard1.bottom - 10, kActiveFrame));
    EXPECT_EQ(TextPixels(kCard1, 0xFFFFFF), 0);
    EXPECT_GT(TextPixels(kCard1, 0xCA5180), 8);      // the value in the active colour

    // An equal value asks for nothing; a new one is drawn.
    dlg.Clear();
    titled->SetDPIValue(500);
    EXPECT_EQ(dlg.UpdatesOf(1), 0);
    std::vector<DWORD> before;
    for (int x = kCard1.left + 22; x < kCard1.right - 22; ++x)
        before.push_back(PixelAt(x, kCard1.top + 45));
    titled->SetDPIValue(12000);
    EXPECT_GT(dlg.UpdatesOf(1), 0);
    Flush();
    std::vector<DWORD> after;
    for (int x = kCard1.left + 22; x < kCard1.right - 22; ++x)
        after.push_back(PixelAt(x, kCard1.top + 45));
    EXPECT_NE(before, after);
    EXPECT_EQ(titled->GetDPIValue(), 12000);
}

} // namespace
} // namespace sarvtest
