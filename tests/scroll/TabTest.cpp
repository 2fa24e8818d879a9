// The tab control: fitting, selection, deletion, clicks, the hover tooltip,
// key and wheel forwarding, the strip's cells and the slide between pages.
#include "ScrollFixture.h"

using namespace scrolltest;
using sarvtest::Probe;
using sarvtest::RgbDistance;

namespace {

// Builds tab controls whose identifiers tell the log entries apart: 20 for the control, 30 + i for
// pages, 40 + i for probes and 50 + i for tabs. The two vectors hold plain pointers and are not
// updated when a page is destroyed, so a test must not use an entry after its tab or page has
// gone.
class TabTest : public WindowTest {
protected:
    MTabCtrl* AddTabs(CRect rect)
    {
        auto* tabs = static_cast<MTabCtrl*>(dlg.CreateControl(L"MTabCtrl", 20, rect, nullptr, 1, 1));
        if (tabs)
            tabs->SetTabCtrlHeight(40);
        return tabs;
    }
    // Tabs 100 wide; each with a page below the strip that a probe of its
    // own colour fills.
    MTabCtrl* AddTabsWithPages(int count, CRect pageRect = CRect(0, 40, 300, 200))
    {
        MTabCtrl* tabs = AddTabs(CRect(0, 0, 300, 200));
        for (int i = 0; i < count; ++i) {
            MControl* page = tabs->CreatePanel(L"MTabLayout", 30 + i, pageRect);
            // The probe is a child of the page, not of the tab control, so whatever reaches it has
            // passed through both. It has the page's rectangle, which makes its colour show
            // whether that page is drawn.
            auto* probe = static_cast<Probe*>(
                static_cast<MPanel*>(page)->CreateControl(L"TestProbe", 40 + i, pageRect, nullptr, 1, 1));
            // The palette repeats from the fifth tab on, so colours identify pages only for up to
            // four tabs.
            probe->fill = kPageColors[i % 4];
            probes.push_back(probe);
            pages.push_back(page);
            tabs->InsertItem(50 + i, L"tab", nullptr, page, -1, 100);
        }
        return tabs;
    }
    // Keeps only what the tab control itself reported; pages and probes log under their own
    // identifiers. The result is a copy, so entries added later do not appear in it.
    std::vector<Note> TabNotes() const
    {
        std::vector<Note> out;
        for (const Note& n : dlg.notes)
            if (n.id == 20)
                out.push_back(n);
        return out;
    }

