// The list box through a real window: rows, scroll geometry, wheel, clicks
// and in-place editing, painting read back from the frame.
#include <climits>
#include "NoteWindow.h"

namespace {

using namespace sarvtest;

// The scroll bar inside the list reports under identifier 1, so a different number here lets the
// tests tell the list's notes from the bar's.
const UINT kId = 5;

// Rows are 30 pixels high, and the lists start at y 20, so with no scrolling row n covers y 20 +
// 30n up to 50 + 30n. The click points depend on this: y 65 gives (65 - 20) / 30 = row 1, and y 95
// gives row 2. A change of row height or list position moves them all.
class ListBoxTest : public SharedWindowTest {
protected:
    // Row i gets the text prefix + i and the data 100 + i, so a mix-up of index and data shows up
    // as a wrong number. Lists made twice in one test share kId, and their notes then differ only
    // in order and row.
    MListBox* AddList(CRect rect, int rows, const wchar_t* prefix = L"Row ")
    {
        auto* list = static_cast<MListBox*>(dlg().CreateControl(L"MListBox", kId, rect, nullptr, 1, 1));
        for (int i = 0; i < rows; ++i)
            list->AddString((std::wstring(prefix) + std::to_wstring(i)).c_str(), static_cast<long>(100 + i), -1);
        return list;
    }
    // Copies the row text into a string of its own, so the result stays valid when the row is
    // later changed or deleted.
    static std::wstring Text(MListBox* list, int i) { return list->GetItemText(i).GetString(); }
};

TEST_F(ListBoxTest, RowOperationsKeepIndicesAndRefuseBadOnes)
{
    MListBox* list = AddList(CRect(20, 20, 220, 200), 3);
    // Inserting before a row answers the last index, not the new row's.
    EXPECT_EQ(list->InsertString(0, L"first", -1, 7), 3);
    EXPECT_EQ(Text(list, 0), L"first");
    // Index -1 appends, and a null text is stored as an empty one. Four rows exist by now, so the
    // new one is row 4.
    EXPECT_EQ(list->InsertString(-1, nullptr, -1, 8), 4);
    EXPECT_EQ(Text(list, 4), L"");
    EXPECT_EQ(list->AddString(L"tail", 9L, -1), 5);
    EXPECT_EQ(list->GetItemData(5), 9);

    // The calls run while the array is being filled, one after another, before any result is
    // compared. The count of 6 checked after the loop therefore also proves that no refused call
    // added or removed a row.
    struct BadCall {
        const char* what;
        int result, expected;
    } bad[] = {
        {"insert at count", list->InsertString(6, L"x", -1, 0), -1},
        {"insert below -1", list->InsertString(-2, L"x", -1, 0), -1},
        {"delete out of range", list->DeleteItem(6), 0},
        {"delete -1", list->DeleteItem(-1), 0},
        {"data of bad row", static_cast<int>(list->GetItemData(99)), 0},
        {"set data of bad row", list->SetItemData(-3, 1), 0},
        {"modify bad row", list->ModifyItemString(6, L"x"), 0},
        {"find null", list->FindString(nullptr), -1},
        {"find missing", list->FindString(L"row 0"), -1},
        {"select past end", list->SetCurSel(6), 0},
        {"find missing data", list->SetCurData(12345), -1},
    };
    for (const BadCall& c : bad)
        EXPECT_EQ(c.result, c.expected) << c.what;
    EXPECT_EQ(list->GetItemCount(), 6);
    EXPECT_TRUE(list->GetItemText(6).IsEmpty());
    // Nothing has been painted in this test, and even the valid row 0 still answers an empty
    // rectangle.
    EXPECT_EQ(list->GetItemRect(0), CRect());

    // The rows are now first, Row 0, Row 1, Row 2, an empty one and tail, so "Row 1" is at index 2
    // and data 102, given to Row 2, at index 3.
    EXPECT_EQ(list->FindString(L"Row 1"), 2);
    EXPECT_EQ(list->FindItemData(102), 3);
    EXPECT_EQ(list->SetCurData(101), 2);
    EXPECT_EQ(list->GetCurSel(), 2);
    list->SwapItem(0, 5);
    EXPECT_EQ(Text(list, 0), L"tail");
    // Index 6 equals the count, so the swap must leave both rows as they are.
    list->SwapItem(0, 6);
    EXPECT_EQ(Text(list, 0), L"tail");
    // Deleting another row still clears the selection.
    EXPECT_EQ(list->DeleteItem(4), 1);
    EXPECT_EQ(list->GetCurSel(), -1);
    EXPECT_EQ(list->SetCurSel(-1), 1);
    EXPECT_EQ(list->DeleteAllItems(), 1);
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_FALSE(list->GetScrollVertical()->IsVisible());
}

// A bar position is not a pixel offset: the offset is (content - view) x position / content. With
// 300 pixels of rows in a view of 100, position 300 gives 200 pixels, which is row 200 / 30 = 6
// with 20 pixels of it hidden above the top edge.
TEST_F(ListBoxTest, ScrollGeometryOfTenRowsInAHundredPixels)
{
    MListBox* list = AddList(CRect(20, 20, 220, 120), 10);
    MScroll* bar = list->GetScrollVertical();
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_EQ(bar->GetScrollMaxRange(), 300);
    bar->SetScrollCurrentPos(300);
    list->UpdateControl(1);
    Paint();
    EXPECT_EQ(list->GetFirstVisible(), 6);
    EXPECT_EQ(list->GetLastVisible(), 9);
    EXPECT_EQ(list->GetRowOffset(), 20);
    // Row 9 ends at the bottom of the list.
    EXPECT_EQ(list->GetRowHostRect(9), CRect(20, 90, 213, 120));
    // Three rows fit: no bar.
    MListBox* small = AddList(CRect(250, 20, 450, 120), 3);
    EXPECT_FALSE(small->GetScrollVertical()->IsVisible());
    // Four rows need 120 pixels and the view has 100, so the bar appears; deleting one brings the
    // content back to 90 and hides it again.
    small->AddString(L"fourth", -1);
    EXPECT_TRUE(small->GetScrollVertical()->IsVisible());
    small->DeleteItem(0);
    EXPECT_FALSE(small->GetScrollVertical()->IsVisible());
}

TEST_F(ListBoxTest, WheelStepsTenLinesWithinTheRange)
{
    MListBox* list = AddList(CRect(20, 20, 220, 120), 10);
    MScroll* bar = list->GetScrollVertical();
    Paint();
    Move(hwnd(), 60, 60);
    // One notch of 120 moves the position by 100, against the sign of the delta. The steps depend
    // on each other: -240 from 200 would reach 400 and is held at 300, and the first step up from
    // 0 stays at 0.
    struct Step {
        int delta, position;
    } steps[] = {{120, 0}, {-120, 100}, {-120, 200}, {-240, 300}, {-120, 300}, {120, 200}};
    for (const Step& s : steps) {
        Wheel(60, 60, s.delta);
        EXPECT_EQ(bar->GetScrollCurrentPos(), s.position) << "delta " << s.delta;
    }
    Paint();
    // Position 200 gives (300 - 100) x 200 / 300 = 133 pixels, and 133 / 30 is row 4.
    EXPECT_EQ(list->GetFirstVisible(), 4);
    // A list whose rows fit does not take the wheel.
    MListBox* small = AddList(CRect(250, 20, 450, 200), 2);
    EXPECT_EQ(small->OnControlScroll(1, 1, CPoint(300, 50)), 0);
}

TEST_F(ListBoxTest, DraggingTheBarScrollsTheRows)
{
    MListBox* list = AddList(CRect(20, 20, 220, 120), 10);
    MScroll* bar = list->GetScrollVertical();
    Paint();
    // The thumb is read after the paint and must not be empty, or the press below would miss it
    // and the drag would test nothing.
    const CRect thumb = bar->GetThumbRect();
    ASSERT_FALSE(thumb.IsRectEmpty());
    const CPoint grip = thumb.CenterPoint();
    dlg().notes.clear();
    Down(grip.x, grip.y);
    Move(hwnd(), grip.x, grip.y + 30, MK_LBUTTON);
    Up(grip.x, grip.y + 30);
    EXPECT_GT(bar->GetScrollCurrentPos(), 0);
    Paint();
    EXPECT_GT(list->GetFirstVisible(), 0);
    // The bar's reports reach the parent under the bar's identifier, and
    // the press on the bar is no press on a row.
    bool moved = false;
    for (const Note& n : dlg().notes) {
        moved = moved || (n.id == 1 && n.code == 8);
        EXPECT_NE(n.id, kId);
    }
    EXPECT_TRUE(moved);
}

TEST_F(ListBoxTest, GeometryDoesNotOverflowPastManyRows)
{
    MListBox* list = AddList(CRect(20, 20, 220, 120), 0);
    // 2,000 rows: (content - view) x position passes 2^31.
    for (int i = 0; i < 2000; ++i)
        list->AddString(L"r", -1);
    MScroll* bar = list->GetScrollVertical();
    EXPECT_EQ(bar->GetScrollMaxRange(), 60000);
    // The product 59,900 x 59,999 is about 3.59 billion, while a signed 32-bit integer ends near
    // 2.15 billion. A wrapped product would give a wrong or negative first row.
    bar->SetScrollCurrentPos(59999);
    // Recomputes the visible rows from the new position without painting a frame.
    list->ComputeView();
    // (60,000 - 100) x 59,999 / 60,000 = 59,899 pixels.
    EXPECT_EQ(list->GetFirstVisible(), 59899 / 30);
    EXPECT_EQ(list->GetRowOffset(), 59899 % 30);
    EXPECT_EQ(list->GetLastVisible(), 1999);
}

TEST_F(ListBoxTest, HoverAndSelectionPaintRedWithWhiteText)
{
    MListBox* list = AddList(CRect(20, 20, 220, 200), 3);
    list->SetTextColor(Gdiplus::Color(0xFF0000FF));
    Paint();
    // x 200 lies to the right of the short row texts, so the pixels read there show the row's fill
    // and no glyphs.
    const DWORD back = Pixel(200, 30);
    EXPECT_LT(RgbDistance(back, 0x0A141E), 4);
    Down(60, 65); // row 1
    Up(60, 65);
    EXPECT_EQ(list->GetCurSel(), 1);
    Move(hwnd(), 60, 95); // row 2 hovered
    Paint();
    EXPECT_LT(RgbDistance(Pixel(200, 55), 0xFF0000), 4);
    EXPECT_LT(RgbDistance(Pixel(200, 85), 0xFF0000), 4);
    EXPECT_LT(RgbDistance(Pixel(200, 30), 0x0A141E), 4);
    // The mask drops the alpha byte before comparing. The wide tolerance of 60 also counts glyph
    // pixels that smoothing has blended a little with the fill.
    auto count = [&](CRect r, DWORD color) {
        return CountFramePixels(host(), r, [&](DWORD p, int, int) { return RgbDistance(p & 0xFFFFFF, color) < 60; });
    };
    // Highlighted rows draw white text whatever the text colour; others use it.
    EXPECT_GT(count(CRect(20, 50, 120, 80), 0xFFFFFF), 5);
    EXPECT_EQ(count(CRect(20, 50, 120, 80), 0x0000FF), 0);
    EXPECT_GT(count(CRect(20, 20, 120, 50), 0x0000FF), 5);
}

TEST_F(ListBoxTest, PressesReportTheNewSelection)
{
    MListBox* list = AddList(CRect(20, 20, 220, 200), 3);
    MListBox* empty = AddList(CRect(250, 20, 450, 200), 0);
    Paint();
    Down(60, 35);
    Up(60, 35);
    // A press below the rows is still reported, with row -1, and it clears the selection made just
    // before.
    Down(60, 150); // below the last row
    Up(60, 150);
    EXPECT_EQ(list->GetCurSel(), -1);
    Down(300, 50);
    Up(300, 50);
    EXPECT_EQ(empty->GetCurSel(), -1);
    // The right click selects row 2 as well as reporting it.
    RightClick(60, 95);
    std::vector<Note> expected = {{kId, 1, 0, 0}, {kId, 1, UINT(-1), 0}, {kId, 1, UINT(-1), 0}, {kId, 5, 2, 0}};
    EXPECT_EQ(dlg().notes, expected);
    EXPECT_EQ(list->GetCurSel(), 2);
    // Without a bar the scroll strip belongs to nobody.
    EXPECT_FALSE(list->PtInRect(CPoint(216, 35)));
    EXPECT_TRUE(list->PtInRect(CPoint(212, 35)));
}

TEST_F(ListBoxTest, DoubleClickEditsAndAnotherRowCommitsAfterCode1)
{
    MListBox* list = AddList(CRect(20, 20, 220, 200), 3);
    list->EnableShowEdit(1);
    Paint();
    DblClick(60, 65);
    CEditWindow* edit = list->GetEditWindow();
    ASSERT_NE(edit, nullptr);
    HWND overlay = edit->GetSafeHwnd();
    EXPECT_EQ(ClassOf(overlay), L"OnduEditWindow");
    EXPECT_TRUE(::IsWindowVisible(overlay));
    EXPECT_EQ(WindowText(overlay), L"Row 1");
    DWORD start = 0, end = 0;
    ::SendMessageW(overlay, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // "Row 1" has five characters: the caret stands behind the last one with nothing selected, so
    // typing appends instead of replacing the text.
    EXPECT_EQ(start, 5u);
    EXPECT_EQ(end, 5u);
    // Over row 1 (50..80) at font size 14: left + 3, right - 1, 20 high;
    // the rows fit, so they take the whole width.
    RECT rc = ClientRectOf(overlay);
    EXPECT_EQ(rc.left, 23);
    EXPECT_EQ(rc.right, 219);
    // The editor is centred in the row and raised by one pixel: 50 + (30 - 20) / 2 - 1 = 54.
    EXPECT_EQ(rc.top, 54);
    EXPECT_EQ(rc.bottom, 74);
    EXPECT_EQ(list->GetEditIndex(), 1);
    ASSERT_FALSE(dlg().notes.empty());
    EXPECT_EQ(dlg().notes.back(), (Note{kId, 3, 1, 0}));

    dlg().notes.clear();
    Type(overlay, L"!");
    // Each typed character sends code 26, and the list's title follows the editor before anything
    // is committed.
    EXPECT_EQ(dlg().Codes(), (std::vector<UINT>{26}));
    EXPECT_EQ(std::wstring(list->GetTitle().GetString()), L"Row 1!");
    // Clicking the edited row keeps editing.
    Down(60, 65);
    Up(60, 65);
    EXPECT_TRUE(::IsWindowVisible(overlay));
    dlg().notes.clear();
    Down(60, 95);
    Up(60, 95);
    // The two codes carry the row in different fields: code 1 has the newly pressed row 2 in the
    // third, code 29 the edited row 1 in the fourth.
    std::vector<Note> expected = {{kId, 1, 2, 0}, {kId, 29, 0, 1}};
    EXPECT_EQ(dlg().notes, expected);
    EXPECT_EQ(Text(list, 1), L"Row 1!");
    EXPECT_FALSE(::IsWindowVisible(overlay));
    EXPECT_EQ(list->GetEditIndex(), -1);
}

TEST_F(ListBoxTest, EnterCommitsAndUnchangedTextSendsNo29)
{
    MListBox* list = AddList(CRect(20, 20, 220, 200), 3);
    list->EnableShowEdit(1);
    Paint();
    DblClick(60, 35);
    HWND overlay = list->GetEditWindow()->GetSafeHwnd();
    dlg().notes.clear();
    ::SendMessageW(overlay, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_FALSE(::IsWindowVisible(overlay));
    EXPECT_TRUE(dlg().notes.empty());
    // Editing again shows the same overlay window, which was only hidden, so the handle taken
    // above is still good.
    DblClick(60, 35);
    Type(overlay, L"x");
    dlg().notes.clear();
    ::SendMessageW(overlay, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(dlg().notes, (std::vector<Note>{{kId, 29, 0, 0}}));
    EXPECT_EQ(Text(list, 0), L"Row 0x");
}

TEST_F(ListBoxTest, DeletingRowsWhileEditingWritesIntoNoOtherRow)
{
    MListBox* list = AddList(CRect(20, 20, 220, 200), 3);
    list->EnableShowEdit(1);
    Paint();
    DblClick(60, 95);
    HWND overlay = list->GetEditWindow()->GetSafeHwnd();
    Type(overlay, L"typed");
    // Row 2 would become row 1 here. The edit is dropped and does not follow its row, and neither
    // the press on row 0 nor the one outside the list may commit the typed text later.
    list->DeleteItem(0);
    EXPECT_FALSE(::IsWindowVisible(overlay));
    Paint();
    dlg().notes.clear();
    Down(60, 35);
    Up(60, 35);
    Down(400, 300);
    Up(400, 300);
    for (const Note& n : dlg().notes)
        EXPECT_NE(n.code, 29u);
    EXPECT_EQ(Text(list, 0), L"Row 1");
    EXPECT_EQ(Text(list, 1), L"Row 2");
    // The same after clearing every row.
    DblClick(60, 35);
    Type(overlay, L"more");
    list->DeleteAllItems();
    list->AddString(L"fresh", -1);
    // Moving the focus away is what commits an open edit. "fresh" now sits at the index that was
    // being edited, so a commit left pending would overwrite it.
    list->SetControlFocus(0);
    EXPECT_EQ(Text(list, 0), L"fresh");
}

// The host answers the commit by rebuilding its page: the list goes while
// its overlay is still handling the Enter key.
TEST_F(ListBoxTest, ListDestroyedInAnswerToItsCommit)
{
    MListBox* list = AddList(CRect(20, 20, 220, 200), 3);
    list->EnableShowEdit(1);
    Paint();
    DblClick(60, 35);
    HWND overlay = list->GetEditWindow()->GetSafeHwnd();
    Type(overlay, L"!");
    // ClearControls destroys the list inside its own notification, so the list pointer must not be
    // used after the Enter key is sent.
    dlg().onNote = [&](const Note& n) {
        if (n.code == 29)
            host().ClearControls();
    };
    ::SendMessageW(overlay, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(host().GetControls()->size(), 0u);
    EXPECT_FALSE(::IsWindow(overlay));
    ASSERT_FALSE(dlg().notes.empty());
    EXPECT_EQ(dlg().notes.back(), (Note{kId, 29, 0, 0}));
}

TEST_F(ListBoxTest, DragPictureIsTheHoveredRow)
{
    MListBox* list = AddList(CRect(20, 20, 220, 200), 3);
    EXPECT_EQ(list->GetDropBitmap(), nullptr);
    Paint();
    Move(hwnd(), 60, 65);
    // The picture belongs to the caller, which deletes it at the end. No button was pressed, yet
    // the hovered row 1 is the current one afterwards.
    HBITMAP picture = list->GetDropBitmap();
    ASSERT_NE(picture, nullptr);
    BITMAP info = {};
    ASSERT_TRUE(::GetObjectW(picture, sizeof(info), &info));
    EXPECT_EQ(info.bmHeight, 30);
    EXPECT_GT(info.bmWidth, 50 + 10);
    EXPECT_LE(info.bmWidth, 300);
    EXPECT_EQ(list->GetCurSel(), 1);
    ::DeleteObject(picture);
}

TEST_F(ListBoxTest, ManyListsWithEditorsLeakNothing)
{
    // Twelve rows make the bar appear, and the typed text is left uncommitted, so each cycle tears
    // down a list with a bar and an open editor.
    auto cycle = [&]() {
        MListBox* list = AddList(CRect(20, 20, 220, 120), 12);
        list->EnableShowEdit(1);
        Paint();
        DblClick(60, 35);
        Type(list->GetEditWindow()->GetSafeHwnd(), L"z");
        Wheel(60, 60, -120);
        Paint();
        host().ClearControls();
        Pump();
    };
    // Warm-up: the shared window's host makes some caches on first need.
    for (int i = 0; i < 5; ++i)
        cycle();
    // The counts are taken after the warm-up, so that caches filled once do not look like leaks.
    // One object lost per cycle would add 30, well over the limit of 15.
    const int gdi = LiveGdiObjects(), windows = LiveWindows(), handles = LiveKernelHandles();
    const int cycles = 30;
    for (int i = 0; i < cycles; ++i)
        cycle();
    // Wine 10 makes an object or two of its own late, once; a leak of one
    // object per field shows as at least one per cycle.
    EXPECT_LT(LiveGdiObjects() - gdi, cycles / 2);
    EXPECT_LE(LiveWindows(), windows);
    EXPECT_LE(LiveKernelHandles(), handles + 2);
}

} // namespace
