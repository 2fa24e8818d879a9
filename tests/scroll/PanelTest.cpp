// The container panel: its bars, the virtual size and translated input, the
// wheel, enabling, notifications and the container factory.
#include "ScrollFixture.h"

using namespace scrolltest;
using sarvtest::Probe;

namespace {

TEST(PanelModel, NewPanelOwnsTwoHiddenInactiveBars)
{
    MPanel panel(nullptr, 3, CRect(0, 0, 200, 100), 1);
    ASSERT_EQ(panel.GetControls()->size(), 2u);
    // The bars are ordinary children and come first in the list, so any child added later follows
    // them.
    EXPECT_EQ((*panel.GetControls())[0], panel.GetScrollVertical());
    EXPECT_EQ((*panel.GetControls())[1], panel.GetScrollHorizontal());
    EXPECT_EQ(panel.GetScrollVertical()->GetControlID(), 1u);
    EXPECT_EQ(panel.GetScrollHorizontal()->GetControlID(), 2u);
    for (MScroll* bar : {static_cast<MScroll*>(panel.GetScrollVertical()),
                         static_cast<MScroll*>(panel.GetScrollHorizontal())}) {
        // No content: range 0, so the bar is inactive at position 0.
        EXPECT_FALSE(bar->IsVisible());
        EXPECT_FALSE(bar->IsActive());
        EXPECT_EQ(bar->GetScrollMaxRange(), 0);
        EXPECT_EQ(bar->GetScrollCurrentPos(), 0);
    }
    // Both bars are 7 pixels thick and lie along the far edges: 200 - 7 = 193 and 100 - 7 = 93.
    EXPECT_EQ(panel.GetScrollVertical()->GetRect(), CRect(193, 0, 200, 100));
    EXPECT_EQ(panel.GetScrollHorizontal()->GetRect(), CRect(0, 93, 200, 100));
    EXPECT_EQ(panel.GetVerticalOffset(), 0);
    EXPECT_TRUE(panel.GetDblClk());
}

class PanelTest : public WindowTest {};

TEST_F(PanelTest, VirtualHeightShiftsClicksIntoTheContent)
{
    // The content is 150 wide: only the vertical axis scrolls.
    MPanel* panel = AddPanel(3, CRect(0, 0, 200, 100), 300, 150);
    ASSERT_NE(panel, nullptr);
    CScrollVertical* bar = panel->GetScrollVertical();
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_FALSE(panel->GetScrollHorizontal()->IsVisible());
    EXPECT_EQ(bar->GetRect(), CRect(193, 0, 200, 100));
    // The range is the full content height, not the hidden part of it.
    EXPECT_EQ(bar->GetScrollMaxRange(), 300);

    // Lies wholly below the visible 100 pixels, so a click can reach it only after the panel has
    // scrolled.
    auto* probe = static_cast<Probe*>(panel->CreateControl(L"TestProbe", 7, CRect(0, 100, 150, 140), nullptr, 1, 1));
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->GetManager(), &host());
    bar->SetScrollCurrentPos(150);
    // The position runs over the whole range of 300, while only 200 pixels are hidden, so position
    // 150 is an offset of 100.
    EXPECT_EQ(panel->GetVerticalOffset(), 100); // (300 - 100) * 150 / 300
    // The horizontal bar has a position, but its axis fits: no offset there.
    panel->GetScrollHorizontal()->SetScrollCurrentPos(75);
    ASSERT_EQ(panel->GetScrollHorizontal()->GetScrollCurrentPos(), 75);
    EXPECT_EQ(panel->GetHorizontalOffset(), 0);

    // Window point y 10 plus the offset of 100 gives content point 110, inside the probe's 100 to
    // 140. Without the shift the click would miss it.
    sarvtest::Click(hwnd, 20, 10);
    ASSERT_NE(probe->Last("ldown"), nullptr);
    EXPECT_EQ(probe->Last("ldown")->x, 20);
    EXPECT_EQ(probe->Last("ldown")->y, 110);
    ASSERT_NE(probe->Last("lup"), nullptr);
    EXPECT_EQ(probe->Last("lup")->y, 110);

    // The bar itself gets the window point, not the shifted one.
    sarvtest::Move(hwnd, 196, 60);
    EXPECT_TRUE(bar->IsPointerInside());
    // The thumb is 50 long with 50 pixels of travel, so position 150 of 300 puts it at 25, and y
    // 60 falls on it.
    EXPECT_EQ(bar->GetThumbState(), 1); // thumb 25..75
}