    static constexpr COLORREF kPageColors[4] = {RGB(200, 0, 0), RGB(0, 0, 200), RGB(0, 200, 0), RGB(200, 200, 0)};
    std::vector<Probe*> probes;
    std::vector<MControl*> pages;
};


// COLORREF keeps red in the low byte while Pixel returns 0x00RRGGBB, so the two outer bytes are
// swapped: RGB(200, 0, 0) is 0x000000C8 and becomes 0x00C80000.
DWORD Rgb(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

TEST_F(TabTest, WidthFittingSharesTheRowWithinTheLimits)
{
    struct Case {
        int width, left, right, preferred, minimum, expect;
    };
    const Case cases[] = {
        {300, 0, 0, 120, 60, 100}, // 300 / 3 lies between the limits
        {150, 0, 0, 120, 60, 60},  // 50 is below the minimum
        {600, 0, 0, 120, 60, 120}, // 200 is above the preferred width
        {300, 0, 0, 120, 0, 120},  // no minimum: the preferred width
        {300, 30, 30, 120, 60, 80}, // paddings leave 240
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width << " padding " << c.left << " min " << c.minimum);
        MTabCtrl* tabs = AddTabs(CRect(10, 10, 10 + c.width, 110));
        ASSERT_NE(tabs, nullptr);
        tabs->SetLeftRightPading(c.left, c.right);
        // The tabs go in 50 wide, a value no case expects, so a matching width can only come from
        // the fitting below.
        for (int i = 0; i < 3; ++i)
            tabs->InsertItem(i, L"t", nullptr, nullptr, -1, 50);
        tabs->SetItemWidth(c.preferred, c.minimum, 1);
        EXPECT_EQ(tabs->GetItemWidth(), c.expect);
        // Tabs lie edge to edge from the control's left edge plus the padding. In the last case
        // tab 1 runs from 10 + 30 + 80 = 120 to 200.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(tabs->GetItemInfo(i)->rect, CRect(10 + c.left + i * c.expect, 10, 10 + c.left + (i + 1) * c.expect, 50))
                << i;
        // The next case creates its control with the same identifier at the same corner, so this
        // one goes first.
        host().RemoveControl(tabs);
    }

    // A column fits its height the same way, along y with the top and bottom paddings.
    const Case columnCases[] = {
        {300, 0, 0, 120, 60, 100},
        {150, 0, 0, 120, 60, 60},
        {300, 30, 30, 120, 60, 80},
    };
    // The same struct serves here with its fields turned: width holds the column's height, left
    // the top padding and right the bottom padding.
    for (const Case& c : columnCases) {
        SCOPED_TRACE(testing::Message() << "height " << c.width << " padding " << c.left);
        MTabCtrl* tabs = AddTabs(CRect(10, 10, 110, 10 + c.width));
        ASSERT_NE(tabs, nullptr);
        tabs->SetTabType(TAB_TYPE_VERTICAL);
        tabs->SetTopBottomPading(c.left, c.right);
        // Counted by mistake, these would take 1000 pixels from a column at most 300 high, and the
        // expected heights could not come out.
        tabs->SetLeftRightPading(500, 500); // not the axis being fitted
        for (int i = 0; i < 3; ++i)
            tabs->InsertItem(i, L"t", nullptr, nullptr, -1, 50);
        tabs->SetItemHeight(c.preferred, c.minimum, 1);
        EXPECT_EQ(tabs->GetFittedHeight(), c.expect);
        host().RemoveControl(tabs);
    }
}

TEST_F(TabTest, SetSelectItemIgnoresTheCurrentAndOutOfRangeIndices)
{
    MTabCtrl* tabs = AddTabsWithPages(3);
    EXPECT_EQ(tabs->GetSelectItem(), -1);
    for (MControl* page : pages)
        EXPECT_FALSE(page->IsVisible()); // nothing selected yet
    // The result is the index that was selected before the call: -1 here, and 1 for the ignored
    // calls below, which leave it unchanged.
    EXPECT_EQ(tabs->SetSelectItem(1), -1);
    // Fatal, because the next lines index the first note. A change of selection is reported once,
    // with code 2 and the new index in wParam.
    ASSERT_EQ(TabNotes().size(), 1u);
    EXPECT_EQ(TabNotes()[0].code, 2u);
    EXPECT_EQ(TabNotes()[0].wParam, 1u);
    EXPECT_TRUE(pages[1]->IsVisible());
    EXPECT_FALSE(pages[0]->IsVisible());

    // Covers the current index, a negative one, the first past the end (3 with three tabs) and one
    // far beyond it. None may add a note.
    for (int index : {1, -1, 3, 100})
        EXPECT_EQ(tabs->SetSelectItem(index), 1) << index;
    EXPECT_EQ(TabNotes().size(), 1u);
    EXPECT_EQ(tabs->GetSelectItem(), 1);
}

TEST_F(TabTest, DeletingTabsKeepsTheSelectedTab)
{
    MTabCtrl* tabs = AddTabsWithPages(4);
    bool firstGone = false;
    // The flag lives outside the probe, since the probe cannot be asked anything once it is
    // destroyed.
    probes[0]->destroyed = &firstGone;
    tabs->SetSelectItem(2);

    // An earlier tab: the same tab stays selected under its new index.
    tabs->DeleteItem(0);
    EXPECT_TRUE(firstGone); // its page went with it
    ASSERT_EQ(tabs->GetItemCount(), 3);
    EXPECT_EQ(tabs->GetSelectItem(), 1);
    // Tab identifiers are 50 plus the original index, so 52 proves that this is still the tab
    // selected as index 2 before the deletion.
    EXPECT_EQ(tabs->GetItemID(1), 52u);
    EXPECT_TRUE(pages[2]->IsVisible());
    EXPECT_EQ(tabs->GetItemInfo(0)->rect.left, 0); // the rest moved up
    EXPECT_EQ(tabs->GetControls()->size(), 3u);

    // The selected last tab: the new last visible tab takes over and shows its page.
    tabs->SetSelectItem(2);
    // Tabs 51, 52 and 53 are left at this point. Deleting index 2 removes 53, so the selection
    // falls back to index 1, which is 52.
    tabs->DeleteItem(2);
    EXPECT_EQ(tabs->GetSelectItem(), 1);
    EXPECT_EQ(tabs->GetItemID(1), 52u);
    EXPECT_TRUE(pages[2]->IsVisible());

    // The earlier selections and deletions may have logged notes, so the check compares with a
    // count taken here instead of a fixed number.
    const size_t before = TabNotes().size();
    for (int index : {-1, 2, 7})
        tabs->DeleteItem(index);
    EXPECT_EQ(tabs->GetItemCount(), 2);
    EXPECT_EQ(TabNotes().size(), before);
    EXPECT_EQ(tabs->GetItemInfo(2), nullptr);
}

TEST_F(TabTest, ClickOnATabSelectsIt)
{
    MTabCtrl* tabs = AddTabsWithPages(3);
    // Tabs are 100 wide and the strip is 40 high, so x = 160 falls in tab 1, which spans 100 to
    // 200.
    sarvtest::Click(hwnd, 160, 20);
    EXPECT_EQ(tabs->GetSelectItem(), 1);
    ASSERT_EQ(TabNotes().size(), 1u);
    EXPECT_EQ(TabNotes()[0].wParam, 1u);

    // A button-up at x = 0 is ignored, even over a tab.
    sarvtest::Click(hwnd, 0, 20);
    // The pointer move still counts at x = 0: tab 0 becomes the hovered one while the selection
    // stays on tab 1.
    EXPECT_EQ(tabs->GetHoverItem(), 0);
    EXPECT_EQ(tabs->GetSelectItem(), 1);
    EXPECT_EQ(TabNotes().size(), 1u);

    // The strip takes the mouse only on tabs; below it the page area does.
    EXPECT_EQ(tabs->OnCheckMouseResponse(0, CPoint(250, 20)), 1);
    // Tab 2 spans 200 to 300 and is the last one, so hiding it leaves x = 250 over bare strip.
    tabs->SetItemVisible(2, 0);
    EXPECT_EQ(tabs->OnCheckMouseResponse(0, CPoint(250, 20)), 0);
    EXPECT_EQ(tabs->OnCheckMouseResponse(0, CPoint(250, 120)), 1);
}

TEST_F(TabTest, HoverShowsTheTabTextAsTooltip)
{
    MTabCtrl* tabs = AddTabsWithPages(3);
    tabs->SetItemText(1, L"Second");
    sarvtest::Move(hwnd, 150, 20);
    EXPECT_EQ(tabs->GetHoverItem(), 1);
    // A second move inside the same tab comes before the check, because the first one only changes
    // which tab is hovered.
    sarvtest::Move(hwnd, 151, 20);
    EXPECT_EQ(host().GetTooltipOwner(), tabs);
    sarvtest::Move(hwnd, 50, 20); // another tab: the tooltip goes until the pointer rests again
    EXPECT_EQ(tabs->GetHoverItem(), 0);
    EXPECT_EQ(host().GetTooltipOwner(), nullptr);
    EXPECT_EQ(tabs->SetItemText(3, L"none"), 0);

    // SetTabTooltip shows its text over a visible tab once per new index.
    tabs->SetTabTooltip(2, L"Third");
    EXPECT_EQ(host().GetTooltipOwner(), tabs);
    // Clearing the tooltip by hand makes the repeated call visible: if index 2 were shown again,
    // the control would be its owner once more.
    host().ClearTooltip();
    tabs->SetTabTooltip(2, L"Third");
    EXPECT_EQ(host().GetTooltipOwner(), nullptr);
    tabs->SetItemVisible(1, 0);
    // Index 1 differs from the last index shown, so only the tab being hidden can keep this
    // tooltip away.
    tabs->SetTabTooltip(1, L"Hidden");
    EXPECT_EQ(host().GetTooltipOwner(), nullptr);
    tabs->SetTabTooltip(9, L"none");
    EXPECT_EQ(host().GetTooltipOwner(), nullptr);
}

TEST_F(TabTest, KeysAndWheelOverTheSelectedTabGoToItsPage)
{
    // Pages cover the strip so that the wheel over a tab lies on the page.
    MTabCtrl* tabs = AddTabs(CRect(0, 0, 300, 200));
    // A rival that covers the same area and accepts keys. If input took the usual route, its
    // counters would rise instead of those of the selected page's probe.
    auto* other = new Probe(tabs, 99, CRect(0, 0, 300, 200));
    other->handleKeys = 1;
    tabs->GetControls()->push_back(other); // offered before the pages by the usual routing
    for (int i = 0; i < 2; ++i) {
        auto* page = static_cast<MPanel*>(tabs->CreatePanel(L"MTabLayout", 30 + i, CRect(0, 0, 300, 200)));
        auto* probe = static_cast<Probe*>(page->CreateControl(L"TestProbe", 40 + i, CRect(0, 0, 300, 200), nullptr, 1, 1));
        probe->handleKeys = 1;
        probes.push_back(probe);
        tabs->InsertItem(50 + i, L"tab", nullptr, page, -1, 100);
    }
    tabs->SetSelectItem(1);

    ::SendMessageW(hwnd, WM_KEYDOWN, 'A', 0);
    EXPECT_EQ(probes[1]->Count("key"), 1);
    // The page of the unselected tab covers the same rectangle and handles keys too, so a count
    // here would mean that the selection was ignored.
    EXPECT_EQ(probes[0]->Count("key"), 0);
    EXPECT_EQ(other->Count("key"), 0);

    // x = 150 lies in tab 1, the selected one, which is the condition for forwarding the wheel to
    // its page.
    Wheel(150, 20, -120);
    EXPECT_EQ(probes[1]->Count("wheel-down"), 1);
    EXPECT_EQ(other->Count("wheel-down"), 0);
}

TEST_F(TabTest, HoveredAndSelectedTabsShowTheSecondCell)
{
    const DWORD red = 0xFFC00000, green = 0xFF00C000, blue = 0xFF0000C0;
    // Three 20 by 20 cells side by side make an image 60 wide and 20 high. The cell count of -1
    // passed below leaves the control to find the three cells itself.
    ASSERT_TRUE(sarvtest::WriteSkin(L"tab_test_strip.png", {red, green, blue}, 20, 20));
    MTabCtrl* tabs = AddTabs(CRect(0, 0, 300, 200));
    for (int i = 0; i < 3; ++i)
        tabs->InsertItem(i, L"t", L"tab_test_strip.png", nullptr, -1, 40);
    ASSERT_NE(tabs->GetItemInfo(0)->image, nullptr);
    EXPECT_EQ(tabs->GetItemInfo(0)->cellWidth, 20);
    tabs->SetSelectItem(1);
    // Tab 2 spans 80 to 120, so it is hovered while tab 1 is selected, and one frame shows the
    // plain, selected and hovered looks together.
    sarvtest::Move(hwnd, 100, 5);
    EXPECT_EQ(tabs->GetHoverItem(), 2);
    Repaint();
    // Cells are centred in their 40-pixel tabs, 10 pixels below the top.
    EXPECT_LE(RgbDistance(Pixel(20, 20), red), 3);
    // Selected and hovered tabs in a row share the green second cell; the blue third one is not
    // expected at any of these points.
    EXPECT_LE(RgbDistance(Pixel(60, 20), green), 3);
    EXPECT_LE(RgbDistance(Pixel(100, 20), green), 3);
    // The cell covers y = 10 to 30, so y = 35 is below it but still inside the 40-pixel tab.
    EXPECT_LE(RgbDistance(Pixel(20, 35), kBackground), 3);
    sarvtest::RemoveSkin(L"tab_test_strip.png");
}

TEST_F(TabTest, ColumnTabsShowOneCellPerLook)
{
    const DWORD red = 0xFFC00000, green = 0xFF00C000, blue = 0xFF0000C0;
    ASSERT_TRUE(sarvtest::WriteSkin(L"tab_test_column.png", {red, green, blue}, 20, 20));
    MTabCtrl* tabs = AddTabs(CRect(0, 0, 300, 250));
    tabs->SetTabType(TAB_TYPE_VERTICAL);
    tabs->SetTabCtrlWidth(60);
    tabs->SetTabCtrlHeight(60);
    for (int i = 0; i < 3; ++i)
        tabs->InsertItem(i, L"", L"tab_test_column.png", nullptr, -1, 60);
    // Stacked with a one-pixel gap.
    EXPECT_EQ(tabs->GetItemInfo(1)->rect, CRect(0, 61, 60, 121));
    EXPECT_EQ(tabs->GetItemInfo(2)->rect, CRect(0, 122, 60, 182));
    tabs->SetSelectItem(1);
    // y = 130 is inside tab 2, which runs from 122 to 182, so hover and selection are again on
    // different tabs.
    sarvtest::Move(hwnd, 30, 130);
    EXPECT_EQ(tabs->GetHoverItem(), 2);
    Repaint();
    // Cells sit centred across, (60 - 20 - 25) / 2 = 7 pixels below each tab's top.
    EXPECT_LE(RgbDistance(Pixel(30, 17), red), 3);
    // Unlike a row, a column tells the two states apart: the selected tab shows the third cell and
    // the hovered one the second.
    EXPECT_LE(RgbDistance(Pixel(30, 61 + 17), blue), 3);
    EXPECT_LE(RgbDistance(Pixel(30, 122 + 17), green), 3);
    // x = 100 is right of the 60-pixel column, where nothing should be painted.
    EXPECT_LE(RgbDistance(Pixel(100, 17), kBackground), 3);
    sarvtest::RemoveSkin(L"tab_test_column.png");
}

// Low column tabs: the icon at the left, centred down the tab, and the text
// right of it, never over the icon or left of it.
TEST_F(TabTest, ColumnTabsCanDrawTheirTextBesideTheIcon)
{
    const DWORD red = 0xFFC00000, green = 0xFF00C000, blue = 0xFF0000C0;
    ASSERT_TRUE(sarvtest::WriteSkin(L"tab_test_beside.png", {red, green, blue}, 20, 20));
    MTabCtrl* tabs = AddTabs(CRect(0, 0, 300, 250));
    tabs->SetTabType(TAB_TYPE_VERTICAL);
    tabs->SetTabCtrlWidth(120);
    tabs->SetTabCtrlHeight(30);
    tabs->SetColumnTextBeside(1);
    // Four wide letters in bold give enough ink for the pixel count below to tell text from an
    // empty tab.
    tabs->SetFont(Manager::GetFontName(), 13, Gdiplus::FontStyleBold);
    for (int i = 0; i < 2; ++i)
        tabs->InsertItem(i, L"WWWW", L"tab_test_beside.png", nullptr, -1, 120);
    tabs->SetSelectItem(1);
    Repaint();
    // Icons 12 pixels in from the left, (30 - 20) / 2 = 5 below each tab's top.
    EXPECT_LE(RgbDistance(Pixel(22, 15), red), 3);
    EXPECT_LE(RgbDistance(Pixel(22, 31 + 15), blue), 3);
    EXPECT_LE(RgbDistance(Pixel(6, 15), kBackground), 3);
    // Counts the pixels in the icon's 20 rows that clearly differ from the background. Right is
    // exclusive, and the threshold of 40 leaves out faint differences.
    auto textPixels = [&](int left, int right, int top) {
        int drawn = 0;
        for (int y = top + 5; y < top + 25; ++y)
            for (int x = left; x < right; ++x)
                drawn += RgbDistance(Pixel(x, y), kBackground) > 40 ? 1 : 0;
        return drawn;
    };
    for (int top : {0, 31}) {
        // The range starts at 40, past the icon's right edge at 32, so the icon itself cannot
        // satisfy this check.
        EXPECT_GT(textPixels(40, 118, top), 20) << top;     // the text, beside the icon
        // Ends just before the icon's first column at 12, so a single stray pixel of text here
        // fails the test.
        EXPECT_EQ(textPixels(2, 12, top), 0) << top;        // nothing left of the icon
    }
    sarvtest::RemoveSkin(L"tab_test_beside.png");
}

TEST_F(TabTest, CellCountsBelowOneCountAsOne)
{
    ASSERT_TRUE(sarvtest::WriteSkin(L"tab_test_cells.png", {0xFFC00000, 0xFF00C000, 0xFF0000C0}, 20, 20));
    MTabCtrl* tabs = AddTabs(CRect(0, 0, 300, 200));
    struct Case {
        int count, expectCount, expectCellWidth;
    };
    // The strip is 60 wide, so two cells are 30 wide and one is 60. The value -1 is the exception
    // to the rule below one: it asks for the automatic count, three cells of 20, while 0 and -7
    // give one cell.
    const Case cases[] = {{-1, 3, 20}, {2, 2, 30}, {1, 1, 60}, {0, 1, 60}, {-7, 1, 60}};
    // The items share identifier 0, so the checks go by index, which follows the order of the
    // cases.
    for (const Case& c : cases)
        tabs->InsertItem(0, L"t", L"tab_test_cells.png", nullptr, c.count, 10);
    for (int i = 0; i < tabs->GetItemCount(); ++i) {
        ASSERT_NE(tabs->GetItemInfo(i)->image, nullptr) << i;
        EXPECT_EQ(tabs->GetItemInfo(i)->cellCount, cases[i].expectCount) << cases[i].count;
        EXPECT_EQ(tabs->GetItemInfo(i)->cellWidth, cases[i].expectCellWidth) << cases[i].count;
        EXPECT_EQ(tabs->GetItemInfo(i)->imageHeight, 20);
    }
    host().RemoveControl(tabs);
    sarvtest::RemoveSkin(L"tab_test_cells.png");
}

TEST_F(TabTest, PagesReportAndRepaintThroughTheTabControl)
{
    MTabCtrl* tabs = AddTabsWithPages(2);
    tabs->SetSelectItem(0);
    // Drops the note of the selection above, so that the probe's message is the only one left.
    dlg.notes.clear();
    // The message climbs from the probe through page and tab control to the dialog, and must
    // arrive with the probe's own identifier, 40, and unchanged parameters.
    probes[0]->SendMessageW(26, 3, 4);
    ASSERT_EQ(dlg.notes.size(), 1u);
    EXPECT_EQ(dlg.notes[0].id, 40u);
    EXPECT_EQ(dlg.notes[0].code, 26u);
    EXPECT_EQ(dlg.notes[0].wParam, 3u);
    EXPECT_EQ(dlg.notes[0].lParam, 4);

    // A page's repaint request reaches the window's host with the page's cache marked stale.
    const int before = dlg.UpdatesOf(20);
    pages[0]->SetUpdate(1, 0);
    pages[0]->UpdateControl(1);
    // The request is logged under 20, the tab control's identifier, although page 30 made it: the
    // control passes it on in its own name.
    EXPECT_EQ(dlg.UpdatesOf(20), before + 1);
    EXPECT_EQ(pages[0]->GetUpdate(), 0);
}

TEST_F(TabTest, HidingTheControlHidesEveryPage)
{
    MTabCtrl* tabs = AddTabsWithPages(3);
    tabs->SetSelectItem(1);
    tabs->SetControlVisible(0);
    for (MControl* page : pages)
        EXPECT_FALSE(page->IsVisible());
    // Makes the page's own flag disagree with the selection. Showing the control must therefore
    // set each page from the selected index and not bring back whatever was visible before.
    pages[2]->SetControlVisible(1); // shown behind the control's back
    tabs->SetControlVisible(1);
    EXPECT_FALSE(pages[0]->IsVisible());
    EXPECT_TRUE(pages[1]->IsVisible());
    EXPECT_FALSE(pages[2]->IsVisible());
}

TEST_F(TabTest, CreatePanelMakesOnlyTabLayouts)
{
    MTabCtrl* tabs = AddTabs(CRect(0, 0, 300, 200));
    EXPECT_EQ(tabs->CreatePanel(L"MPanel", 30, CRect(0, 40, 300, 200)), nullptr);
    EXPECT_EQ(tabs->CreatePanel(nullptr, 30, CRect(0, 40, 300, 200)), nullptr);
    // Refused calls must leave no half-made child behind; the size of 1 below depends on this too.
    EXPECT_TRUE(tabs->GetControls()->empty());
    MControl* page = tabs->CreatePanel(L"MTabLayout", 31, CRect(0, 40, 300, 200));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(tabs->GetControls()->size(), 1u);
    // A page is usable as soon as it is created: host, parent and timer support are in place
    // before any tab refers to it.
    EXPECT_EQ(page->GetManager(), &host());
    EXPECT_EQ(page->GetParantObject(), tabs);
    EXPECT_TRUE(page->IsRunTimer());
}

// --- the slide ---------------------------------------------------------------------

class TabSlideTest : public TabTest {
protected:
    void SetUp() override
    {
        TabTest::SetUp();
        tabs = AddTabsWithPages(2);
        tabs->EnableAnimateChangeTab(1);
        // The first selection comes from index -1, so it must neither slide nor take a timer; an
        // identifier of 0 means that there is none.
        tabs->SetSelectItem(0); // nothing to slide from
        EXPECT_FALSE(tabs->IsSliding());
        EXPECT_EQ(host().GetControlTimerID(tabs, MTabCtrl::SLIDE_TIMER), 0u);
    }
    // Returns the window timer that drives the slide. The target must differ from the selected
    // tab, since selecting the current one is ignored and starts nothing.
    UINT StartSlide(int to)
    {
        tabs->SetSelectItem(to);
        EXPECT_TRUE(tabs->IsSliding());
        return host().GetControlTimerID(tabs, MTabCtrl::SLIDE_TIMER);
    }
    // Sends the ticks directly instead of waiting for the clock, so the number of steps is exact.
    // UpdateWindow then paints what they invalidated before any pixel is read.
    void Tick(UINT timer, int times)
    {
        for (int i = 0; i < times; ++i)
            ::SendMessageW(hwnd, WM_TIMER, timer, 0);
        ::UpdateWindow(hwnd);
    }
    // The two points are the middles of the left and right halves of the 300-pixel page area.
    // Halfway through a slide each half shows a different page.
    DWORD Left() { return Pixel(75, 120); }
    DWORD Right() { return Pixel(225, 120); }
    MTabCtrl* tabs = nullptr;
};

TEST_F(TabSlideTest, SlideToALaterTabTakesTenTicksAndStopsItsTimer)
{
    const DWORD first = Rgb(kPageColors[0]), second = Rgb(kPageColors[1]);
    Repaint();
    EXPECT_LE(RgbDistance(Left(), first), 3);
    // Ten ticks over a width of 300 make 30 pixels a tick, so five ticks give 150 and ten give
    // 300.
    const UINT timer = StartSlide(1);
    ASSERT_NE(timer, 0u);
    Repaint();
    EXPECT_LE(RgbDistance(Left(), first), 3); // offset 0: the previous page still shows
    EXPECT_LE(RgbDistance(Right(), first), 3);

    Tick(timer, 5); // 150 of 300 pixels: the new page comes in from the right
    EXPECT_EQ(tabs->GetSlideOffsetX(), 150);
    EXPECT_LE(RgbDistance(Left(), first), 3);
    EXPECT_LE(RgbDistance(Right(), second), 3);
    EXPECT_TRUE(tabs->IsSliding());

    Tick(timer, 5);
    EXPECT_EQ(tabs->GetSlideOffsetX(), 300);
    EXPECT_FALSE(tabs->IsSliding());
    // KillTimer fails for a timer that does not exist, so a false result shows that the slide had
    // already stopped it.
    EXPECT_FALSE(::KillTimer(hwnd, timer)); // the window timer no longer runs
    EXPECT_LE(RgbDistance(Left(), second), 3);
    EXPECT_LE(RgbDistance(Right(), second), 3);
    EXPECT_TRUE(pages[1]->IsVisible());
    EXPECT_FALSE(pages[0]->IsVisible());
}

TEST_F(TabSlideTest, SlideToAnEarlierTabMovesTheOtherWay)
{
    const DWORD first = Rgb(kPageColors[0]), second = Rgb(kPageColors[1]);
    UINT timer = StartSlide(1);
    // Finishes the first slide, so that the way back starts from a resting page.
    Tick(timer, 10);
    ASSERT_FALSE(tabs->IsSliding());

    timer = StartSlide(0); // the same timer starts again
    ASSERT_NE(timer, 0u);
    Tick(timer, 5);
    // The offset is negative towards an earlier tab. At -150 the new page has come in from the
    // left and fills the left half, while the old one still holds the right.
    EXPECT_EQ(tabs->GetSlideOffsetX(), -150);
    EXPECT_LE(RgbDistance(Left(), first), 3);
    EXPECT_LE(RgbDistance(Right(), second), 3);
    Tick(timer, 5);
    EXPECT_FALSE(tabs->IsSliding());
    EXPECT_LE(RgbDistance(Left(), first), 3);
    EXPECT_LE(RgbDistance(Right(), first), 3);
}

TEST_F(TabTest, NarrowControlSlidesAtLeastOnePixelPerTick)
{
    // A tenth of 5 pixels is 0 in whole numbers, and a slide with that step would never end. With
    // the minimum of one pixel it is at 4 after four ticks and finishes on the fifth.
    MTabCtrl* tabs = AddTabs(CRect(0, 0, 5, 200));
    for (int i = 0; i < 2; ++i)
        tabs->InsertItem(50 + i, L"t", nullptr, tabs->CreatePanel(L"MTabLayout", 30 + i, CRect(0, 40, 5, 200)), -1, 2);
    tabs->EnableAnimateChangeTab(1);
    tabs->SetSelectItem(0);
    tabs->SetSelectItem(1);
    const UINT timer = host().GetControlTimerID(tabs, MTabCtrl::SLIDE_TIMER);
    ASSERT_NE(timer, 0u);
    for (int i = 0; i < 4; ++i)
        ::SendMessageW(hwnd, WM_TIMER, timer, 0);
    EXPECT_EQ(tabs->GetSlideOffsetX(), 4);
    EXPECT_TRUE(tabs->IsSliding());
    ::SendMessageW(hwnd, WM_TIMER, timer, 0);
    EXPECT_EQ(tabs->GetSlideOffsetX(), 5);
    EXPECT_FALSE(tabs->IsSliding());
    EXPECT_FALSE(::KillTimer(hwnd, timer));

    // A control destroyed in the middle of a slide leaves no timer behind.
    tabs->SetSelectItem(0);
    // The finished slide has used up its timer, so a new slide must provide a running one before
    // the control is removed.
    const UINT again = host().GetControlTimerID(tabs, MTabCtrl::SLIDE_TIMER);
    ASSERT_NE(again, 0u);
    ::SendMessageW(hwnd, WM_TIMER, again, 0);
    host().RemoveControl(tabs);
    EXPECT_FALSE(::KillTimer(hwnd, again));
    ::SendMessageW(hwnd, WM_TIMER, again, 0); // a late tick reaches nothing
}

TEST_F(TabSlideTest, DeletingATabStopsTheSlide)
{
    const UINT timer = StartSlide(1);
    // Three of ten ticks leave the slide under way when the page sliding out is destroyed with its
    // tab.
    Tick(timer, 3);
    tabs->DeleteItem(0);
    EXPECT_FALSE(tabs->IsSliding());
    EXPECT_FALSE(::KillTimer(hwnd, timer));
    // The selected tab had index 1 and moves to 0, so its page, still in the second colour, must
    // fill the area without further ticks.
    EXPECT_EQ(tabs->GetSelectItem(), 0);
    Repaint();
    EXPECT_LE(RgbDistance(Left(), Rgb(kPageColors[1])), 3);
}

// --- pages taken out by the host program ----------------------------------------------

TEST_F(TabTest, TabWhoseSelectedPageWasRemovedShowsNothing)
{
    MTabCtrl* tabs = AddTabsWithPages(3);
    tabs->EnableAnimateChangeTab(1);
    tabs->SetSelectItem(1);
    Repaint();
    // Shows that the page was really drawn at this point, without which the background check after
    // the removal would prove little.
    ASSERT_LE(RgbDistance(Pixel(150, 120), Rgb(kPageColors[1])), 3);
    bool gone = false;
    probes[1]->destroyed = &gone;

    // Takes out the page itself instead of deleting its tab. The tab must drop its pointer,
    // because the page is destroyed and pages[1] is not valid from here on.
    tabs->RemoveControl(pages[1]);
    EXPECT_TRUE(gone);
    ASSERT_EQ(tabs->GetItemCount(), 3); // the tab stays, without a page
    EXPECT_EQ(tabs->GetItemInfo(1)->page, nullptr);
    EXPECT_EQ(tabs->GetItemInfo(0)->page, pages[0]);
    Repaint();
    EXPECT_LE(RgbDistance(Pixel(150, 120), kBackground), 3);

    // Keys, the wheel and clicks on the page-less tab reach nothing.
    ::SendMessageW(hwnd, WM_KEYDOWN, 'A', 0);
    Wheel(150, 20, -120);
    sarvtest::Click(hwnd, 150, 120);
    EXPECT_EQ(tabs->GetSelectItem(), 1);

    // Other tabs still show their pages; sliding from and to the empty tab
    // draws no page for it.
    sarvtest::Click(hwnd, 250, 20);
    EXPECT_EQ(tabs->GetSelectItem(), 2);
    // This slide starts from the tab without a page, so its frames have to cope with a null
    // outgoing page. The identifier is used again for the slide back.
    const UINT timer = host().GetControlTimerID(tabs, MTabCtrl::SLIDE_TIMER);
    for (int i = 0; i < 10; ++i)
        ::SendMessageW(hwnd, WM_TIMER, timer, 0);
    Repaint();
    EXPECT_LE(RgbDistance(Pixel(150, 120), Rgb(kPageColors[2])), 3);
    tabs->SetSelectItem(1);
    ::SendMessageW(hwnd, WM_TIMER, timer, 0);
    // Painted after a single tick, while the incoming side has no page, to exercise drawing in the
    // middle of the slide and not just at its end.
    Repaint();
    // Together with the tick above this makes eleven, one more than a slide needs; the extra one
    // must change nothing.
    for (int i = 0; i < 10; ++i)
        ::SendMessageW(hwnd, WM_TIMER, timer, 0);
    Repaint();
    EXPECT_FALSE(tabs->IsSliding());
    EXPECT_LE(RgbDistance(Pixel(150, 120), kBackground), 3);
    EXPECT_FALSE(pages[2]->IsVisible());
    sarvtest::Click(hwnd, 50, 20);
    EXPECT_EQ(tabs->GetSelectItem(), 0);
    // No tick has been sent since the click, so the new page is visible from the start of its
    // slide.
    EXPECT_TRUE(pages[0]->IsVisible());
}

// The handler below captures nothing, so it reaches the tab control through this pointer. It is
// set just for the duration of one click.
MTabCtrl* g_removingTabs = nullptr;

TEST_F(TabTest, PageRemovedWhileItsClickIsRoutedIsForgotten)
{
    MTabCtrl* tabs = AddTabsWithPages(2);
    tabs->SetSelectItem(0);
    g_removingTabs = tabs;
    bool gone = false;
    probes[0]->destroyed = &gone;
    // On button-down the probe removes its own parent page, and with it itself, while the host is
    // still routing the click. Destroying them at once would pull the objects out from under the
    // running handler, so destruction has to wait.
    probes[0]->onEvent = [](Probe* self, const std::string& what) {
        if (what == "ldown")
            g_removingTabs->RemoveControl(static_cast<MControl*>(self->GetParantObject()));
    };

    sarvtest::Click(hwnd, 150, 120);
    g_removingTabs = nullptr;
    EXPECT_TRUE(gone); // destroyed once the click was routed
    EXPECT_EQ(tabs->GetItemInfo(0)->page, nullptr);
    ::SendMessageW(hwnd, WM_KEYDOWN, 'A', 0);
    // Aimed at the area the page used to cover, where a pointer kept from the click would lead to
    // a destroyed object.
    Wheel(150, 120, -120);
    Repaint();
    EXPECT_LE(RgbDistance(Pixel(150, 120), kBackground), 3);
    // The control must still work after the removal: the other tab can be selected and its page is
    // drawn.
    sarvtest::Click(hwnd, 150, 20);
    EXPECT_EQ(tabs->GetSelectItem(), 1);
    Repaint();
    EXPECT_LE(RgbDistance(Pixel(150, 120), Rgb(kPageColors[1])), 3);
}

} // namespace
