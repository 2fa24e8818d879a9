// The key-function catalogue: its built-in entries and their places,
// picking, marking by data, tooltips, painting of the cap states.
#include <gtest/gtest.h>
#include "DeviceFixture.h"

using namespace devicetest;

namespace {

// Drives a key-function catalogue through real window messages and direct calls. The fixture
// builds a new panel with a catalogue inside it for each test, in the window all device tests
// share, and removes the panel afterwards. Test points are relative to the catalogue's corner and
// are shifted by kCorner before they reach HitTest, a mouse message or a frame read. Pointer
// position and notifications outlive a test because the window does, so SetUp resets both.
const CRect kPanelRect(0, 0, 1000, 400);
const CPoint kCorner(40, 60); // the catalogue's corner in the window

HWND Hwnd() { return Window().GetSafeHwnd(); }

class KeyFuncTest : public testing::Test {
protected:
    void SetUp() override
    {
        panel = MakePanel(50, kPanelRect);
        ASSERT_NE(nullptr, panel);
        // The catalogue has to come from a container, as the window's own CreateControl returns
        // null for this class. Its rectangle is in window coordinates, not the panel's: 910 x 240
        // at the corner gives 40, 60 to 950, 300.
        catalogue = static_cast<KeyFuncControl*>(
            panel->CreateControl(L"KeyFuncControl", 51, CRect(kCorner.x, kCorner.y, kCorner.x + 910, kCorner.y + 240),
                                 nullptr, 1, 1));
        ASSERT_NE(nullptr, catalogue);
        catalogue->SetImage(L"kf_caps.png", 3);
        catalogue->InitItemInfo();
        // Parks the pointer below the catalogue, whose bottom is at 300, so no entry starts out
        // hovered. The notifications are dropped after that, so a test sees just its own.
        sarvtest::Move(Hwnd(), 2, 390);
        TakeNotifications();
    }
    void TearDown() override { Remove(panel); }

    // Presses at a point of the catalogue (relative to its corner).
    void PressAt(int x, int y)
    {
        // The move comes first, as with a real mouse, so the pressed entry is also left hovered.
        // PressAt(100, 155) lands at 140, 215 in the window.
        sarvtest::Move(Hwnd(), kCorner.x + x, kCorner.y + y);
        sarvtest::Click(Hwnd(), kCorner.x + x, kCorner.y + y);
    }

    MPanel* panel = nullptr;
    KeyFuncControl* catalogue = nullptr;
};

} // namespace

TEST_F(KeyFuncTest, CatalogueHoldsItsEntriesAtTheirPlaces)
{
    EXPECT_EQ(KeyFuncControl::BUILT_IN_COUNT, catalogue->GetItemCount());
    struct Case {
        int x, y;
        int itemData; // 0: between entries
    };
    // Zero works as the mark for a gap, so an entry whose data is 0 could not be listed here. The
    // two points with 87 lie 45 pixels apart in height and hit one tall key.
    const Case cases[] = {
        {10, 10, 249},  {545, 10, 0},   {20, 50, 41},   {60, 50, 0},    {80, 50, 58},   {700, 50, 72},
        {520, 90, 42},  {570, 120, 49}, {885, 120, 87}, {885, 165, 87}, {20, 155, 57},  {100, 155, 4},
        {885, 220, 88}, {200, 220, 44}, {800, 220, 99}, {670, 190, 82}, {460, 190, 56}, {900, 60, 0},
    };
    for (const Case& c : cases) {
        int index = catalogue->HitTest(CPoint(kCorner.x + c.x, kCorner.y + c.y));
        if (!c.itemData) {
            EXPECT_EQ(-1, index) << c.x << "," << c.y;
            continue;
        }
        CString text;
        int data = 0;
        CRect rect;
        // Stops the test on failure, since data would otherwise be compared without having been
        // filled in.
        ASSERT_TRUE(catalogue->GetItem(index, text, data, rect)) << c.x << "," << c.y;
        EXPECT_EQ(c.itemData, data) << c.x << "," << c.y;
    }
    // The backslash key's label is one backslash; the icon row has no text.
    CString text;
    int data = 0;
    CRect rect;
    ASSERT_TRUE(catalogue->GetItem(catalogue->HitTest(CPoint(kCorner.x + 570, kCorner.y + 120)), text, data, rect));
    EXPECT_TRUE(text == L"\\");
    ASSERT_TRUE(catalogue->GetItem(0, text, data, rect));
    EXPECT_TRUE(text.IsEmpty());
    // Valid indexes end at BUILT_IN_COUNT - 1, so the count itself is the first one refused.
    EXPECT_FALSE(catalogue->GetItem(KeyFuncControl::BUILT_IN_COUNT, text, data, rect));
}

