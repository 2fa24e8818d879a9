// Text fields, spin boxes, lists, combo boxes and menu items as a client
// sees them: the text or number as value (never a password), rows as list
// items whose default action selects them by a real click, check states.
#include <algorithm>
#include <string>
#include "AccessFixture.h"

using namespace accesstest;

namespace {

class InputAccessTest : public AccessTest {
public:
    // Registering the class under a name lets Make build the record list from the table just as it
    // builds the other lists.
    void SetUp() override
    {
        // The record list is not in the window host's table.
        RegisterControlClass(L"Access.RecordList", [](MObject* p, UINT id, CRect r, const wchar_t*, int a, int)
                                                       -> MControl* { return new CRecordList(p, id, r, a); });
        AccessTest::SetUp();
    }
    // Takes the place of the shared Click in this class: a move, a press and a release, then a
    // pump so that messages the control posted are handled before the test reads on.
    void Click(CPoint p)
    {
        const LPARAM at = MAKELPARAM(p.x, p.y);
        ::SendMessageW(hwnd, WM_MOUSEMOVE, 0, at);
        ::SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::SendMessageW(hwnd, WM_LBUTTONUP, 0, at);
        Pump();
    }
};

// The lambdas capture nothing and so convert to plain function pointers. Their static_casts are
// not checked at run time: the class name of a row has to build the type its functions cast to.
struct FieldRow {
    const wchar_t* className;
    void (*makePassword)(MControl*);
    void (*makeReadOnly)(MControl*);
};

const FieldRow kFields[] = {
    {L"MEdit", [](MControl* c) { static_cast<MEdit*>(c)->EnablePassWord(1); },
     [](MControl* c) { static_cast<MEdit*>(c)->SetReadOnly(1); }},
    {L"MRichEdit", [](MControl* c) { static_cast<MRichEdit*>(c)->SetPassword(1); },
     [](MControl* c) { static_cast<MRichEdit*>(c)->SetReadOnly(1); }},
    {L"MEditEx", [](MControl* c) { static_cast<MRichEdit*>(c)->SetPassword(1); },
     [](MControl* c) { static_cast<MRichEdit*>(c)->SetReadOnly(1); }},
};

TEST_F(InputAccessTest, TextFieldsShowTheirTextAsValueAndNeverAPassword)
{
    for (const FieldRow& row : kFields) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(row.className)));
        // Removes the field of the last pass, so the new one is child 1 again; pointers from that
        // pass are dead after this.
        host().ClearControls();
        // The text given at creation is the hint, and names the field.
        auto* field = static_cast<MControlFont*>(Make(row.className, 10, CRect(20, 20, 220, 52), L"Profile name"));
        ASSERT_NE(field, nullptr);
        field->SetTitle(L"Build order");
        Pump();
        Acc root = Root();
        EXPECT_EQ(RoleOf(root.get(), 1), ROLE_SYSTEM_TEXT);
        EXPECT_EQ(NameOf(root.get(), 1), L"Profile name");
        EXPECT_EQ(ValueOf(root.get(), 1), L"Build order");
        EXPECT_FALSE(StateOf(root.get(), 1) & (STATE_SYSTEM_PROTECTED | STATE_SYSTEM_READONLY));

        row.makeReadOnly(field);
        EXPECT_TRUE(StateOf(root.get(), 1) & STATE_SYSTEM_READONLY);

        row.makePassword(field);
        // The text is set after the field became a password, and the value must be empty although
        // the field was given eight characters.
        field->SetTitle(L"hunter22");
        EXPECT_TRUE(StateOf(root.get(), 1) & STATE_SYSTEM_PROTECTED);
        EXPECT_EQ(ValueOf(root.get(), 1), L"");
        EXPECT_EQ(NameOf(root.get(), 1), L"Profile name");

        // A label before it on its row names it before the hint does.
        host().ClearControls();
        // The label ends at x 100 and the field starts at 110, with the same top and bottom. The
        // label is made first, so the field is now child 2.
        Make(L"MText", 11, CRect(20, 60, 100, 90), L"Password");
        ASSERT_NE(Make(row.className, 10, CRect(110, 60, 300, 90), L"Profile name"), nullptr);
        EXPECT_EQ(NameOf(Root().get(), 2), L"Password");
    }
}

TEST_F(InputAccessTest, ReadingAnEditFieldWhileTypingKeepsItsOverlayOpen)
{
    auto* field = static_cast<MEdit*>(Make(L"MEdit", 10, CRect(20, 20, 220, 52), L"Profile name"));
    Click(CPoint(100, 36));
    ASSERT_TRUE(field->GetEditWindow() && field->GetEditWindow()->IsWindowVisible());
    HWND overlay = field->GetEditWindow()->GetSafeHwnd();
    // The characters go to the overlay window, not the host, since that is where the field is
    // edited.
    for (const wchar_t* p = L"Macro"; *p; ++p)
        ::SendMessageW(overlay, WM_CHAR, *p, 1);
    Acc root = Root();
    EXPECT_EQ(NameOf(root.get(), 1), L"Profile name");
    EXPECT_EQ(ValueOf(root.get(), 1), L"Macro");
    EXPECT_TRUE(field->GetEditWindow() && field->GetEditWindow()->IsWindowVisible());
    const std::vector<UINT> codes = dlg.CodesOf(10);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 29u), 0); // the editing did not end
}