TEST_F(PanelTest, WheelAtTheEndOfTheRangeChangesNothing)
{
    MPanel* panel = AddPanel(3, CRect(0, 0, 200, 100), 300);
    ASSERT_NE(panel, nullptr);
    CScrollVertical* bar = panel->GetScrollVertical();
    bar->SetScrollCurrentPos(300);
    sarvtest::Move(hwnd, 50, 50);
    // Updates are compared as a difference, because setting the position and moving the pointer
    // may already have caused some.
    const int before = dlg.UpdatesOf(3);

    Wheel(50, 50, -120); // one notch towards the user: down
    EXPECT_EQ(bar->GetScrollCurrentPos(), 300);
    // A notch that cannot move the bar must not cost a repaint either.
    EXPECT_EQ(dlg.UpdatesOf(3), before);

    Wheel(50, 50, 120);
    // One notch is one row of 10 units, so 300 becomes 290, with exactly one update of the panel.
    EXPECT_EQ(bar->GetScrollCurrentPos(), 290);
    EXPECT_EQ(dlg.UpdatesOf(3), before + 1);
}

TEST_F(PanelTest, WheelOverFittingContentGoesToTheChildren)
{
    // Content of 50 fits the panel's height of 100, so the panel has no use for the wheel and
    // passes it on.
    MPanel* panel = AddPanel(3, CRect(0, 0, 200, 100), 50);
    ASSERT_NE(panel, nullptr);
    auto* probe = static_cast<Probe*>(panel->CreateControl(L"TestProbe", 7, CRect(0, 0, 150, 100), nullptr, 1, 1));
    sarvtest::Move(hwnd, 50, 50);
    Wheel(50, 50, -120);
    EXPECT_EQ(probe->Count("wheel-down"), 1);
    EXPECT_EQ(panel->GetScrollVertical()->GetScrollCurrentPos(), 0);
}

TEST_F(PanelTest, ChildUpdateMarksLaterOverlappingChildrenStale)
{
    MPanel* panel = AddPanel(3, CRect(0, 0, 200, 100), 0);
    ASSERT_NE(panel, nullptr);
    auto add = [&](UINT id, CRect rect) { return panel->CreateControl(L"TestProbe", id, rect, nullptr, 1, 1); };
    MControl* before = add(6, CRect(10, 10, 40, 40));   // overlaps, but drawn earlier
    MControl* changed = add(7, CRect(0, 0, 50, 50));
    MControl* above = add(8, CRect(25, 25, 75, 75));    // overlaps, drawn later
    MControl* apart = add(9, CRect(100, 0, 150, 50));   // drawn later, elsewhere
    MControl* hidden = add(10, CRect(20, 20, 60, 60));  // drawn later, but hidden
    hidden->SetControlVisible(0);
    // Marks every child's cached picture as current. GetUpdate returns 1 for a current cache and 0
    // for a stale one.
    for (MControl* c : {before, changed, above, apart, hidden})
        c->SetUpdate(1, 0);

    // An argument of 1 announces new content: the control's own cache goes stale, along with those
    // of visible children that come later in the list and overlap it. Here only the third child
    // meets all these conditions.
    changed->UpdateControl(1);
    EXPECT_EQ(changed->GetUpdate(), 0);
    EXPECT_EQ(above->GetUpdate(), 0); // it holds the changed control's old pixels
    EXPECT_EQ(before->GetUpdate(), 1);
    EXPECT_EQ(apart->GetUpdate(), 1);
    // A hidden child is not drawn, so it can hold no old pixels of the changed control.
    EXPECT_EQ(hidden->GetUpdate(), 1);

    // A repaint without new content keeps every cache.
    above->SetUpdate(1, 0);
    changed->SetUpdate(1, 0);
    // With 0 the control keeps its own cache, but the overlapping child above it, marked current
    // just before, is set stale again.
    changed->UpdateControl(0);
    EXPECT_EQ(changed->GetUpdate(), 1);
    EXPECT_EQ(above->GetUpdate(), 0); // overlapping later children are redrawn all the same

    // Without a host the panel looks only at the changed child.
    MPanel loose(nullptr, 4, CRect(0, 0, 200, 100), 1);
    MControl* first = loose.CreateControl(L"TestProbe", 7, CRect(0, 0, 50, 50), nullptr, 1, 1);
    MControl* second = loose.CreateControl(L"TestProbe", 8, CRect(25, 25, 75, 75), nullptr, 1, 1);
    first->SetUpdate(1, 0);
    second->SetUpdate(1, 0);
    first->UpdateControl(1);
    EXPECT_EQ(first->GetUpdate(), 0);
    // The second child is later and overlaps from 25 to 50, yet it stays current because there is
    // no host.
    EXPECT_EQ(second->GetUpdate(), 1);
}

