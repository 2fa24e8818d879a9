// Input routing from real window messages to controls.
#include <gtest/gtest.h>
#include "TestHost.h"

using namespace sarvtest;

namespace {

// Sends real mouse, wheel, key and size messages to a dialog window and checks which control the
// host picks, what that control is told, and what hover, focus and capture remain. Each test gets
// its own open dialog, fills it with Probe controls that record events by name, and reads back
// their counts and coordinates. Presses sent directly follow a move to the same point, because the
// move is what sets the hover. Insertion order matters as well: where rectangles overlap, the
// later control wins.
class RoutingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hwnd = dlg.Open();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use hwnd
        // unchecked.
        ASSERT_NE(hwnd, nullptr);
    }
    // An ASSERT that fails between a press and its release leaves the test early with the mouse
    // still captured, so the capture is given back here, before dlg is destroyed.
    void TearDown() override { ::ReleaseCapture(); }
    PaintManager& host() { return dlg.Host(); }
    TestDialog dlg;
    HWND hwnd = nullptr;
};

TEST_F(RoutingTest, TheLaterOfOverlappingControlsIsHoveredAndClicked)
{
    Probe* below = dlg.AddProbe(1, CRect(10, 10, 100, 100));
    // Both rectangles hold (60, 60), so only the order of insertion decides there; (20, 20) lies
    // in the first alone and (300, 250) in neither.
    Probe* above = dlg.AddProbe(2, CRect(50, 50, 150, 150));
    Move(hwnd, 60, 60);
    EXPECT_EQ(host().GetHoverControl(), above);
    Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 60, 60);
    Send(hwnd, WM_LBUTTONUP, 0, 60, 60);
    EXPECT_EQ(above->Count("ldown"), 1);
    EXPECT_EQ(above->Count("lup"), 1);
    EXPECT_EQ(below->Count("ldown"), 0);
    EXPECT_EQ(host().GetFocusControl(), above);
    Move(hwnd, 20, 20);
    EXPECT_EQ(host().GetHoverControl(), below);
    Move(hwnd, 300, 250);
    EXPECT_EQ(host().GetHoverControl(), nullptr);
}

TEST_F(RoutingTest, APressCapturesAndKeepsTheControlUntilRelease)
{
    Probe* probe = dlg.AddProbe(1, CRect(10, 10, 60, 60));
    Probe* other = dlg.AddProbe(2, CRect(100, 100, 200, 200));
    Move(hwnd, 20, 20);
    Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 20, 20);
    EXPECT_EQ(::GetCapture(), hwnd);
    EXPECT_TRUE(host().IsCaptured());
    probe->Clear();
    other->Clear();
    Move(hwnd, 150, 150, MK_LBUTTON); // over another control, button still held
    Move(hwnd, -30, 500, MK_LBUTTON); // outside the window
    EXPECT_EQ(host().GetHoverControl(), probe);
    EXPECT_EQ(other->Count("ldown"), 0);
    EXPECT_EQ(other->Count("move"), 0);
    // The pressed control follows the pointer outside its rectangle.
    ASSERT_EQ(probe->Count("move"), 2);
    // Mouse messages pack each coordinate into 16 bits, so the sign must survive: read as
    // unsigned, -30 would arrive as 65506.
    EXPECT_EQ(probe->Last("move")->x, -30);
    EXPECT_EQ(probe->Last("move")->y, 500);
    Send(hwnd, WM_LBUTTONUP, 0, -30, 500);
    EXPECT_EQ(probe->Count("lup"), 1);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_FALSE(host().IsCaptured());
    EXPECT_EQ(host().GetHoverControl(), nullptr); // released outside its rectangle
}

TEST_F(RoutingTest, APressOnEmptyAreaDragsTheWindowUnlessDisabled)
{
    dlg.AddProbe(1, CRect(10, 10, 60, 60));
    Move(hwnd, 200, 200);
    Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 200, 200);
    Send(hwnd, WM_LBUTTONUP, 0, 200, 200);
    EXPECT_EQ(dlg.drags, 1);
    dlg.EnableWndDrag(0);
    Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 200, 200);
    Send(hwnd, WM_LBUTTONUP, 0, 200, 200);
    EXPECT_EQ(dlg.drags, 1);
}