TEST_F(InputAccessTest, SpinsShowTheirNumberAsValue)
{
    for (const wchar_t* className : {L"MSpinButton", L"CSpinButton"}) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(className)));
        host().ClearControls();
        MControl* spin = Make(className, 10, CRect(20, 20, 140, 52));
        ASSERT_NE(spin, nullptr);
        // The two spin classes are not reached through a common type here, so the casts find out
        // which one was built. If neither fits, up stays null and the assertion below stops the
        // test.
        CImageButton* up = nullptr;
        if (auto* m = dynamic_cast<MSpinButton*>(spin)) {
            // The range comes first, so that 7 lies within it when it is set.
            m->SetRange(0, 99);
            m->SetCurValue(7);
            up = m->GetUpButton();
        } else if (auto* c = dynamic_cast<CSpinButton*>(spin)) {
            c->SetRange(0, 99);
            c->SetCurValue(7);
            up = c->GetUpButton();
        }
        ASSERT_NE(up, nullptr);
        Pump();
        Acc root = Root();
        EXPECT_EQ(RoleOf(root.get(), 1), ROLE_SYSTEM_SPINBUTTON);
        EXPECT_EQ(ValueOf(root.get(), 1), L"7");
        Click(up->GetRect().CenterPoint());
        EXPECT_EQ(ValueOf(root.get(), 1), L"8");
    }
}

struct ListRow {
    const wchar_t* className;
    void (*fill)(MControl*);
    const wchar_t* rowText[3];
    bool clickSelects; // else a click picks the row for its owner (code 2, the row)
};

const ListRow kLists[] = {
    {L"MListBox",
     [](MControl* c) {
         for (const wchar_t* t : {L"Default", L"Strategy", L"Shooter"})
             static_cast<MListBox*>(c)->AddString(t, -1);
     },
     {L"Default", L"Strategy", L"Shooter"}, true},
    {L"Access.RecordList",
     [](MControl* c) {
         // The row text is built from key, kind and delay: (C, 2, 0, 55) reads "C Key Down, delay
         // 55", and a kind of 3 reads "Key Up".
         auto* list = static_cast<CRecordList*>(c);
         list->AddString(CString(L"Ctrl"), 2, 0, 40);
         list->AddString(CString(L"C"), 2, 0, 55);
         list->AddString(CString(L"C"), 3, 0, 30);
     },
     {L"Ctrl Key Down, delay 40", L"C Key Down, delay 55", L"C Key Up, delay 30"}, true},
    {L"CComboBoxList",
     [](MControl* c) {
         for (const wchar_t* t : {L"Default", L"Strategy", L"Shooter"})
             static_cast<CComboBoxList*>(c)->AddItem(t, 0, nullptr, Gdiplus::Color(0xFFFFFFFF));
     },
     {L"Default", L"Strategy", L"Shooter"}, false},
};

TEST_F(InputAccessTest, ListRowsAreItemsAndTheSelectionIsTheValue)
{
    for (const ListRow& row : kLists) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(row.className)));
        host().ClearControls();
        // Codes left by the list of the last pass could otherwise satisfy the search for a pick
        // further down.
        dlg.codes.clear();
        auto* list = static_cast<MRowList*>(Make(row.className, 10, CRect(20, 20, 380, 200)));
        ASSERT_NE(list, nullptr);
        list->SetItemHeight(30);
        row.fill(list);
        Pump();
        Acc root = Root();
        Acc object = ChildObject(root.get(), 1);
        ASSERT_TRUE(object);
        EXPECT_EQ(RoleOf(object.get()), ROLE_SYSTEM_LIST);
        EXPECT_EQ(ValueOf(object.get()), L""); // nothing selected
        // At least three: the rows come first, as children 1 to 3, and other parts of the list may
        // follow them.
        ASSERT_GE(ChildCountOf(object.get()), 3);
        for (long i = 1; i <= 3; ++i) {
            EXPECT_EQ(RoleOf(object.get(), i), ROLE_SYSTEM_LISTITEM);
            EXPECT_EQ(NameOf(object.get(), i), row.rowText[i - 1]);
            const RECT where = LocationOf(object.get(), i);
            // Locations are in screen coordinates, so the row's rectangle in the host is converted
            // first. Child i is row i - 1.
            const RECT expected = ScreenRect(list->GetRowHostRect(int(i - 1)));
            EXPECT_TRUE(::EqualRect(&where, &expected)) << where.top << " " << expected.top;
        }
        // Rows count from 0 and children from 1, so row 1 is child 2.
        list->SetCurSel(1);
        EXPECT_EQ(ValueOf(object.get()), row.rowText[1]);
        EXPECT_TRUE(StateOf(object.get(), 2) & STATE_SYSTEM_SELECTED);
        EXPECT_FALSE(StateOf(object.get(), 2) & STATE_SYSTEM_FOCUSED); // the list has no focus
        EXPECT_FALSE(StateOf(object.get(), 3) & STATE_SYSTEM_SELECTED);

        // Child 3 is row 2. The action works through a click delivered by messages, so the outcome
        // is read only after Pump.
        ASSERT_EQ(object->accDoDefaultAction(Child(3)), S_OK);
        Pump();
        if (row.clickSelects) {
            EXPECT_EQ(list->GetCurSel(), 2);
            EXPECT_EQ(ValueOf(object.get()), row.rowText[2]);
            EXPECT_TRUE(StateOf(object.get(), 3) & STATE_SYSTEM_SELECTED);
        } else {
            // Looks for code 2 from control 10 among the codes the dialog has received; the list
            // itself keeps the row as its pressed index.
            bool picked = false;
            for (const auto& code : dlg.codes)
                picked = picked || (code.first == 10 && code.second == 2);
            EXPECT_TRUE(picked);
            EXPECT_EQ(static_cast<CComboBoxList*>(list)->GetPressedIndex(), 2);
        }
    }
}

