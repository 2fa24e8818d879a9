// A destroyed control leaves no reference behind, however it goes.
#include <gtest/gtest.h>
#include "TestHost.h"

using namespace sarvtest;

namespace {

class LifetimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hwnd = dlg.Open();
        ASSERT_NE(hwnd, nullptr);
    }
    PaintManager& host() { return dlg.Host(); }
    TestDialog dlg;
    HWND hwnd = nullptr;
};

TEST_F(LifetimeTest, RemovingTheHoverAndFocusControlThenMoreInputIsSafe)
{
    Probe* probe = dlg.AddProbe(1, CRect(10, 10, 60, 60));
    Probe* other = dlg.AddProbe(2, CRect(100, 100, 150, 150));
    Click(hwnd, 20, 20);
    Move(hwnd, 20, 20);
    ASSERT_EQ(host().GetHoverControl(), probe);
    ASSERT_EQ(host().GetFocusControl(), probe);
    host().AddMTimer(probe);
    host().SetTimer(probe, 1, 100000);
    host().RemoveControl(probe);
    EXPECT_EQ(host().GetHoverControl(), nullptr);
    EXPECT_EQ(host().GetFocusControl(), nullptr);
    EXPECT_EQ(host().DeleteOnduTimer(probe), 0);

    Move(hwnd, 20, 20);
    Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 20, 20);
    Send(hwnd, WM_LBUTTONUP, 0, 20, 20);
    Send(hwnd, WM_KEYDOWN, VK_SPACE, 0, 0);
    Send(hwnd, WM_MOUSELEAVE, 0, 0, 0);
    Click(hwnd, 120, 120);
    EXPECT_EQ(other->Count("ldown"), 1);
}

TEST_F(LifetimeTest, ClearingEveryListDropsEveryReference)
{
    for (int way = 0; way < 3; ++way) {
        Probe* probe = dlg.AddProbe(1, CRect(10, 10, 60, 60));
        Click(hwnd, 20, 20);
        Move(hwnd, 20, 20);
        ASSERT_EQ(host().GetHoverControl(), probe);
        if (way == 0)
            host().ClearControls();
        else if (way == 1)
            host().ClearAllControls();
        else
            probe->GetManager()->RemoveControl(probe);
        EXPECT_EQ(host().GetHoverControl(), nullptr) << way;
        EXPECT_EQ(host().GetFocusControl(), nullptr) << way;
        Click(hwnd, 20, 20);
    }
}

TEST_F(LifetimeTest, AChildDestroyedWithItsParentIsForgotten)
{
    Probe* parent = dlg.AddProbe(1, CRect(0, 0, 100, 100));
    auto* child = new Probe(parent, 2, CRect(10, 10, 50, 50));
    child->SetManager(&host());
    parent->GetControls()->push_back(child);
    child->SetTooltip(L"tip");
    Click(hwnd, 20, 20); // the child takes the host's focus through its parent
    ASSERT_EQ(host().GetFocusControl(), child);
    host().AddMTimer(child);
    host().RemoveControl(parent);
    EXPECT_EQ(host().GetFocusControl(), nullptr);
    EXPECT_EQ(host().GetTooltipOwner(), nullptr);
    EXPECT_EQ(host().DeleteOnduTimer(child), 0);
}

TEST_F(LifetimeTest, RemovingAChildClearsTheParentsActiveChild)
{
    Probe* parent = dlg.AddProbe(1, CRect(0, 0, 100, 100));
    auto* child = new Probe(parent, 2, CRect(10, 10, 50, 50));
    child->SetManager(&host());
    parent->GetControls()->push_back(child);
    Click(hwnd, 20, 20);
    ASSERT_EQ(parent->ActiveChild(), child);
    parent->RemoveControl(child);
    EXPECT_EQ(parent->ActiveChild(), nullptr);
    Click(hwnd, 20, 20);
    EXPECT_EQ(parent->Count("ldown"), 1);
}

