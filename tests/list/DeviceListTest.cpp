// The device list box: press and release codes, two-state row icons and
// its own editor frame.
#include "NoteWindow.h"

namespace {

using namespace sarvtest;

const UINT kId = 4;

class DeviceListTest : public SharedWindowTest {
protected:
    DListBox* AddList(CRect rect, int rows)
    {
        RegisterControlClass(L"Test.DListBox", [](MObject* p, UINT id, CRect r, const wchar_t*, int a, int) -> MControl* {
            return new DListBox(p, id, r, a);
        });
        auto* list = static_cast<DListBox*>(dlg().CreateControl(L"Test.DListBox", kId, rect, nullptr, 1, 1));
        for (int i = 0; list && i < rows; ++i)
            list->AddString((L"Device " + std::to_wstring(i)).c_str(), static_cast<long>(500 + i), -1);
        return list;
    }
};

TEST_F(DeviceListTest, PressAndReleaseOnARowReportTheRow)
{
    EXPECT_EQ(dlg().CreateControl(L"DListBox", kId, CRect(0, 0, 10, 10), nullptr, 1, 1), nullptr);
    DListBox* list = AddList(CRect(20, 20, 260, 220), 3);
    EXPECT_EQ(list->GetItemHeight(), 32);
    EXPECT_EQ(list->GetCurData(), 0); // nothing selected
    Paint();
    Down(100, 20 + 2 * 32 + 10); // row 2
    EXPECT_EQ(dlg().notes, (std::vector<Note>{{kId, 1, 2, 0}}));
    Up(100, 20 + 2 * 32 + 10);
    EXPECT_EQ(dlg().notes, (std::vector<Note>{{kId, 1, 2, 0}, {kId, 2, 2, 0}}));
    EXPECT_EQ(list->GetCurSel(), 2);
    EXPECT_EQ(list->GetCurData(), 502);
    // Below the rows: nothing sent, the selection stays.
    dlg().notes.clear();
    Down(100, 200);
    Up(100, 200);
    EXPECT_TRUE(dlg().notes.empty());
    EXPECT_EQ(list->GetCurSel(), 2);
    // A right release inside reports even when not over a row.
    RightClick(100, 200);
    EXPECT_EQ(dlg().notes, (std::vector<Note>{{kId, 5, UINT(-1), 0}}));
    // Double clicks do not open the editor.
    list->EnableShowEdit(1);
    DblClick(100, 30);
    EXPECT_EQ(list->GetEditWindow(), nullptr);
}

TEST_F(DeviceListTest, SelectedRowShowsTheSecondIconState)
{
    ASSERT_TRUE(WriteSkin(L"test_dev_icon.png", {0xFF00C000, 0xFFC0C000}, 20, 20));
    DListBox* list = AddList(CRect(20, 20, 260, 220), 2);
    EXPECT_FALSE(list->SetImage(L"test_dev_icon.png", 0));
    EXPECT_FALSE(list->SetImage(L"missing.png", 2));
    ASSERT_TRUE(list->SetImage(L"test_dev_icon.png", 2));
    list->SetSelectColor(0xFF000080);
    list->SetCurSel(1);
    Paint();
    // Icons sit centred in the 50-pixel column: x 15..35, y 6..26 of a row.
    EXPECT_LT(RgbDistance(Pixel(20 + 25, 20 + 16), 0x00C000), 4);
    EXPECT_LT(RgbDistance(Pixel(20 + 25, 52 + 16), 0xC0C000), 4);
    EXPECT_LT(RgbDistance(Pixel(20 + 45, 52 + 2), 0x000080), 4); // selected fill
}

TEST_F(DeviceListTest, EditorUsesItsFrameAndCommits)
{
    ASSERT_TRUE(WriteSkin(L"test_dev_edit.png", {0xFF111111, 0xFF804000, 0xFF111111, 0xFF111111}, 20, 32));
    DListBox* list = AddList(CRect(20, 20, 260, 220), 2);
    EXPECT_FALSE(list->SetEditImage(L"missing.png", 3));
    ASSERT_TRUE(list->SetEditImage(L"test_dev_edit.png", 9));
    list->EnableShowEdit(1);
    Paint();
    Down(100, 30);
    Up(100, 30);
    list->ShowEdit();
    ASSERT_NE(list->GetEditWindow(), nullptr);
    HWND overlay = list->GetEditWindow()->GetSafeHwnd();
    RECT rc = ClientRectOf(overlay);
    EXPECT_EQ(rc.left, 20 + 50);
    EXPECT_EQ(rc.right, 260 - 10);
    EXPECT_EQ(rc.top, 20 + (32 - 20) / 2 - 1);
    EXPECT_EQ(rc.bottom, rc.top + 20);
    ::ShowWindow(overlay, SW_HIDE); // let the frame beneath be read back
    list->UpdateControl(1);
    Paint();
    // The frame's second state (a quarter of the 80-pixel image) fills the row.
    EXPECT_LT(RgbDistance(Pixel(20 + 120, 20 + 16), 0x804000), 4);
    ::ShowWindow(overlay, SW_SHOW);
    ::SetWindowTextW(overlay, L"Renamed");
    dlg().notes.clear();
    list->SetControlFocus(0);
    EXPECT_EQ(dlg().notes.back(), (Note{kId, 29, 0, 0}));
    EXPECT_EQ(std::wstring(list->GetItemText(0).GetString()), L"Renamed");
}

} // namespace