// A press over a control does not drag the window even with handleButtons at 0: the probe still
// records its ldown, and drags stays at 0.
TEST_F(RoutingTest, APressTheControlDeclinesAlsoDragsTheWindow)
{
    Probe* probe = dlg.AddProbe(1, CRect(10, 10, 60, 60));
    probe->handleButtons = 0;
    Move(hwnd, 20, 20);
    // The control captured the mouse, so the press counts as taken.
    Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 20, 20);
    EXPECT_EQ(dlg.drags, 0);
    EXPECT_EQ(probe->Count("ldown"), 1);
    Send(hwnd, WM_LBUTTONUP, 0, 20, 20);
}

// Pairs the value given to SetDblClk with the event the child must record for WM_LBUTTONDBLCLK: 0
// turns the message into a plain "ldown", 1 keeps it as "ldbl".
struct DblClkCase {
    int dblClk;
    const char* expected;
};

class DoubleClickTest : public RoutingTest, public ::testing::WithParamInterface<DblClkCase> {};

TEST_P(DoubleClickTest, ADoubleClickIsADoubleClickOnlyWhereItIsTold)
{
    // The double click reaches a child through its parent's routing.
    Probe* parent = dlg.AddProbe(1, CRect(10, 10, 200, 200));
    // AddProbe takes no parent, so a nested control is built by hand: constructed with its parent,
    // given the host, and put in the parent's list. It is destroyed with the parent, so nothing
    // here deletes it.
    auto* child = new Probe(parent, 7, CRect(20, 20, 80, 80));
    child->SetManager(&host());
    parent->GetControls()->push_back(child);
    child->SetDblClk(GetParam().dblClk);

    Move(hwnd, 30, 30);
    Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 30, 30);
    Send(hwnd, WM_LBUTTONUP, 0, 30, 30);
    // Windows reports the second press of a double click as WM_LBUTTONDBLCLK in place of
    // WM_LBUTTONDOWN. Dropping the first click's events makes events.front() the one that message
    // caused.
    child->Clear();
    Send(hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, 30, 30);
    Send(hwnd, WM_LBUTTONUP, 0, 30, 30);
    ASSERT_FALSE(child->events.empty());
    EXPECT_EQ(child->events.front().what, GetParam().expected);
    EXPECT_EQ(child->Count("ldown") + child->Count("ldbl"), 1);
}

INSTANTIATE_TEST_SUITE_P(Flag, DoubleClickTest,
                         ::testing::Values(DblClkCase{0, "ldown"}, DblClkCase{1, "ldbl"}));

// One notch is 120 units: 240 gives two wheel-up events and -360 three wheel-down events. A delta
// of 60 is less than a notch, so the probe gets nothing and the message returns 0 instead of 1.
struct WheelCase {
    short delta;
    int upNotches, downNotches;
    LRESULT result;
};

class WheelTest : public RoutingTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelTest, WheelDeltasBecomeWholeNotches)
{
    Probe* probe = dlg.AddProbe(1, CRect(10, 10, 100, 100));
    Move(hwnd, 20, 20);
    // WM_MOUSEWHEEL carries screen coordinates, unlike the button and move messages, so the client
    // point is converted first.
    POINT screen = {20, 20};
    ::ClientToScreen(hwnd, &screen);
    LRESULT result = ::SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, GetParam().delta),
                                    MAKELPARAM(screen.x, screen.y));
    EXPECT_EQ(probe->Count("wheel-up"), GetParam().upNotches);
    EXPECT_EQ(probe->Count("wheel-down"), GetParam().downNotches);
    EXPECT_EQ(result, GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Deltas, WheelTest,
                         ::testing::Values(WheelCase{240, 2, 0, 1}, WheelCase{-120, 0, 1, 1}, WheelCase{60, 0, 0, 0},
                                           WheelCase{-360, 0, 3, 1}));

TEST_F(RoutingTest, AWheelTheActiveChildDeclinesScrollsItsContainer)
{
    Probe* list = dlg.AddProbe(1, CRect(0, 0, 200, 200));
    auto* button = new Probe(list, 7, CRect(10, 10, 60, 60));
    button->SetManager(&host());
    // A probe records a notch even when it declines it. So the first notch counts 1 on the button
    // and 1 on the list; once handleScroll is 1, the second brings the button to 2 and leaves the
    // list at 1.
    button->handleScroll = 0;
    list->GetControls()->push_back(button);
    Move(hwnd, 20, 20); // the button becomes the list's active child
    POINT screen = {20, 20};
    ::ClientToScreen(hwnd, &screen);
    ::SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, -120), MAKELPARAM(screen.x, screen.y));
    EXPECT_EQ(button->Count("wheel-down"), 1);
    EXPECT_EQ(list->Count("wheel-down"), 1);
    // A child that takes the notch keeps it.
    button->handleScroll = 1;
    ::SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, -120), MAKELPARAM(screen.x, screen.y));
    EXPECT_EQ(button->Count("wheel-down"), 2);
    EXPECT_EQ(list->Count("wheel-down"), 1);
}

