// Combo boxes: items and selection, the drop-down's place and size,
// picking a row, closing from outside, the colour combo.
#include "PopupFixture.h"

namespace {

using namespace popuptest;

const UINT kId = 12;
const CRect kFace(20, 20, 220, 50);

class ComboBoxTest : public SharedWindowTest {
protected:
    MComboBox* AddCombo(int items, CRect rect = kFace)
    {
        auto* combo = static_cast<MComboBox*>(dlg().CreateControl(L"MComboBox", kId, rect, nullptr, 1, 1));
        // Data is 100 + index, so a test that mixes up an item's position and its data fails. The
        // null check leaves a failed creation to the caller's assertion.
        for (int i = 0; combo && i < items; ++i)
            combo->AddItem((L"Profile " + std::to_wstring(i)).c_str(), 100 + i);
        return combo;
    }
    // The default point lies inside kFace; a combo placed elsewhere needs its own coordinates.
    void ClickFace(int x = 100, int y = 35)
    {
        Down(x, y);
        Up(x, y);
    }
    // The result is in screen coordinates, so the tests convert the combo's client position before
    // comparing.
    static RECT WindowRectOf(HWND hwnd)
    {
        RECT rc = {};
        ::GetWindowRect(hwnd, &rc);
        return rc;
    }
};

TEST_F(ComboBoxTest, ItemsAndSelectionStayValid)
{
    MComboBox* combo = AddCombo(4);
    ASSERT_NE(combo, nullptr);
    // An index equal to the item count is refused: InsertItem does not append.
    EXPECT_EQ(combo->InsertItem(4, L"x"), -1);
    EXPECT_EQ(combo->InsertItem(-2, L"x"), -1);
    // The result is 4 although the item went in at 0: it is the count before the insertion, not
    // the new item's position.
    EXPECT_EQ(combo->InsertItem(0, L"first", 7), 4);
    EXPECT_EQ(combo->SetCurSel(6), 0);
    // The insertion moved the old items up by one, so index 2 now holds "Profile 1" with data 101.
    EXPECT_EQ(combo->SetCurSel(2), 1);
    EXPECT_EQ(std::wstring(combo->GetTitle().GetString()), L"Profile 1");
    EXPECT_EQ(combo->GetCurData(), 101);
    // SelectData returns success, not an index: 1 here although the match is at index 0, and 0
    // when nothing matches.
    EXPECT_EQ(combo->SelectData(7), 1);
    EXPECT_EQ(combo->GetCurSel(), 0);
    EXPECT_EQ(combo->SelectData(999), 0);
    EXPECT_EQ(combo->SetItemText(9, CString(L"y")), 0);
    // A bad index yields 0, which cannot be told from an item whose data is 0.
    EXPECT_EQ(combo->GetItemData(-1), 0);
    // -1 is accepted and clears both selection and title, whereas the out-of-range 6 was refused.
    EXPECT_EQ(combo->SetCurSel(-1), 1);
    EXPECT_TRUE(combo->GetTitle().IsEmpty());

    struct Case {
        int selected, deleted, after;
        const wchar_t* title;
    } cases[] = {
        {3, 1, 2, L"Profile 3"}, // before the selection: it moves up with its item
        {1, 1, -1, L""},         // the selection itself: cleared
        {1, 3, 1, L"Profile 1"}, // after it: unchanged
        {1, -1, 1, L"Profile 1"},
    };
    for (const Case& c : cases) {
        // The list is rebuilt for each case, because the deletion before it has shifted the
        // indexes.
        combo->DelAllItems();
        for (int i = 0; i < 4; ++i)
            combo->AddItem((L"Profile " + std::to_wstring(i)).c_str(), i);
        combo->SetCurSel(c.selected);
        EXPECT_EQ(combo->DeleteItem(c.deleted), 1);
        EXPECT_EQ(combo->GetCurSel(), c.after) << "delete " << c.deleted << " of selected " << c.selected;
        EXPECT_EQ(std::wstring(combo->GetTitle().GetString()), c.title);
    }
    EXPECT_EQ(combo->DeleteItem(9), 0);
}

TEST_F(ComboBoxTest, DisabledFaceShowsCellThreeAndIgnoresTheMouse)
{
    ASSERT_TRUE(WriteSkin(L"test_combo.png", {0xFF203040, 0xFF00A000, 0xFF0000C0, 0xFF606060}, 60, 30));
    MComboBox* combo = AddCombo(2);
    ASSERT_TRUE(combo->SetImage(L"test_combo.png", 4));
    Paint();
    // State numbers pick the cells: 0 at rest, 1 under the mouse, 3 disabled. Each cell has its
    // own colour, so one pixel tells which was drawn.
    EXPECT_LT(RgbDistance(Pixel(200, 25), 0x203040), 4);
    Move(hwnd(), 200, 25);
    Paint();
    EXPECT_LT(RgbDistance(Pixel(200, 25), 0x00A000), 4);
    // The mouse is still over the face, so the disabled state has to win over the hover state.
    combo->SetEnabled(0);
    Paint();
    EXPECT_LT(RgbDistance(Pixel(200, 25), 0x606060), 4);
    ClickFace(200, 25);
    EXPECT_EQ(combo->GetDropDown(), nullptr);
    EXPECT_EQ(combo->GetState(), 3);
}

TEST_F(ComboBoxTest, DropDownPlaceSizeAndPicking)
{
    MComboBox* combo = AddCombo(3);
    POINT origin = {0, 0};
    ::ClientToScreen(hwnd(), &origin);
    ClickFace();
    ASSERT_NE(combo->GetDropDown(), nullptr);
    HWND first = combo->GetDropDown()->GetSafeHwnd();
    ASSERT_TRUE(::IsWindow(first));
    EXPECT_TRUE(combo->IsOpen());
    RECT rc = WindowRectOf(first);
    // Opened below, the list is inset from the face: 4 pixels right of its left side (20 + 4), 2
    // under its bottom (50 + 2), and 10 narrower than its 200.
    EXPECT_EQ(rc.left, origin.x + 24);
    EXPECT_EQ(rc.top, origin.y + 52);
    EXPECT_EQ(rc.right - rc.left, 190);
    // A row is 30 high, with 6 pixels above the rows and 6 below, so three items give 102.
    EXPECT_EQ(rc.bottom - rc.top, 3 * 30 + 12);

    // Twelve items: five rows and a scroll bar.
    for (int i = 3; i < 12; ++i)
        combo->AddItem((L"Profile " + std::to_wstring(i)).c_str(), 100 + i);
    // Clicking the face of an open combo builds a new drop-down, which picks up the nine items
    // added meanwhile.
    ClickFace();
    CComboBoxWnd* dropDown = combo->GetDropDown();
    ASSERT_NE(dropDown, nullptr);
    HWND second = dropDown->GetSafeHwnd();
    EXPECT_FALSE(::IsWindow(first)); // the earlier drop-down went first
    rc = WindowRectOf(second);
    EXPECT_EQ(rc.bottom - rc.top, 5 * 30 + 12);
    CComboBoxList* list = dropDown->GetList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetItemCount(), 12);
    EXPECT_TRUE(list->GetScrollVertical()->IsVisible());
    // The window is 190 x 162; 3 pixels at the sides and 6 at top and bottom leave 150 for the
    // five rows.
    EXPECT_EQ(list->GetRect(), CRect(3, 6, 187, 156));
    // The wheel steps two lines of the bar.
    ::InvalidateRect(second, nullptr, FALSE);
    ::UpdateWindow(second);
    // WM_MOUSEWHEEL carries screen coordinates, unlike the button messages, so the point is
    // converted before it is sent.
    POINT inList = {60, 60};
    ::ClientToScreen(second, &inList);
    ::SendMessageW(second, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), MAKELPARAM(inList.x, inList.y));
    EXPECT_EQ(list->GetScrollVertical()->GetScrollCurrentPos(), 2 * list->GetScrollVertical()->GetScrollStep());
    ::SendMessageW(second, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(120)), MAKELPARAM(inList.x, inList.y));
    // The row arithmetic below counts from the first item, so the list must be back at the top.
    EXPECT_EQ(list->GetScrollVertical()->GetScrollCurrentPos(), 0);

    // Pick row 4: one code 2 to the parent, the title follows, it closes.
    dropDown->Host().SetKeepFrame(1);
    ::InvalidateRect(second, nullptr, FALSE);
    ::UpdateWindow(second);
    dlg().notes.clear();
    // Row 4 spans 126 to 156 in the drop-down; this is its middle, 141.
    const int y = 6 + 4 * 30 + 15;
    Move(second, 60, y);
    ::UpdateWindow(second);
    // The hovered row is filled red with white text; the others keep the
    // drop-down's background.
    EXPECT_LT(RgbDistance(dropDown->Host().GetFramePixel(150, y) & 0xFFFFFF, 0xFF0000), 4);
    EXPECT_LT(RgbDistance(dropDown->Host().GetFramePixel(150, 6 + 15) & 0xFFFFFF, 0x090D13), 4);
    // High red and green together find the white title of row 0; neither the red fill nor the dark
    // background can pass.
    EXPECT_GT(CountFramePixels(dropDown->Host(), RECT{3, 6, 120, 36},
                               [](DWORD p, int, int) { return Red(p) > 0xC0 && Green(p) > 0xC0; }), 10);
    Send(second, WM_LBUTTONDOWN, MK_LBUTTON, 60, y);
    Send(second, WM_LBUTTONUP, 0, 60, y);
    EXPECT_TRUE(::IsWindow(second)); // the close is posted, not done inside the click
    // The third value is the picked row, 4, not the item's data, 104.
    EXPECT_EQ(dlg().notes, (std::vector<Note>{{kId, 2, 4, 0}}));
    EXPECT_EQ(combo->GetCurSel(), 4);
    EXPECT_EQ(std::wstring(combo->GetTitle().GetString()), L"Profile 4");
    // WaitGone pumps messages, which lets the posted close be handled.
    EXPECT_TRUE(WaitGone(second));
    EXPECT_FALSE(combo->IsOpen());
    // Closing after a pick must not report a second time.
    EXPECT_EQ(dlg().notes.size(), 1u);
}

