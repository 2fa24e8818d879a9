// The control base: state changes, update requests, look-ups and helpers.
#include <gtest/gtest.h>
#include "TestHost.h"

using namespace sarvtest;

namespace {

// A parent that records the update requests of its children.
class RecordingParent : public MObject {
public:
    long OnControlUpdate(CRect rect, int update, MControl*) override
    {
        requests.push_back({rect, update});
        return 0;
    }
    long OnBaseMessage(UINT id, UINT code, UINT, long) override
    {
        messages.emplace_back(id, code);
        // An arbitrary value that a sender would not produce by itself, so a test can tell that
        // the parent's answer was passed back.
        return 42;
    }
    struct Request {
        CRect rect;
        int update;
    };
    std::vector<Request> requests;
    std::vector<std::pair<UINT, UINT>> messages;
};

// The using-declaration makes PositionItem2Value callable from the tests, and the inherited
// constructors keep it as easy to build as a Probe.
class Exposed : public Probe {
public:
    using Probe::Probe;
    using MControl::PositionItem2Value;
};

TEST(Control, SetRectRequestsTheUnionOfOldAndNew)
{
    RecordingParent parent;
    Probe c(&parent, 1, CRect(0, 0, 5, 5));
    // The arguments are x, y, width and height, so the new right and bottom are 10 + 30 = 40 and
    // 20 + 40 = 60. The request covers the old place as well, since (0, 0, 5, 5) joined with (10,
    // 20, 40, 60) is (0, 0, 40, 60); otherwise the old image would stay on screen.
    c.SetRect(10, 20, 30, 40);
    EXPECT_EQ(c.GetRect(), CRect(10, 20, 40, 60));
    ASSERT_EQ(parent.requests.size(), 1u);
    EXPECT_EQ(parent.requests[0].rect, CRect(0, 0, 40, 60));
    EXPECT_EQ(parent.requests[0].update, 1);
}

TEST(Control, UnchangedVisibleAndEnabledRequestNothing)
{
    RecordingParent parent;
    Probe c(&parent, 1, CRect(0, 0, 5, 5));
    // The probe starts out visible and enabled, so both calls change nothing and must not cause a
    // repaint.
    c.SetVisible(1);
    c.SetEnabled(1);
    EXPECT_TRUE(parent.requests.empty());
    c.SetVisible(0); // hiding repaints the place it leaves
    c.SetEnabled(0); // hidden: no request
    ASSERT_EQ(parent.requests.size(), 1u);
    c.SetVisible(1, 0); // no redraw asked for
    EXPECT_EQ(parent.requests.size(), 1u);
    EXPECT_EQ(c.IsVisible(), 1);
}

TEST(Control, UpdateRequestsNeedVisibilityOrForce)
{
    RecordingParent parent;
    Probe c(&parent, 1, CRect(0, 0, 5, 5), 0);
    c.UpdateControl(1, 0);
    EXPECT_TRUE(parent.requests.empty());
    // The second argument is the force flag, which gets the request through although the probe was
    // created hidden. The rectangle form below takes force before the update value, the other way
    // round.
    c.UpdateControl(1, 1);
    c.UpdateControl(CRect(1, 1, 2, 2), 1, 0);
    ASSERT_EQ(parent.requests.size(), 2u);
    EXPECT_EQ(parent.requests[1].rect, CRect(1, 1, 2, 2));
    EXPECT_EQ(parent.requests[1].update, 0);
}

TEST(Control, SendMessageReachesTheParentWithTheSendersId)
{
    RecordingParent parent;
    Probe c(&parent, 77, CRect());
    // The control supplies its own id, 77, and the caller gives only the code; the result is
    // whatever the parent returned.
    EXPECT_EQ(c.SendMessageW(2, 0, 0), 42);
    ASSERT_EQ(parent.messages.size(), 1u);
    EXPECT_EQ(parent.messages[0], std::make_pair(77u, 2u));
}

TEST(Control, RemoveAllDestroysAreasAndChildren)
{
    RecordingParent parent;
    auto* c = new Probe(&parent, 1, CRect());
    // The flags live outside the probes because they are read after the probes are gone.
    bool areaGone = false, childGone = false;
    auto* area = new Probe(c, 2, CRect());
    auto* child = new Probe(c, 3, CRect());
    area->destroyed = &areaGone;
    child->destroyed = &childGone;
    // Putting a control on either list hands it over: the parent deletes it, so the test must not.
    c->GetAreas()->push_back(area);
    c->GetControls()->push_back(child);
    delete c;
    EXPECT_TRUE(areaGone);
    EXPECT_TRUE(childGone);
}

// Type 0 counts from the low end, type 1 from the middle and type 2 as a percentage of the range;
// reverse counts the other way.
struct PositionCase {
    int type, reverse;
    float value;
    int low, high, expected;
};

class PositionTest : public ::testing::TestWithParam<PositionCase> {};

TEST_P(PositionTest, PositionItemsResolveAgainstTheRange)
{
    const PositionCase& c = GetParam();
    Exposed e(nullptr, 1, CRect());
    ONDU_POSITION_ITEM item = {c.type, c.reverse, c.value};
    EXPECT_EQ(e.PositionItem2Value(item, c.low, c.high), c.expected);
}

// In the range 100 to 200, 10.7 gives 110 because the fraction is cut, and reversed 10 gives 200 -
// 10 = 190. From the middle, 5 gives 155 or 145. 25 percent gives 125, while 150 percent stops at
// the high end, 200. In 0 to 10, 33.3 percent gives 3. The unknown type 7 gives plain 0, not the
// low end.
INSTANTIATE_TEST_SUITE_P(Items, PositionTest,
                         ::testing::Values(PositionCase{0, 0, 10.7f, 100, 200, 110}, PositionCase{0, 1, 10, 100, 200, 190},
                                           PositionCase{1, 0, 5, 100, 200, 155}, PositionCase{1, 1, 5, 100, 200, 145},
                                           PositionCase{2, 0, 25, 100, 200, 125}, PositionCase{2, 0, 150, 100, 200, 200},
                                           PositionCase{2, 0, 33.3f, 0, 10, 3}, PositionCase{7, 0, 5, 100, 200, 0}));

TEST(Control, SetCursorExKnowsTheSystemCursorsByName)
{
    Probe c(nullptr, 1, CRect(0, 0, 10, 10));
    EXPECT_EQ(c.SetCursorEx(L"pointer"), 0);
    EXPECT_EQ(c.GetCursor(), nullptr);
    c.SetCursorEx(L"hand");
    EXPECT_EQ(c.GetCursor(), ::LoadCursorW(nullptr, IDC_HAND));
    c.SetCursorEx(L"pointer"); // unknown: unchanged
    EXPECT_EQ(c.GetCursor(), ::LoadCursorW(nullptr, IDC_HAND));
    c.SetCursorEx(L"sizewe");
    EXPECT_EQ(c.GetCursor(), ::LoadCursorW(nullptr, IDC_SIZEWE));
    c.SetCursorEx(nullptr);
    // The result depends on the point: (5, 5) lies inside the 10 by 10 rectangle, (50, 5) does
    // not.
    EXPECT_EQ(c.OnControlSetCursor(0, CPoint(5, 5)), 1);
    EXPECT_EQ(c.OnControlSetCursor(0, CPoint(50, 5)), 0);
}

TEST(Control, ParentVisibilityClimbsToTheDialog)
{
    TestDialog dlg;
    ASSERT_NE(dlg.Open(), nullptr);
    Probe* top = dlg.AddProbe(1, CRect());
    auto* child = new Probe(top, 2, CRect());
    top->GetControls()->push_back(child);
    EXPECT_EQ(top->IsParentVisible(), 1);
    EXPECT_EQ(child->IsParentVisible(), 1);
    // Only the parent is hidden; the child's own flag is untouched, so the answer has to come from
    // the climb.
    top->SetVisible(0);
    EXPECT_EQ(child->IsParentVisible(), 0);
    // Without a parent the climb never reaches a dialog, which counts as not visible.
    Probe orphan(nullptr, 3, CRect());
    EXPECT_EQ(orphan.IsParentVisible(), 0);
}

TEST(Control, HotKeysNeedTheExactModifiers)
{
    Probe c(nullptr, 1, CRect());
    // Naming MControl in the call runs the base version even where Probe overrides it. No hot key
    // is set yet, so the keys must not match by default.
    EXPECT_EQ(c.MControl::OnControlKeyDown('S', 1, 0x11), 0);
    c.SetHotKey('S', 0x11);
    EXPECT_NE(c.MControl::OnControlKeyDown('S', 1, 0x11), 0);
    // 0x11 is Ctrl and 0x12 is Alt. An extra modifier must block the match, so comparing only the
    // Ctrl part would be wrong.
    EXPECT_EQ(c.MControl::OnControlKeyDown('S', 1, 0x12 | 0x11), 0); // Ctrl+Alt
    EXPECT_EQ(c.MControl::OnControlKeyDown('T', 1, 0x11), 0);
}

TEST(Control, AnInvisibleControlDrawsNothing)
{
    TestDialog dlg;
    HWND hwnd = dlg.Open();
    ASSERT_NE(hwnd, nullptr);
    Probe* hidden = dlg.AddProbe(1, CRect(10, 10, 60, 60));
    Probe* shown = dlg.AddProbe(2, CRect(100, 10, 160, 60));
    hidden->SetVisible(0);
    // Has to be set before painting, because the finished frame is read back with GetFramePixel
    // afterwards.
    dlg.Host().SetKeepFrame(1);
    ::InvalidateRect(hwnd, nullptr, FALSE);
    ::UpdateWindow(hwnd);
    EXPECT_EQ(hidden->Count("draw"), 0);
    EXPECT_EQ(shown->Count("draw"), 1);
    // The mask drops the top byte, leaving the three colour channels to compare.
    EXPECT_EQ(dlg.Host().GetFramePixel(120, 30) & 0xFFFFFF, 0x00C800u); // the probe's green
    EXPECT_NE(dlg.Host().GetFramePixel(30, 30) & 0xFFFFFF, 0x00C800u);
}

} // namespace