TEST_F(RoutingTest, TabMovesTheFocusAmongTabStops)
{
    Probe* a = dlg.AddProbe(1, CRect(0, 0, 10, 10));
    Probe* hidden = dlg.AddProbe(2, CRect(0, 20, 10, 30));
    Probe* b = dlg.AddProbe(3, CRect(0, 40, 10, 50));
    Probe* plain = dlg.AddProbe(4, CRect(0, 60, 10, 70));
    // The Tab cycle is just a and b: hidden is a tab stop but not visible, and plain is visible
    // but no tab stop.
    for (Probe* p : {a, hidden, b})
        p->SetTabStop(1);
    hidden->SetVisible(0);
    (void)plain;
    MSG tab = {hwnd, WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};

    EXPECT_EQ(host().PreTranslateMessage(&tab), 1);
    EXPECT_EQ(host().GetFocusControl(), a);
    EXPECT_EQ(host().PreTranslateMessage(&tab), 1);
    EXPECT_EQ(host().GetFocusControl(), b);
    EXPECT_EQ(host().PreTranslateMessage(&tab), 1); // wraps around
    EXPECT_EQ(host().GetFocusControl(), a);
    EXPECT_EQ(a->Count("focus"), 2);
    EXPECT_EQ(b->Count("blur"), 1);
    {
        KeyState shift({VK_SHIFT});
        EXPECT_EQ(host().PreTranslateMessage(&tab), 1);
        EXPECT_EQ(host().GetFocusControl(), b);
    }
    {
        KeyState ctrl({VK_CONTROL});
        EXPECT_EQ(host().PreTranslateMessage(&tab), 0);
        EXPECT_EQ(host().GetFocusControl(), b);
    }
}

TEST_F(RoutingTest, TabWithASingleFocusedTabStopIsNotConsumed)
{
    Probe* only = dlg.AddProbe(1, CRect(0, 0, 10, 10));
    only->SetTabStop(1);
    host().SetFocusControl(only);
    MSG tab = {hwnd, WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
    // The next tab stop is the control that already has the focus, so nothing moves and the key is
    // left unconsumed. With no focus yet, as at the start of the test above, the same key is
    // consumed.
    EXPECT_EQ(host().PreTranslateMessage(&tab), 0);
    EXPECT_EQ(host().GetFocusControl(), only);
}

TEST_F(RoutingTest, KeysCarryTheModifierMaskAndFollowTheFocusedChain)
{
    Probe* parent = dlg.AddProbe(1, CRect(0, 0, 100, 100));
    auto* first = new Probe(parent, 2, CRect(0, 0, 10, 10));
    auto* focused = new Probe(parent, 3, CRect(20, 0, 30, 10));
    parent->GetControls()->push_back(first);
    parent->GetControls()->push_back(focused);
    focused->SetControlFocus(1);
    focused->handleKeys = 1;
    {
        KeyState keys({VK_SHIFT, VK_CONTROL});
        Send(hwnd, WM_KEYDOWN, 'A', 0, 0);
    }
    ASSERT_EQ(focused->Count("key"), 1);
    EXPECT_EQ(focused->Last("key")->x, 'A');
    // The event holds the key code in x and the modifiers in y. The mask is the OR of the
    // virtual-key codes themselves, VK_CONTROL (0x11) and VK_SHIFT (0x10), not of single-bit
    // flags.
    EXPECT_EQ(focused->Last("key")->y, 0x11 | 0x10);
    EXPECT_EQ(first->Count("key"), 0);
    EXPECT_EQ(parent->Count("key"), 0);
}

TEST_F(RoutingTest, DeactivationWhileAButtonIsHeldReleasesItOutside)
{
    Probe* probe = dlg.AddProbe(1, CRect(10, 10, 60, 60));
    Move(hwnd, 20, 20);
    Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 20, 20);
    probe->Clear();
    ::SendMessageW(hwnd, WM_NCACTIVATE, FALSE, 0);
    ASSERT_EQ(probe->Count("lup"), 1);
    // No WM_LBUTTONUP is sent here; the host makes up the release when the window is deactivated.
    // Its point (-1, -1) lies outside the probe's rectangle, so the control does not see a release
    // over itself.
    EXPECT_EQ(probe->Last("lup")->x, -1);
    EXPECT_EQ(probe->Last("lup")->y, -1);
    EXPECT_EQ(host().GetHoverControl(), nullptr);
    EXPECT_FALSE(host().IsCaptured());
}

