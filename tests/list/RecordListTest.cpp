// The macro record list: columns, scrolling to the newest entry and the
// numeric delay editor.
#include "NoteWindow.h"

namespace {

using namespace sarvtest;

// These tests put a record list into a dialog fixture, send it mouse input and compare its rows,
// stored items and notes. AddList supplies the data, and its fixed rect puts row n at y 20 + 41n
// when the list is scrolled to the top, which the click points rely on. Clicks reach the list
// through the host window, so what it reports is read back from dlg().notes. The editor tests
// follow one path: a press in the delay column opens an overlay edit, and losing focus or turning
// the wheel stores its text in the item.
const UINT kId = 6;

class RecordListTest : public SharedWindowTest {
protected:
    // The host's factory has no row for the list: the test registers it the
    // way a host program would register a class of its own.
    CRecordList* AddList(CRect rect, int entries)
    {
        RegisterControlClass(L"Test.CRecordList", [](MObject* p, UINT id, CRect r, const wchar_t*, int a, int) -> MControl* {
            return new CRecordList(p, id, r, a);
        });
        auto* list = static_cast<CRecordList*>(dlg().CreateControl(L"Test.CRecordList", kId, rect, nullptr, 1, 1));
        // Even entries get action 2 and odd ones 3, with code 40 + i and delay 10 * i, so entry 3
        // is K3, action 3, code 43, delay 30. A null list skips the loop and is returned, leaving
        // the check to the caller.
        for (int i = 0; list && i < entries; ++i)
            list->AddString(CString((L"K" + std::to_wstring(i)).c_str()), i % 2 ? 3 : 2, 40 + i, 10 * i);
        return list;
    }
};

TEST_F(RecordListTest, OnlyTheContainerFactoryMakesIt)
{
    EXPECT_EQ(dlg().CreateControl(L"CRecordList", kId, CRect(0, 0, 100, 100), nullptr, 1, 1), nullptr);
    auto* panel = static_cast<MPanel*>(dlg().CreateControl(L"MListBox", 90, CRect(0, 0, 10, 10), nullptr, 1, 1));
    MControl* inner = panel->CreateControl(L"CRecordList", 3, CRect(0, 0, 10, 10), nullptr, 1, 1);
    ASSERT_NE(inner, nullptr);
    EXPECT_STREQ(inner->GetClassNameW(), L"CRecordList");
    CRecordList* list = AddList(CRect(20, 20, 470, 220), 0);
    ASSERT_NE(list, nullptr);
    // With no entries there is no delay to change, so the call reports false.
    EXPECT_FALSE(list->UpdateDelayTime(5));
}

TEST_F(RecordListTest, TwentyEntriesShowTheBarAndTheNewest)
{
    CRecordList* list = AddList(CRect(20, 20, 470, 220), 20);
    EXPECT_TRUE(list->GetScrollVertical()->IsVisible());
    Paint();
    EXPECT_EQ(list->GetLastVisible(), 19);
    // Twenty rows of 41 pixels need 820 in a view 200 high; scrolled to the end, the newest row's
    // bottom meets the list's bottom edge at 220.
    EXPECT_EQ(list->GetRowHostRect(19).bottom, 220);
    // The thumb is at the end of the bar with the newest row, where the
    // wheel leaves it (it cannot go further).
    MScroll* bar = list->GetScrollVertical();
    const CRect thumb = bar->GetThumbRect();
    ::SendMessageW(hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(100, 100));
    // WM_MOUSEWHEEL carries screen coordinates while WM_MOUSEMOVE carries client ones, so the same
    // point has to be converted first.
    POINT screen = {100, 100};
    ::ClientToScreen(hwnd(), &screen);
    ::SendMessageW(hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(screen.x, screen.y));
    EXPECT_EQ(list->GetLastVisible(), 19);
    EXPECT_EQ(bar->GetThumbRect().top, thumb.top);
    EXPECT_EQ(bar->GetThumbRect().bottom, thumb.bottom);
    EXPECT_TRUE(list->UpdateDelayTime(77));
    std::vector<RecordItem*> items = list->GetRecordItems();
    ASSERT_EQ(items.size(), 20u);
    // Only the newest entry is checked for the new delay; it was added with 190.
    EXPECT_EQ(items.back()->nDelay, 77);
    EXPECT_EQ(items[3]->nAction, 3);
    EXPECT_EQ(items[3]->nCode, 43);
    EXPECT_EQ(std::wstring(items[3]->strText.GetString()), L"K3");
}

TEST_F(RecordListTest, ActionColumnShowsOnlyKnownActions)
{
    CRecordList* list = AddList(CRect(20, 20, 470, 220), 0);
    list->AddString(CString(L"A"), 2, 0, 1);
    list->AddString(CString(L"B"), 1, 0, 1);
    list->AddString(CString(L"C"), 3, 0, 1);
    Paint();
    auto ink = [&](int row) {
        // The action column starts 180 pixels into the list and is sampled 100 wide, one 41-pixel
        // row at a time. Action 1 must leave its cell without ink.
        const CRect cell(20 + 180, 20 + row * 41, 20 + 280, 20 + (row + 1) * 41);
        return CountFramePixels(host(), cell, [](DWORD p, int, int) { return RgbDistance(p & 0xFFFFFF, 0x0A141E) > 60; });
    };
    EXPECT_GT(ink(0), 20);
    EXPECT_EQ(ink(1), 0);
    EXPECT_GT(ink(2), 10);
    EXPECT_GT(ink(0), ink(2)); // "Key Down" is longer than "Key Up"
}

TEST_F(RecordListTest, DelayColumnOpensTheNumericEditorAndNameColumnDoesNot)
{
    CRecordList* list = AddList(CRect(20, 20, 470, 220), 3);
    Paint();
    Down(60, 80); // name column of row 1
    Up(60, 80);
    EXPECT_EQ(list->GetCurSel(), 1);
    EXPECT_EQ(list->GetEditWindow(), nullptr);
    EXPECT_EQ(dlg().notes, (std::vector<Note>{{kId, 1, 1, 0}}));
    Down(360, 80); // delay column of row 1
    Up(360, 80);
    // A fatal check, because the next line dereferences the pointer.
    ASSERT_NE(list->GetEditWindow(), nullptr);
    HWND overlay = list->GetEditWindow()->GetSafeHwnd();
    EXPECT_TRUE(::IsWindowVisible(overlay));
    EXPECT_EQ(WindowText(overlay), L"10");
    RECT rc = ClientRectOf(overlay);
    EXPECT_EQ(rc.left, 320);
    EXPECT_EQ(rc.right, 440);
    // Row 1 is 61..102; font 14: top 61 + (41 - 14) / 2 - 3 = 71, 17 high.
    EXPECT_EQ(rc.top, 71);
    EXPECT_EQ(rc.bottom, 88);
    LONG style = ::GetWindowLongW(overlay, GWL_STYLE);
    EXPECT_TRUE(style & ES_NUMBER);
    EXPECT_EQ(::SendMessageW(overlay, EM_GETLIMITTEXT, 0, 0), 5);
}

TEST_F(RecordListTest, LeavingTheEditorStoresTheDelay)
{
    struct Case {
        const wchar_t* typed;
        int before, after;
        bool notified;
    } cases[] = {
        {L"250", 10, 250, true},
        {L"", 30, 10, true},   // emptied: counts as 10
        {L"", 10, 10, false},  // already 10
        {L"007", 7, 7, false}, // same number
    };
    // Each round builds a fresh list with one entry and removes it at the end, so a case never
    // sees the previous one's editor or value.
    for (const Case& c : cases) {
        CRecordList* list = AddList(CRect(20, 20, 470, 220), 0);
        list->AddString(CString(L"A"), 2, 0, c.before);
        Paint();
        Down(360, 40);
        Up(360, 40);
        ASSERT_NE(list->GetEditWindow(), nullptr);
        HWND overlay = list->GetEditWindow()->GetSafeHwnd();
        ::SetWindowTextW(overlay, c.typed);
        // Opening the editor may leave notes of its own; clearing here means that only those from
        // leaving it are judged.
        dlg().notes.clear();
        Down(400, 380); // outside: the list loses the focus
        Up(400, 380);
        EXPECT_EQ(list->GetRecordItems()[0]->nDelay, c.after) << "typed '" << c.typed << "'";
        // Code 29 is expected only when the stored number really changes: 30 emptied becomes 10
        // and notifies, while 007 typed over 7 does not.
        const bool notified = !dlg().notes.empty() && dlg().notes.back() == Note{kId, 29, 0, 0};
        EXPECT_EQ(notified, c.notified) << "typed '" << c.typed << "'";
        EXPECT_FALSE(::IsWindowVisible(overlay));
        host().ClearControls();
        Pump();
    }
}

TEST_F(RecordListTest, WheelClosesTheEditorWithCommit)
{
    CRecordList* list = AddList(CRect(20, 20, 470, 220), 10);
    // Adding entries leaves the list at its newest row, so it goes back to 0 to put row 0 under y
    // 40 and give the wheel room to move down.
    list->GetScrollVertical()->SetScrollCurrentPos(0);
    list->UpdateControl(1);
    Paint();
    Down(360, 40);
    Up(360, 40);
    ASSERT_NE(list->GetEditWindow(), nullptr);
    HWND overlay = list->GetEditWindow()->GetSafeHwnd();
    ::SetWindowTextW(overlay, L"99");
    Wheel(100, 100, -120);
    EXPECT_FALSE(::IsWindowVisible(overlay));
    EXPECT_EQ(list->GetRecordItems()[0]->nDelay, 99);
    // The same wheel step that stores 99 also scrolls, from 0 to 100; closing the editor does not
    // use it up.
    EXPECT_EQ(list->GetScrollVertical()->GetScrollCurrentPos(), 100);
}

} // namespace