TEST_F(PanelTest, DisablingThePanelDisablesEveryChild)
{
    MPanel* panel = AddPanel(3, CRect(0, 0, 200, 100), 0);
    ASSERT_NE(panel, nullptr);
    auto* probe = static_cast<Probe*>(panel->CreateControl(L"TestProbe", 7, CRect(0, 0, 50, 50), nullptr, 1, 1));
    // The call goes down to all children, the two bars included, since they are in the same list.
    // Enabling takes the same route back.
    panel->SetEnabled(0);
    EXPECT_FALSE(panel->IsEnabled());
    EXPECT_FALSE(probe->IsEnabled());
    EXPECT_FALSE(panel->GetScrollVertical()->IsEnabled());
    EXPECT_FALSE(panel->GetScrollHorizontal()->IsEnabled());
    panel->SetEnabled(1);
    EXPECT_TRUE(probe->IsEnabled());
}

TEST_F(PanelTest, ChildNotificationsReachTheParentUnchanged)
{
    MPanel* panel = AddPanel(3, CRect(0, 0, 200, 100), 0);
    ASSERT_NE(panel, nullptr);
    MControl* probe = panel->CreateControl(L"TestProbe", 7, CRect(0, 0, 50, 50), nullptr, 1, 1);
    // Code, wParam and lParam all differ, so swapped or dropped arguments would show in the
    // record.
    probe->SendMessageW(2, 5, 9);
    ASSERT_EQ(dlg.notes.size(), 1u);
    // The id is the child's 7 and not the panel's 3: the panel forwards the notification without
    // putting itself in as the sender.
    EXPECT_EQ(dlg.notes[0].id, 7u);
    EXPECT_EQ(dlg.notes[0].code, 2u);
    EXPECT_EQ(dlg.notes[0].wParam, 5u);
    EXPECT_EQ(dlg.notes[0].lParam, 9);
}

TEST_F(PanelTest, ContainerFactoryRecordsByKind)
{
    MPanel* panel = AddPanel(3, CRect(0, 0, 200, 100), 0);
    ASSERT_NE(panel, nullptr);
    MControl* tabs = panel->CreateControl(L"MTabCtrl", 8, CRect(0, 0, 100, 50), nullptr, 1, 1);
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(tabs->IsClass(L"MTabCtrl"));
    EXPECT_EQ(tabs->GetManager(), &host());
    // A child made by the panel has the panel as its parent but shares the panel's host.
    EXPECT_EQ(tabs->GetParantObject(), panel);
    EXPECT_EQ(panel->GetControls()->back(), tabs);
    MControl* page = panel->CreateControl(L"MTabLayout", 9, CRect(0, 0, 100, 50), nullptr, 1, 1);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsClass(L"MTabLayout"));

    MControl* area = panel->CreateArea(L"TestProbe", 10, CRect(0, 0, 10, 10), nullptr, 1, 1);
    ASSERT_NE(area, nullptr);
    // Areas are kept in a list of their own, yet both the panel and the host find them by id.
    EXPECT_EQ(panel->GetAreas()->size(), 1u);
    EXPECT_EQ(panel->GetControl(10), area);
    EXPECT_EQ(host().GetControl(10), area);

    const size_t children = panel->GetControls()->size();
    // Kind 2 creates the object without entering it in the panel's lists, so GetControl cannot
    // find it and the caller has to delete it.
    MControl* loose = panel->CreateControl(2, panel, L"TestProbe", 11, CRect(0, 0, 10, 10), nullptr, 1, 1);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(panel->GetControls()->size(), children);
    EXPECT_EQ(panel->GetControl(11), nullptr);
    delete loose;

    EXPECT_EQ(panel->CreateControl(L"MPanel", 12, CRect(), nullptr, 1, 1), nullptr);
    // Class names are matched with regard to case. Names missing from the table, an empty name and
    // a null name all give null, and the count below shows that no failed call left an entry
    // behind.
    EXPECT_EQ(panel->CreateControl(L"mtabctrl", 12, CRect(), nullptr, 1, 1), nullptr);
    EXPECT_EQ(panel->CreateControl(L"", 12, CRect(), nullptr, 1, 1), nullptr);
    EXPECT_EQ(panel->CreateControl(nullptr, 12, CRect(), nullptr, 1, 1), nullptr);
    EXPECT_EQ(panel->GetControl(404), nullptr);
    EXPECT_EQ(panel->GetControls()->size(), children);

    // The host's own table has the tab classes too.
    EXPECT_NE(dlg.CreateControl(L"MTabCtrl", 13, CRect(0, 0, 10, 10), nullptr, 1, 1), nullptr);
    EXPECT_NE(dlg.CreateControl(L"MTabLayout", 14, CRect(0, 0, 10, 10), nullptr, 1, 1), nullptr);
}

