// What a client reads from the keyboard map and the function catalogue: their
// keys and entries as items with selected and checked states, the selection
// as value, and item actions that click through the window.
#include <functional>
#include <string>
#include "AccessFixture.h"

using namespace accesstest;

namespace {

const DWORD kSelected = STATE_SYSTEM_SELECTED;
const DWORD kChecked = STATE_SYSTEM_CHECKED;

class KeyboardAccessTest : public AccessTest {
public:
    // Sends a single mouse message, for drags that one Click cannot express. keys must hold
    // MK_LBUTTON while the button is down.
    void Send(UINT msg, WPARAM keys, int x, int y) { ::SendMessageW(hwnd, msg, keys, MAKELPARAM(x, y)); }
};

struct ItemExpect {
    long child;
    std::wstring name;
    std::wstring value;
    DWORD on;
    DWORD off;
};

// One step: the action, the control's value after it, then exactly two items to check. The rows of
// a table build on one another, so their order matters.
struct Row {
    const char* what;
    std::function<void()> act;
    std::wstring value; // the control's
    ItemExpect items[2];
};

// parent's child `control` is the control, object its own accessible object.
void CheckRows(IAccessible* parent, long control, IAccessible* object, const Row* rows, size_t count)
{
    for (size_t r = 0; r < count; ++r) {
        const Row& row = rows[r];
        SCOPED_TRACE(row.what);
        row.act();
        EXPECT_EQ(ValueOf(parent, control), row.value);
        for (const ItemExpect& e : row.items) {
            SCOPED_TRACE(e.child);
            EXPECT_EQ(RoleOf(object, e.child), ROLE_SYSTEM_LISTITEM);
            EXPECT_EQ(NameOf(object, e.child), e.name);
            EXPECT_EQ(ValueOf(object, e.child), e.value);
            const DWORD state = StateOf(object, e.child);
            EXPECT_EQ(state & e.on, e.on) << std::hex << state;
            EXPECT_EQ(state & e.off, 0u) << std::hex << state;
        }
    }
}

TEST_F(KeyboardAccessTest, MapKeysAreItemsSelectedByClickCheckedByBand)
{
    auto* map = static_cast<KeyboardCtrl*>(Make(L"KeyboardCtrl", 1, CRect(10, 10, 210, 90)));
    ASSERT_NE(map, nullptr);
    map->SetTitle(L"Keys");
    map->SetWidthAndHeight(200, 80);
    const wchar_t* names[] = {L"Esc", L"Q", L"W"};
    // Keys are 26 wide and start 30 apart, so Esc, Q and W take x 4 to 30, 34 to 60 and 64 to 90.
    // Their numbers run 41, 42, 43, which is how the colour call below finds Esc.
    for (int i = 0; i < 3; ++i)
        map->AddKeyItem(names[i], names[i], 41 + i, CRect(4 + 30 * i, 4, 30 + 30 * i, 30), CString());
    // Only Esc gets a colour of its own; Q is expected with #FFE100 until a click turns it off.
    map->SetKeyColor(41, RGB(255, 0, 0));
    map->SetCustomColor(RGB(0, 0x80, 0xFF));
    map->EnableFrameSelect(1);
    map->SetKeyboardCtrlMode(KeyboardCtrl::MODE_USER_LIGHT);
    Acc root = Root();
    ASSERT_TRUE(root);
    EXPECT_EQ(RoleOf(root.get(), 1), ROLE_SYSTEM_DIAGRAM);
    EXPECT_EQ(NameOf(root.get(), 1), L"Keys");
    Acc object = ChildObject(root.get(), 1);
    ASSERT_TRUE(object);
    // Counted with the keys present, so the end of the test can show that clearing them removes
    // exactly three.
    const long children = ChildCountOf(object.get());
    ASSERT_GE(children, 3);

    // Index 1 is Q. Its centre is passed to Click as a point in the window.
    const CRect q = map->GetKeyScreenRect(1);
    const Row rows[] = {
        {"nothing selected", [] {}, L"",
         {{1, L"Esc", L"#FF0000", STATE_SYSTEM_SELECTABLE, kSelected | kChecked},
          {2, L"Q", L"#FFE100", STATE_SYSTEM_SELECTABLE, kSelected | kChecked}}},
        // In the colour mode a click also turns a lit key off.
        {"a click selects Q", [&] { Click(hwnd, q.CenterPoint().x, q.CenterPoint().y); }, L"Q",
         {{1, L"Esc", L"#FF0000", 0, kSelected}, {2, L"Q", L"#000000", kSelected, kChecked}}},
        {"a band from below the keys checks Esc and Q", [&] {
             // The map starts at (10, 10), so Q ends at x 70 and W begins at 74. The drag from
             // (14, 80) to (70, 20) thus crosses Esc and Q but stops short of W.
             Send(WM_MOUSEMOVE, 0, 14, 80);
             Send(WM_LBUTTONDOWN, MK_LBUTTON, 14, 80);
             Send(WM_MOUSEMOVE, MK_LBUTTON, 40, 60);
             Send(WM_MOUSEMOVE, MK_LBUTTON, 70, 20);
             Send(WM_LBUTTONUP, 0, 70, 20);
         }, L"2 keys checked",
         {{1, L"Esc", L"#FF0000", kChecked, kSelected}, {2, L"Q", L"#000000", kChecked, kSelected}}},
        {"the action on W clicks it", [&] {
             // ASSERT_EQ needs a function that returns void, which this lambda is. When it fails
             // it leaves the lambda alone, and the row's checks still run.
             ASSERT_EQ(object->accDoDefaultAction(Child(3)), S_OK);
             Pump();
         }, L"W, 2 keys checked",
         {{3, L"W", L"#000000", kSelected, kChecked}, {1, L"Esc", L"#FF0000", kChecked, kSelected}}},
        {"disabled keys are unavailable", [&] { map->SetEnabled(0); }, L"W, 2 keys checked",
         {{3, L"W", L"#000000", STATE_SYSTEM_UNAVAILABLE, 0}, {2, L"Q", L"#000000", STATE_SYSTEM_UNAVAILABLE, 0}}},
    };
    CheckRows(root.get(), 1, object.get(), rows, sizeof(rows) / sizeof(rows[0]));
    // With the map disabled the action is refused rather than passed on as a click.
    EXPECT_EQ(object->accDoDefaultAction(Child(2)), E_FAIL);
    map->ClearItem();
    EXPECT_EQ(ValueOf(root.get(), 1), L"");
    EXPECT_EQ(ChildCountOf(object.get()), children - 3);
}

TEST_F(KeyboardAccessTest, CatalogueEntriesAreItemsPressedMarkedOrClipped)
{
    // Only containers build the catalogue: it is the last child of a page.
    auto* page = static_cast<MPanel*>(Make(L"MTabLayout", 1, CRect(0, 0, 400, 300)));
    ASSERT_NE(page, nullptr);
    auto* catalogue =
        static_cast<KeyFuncControl*>(page->CreateControl(L"KeyFuncControl", 2, CRect(10, 100, 390, 290), nullptr, 1, 1));
    ASSERT_NE(catalogue, nullptr);
    // Fills in the entries; the description set next becomes the name of the first one, read as
    // child 1.
    catalogue->InitItemInfo();
    catalogue->SetItemDesc(249, CString(L"My computer"));
    Acc root = Root();
    ASSERT_TRUE(root);
    Acc pageObject = ChildObject(root.get(), 1);
    ASSERT_TRUE(pageObject);
    // Child ids start at 1, so the count is also the id of the last child.
    const long last = ChildCountOf(pageObject.get());
    EXPECT_EQ(RoleOf(pageObject.get(), last), ROLE_SYSTEM_LIST);
    Acc object = ChildObject(pageObject.get(), last);
    ASSERT_TRUE(object);
    ASSERT_GE(ChildCountOf(object.get()), catalogue->GetItemCount());

    // Child 12 is "Esc", 13 "F1"; "NumLock" lies right of the control.
    CString text;
    int data = 0, numLock = -1;
    CRect rect, esc;
    // Index 11 is child 12. The rectangle is relative to the catalogue, so the click row adds its
    // origin of (10, 100).
    ASSERT_TRUE(catalogue->GetItem(11, text, data, esc));
    for (int i = 0; i < catalogue->GetItemCount(); ++i)
        if (catalogue->GetItem(i, text, data, rect) && text == L"NumLock")
            numLock = i;
    // With -1 left in place the rows would ask for child 0, which means the object itself.
    ASSERT_GE(numLock, 0);
    const Row rows[] = {
        {"nothing pressed", [] {}, L"",
         {{1, L"My computer", L"", STATE_SYSTEM_SELECTABLE, kSelected | kChecked},
          {12, L"Esc", L"", STATE_SYSTEM_SELECTABLE, kSelected | STATE_SYSTEM_INVISIBLE}}},
        {"a click on Esc selects it", [&] {
             Click(hwnd, 10 + esc.CenterPoint().x, 100 + esc.CenterPoint().y);
         }, L"Esc", {{12, L"Esc", L"", kSelected | STATE_SYSTEM_HOTTRACKED, kChecked}, {13, L"F1", L"", 0, kSelected}}},
        {"marking F1 checks it and clears the press", [&] { catalogue->SetItemCheckByItemData(58, 0, 0); }, L"",
         {{13, L"F1", L"", kChecked, kSelected}, {12, L"Esc", L"", 0, kSelected | kChecked}}},
        {"the action on the icon presses it", [&] {
             ASSERT_EQ(object->accDoDefaultAction(Child(1)), S_OK);
             Pump();
         }, L"My computer", {{1, L"My computer", L"", kSelected, 0}, {13, L"F1", L"", kChecked, kSelected}}},
        {"an entry outside the control is invisible", [] {}, L"My computer",
         {{numLock + 1, L"NumLock", L"", STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN, kSelected},
          {1, L"My computer", L"", kSelected, STATE_SYSTEM_INVISIBLE}}},
    };
    CheckRows(pageObject.get(), last, object.get(), rows, sizeof(rows) / sizeof(rows[0]));
    EXPECT_EQ(object->accDoDefaultAction(Child(numLock + 1)), E_FAIL);
    // Gives a click that was posted after all the chance to arrive, so that the next line shows
    // that the icon is still the pressed entry.
    Pump();
    EXPECT_EQ(catalogue->GetClickedIndex(), 0);
    // One code 1 for the click on Esc and one for the action on the icon; marking F1 and the
    // refused action added none.
    EXPECT_EQ(dlg.CodesOf(2), (std::vector<UINT>{1, 1}));
}

} // namespace