// Handlers that remove controls while the host routes the very event.
TEST_F(LifetimeTest, HandlersRemovingControlsDuringRoutingDoNotBreakTheWalk)
{
    static PaintManager* owner;
    owner = &host();
    for (int round = 0; round < 50; ++round) {
        std::vector<Probe*> probes;
        for (UINT id = 1; id <= 6; ++id)
            probes.push_back(dlg.AddProbe(id, CRect(0, 0, 200, 200)));
        // The first removes itself and the next one on its first move; the
        // last (the hover control) clears everything on its first press.
        probes[0]->onEvent = [](Probe* self, const std::string& what) {
            if (what != "move")
                return;
            self->onEvent = nullptr;
            MControl* next = (*owner->GetControls())[1];
            owner->RemoveControl(self);
            owner->RemoveControl(next);
        };
        probes[5]->onEvent = [](Probe* self, const std::string& what) {
            if (what == "ldown") {
                self->onEvent = nullptr;
                owner->ClearControls();
            }
        };
        bool lastGone = false;
        probes[3]->destroyed = &lastGone;
        Move(hwnd, 50 + round % 7, 50);
        Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 50, 50);
        Send(hwnd, WM_LBUTTONUP, 0, 50, 50);
        Send(hwnd, WM_KEYDOWN, 'K', 0, 0);
        EXPECT_TRUE(lastGone);
        EXPECT_TRUE(host().GetControls()->empty());
        EXPECT_EQ(host().GetHoverControl(), nullptr);
    }
}

// A handler that removes a panel and then takes a child out of it: both are
// destroyed after the event, the panel first, and the child must not reach
// back into the panel that went before it.
TEST_F(LifetimeTest, AChildTakenOutOfARemovedPanelOutlivesItSafely)
{
    static PaintManager* owner;
    owner = &host();
    for (int round = 0; round < 20; ++round) {
        Probe* panel = dlg.AddProbe(1, CRect(0, 0, 100, 100));
        auto* child = new Probe(panel, 2, CRect(10, 10, 50, 50));
        child->SetManager(&host());
        panel->GetControls()->push_back(child);
        bool panelGone = false, childGone = false;
        panel->destroyed = &panelGone;
        child->destroyed = &childGone;
        child->onEvent = [](Probe* self, const std::string& what) {
            if (what != "ldown")
                return;
            self->onEvent = nullptr;
            auto* parent = static_cast<MControl*>(self->GetParantObject());
            owner->RemoveControl(parent);
            parent->RemoveControl(self);
        };
        Move(hwnd, 20, 20);
        Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 20, 20);
        EXPECT_TRUE(panelGone);
        EXPECT_TRUE(childGone);
        EXPECT_EQ(host().GetHoverControl(), nullptr);
        EXPECT_EQ(host().GetFocusControl(), nullptr);
        Send(hwnd, WM_LBUTTONUP, 0, 20, 20);
        // Fill the freed blocks with other controls before the next round.
        for (UINT id = 10; id < 14; ++id)
            dlg.AddProbe(id, CRect(200, 200, 210, 210));
        host().ClearControls();
    }
}

// The host of a dialog opened again must not keep the mouse state of the
// window it had before: a held button or a capture.
TEST(LifetimeReopen, AReopenedWindowStartsWithFreshMouseState)
{
    TestDialog dlg;
    HWND hwnd = dlg.Open();
    ASSERT_NE(hwnd, nullptr);
    dlg.AddProbe(1, CRect(10, 10, 60, 60));
    Move(hwnd, 20, 20);
    Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 20, 20); // the window goes with the button held
    ASSERT_TRUE(dlg.Host().IsCaptured());
    ::DestroyWindow(hwnd);

    hwnd = dlg.Open();
    ASSERT_NE(hwnd, nullptr);
    EXPECT_FALSE(dlg.Host().IsCaptured());
    Probe* probe = dlg.AddProbe(1, CRect(10, 10, 60, 60));
    Move(hwnd, 20, 20);
    EXPECT_EQ(dlg.Host().GetHoverControl(), probe);
    Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 20, 20);
    EXPECT_EQ(::GetCapture(), hwnd);
    Send(hwnd, WM_LBUTTONUP, 0, 20, 20);
    EXPECT_EQ(probe->Count("ldown"), 1);
    ::DestroyWindow(hwnd);
}

TEST_F(LifetimeTest, TheDialogsDestructorReleasesEverything)
{
    bool gone = false;
    {
        TestDialog local;
        ASSERT_NE(local.Open(), nullptr);
        Probe* p = local.AddProbe(1, CRect(0, 0, 10, 10));
        p->destroyed = &gone;
        local.SetMTimer(1);
        local.Host().SetTimer(p, 1, 10);
    }
    EXPECT_TRUE(gone);
}

} // namespace
