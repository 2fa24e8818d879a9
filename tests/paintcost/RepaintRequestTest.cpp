// Repaint requests: which render caches a change discards and what it
// invalidates, for controls of the area list, of the control list and of
// neither.
#include <gtest/gtest.h>
#include <memory>
#include <TestHost.h>

using namespace SarvUI;
using namespace sarvtest;

namespace {

class RepaintRequestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(dialog.Open(300, 200), nullptr);
        hwnd = dialog.GetSafeHwnd();
        host = &dialog.Host();
    }
    Probe* AddArea(UINT id, CRect rect)
    {
        return static_cast<Probe*>(dialog.CreateArea(L"TestProbe", id, rect, nullptr, 1, 1));
    }
    // Marks every cache valid and the window painted.
    void Settle(std::initializer_list<MControl*> controls)
    {
        for (MControl* c : controls)
            c->SetUpdate(1, 0);
        ::ValidateRect(hwnd, nullptr);
    }
    CRect Dirty()
    {
        RECT rc = {};
        ::GetUpdateRect(hwnd, &rc, FALSE);
        return CRect(rc);
    }

    TestDialog dialog;
    HWND hwnd = nullptr;
    PaintManager* host = nullptr;
};

TEST_F(RepaintRequestTest, ChangedAreaRebuildsLaterOverlappingAreasAndControls)
{
    Probe* earlierArea = AddArea(1, CRect(0, 0, 60, 60));
    Probe* changed = AddArea(2, CRect(20, 20, 120, 120));
    Probe* laterArea = AddArea(3, CRect(100, 100, 160, 160));
    Probe* overlapping = dialog.AddProbe(4, CRect(110, 10, 200, 40));
    Probe* apart = dialog.AddProbe(5, CRect(220, 20, 280, 80));
    Settle({earlierArea, changed, laterArea, overlapping, apart});

    host->OnControlUpdate(changed->GetRect(), 1, changed);
    EXPECT_EQ(changed->GetUpdate(), 0);
    EXPECT_EQ(earlierArea->GetUpdate(), 1); // drawn before the change
    EXPECT_EQ(laterArea->GetUpdate(), 0);
    EXPECT_EQ(overlapping->GetUpdate(), 0); // every control comes after an area
    EXPECT_EQ(apart->GetUpdate(), 1);
    EXPECT_EQ(Dirty(), CRect(20, 10, 200, 160));
}

TEST_F(RepaintRequestTest, ChangedControlLeavesAreasAndEarlierControlsAlone)
{
    Probe* area = AddArea(1, CRect(0, 0, 100, 100));
    Probe* earlier = dialog.AddProbe(2, CRect(10, 10, 60, 60));
    Probe* changed = dialog.AddProbe(3, CRect(40, 40, 90, 90));
    Probe* later = dialog.AddProbe(4, CRect(80, 80, 130, 130));
    Probe* hidden = dialog.AddProbe(5, CRect(50, 50, 70, 70));
    hidden->SetVisible(0, 0);
    Settle({area, earlier, changed, later, hidden});

    host->OnControlUpdate(changed->GetRect(), 1, changed);
    EXPECT_EQ(changed->GetUpdate(), 0);
    EXPECT_EQ(area->GetUpdate(), 1);
    EXPECT_EQ(earlier->GetUpdate(), 1);
    EXPECT_EQ(later->GetUpdate(), 0);
    EXPECT_EQ(hidden->GetUpdate(), 1); // hidden controls are not drawn
    EXPECT_EQ(Dirty(), CRect(40, 40, 130, 130));

    // The last control of the list has nothing after it.
    Settle({changed, later});
    host->OnControlUpdate(hidden->GetRect(), 1, hidden);
    EXPECT_EQ(later->GetUpdate(), 1);
    EXPECT_EQ(Dirty(), CRect(50, 50, 70, 70));
}

TEST_F(RepaintRequestTest, ControlOutsideBothListsInvalidatesOnlyItsRectangle)
{
    Probe* listed = dialog.AddProbe(1, CRect(0, 0, 100, 100));
    // Kind 2: built with the host set, recorded in no list, owned here.
    std::unique_ptr<MControl> owned(
        host->CreateControl(2, &dialog, L"TestProbe", 2, CRect(20, 20, 40, 40), nullptr, 1, 1));
    MControl* loose = owned.get();
    ASSERT_NE(loose, nullptr);
    Settle({listed, loose});

    host->OnControlUpdate(CRect(20, 20, 40, 40), 1, loose);
    EXPECT_EQ(loose->GetUpdate(), 0);
    EXPECT_EQ(listed->GetUpdate(), 1);
    EXPECT_EQ(Dirty(), CRect(20, 20, 40, 40));

    // A state-only request keeps the changed control's cache.
    Settle({loose});
    host->OnControlUpdate(CRect(20, 20, 40, 40), 0, loose);
    EXPECT_EQ(loose->GetUpdate(), 1);
}

} // namespace