TEST_F(InputAccessTest, RowsScrolledOutOfTheListAreInvisible)
{
    // The list is 60 high with rows of 30, so rows 0 and 1 fit. Child 5 is row 4, which starts 120
    // below the top and lies outside.
    auto* list = static_cast<MListBox*>(Make(L"MListBox", 10, CRect(20, 20, 220, 80)));
    list->SetItemHeight(30);
    for (int i = 0; i < 6; ++i)
        list->AddString(L"row", -1);
    Pump();
    Acc object = ChildObject(Root().get(), 1);
    EXPECT_FALSE(StateOf(object.get(), 1) & STATE_SYSTEM_INVISIBLE);
    EXPECT_TRUE(StateOf(object.get(), 5) & STATE_SYSTEM_INVISIBLE);
    EXPECT_EQ(object->accDoDefaultAction(Child(5)), E_FAIL); // no click can reach it
    Pump();
    // Had the refused action still posted a click, the pump would have delivered it; the selection
    // staying at -1 shows it did not.
    EXPECT_EQ(list->GetCurSel(), -1);
}

TEST_F(InputAccessTest, ComboShowsItsSelectedItemAndMenuItemsTheirChecks)
{
    auto* combo = static_cast<MComboBox*>(Make(L"MComboBox", 10, CRect(20, 20, 220, 52)));
    combo->AddItem(L"Profile 1");
    combo->AddItem(L"Profile 2");
    combo->SetCurSel(1);
    auto* item = static_cast<MenuItem*>(Make(L"MenuItem", 11, CRect(20, 60, 220, 90), L"Record delays"));
    item->SetCheckable(1);
    item->SetGroupName(CString()); // a check item of its own, not of a radio group
    // Checked beforehand, so the click further down has a check to take away.
    item->SetControlCheck(1);
    auto* separator = static_cast<MenuItem*>(Make(L"MenuItem", 12, CRect(20, 92, 220, 94)));
    separator->SetSeparator(1);
    Pump();
    Acc root = Root();
    EXPECT_EQ(RoleOf(root.get(), 1), ROLE_SYSTEM_COMBOBOX);
    EXPECT_EQ(ValueOf(root.get(), 1), L"Profile 2");
    EXPECT_TRUE(StateOf(root.get(), 1) & STATE_SYSTEM_COLLAPSED);
    combo->SetCurSel(-1);
    EXPECT_EQ(ValueOf(root.get(), 1), L"");

    EXPECT_EQ(RoleOf(root.get(), 2), ROLE_SYSTEM_MENUITEM);
    EXPECT_EQ(NameOf(root.get(), 2), L"Record delays");
    EXPECT_TRUE(StateOf(root.get(), 2) & STATE_SYSTEM_CHECKED);
    ASSERT_EQ(root->accDoDefaultAction(Child(2)), S_OK);
    Pump();
    // Comparing the whole list also shows that the item sent code 7 once and nothing else.
    EXPECT_EQ(dlg.CodesOf(11), std::vector<UINT>{7});
    EXPECT_EQ(item->GetCheck(), 0);
    EXPECT_FALSE(StateOf(root.get(), 2) & STATE_SYSTEM_CHECKED);
    item->SetEnabled(0);
    EXPECT_TRUE(StateOf(root.get(), 2) & STATE_SYSTEM_UNAVAILABLE);

    EXPECT_EQ(RoleOf(root.get(), 3), ROLE_SYSTEM_SEPARATOR);
    EXPECT_FALSE(StateOf(root.get(), 3) & STATE_SYSTEM_FOCUSABLE);
    // A separator offers no action at all, which is a different answer from the E_FAIL of a row
    // that a click cannot reach.
    EXPECT_EQ(root->accDoDefaultAction(Child(3)), DISP_E_MEMBERNOTFOUND);
}

} // namespace