TEST_F(KeyFuncTest, PressPicksTheEntryForGetCurItemData)
{
    // data2 and data3 start at -1 so that the zeros expected below prove the call wrote them.
    int unused = 0, data = 0, data2 = -1, data3 = -1;
    CString text;
    PressAt(100, 155); // "A"
    auto n = TakeNotifications();
    ASSERT_FALSE(n.empty());
    // Looks at the last notification alone, so earlier ones from the same press do not matter.
    EXPECT_EQ(1u, n.back().second);
    ASSERT_TRUE(catalogue->GetCurItemData(unused, data, data2, data3, text));
    EXPECT_EQ(4, data);
    EXPECT_EQ(0, data2);
    EXPECT_EQ(0, data3);
    EXPECT_TRUE(text == L"A");

    // A press in a gap drops the earlier pick of "A" instead of keeping it.
    PressAt(60, 50); // between entries
    EXPECT_EQ(-1, catalogue->GetClickedIndex());
    EXPECT_FALSE(catalogue->GetCurItemData(unused, data, data2, data3, text));

    PressAt(200, 220); // Space, then the catalogue is emptied
    ASSERT_TRUE(catalogue->GetCurItemData(unused, data, data2, data3, text));
    EXPECT_EQ(44, data);
    // Emptying must itself forget the pick: the next check comes before another press. The press
    // after it then finds no entry at the place where Space was.
    catalogue->ClearItems();
    EXPECT_FALSE(catalogue->GetCurItemData(unused, data, data2, data3, text));
    PressAt(200, 220);
    EXPECT_FALSE(catalogue->GetCurItemData(unused, data, data2, data3, text));
    // The wheel is taken and scrolls nothing.
    EXPECT_EQ(1, catalogue->OnScroll(1, 1, CPoint(kCorner.x + 5, kCorner.y + 5)));
}

TEST_F(KeyFuncTest, MarkingByDataAndTheCapStates)
{
    PaintManager& host = Window().Host();
    const int a = catalogue->HitTest(CPoint(kCorner.x + 100, kCorner.y + 155));
    // Gives the click something to lose; without it the clicked index could be -1 from the start
    // and the check below would prove nothing.
    PressAt(20, 50); // Esc clicked
    catalogue->SetItemCheckByItemData(4, 0, 0);
    EXPECT_EQ(a, catalogue->GetCheckedIndex());
    EXPECT_EQ(-1, catalogue->GetClickedIndex()) << "marking forgets the click";
    // The second argument works in reverse of what one may expect: 0 marks the entry, 1 takes the
    // mark off.
    catalogue->SetItemCheckByItemData(4, 1, 0);
    EXPECT_EQ(-1, catalogue->GetCheckedIndex());
    catalogue->SetItemCheckByItemData(4, 0, 0);

    // Marked "A": cap cell 2; hovered "S": cell 1; "D": cell 0. Read a
    // corner of each cap, away from the label.
    sarvtest::Move(Hwnd(), kCorner.x + 140, kCorner.y + 155);
    ::InvalidateRect(Hwnd(), nullptr, FALSE);
    ::UpdateWindow(Hwnd());
    // Samples one row, 204 in the window, at points 39 pixels apart, the distance from one cap to
    // the next. The masks below strip the alpha byte from the cell colours before comparing.
    auto cap = [&](int x) { return host.GetFramePixel(kCorner.x + x, kCorner.y + 144); };
    EXPECT_LE(sarvtest::RgbDistance(cap(90), kCapCells[2] & 0xFFFFFF), 2);
    EXPECT_LE(sarvtest::RgbDistance(cap(129), kCapCells[1] & 0xFFFFFF), 2);
    EXPECT_LE(sarvtest::RgbDistance(cap(168), kCapCells[0] & 0xFFFFFF), 2);

    // Data 0 matches no entry and still removes the mark from "A".
    catalogue->SetItemCheckByItemData(0, 0, 0);
    EXPECT_EQ(-1, catalogue->GetCheckedIndex());
}

TEST_F(KeyFuncTest, OnlyIconEntriesWithTextShowTooltips)
{
    PaintManager& host = Window().Host();
    // Two moves one pixel apart, so the pointer is seen moving within an entry and not just
    // arriving.
    auto hover = [&](int x, int y) {
        sarvtest::Move(Hwnd(), kCorner.x + x, kCorner.y + y);
        sarvtest::Move(Hwnd(), kCorner.x + x + 1, kCorner.y + y);
    };
    hover(10, 10); // the PC icon, no text yet
    EXPECT_NE(static_cast<MControl*>(catalogue), host.GetTooltipOwner());
    catalogue->SetItemDesc(249, CString(L"My computer"));
    hover(20, 10);
    EXPECT_EQ(static_cast<MControl*>(catalogue), host.GetTooltipOwner());
    // 300 is also past the catalogue's height of 240, so the pointer leaves the whole control, not
    // just the icon.
    hover(300, 300); // leaves the entry: the tooltip goes
    EXPECT_NE(static_cast<MControl*>(catalogue), host.GetTooltipOwner());
    // "A" gets a text first, so a missing tooltip can only come from the kind of entry.
    catalogue->SetItemDesc(4, CString(L"Letter A"));
    hover(100, 155);
    EXPECT_NE(static_cast<MControl*>(catalogue), host.GetTooltipOwner()) << "keyboard keys show no tooltip";
}