TEST_F(ComboBoxTest, NearTheBottomItOpensAboveAndAClickOutsideClosesIt)
{
    // The owner window is shared between tests, so its position is kept here and restored at the
    // end.
    RECT window = {};
    ::GetWindowRect(hwnd(), &window);
    RECT work = {};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // Put the owner so that the face sits 40 pixels above the work area's bottom.
    const CRect face(20, 300, 220, 330);
    // The face ends at 330 inside the window, which leaves 40 pixels under it; three rows need
    // 102.
    const int top = work.bottom - 40 - 330;
    ::SetWindowPos(hwnd(), nullptr, window.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    MComboBox* combo = AddCombo(3, face);
    ClickFace(100, 315);
    ASSERT_NE(combo->GetDropDown(), nullptr);
    HWND dropDown = combo->GetDropDown()->GetSafeHwnd();
    POINT q = {face.left, face.top};
    ::ClientToScreen(hwnd(), &q);
    RECT rc = WindowRectOf(dropDown);
    // Opened above, the drop-down has no inset: it takes the face's full width of 200 and touches
    // its top edge.
    EXPECT_EQ(rc.left, q.x);
    EXPECT_EQ(rc.right, q.x + 200);
    EXPECT_EQ(rc.bottom, q.y);
    EXPECT_EQ(rc.top, q.y - 102);

    dlg().notes.clear();
    // Activating the owner takes activation from the drop-down, which closes it without any pick
    // being reported.
    ActivateOwner(hwnd());
    EXPECT_TRUE(WaitGone(dropDown));
    EXPECT_TRUE(dlg().notes.empty());
    EXPECT_FALSE(combo->IsOpen());
    Move(hwnd(), 500, 20);
    EXPECT_EQ(combo->GetState(), 0);
    ::SetWindowPos(hwnd(), nullptr, window.left, window.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TEST_F(ComboBoxTest, DestroyingTheComboWithItsDropDownOpen)
{
    MComboBox* combo = AddCombo(2);
    ClickFace();
    ASSERT_NE(combo->GetDropDown(), nullptr);
    // The handle is saved now, since the combo pointer may not be used once the controls are
    // cleared.
    HWND dropDown = combo->GetDropDown()->GetSafeHwnd();
    host().ClearControls();
    Pump();
    EXPECT_FALSE(::IsWindow(dropDown));
}

// The host rebuilds its page in answer to the pick: the combo goes while
// its drop-down is still handling the click that picked.
TEST_F(ComboBoxTest, ComboDestroyedInAnswerToItsOwnPick)
{
    MComboBox* combo = AddCombo(3);
    ClickFace();
    ASSERT_NE(combo->GetDropDown(), nullptr);
    HWND dropDown = combo->GetDropDown()->GetSafeHwnd();
    ::UpdateWindow(dropDown);
    // The callback runs inside the release message sent below, so the combo is gone before that
    // call returns. From then on the test uses only the saved handle.
    dlg().onNote = [&](const Note& n) {
        if (n.code == 2)
            host().ClearControls();
    };
    const int y = 6 + 15;
    Move(dropDown, 60, y);
    Send(dropDown, WM_LBUTTONDOWN, MK_LBUTTON, 60, y);
    Send(dropDown, WM_LBUTTONUP, 0, 60, y);
    // Checked before any pumping: the combo went during the click itself, while the drop-down
    // window closes later.
    EXPECT_EQ(host().GetControls()->size(), 0u);
    EXPECT_TRUE(WaitGone(dropDown));
    EXPECT_EQ(dlg().notes, (std::vector<Note>{{kId, 2, 0, 0}}));
}

TEST_F(ComboBoxTest, ColourComboReportsPressAndReleaseAndShowsItsColour)
{
    // CreateControl builds by class name, so the name is first tied to a factory that makes the
    // colour combo.
    RegisterControlClass(L"Test.CColorCombo", [](MObject* p, UINT id, CRect r, const wchar_t*, int a, int b) -> MControl* {
        return new CColorCombo(p, id, r, a, b);
    });
    auto* swatch = static_cast<CColorCombo*>(dlg().CreateControl(L"Test.CColorCombo", 13, CRect(20, 80, 80, 110), nullptr, 1, 1));
    ASSERT_NE(swatch, nullptr);
    swatch->SetAreaColor(Gdiplus::Color(0xFF2080C0));
    Paint();
    EXPECT_LT(RgbDistance(Pixel(50, 95), 0x2080C0), 4);
    EXPECT_LT(RgbDistance(Pixel(20, 95), 0x050505), 8); // outline
    Down(50, 95);
    EXPECT_EQ(swatch->GetState(), 2);
    Up(50, 95);
    // Code 1 reports the press and code 2 the release.
    EXPECT_EQ(dlg().Codes(), (std::vector<UINT>{1, 2}));
    swatch->SetEnabled(0);
    Paint();
    // The disabled cell crosses out the swatch from bottom-left to top-right.
    const int red = CountFramePixels(host(), RECT{20, 80, 80, 110},
                                     [](DWORD p, int, int) { return RgbDistance(p & 0xFFFFFF, 0xFF0000) < 60; });
    EXPECT_GT(red, 40);
    // The line runs from (20, 110) to (80, 80), so at x = 30 it passes near y = 105, well below
    // this pixel.
    EXPECT_LT(RgbDistance(Pixel(30, 85), 0x2080C0), 4); // above the line: still the colour
    dlg().notes.clear();
    Down(50, 95);
    Up(50, 95);
    EXPECT_TRUE(dlg().notes.empty());
}

} // namespace