TEST(PanelModel, PanelWithoutHostGivesNoHostToItsChildren)
{
    MPanel panel(nullptr, 3, CRect(0, 0, 200, 100), 1);
    MControl* child = panel.CreateControl(L"TestProbe", 7, CRect(0, 0, 10, 10), nullptr, 1, 1);
    ASSERT_NE(child, nullptr);
    // The missing host is passed on as null, while lookup by id still works inside the panel
    // itself.
    EXPECT_EQ(child->GetManager(), nullptr);
    EXPECT_FALSE(panel.HasHost());
    EXPECT_EQ(panel.GetControl(7), child);
}

// --- children taken out by the host program -------------------------------------

TEST_F(PanelTest, PanelWithoutItsBarsStopsScrolling)
{
    DrawingPanel* panel = AddPanel(3, CRect(0, 0, 200, 100), 300, 400);
    ASSERT_NE(panel, nullptr);
    // Position 150 of 300 scrolls by (300 - 100) * 150 / 300 = 100 pixels, so there is a real
    // offset for the removal to clear.
    panel->GetScrollVertical()->SetScrollCurrentPos(150);
    panel->GetScrollHorizontal()->SetScrollCurrentPos(200);
    ASSERT_NE(panel->GetVerticalOffset(), 0);
    sarvtest::Move(hwnd, 196, 50); // the vertical bar becomes the active child
    Repaint();
    // Makes sure that the bar is visible at this point beforehand; otherwise the last check of the
    // test would pass without proving anything.
    ASSERT_GT(sarvtest::RgbDistance(Pixel(196, 50), kBackground), 3); // the bar's default skin

    // Removes the bars with the other children. The panel must drop its own pointers to them too,
    // since layout, input and paint below would otherwise use bars that are no longer there.
    panel->RemoveAllControl();
    EXPECT_EQ(panel->GetScrollVertical(), nullptr);
    EXPECT_EQ(panel->GetScrollHorizontal(), nullptr);
    EXPECT_TRUE(panel->GetControls()->empty());
    EXPECT_EQ(panel->GetVerticalOffset(), 0);
    EXPECT_EQ(panel->GetHorizontalOffset(), 0);

    // Layout, wheel, clicks and paint find no bar: nothing scrolls, points
    // reach new children unshifted and the wheel goes on to them.
    panel->SetRect(CRect(0, 0, 200, 120));
    auto* probe = static_cast<Probe*>(panel->CreateControl(L"TestProbe", 7, CRect(0, 0, 150, 100), nullptr, 1, 1));
    ASSERT_NE(probe, nullptr);
    // Moves over the place of the removed bar, which was the active child until now, so the panel
    // must no longer refer to it.
    sarvtest::Move(hwnd, 196, 50);
    Wheel(50, 50, -120);
    EXPECT_EQ(probe->Count("wheel-down"), 1);
    sarvtest::Click(hwnd, 20, 10);
    ASSERT_NE(probe->Last("ldown"), nullptr);
    EXPECT_EQ(probe->Last("ldown")->y, 10);
    Repaint();
    EXPECT_LE(sarvtest::RgbDistance(Pixel(196, 50), kBackground), 3); // no bar is drawn any more
}

TEST_F(PanelTest, RemovingOneBarKeepsTheOtherAxis)
{
    DrawingPanel* panel = AddPanel(3, CRect(0, 0, 200, 100), 300, 400);
    ASSERT_NE(panel, nullptr);
    panel->GetScrollHorizontal()->SetScrollCurrentPos(200);
    // Position 200 of 400 with 200 hidden pixels gives an offset of 100, which has to survive the
    // loss of the other bar.
    const int horizontal = panel->GetHorizontalOffset();
    ASSERT_NE(horizontal, 0);

    panel->RemoveControl(panel->GetScrollVertical());
    EXPECT_EQ(panel->GetScrollVertical(), nullptr);
    ASSERT_NE(panel->GetScrollHorizontal(), nullptr);
    EXPECT_EQ(panel->GetVerticalOffset(), 0);
    EXPECT_EQ(panel->GetHorizontalOffset(), horizontal);

    const int before = dlg.UpdatesOf(3);
    // With the vertical bar gone a notch has nothing to move, so the update count stays the same.
    Wheel(50, 50, -120); // the wheel scrolls only the vertical axis
    EXPECT_EQ(dlg.UpdatesOf(3), before);
    panel->SetRect(CRect(0, 0, 220, 100));
    // Layout still stretches the remaining bar to the new width of 220 and keeps it on the bottom
    // edge.
    EXPECT_EQ(panel->GetScrollHorizontal()->GetRect(), CRect(0, 93, 220, 100));
    // Painting has to cope with one bar present and the other missing.
    Repaint();
}

} // namespace