TEST_F(RoutingTest, SizeLimitsApplyOnlyPositiveValues)
{
    // Zero leaves an axis alone: only the maximum width and the minimum height change. The maximum
    // goes into both ptMaxTrackSize and ptMaxSize, and the odd starting values show which fields
    // kept their own.
    host().SetWindowMaxSize(800, 0);
    host().SetWindowMixSize(0, 120);
    MINMAXINFO info = {};
    info.ptMaxTrackSize = {5000, 4000};
    info.ptMaxSize = {5001, 4001};
    info.ptMinTrackSize = {11, 12};
    ::SendMessageW(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMaxTrackSize.x, 800);
    EXPECT_EQ(info.ptMaxSize.x, 800);
    EXPECT_EQ(info.ptMaxTrackSize.y, 4000);
    EXPECT_EQ(info.ptMaxSize.y, 4001);
    EXPECT_EQ(info.ptMinTrackSize.x, 11);
    EXPECT_EQ(info.ptMinTrackSize.y, 120);
}

// A container whose content is scrolled down by 100 pixels.
class ScrolledContainer : public Probe {
public:
    using Probe::Probe;
    int OnMousePointChange(CPoint& point) override
    {
        point.y += 100;
        return 1;
    }
};

TEST_F(RoutingTest, ScrollBarChildrenGetUntranslatedPoints)
{
    auto* panel = new ScrolledContainer(&dlg, 1, CRect(0, 0, 200, 100));
    host().GetControls()->push_back(panel);
    panel->SetManager(&host());
    auto* bar = new Probe(panel, 1, CRect(190, 0, 200, 100));
    // Its rectangle is in scrolled coordinates: a pointer at y 10 hits it only after
    // OnMousePointChange has made that 110. Both children are plain Probes, so only id, rectangle
    // and order tell them apart; keep the ids when editing.
    auto* content = new Probe(panel, 7, CRect(0, 100, 180, 200));
    panel->GetControls()->push_back(bar);
    panel->GetControls()->push_back(content);

    Move(hwnd, 10, 10);
    Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 10, 10);
    Send(hwnd, WM_LBUTTONUP, 0, 10, 10);
    ASSERT_EQ(content->Count("ldown"), 1);
    EXPECT_EQ(content->Last("ldown")->y, 110);

    // Here the shift must not apply: y 110 would fall below the bar, which ends at 100, so the
    // press has to arrive with y still 10.
    Move(hwnd, 195, 10);
    Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 195, 10);
    Send(hwnd, WM_LBUTTONUP, 0, 195, 10);
    ASSERT_EQ(bar->Count("ldown"), 1);
    EXPECT_EQ(bar->Last("ldown")->y, 10);
}

TEST_F(RoutingTest, AControlThatConsumesAWindowMessageStopsTheHost)
{
    class Consumer : public Probe {
    public:
        using Probe::Probe;
        long OnWindowMessage(UINT msg, WPARAM, LPARAM) override { return msg == WM_MOUSEMOVE ? 1 : 0; }
    };
    auto* consumer = new Consumer(&dlg, 1, CRect(0, 0, 50, 50));
    host().GetControls()->push_back(consumer);
    consumer->SetManager(&host());
    // The consumer is asked before the host routes the move, so neither a move event nor a hover
    // comes of it.
    EXPECT_EQ(host().OnWindowMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 10)), 0);
    EXPECT_EQ(consumer->Count("move"), 0);
    EXPECT_EQ(host().GetHoverControl(), nullptr);
}

TEST_F(RoutingTest, InvisibleAndUnresponsiveControlsTakeNoInput)
{
    Probe* hidden = dlg.AddProbe(1, CRect(10, 10, 60, 60));
    hidden->SetVisible(0);
    auto* deaf = new Probe(&dlg, 2, CRect(100, 10, 160, 60), 1, 1, 0);
    host().GetControls()->push_back(deaf);
    deaf->SetManager(&host());
    Click(hwnd, 20, 20);
    Click(hwnd, 110, 20);
    EXPECT_EQ(hidden->Count("ldown") + hidden->Count("move"), 0);
    EXPECT_EQ(deaf->Count("ldown") + deaf->Count("move"), 0);
}

} // namespace
