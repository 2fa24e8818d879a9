// The tree a client sees: roles, names, states, places and hit tests of
// every control class, tabs with their pages, scrolled panels, child ids.
#include <set>
#include "AccessFixture.h"

using namespace accesstest;

namespace {

// Each lambda bridges the registry's one factory signature and the constructor of its class. The
// fixture's SetUp calls this before every test, so the same four names are registered again each
// time. Only the tests that pass an "Access." name to Make depend on it.
void RegisterExtraClasses()
{
    // Classes the window host's factory does not make, through the host
    // program's registry: the table finds their roles by their C++ class.
    RegisterControlClass(L"Access.Panel", [](MObject* p, UINT id, CRect r, const wchar_t*, int a, int) -> MControl* {
        // A panel's constructor takes neither a caption nor the second integer, so the lambda
        // leaves both parameters unnamed and drops them.
        return new MPanel(p, id, r, a);
    });
    RegisterControlClass(L"Access.TextArea", [](MObject* p, UINT id, CRect r, const wchar_t* t, int a, int b)
                                                 -> MControl* { return new CTextArea(p, id, r, t, a, b); });
    RegisterControlClass(L"Access.UpgradeButton", [](MObject* p, UINT id, CRect r, const wchar_t* t, int a, int b)
                                                      -> MControl* { return new UpgradeButton(p, id, r, t, a, b); });
    RegisterControlClass(L"Access.DownloadButton", [](MObject* p, UINT id, CRect r, const wchar_t* t, int a, int b)
                                                       -> MControl* { return new DownloadButton(p, id, r, t, a, b); });
}

// One control to make and what a client must read from it. className and caption go to Make as
// they stand. A null caption means an empty name is expected, except for the switch, which the
// test names by hand.
struct ClassRow {
    const wchar_t* className;
    const wchar_t* caption;
    long role;
    bool focusable;
};

// The position of a row matters: row i gets control id 100 + i, the rectangle Cell(i) and the
// client's child id i + 1. The test also refers to the switch by its index 7, so a row put in
// before it needs that index changed in both places.
const ClassRow kClasses[] = {
    {L"MButton", L"Apply", ROLE_SYSTEM_PUSHBUTTON, true},
    {L"CImageButton", L"Profile", ROLE_SYSTEM_PUSHBUTTON, true},
    {L"CTextButton", L"Reset", ROLE_SYSTEM_PUSHBUTTON, true},
    {L"Access.UpgradeButton", L"Update", ROLE_SYSTEM_PUSHBUTTON, true},
    {L"Access.DownloadButton", L"Download", ROLE_SYSTEM_PUSHBUTTON, true},
    {L"CCheckButton", L"Game mode", ROLE_SYSTEM_CHECKBUTTON, true},
    {L"CRadioButton", L"Profile 1", ROLE_SYSTEM_RADIOBUTTON, true},
    {L"CSwitchButton", nullptr, ROLE_SYSTEM_CHECKBUTTON, true},
    {L"MText", L"Brightness", ROLE_SYSTEM_STATICTEXT, false},
    {L"Access.TextArea", L"Notice", ROLE_SYSTEM_STATICTEXT, false},
    {L"CArea", nullptr, ROLE_SYSTEM_GRAPHIC, false},
    {L"Access.Panel", nullptr, ROLE_SYSTEM_PANE, false},
    {L"MTabCtrl", nullptr, ROLE_SYSTEM_PAGETABLIST, true},
    {L"MTabLayout", nullptr, ROLE_SYSTEM_PROPERTYPAGE, false},
};

// Lays the controls out four to a row, each 90 by 30, with steps of 95 across and 40 down. Index 7
// is column 3 of row 1 and gives (295, 50, 385, 80). The gaps keep the cells apart, so the centre
// of a cell belongs to one control only. The fourteen rows end at y = 160, which leaves (390, 290)
// empty for the later hit test.
CRect Cell(size_t i) { return CRect(10 + int(i % 4) * 95, 10 + int(i / 4) * 40, 100 + int(i % 4) * 95, 40 + int(i / 4) * 40); }

class TreeTest : public AccessTest {
public:
    void SetUp() override
    {
        // Registration comes before the base set-up, so the extra classes are known by the time a
        // test body calls Make.
        RegisterExtraClasses();
        AccessTest::SetUp();
    }
};

TEST_F(TreeTest, ClientObjectIsTheDialogWithOneChildPerControl)
{
    // Kept in the order of kClasses, so that made[i], kClasses[i] and Cell(i) speak of the same
    // control throughout the test.
    std::vector<MControl*> made;
    for (size_t i = 0; i < sizeof(kClasses) / sizeof(kClasses[0]); ++i) {
        made.push_back(Make(kClasses[i].className, 100 + UINT(i), Cell(i), kClasses[i].caption));
        ASSERT_NE(made.back(), nullptr) << i;
    }
    made[7]->SetAccessibleName(L"Wireless"); // the switch has no caption

    Acc root = Root();
    ASSERT_TRUE(root);
    EXPECT_EQ(RoleOf(root.get()), ROLE_SYSTEM_DIALOG);
    EXPECT_EQ(NameOf(root.get()), L"SarvUI test");
    RECT client;
    ::GetClientRect(hwnd, &client);
    const RECT rootWhere = LocationOf(root.get());
    const RECT clientOnScreen = ScreenRect(client);
    EXPECT_TRUE(::EqualRect(&rootWhere, &clientOnScreen)) << rootWhere.left;
    // The exact count also shows that the tab control, the panel and the tab page add one child
    // each at this level; what they hold is not counted here.
    ASSERT_EQ(ChildCountOf(root.get()), long(made.size()));

    for (size_t i = 0; i < made.size(); ++i) {
        const ClassRow& row = kClasses[i];
        SCOPED_TRACE(testing::Message() << "class " << std::string(row.className, row.className + wcslen(row.className)));
        // Positional child ids start at 1 and follow the order of creation, hence i + 1 for the
        // control at index i.
        Acc child = ChildObject(root.get(), long(i + 1));
        ASSERT_TRUE(child);
        EXPECT_EQ(RoleOf(child.get()), row.role);
        // The same element through the parent and a child id.
        EXPECT_EQ(RoleOf(root.get(), long(i + 1)), row.role);
        // Rows with a null caption must read as empty even with text close by: the CArea at index
        // 10 stands directly to the right of the "Notice" text and still has no name.
        std::wstring expected = i == 7 ? L"Wireless" : (row.caption ? row.caption : L"");
        EXPECT_EQ(NameOf(child.get()), expected);
        const DWORD state = StateOf(child.get());
        EXPECT_EQ((state & STATE_SYSTEM_FOCUSABLE) != 0, row.focusable);
        // One comparison with zero covers three states: a control just made is visible, enabled
        // and without the focus.
        EXPECT_EQ(state & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_FOCUSED), 0u);
        const RECT where = LocationOf(child.get());
        const RECT expectedWhere = ScreenRect(Cell(i));
        EXPECT_TRUE(::EqualRect(&where, &expectedWhere)) << where.left << "," << where.top;

        // The hit test at the centre, the event id and the parent lead to the same objects.
        const POINT centre = ScreenPoint(Cell(i).CenterPoint().x, Cell(i).CenterPoint().y);
        VARIANT hit;
        ASSERT_EQ(root->accHitTest(centre.x, centre.y, &hit), S_OK);
        EXPECT_TRUE(Same(FromVariant(hit).get(), child.get()));
        // The control's own id is a different number from its position, yet get_accChild on the
        // parent accepts both and must lead to the same object.
        EXPECT_TRUE(Same(ChildObject(root.get(), made[i]->GetAccessibleChildId()).get(), child.get()));
        Ref<IDispatch> parent;
        ASSERT_EQ(child->get_accParent(parent.Out()), S_OK);
        EXPECT_TRUE(Same(parent.get(), root.get()));
    }

    // Outside every control the window itself is hit; outside the window, nothing.
    const POINT empty = ScreenPoint(390, 290);
    VARIANT hit;
    ASSERT_EQ(root->accHitTest(empty.x, empty.y, &hit), S_OK);
    EXPECT_EQ(hit.vt, VT_I4);
    EXPECT_EQ(hit.lVal, CHILDID_SELF);
    const POINT outside = ScreenPoint(-5, -5);
    // A miss is not an error: the call returns S_FALSE and leaves an empty variant, while a hit on
    // the bare window returns S_OK with CHILDID_SELF.
    EXPECT_EQ(root->accHitTest(outside.x, outside.y, &hit), S_FALSE);
    EXPECT_EQ(hit.vt, VT_EMPTY);
    // Child ids that name nothing are refused.
    Ref<IDispatch> none;
    // Both kinds of id are tried: a position one past the last child, then a negative number, the
    // form of the controls' own ids, that belongs to none of them.
    EXPECT_EQ(root->get_accChild(Child(long(made.size() + 1)), none.Out()), E_INVALIDARG);
    EXPECT_EQ(root->get_accChild(Child(-0x7FFFFFF0), none.Out()), E_INVALIDARG);
}

TEST_F(TreeTest, StatesFollowTheControl)
{
    MControl* button = Make(L"MButton", 1, CRect(10, 10, 110, 40), L"Apply");
    auto* check = static_cast<CCheckButton*>(Make(L"CCheckButton", 2, CRect(10, 60, 110, 90), L"Game mode"));
    Acc root = Root();
    // The objects are fetched once and asked again after every change below, so their answers have
    // to come from the control's present state and not from a copy made when the object was
    // created.
    Acc b = ChildObject(root.get(), 1);
    Acc c = ChildObject(root.get(), 2);
    ASSERT_TRUE(b && c);

    Move(hwnd, 20, 20);
    EXPECT_TRUE(StateOf(b.get()) & STATE_SYSTEM_HOTTRACKED);
    // The press alone must set both pressed and focused, so both are read before the button is
    // released.
    Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 20, 20);
    EXPECT_TRUE(StateOf(b.get()) & STATE_SYSTEM_PRESSED);
    EXPECT_TRUE(StateOf(b.get()) & STATE_SYSTEM_FOCUSED);
    Send(hwnd, WM_LBUTTONUP, 0, 20, 20);
    EXPECT_FALSE(StateOf(b.get()) & STATE_SYSTEM_PRESSED);
    // The point (20, 70) lies in the check button. A single move has to clear the hot state of the
    // control left behind and set it on the one entered.
    Move(hwnd, 20, 70);
    EXPECT_FALSE(StateOf(b.get()) & STATE_SYSTEM_HOTTRACKED);
    EXPECT_TRUE(StateOf(c.get()) & STATE_SYSTEM_HOTTRACKED);

    button->SetEnabled(0);
    EXPECT_TRUE(StateOf(b.get()) & STATE_SYSTEM_UNAVAILABLE);
    button->SetVisible(0);
    EXPECT_TRUE(StateOf(b.get()) & STATE_SYSTEM_INVISIBLE);

    EXPECT_FALSE(StateOf(c.get()) & STATE_SYSTEM_CHECKED);
    EXPECT_EQ(check->SetCheck(1), 1);
    EXPECT_TRUE(StateOf(c.get()) & STATE_SYSTEM_CHECKED);
    dlg.SetFocusControl(check);
    EXPECT_TRUE(StateOf(c.get()) & STATE_SYSTEM_FOCUSED);
    VARIANT focus;
    // The root answers the focus as an object, because the focused control is a child with an
    // object of its own.
    ASSERT_EQ(root->get_accFocus(&focus), S_OK);
    EXPECT_TRUE(Same(FromVariant(focus).get(), c.get()));
}

TEST_F(TreeTest, TabsArePageTabsAndPagesHoldTheirChildren)
{
    auto* tabs = static_cast<MTabCtrl*>(Make(L"MTabCtrl", 20, CRect(0, 0, 300, 200)));
    ASSERT_NE(tabs, nullptr);
    // The strip height of 40 matches the top of the page rectangles below, so tabs and pages do
    // not overlap and each hit test has one right answer.
    tabs->SetTabCtrlHeight(40);
    const wchar_t* names[] = {L"Keys", L"Lights"};
    for (int i = 0; i < 2; ++i) {
        auto* page = static_cast<MPanel*>(tabs->CreatePanel(L"MTabLayout", 30 + i, CRect(0, 40, 300, 200)));
        ASSERT_NE(page->CreateControl(L"MButton", 40 + i, CRect(20, 60, 120, 90), i ? L"Colour" : L"Remap", 1, 1),
                  nullptr);
        // InsertItem ties the page to its tab. The page is given no caption here, and the test
        // later expects it to answer the tab's text as its name.
        tabs->InsertItem(50 + i, names[i], nullptr, page, -1, 100);
    }
    // Everything below rests on this choice: tab 1 reads as selected, the first page as visible
    // and the second as invisible.
    tabs->SetSelectItem(0);
    Acc root = Root();
    Acc list = ChildObject(root.get(), 1);
    ASSERT_TRUE(list);
    // Two tabs, then the two pages.
    ASSERT_EQ(ChildCountOf(list.get()), 4);
    for (long tab = 1; tab <= 2; ++tab) {
        EXPECT_EQ(RoleOf(list.get(), tab), ROLE_SYSTEM_PAGETAB);
        EXPECT_EQ(NameOf(list.get(), tab), names[tab - 1]);
        Ref<IDispatch> none;
        EXPECT_EQ(list->get_accChild(Child(tab), none.Out()), S_FALSE); // a tab is a part, not an object
        const RECT where = LocationOf(list.get(), tab);
        // GetItemInfo counts tabs from 0 and child ids count from 1, hence tab - 1. The item's
        // rectangle is in client coordinates and has to be mapped to the screen before comparing.
        const RECT expected = ScreenRect(tabs->GetItemInfo(int(tab - 1))->rect);
        EXPECT_TRUE(::EqualRect(&where, &expected)) << where.left;
    }
    EXPECT_TRUE(StateOf(list.get(), 1) & STATE_SYSTEM_SELECTED);
    EXPECT_FALSE(StateOf(list.get(), 2) & STATE_SYSTEM_SELECTED);
    VARIANT selection;
    ASSERT_EQ(list->get_accSelection(&selection), S_OK);
    // A tab has no object, so the selection comes back as its child id in lVal.
    EXPECT_EQ(selection.lVal, 1);

    // Pages are numbered after the tabs: with two tabs, page 0 is child 3 and page 1 is child 4.
    Acc first = ChildObject(list.get(), 3);
    Acc second = ChildObject(list.get(), 4);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(RoleOf(first.get()), ROLE_SYSTEM_PROPERTYPAGE);
    EXPECT_EQ(NameOf(first.get()), L"Keys");
    EXPECT_EQ(NameOf(second.get()), L"Lights");
    EXPECT_FALSE(StateOf(first.get()) & STATE_SYSTEM_INVISIBLE);
    EXPECT_TRUE(StateOf(second.get()) & STATE_SYSTEM_INVISIBLE);
    // A page is a container: its two scroll bars, then the button. A hidden
    // page's children are invisible with it.
    ASSERT_EQ(ChildCountOf(second.get()), 3);
    Acc hiddenButton = ChildObject(second.get(), 3);
    EXPECT_EQ(NameOf(hiddenButton.get()), L"Colour");
    EXPECT_TRUE(StateOf(hiddenButton.get()) & STATE_SYSTEM_INVISIBLE);

    // Hit tests go down level by level: the tab list, then the tab or the page's button.
    const POINT onTab = ScreenPoint(150, 20);
    VARIANT hit;
    // The point (150, 20) is in the tab strip. The root can only name the list, its direct child;
    // the list, asked again with the same screen point, names tab 2.
    ASSERT_EQ(root->accHitTest(onTab.x, onTab.y, &hit), S_OK);
    EXPECT_TRUE(Same(FromVariant(hit).get(), list.get()));
    ASSERT_EQ(list->accHitTest(onTab.x, onTab.y, &hit), S_OK);
    EXPECT_EQ(hit.vt, VT_I4);
    EXPECT_EQ(hit.lVal, 2);
    const POINT onButton = ScreenPoint(50, 70);
    // Both pages have the same rectangle and both hold a button at (20, 60, 120, 90). The point
    // (50, 70) is inside all of them, so the hidden second page must be passed over for the first.
    ASSERT_EQ(list->accHitTest(onButton.x, onButton.y, &hit), S_OK);
    EXPECT_TRUE(Same(FromVariant(hit).get(), first.get()));
    ASSERT_EQ(first->accHitTest(onButton.x, onButton.y, &hit), S_OK);
    Acc button = FromVariant(hit);
    EXPECT_EQ(NameOf(button.get()), L"Remap");
    Ref<IDispatch> parent;
    ASSERT_EQ(button->get_accParent(parent.Out()), S_OK);
    EXPECT_TRUE(Same(parent.get(), first.get()));
}

TEST_F(TreeTest, ScrolledPanelShowsItsChildrenWhereTheyAreDrawn)
{
    auto* panel = static_cast<MPanel*>(Make(L"Access.Panel", 3, CRect(0, 0, 200, 100)));
    ASSERT_NE(panel, nullptr);
    panel->SetVirtualHeight(300);
    panel->SetVirtualWidth(150);
    panel->SetRect(CRect(0, 0, 200, 100));
    MControl* button = panel->CreateControl(L"MButton", 7, CRect(10, 150, 110, 180), L"Deep", 1, 1);
    ASSERT_NE(button, nullptr);
    panel->GetScrollVertical()->SetScrollCurrentPos(150);
    // The bar's position and the panel's offset are separate quantities: position 150 gives offset
    // 100 with these sizes. The offset is asserted here because the rectangle and hit point
    // expected below are worked out from it.
    ASSERT_EQ(panel->GetVerticalOffset(), 100);

    Acc root = Root();
    Acc pane = ChildObject(root.get(), 1);
    ASSERT_TRUE(pane);
    // The two bars (ids 1 and 2), then the button.
    ASSERT_EQ(ChildCountOf(pane.get()), 3);
    EXPECT_EQ(RoleOf(pane.get(), 1), ROLE_SYSTEM_SCROLLBAR);
    // The bar's value is its own position, 150, and not the offset of 100 by which the content
    // moves.
    EXPECT_EQ(ValueOf(pane.get(), 1), L"150");
    EXPECT_FALSE(StateOf(pane.get(), 1) & STATE_SYSTEM_INVISIBLE);
    EXPECT_TRUE(StateOf(pane.get(), 2) & STATE_SYSTEM_INVISIBLE); // the content fits across
    const RECT bar = LocationOf(pane.get(), 1);
    const RECT barExpected = ScreenRect(panel->GetScrollVertical()->GetRect());
    EXPECT_TRUE(::EqualRect(&bar, &barExpected));

    const RECT where = LocationOf(pane.get(), 3);
    // The button was made at y 150 to 180. Taking off the offset of 100 gives 50 to 80, while x
    // stays as it was because nothing is scrolled across.
    const RECT expected = ScreenRect(CRect(10, 50, 110, 80));
    EXPECT_TRUE(::EqualRect(&where, &expected)) << where.top;
    // The point (20, 60) is within the button only where it is drawn. Its unscrolled rectangle
    // starts at 150, below the panel's bottom edge of 100, so a hit test that ignored the offset
    // would miss it.
    const POINT shown = ScreenPoint(20, 60);
    VARIANT hit;
    ASSERT_EQ(pane->accHitTest(shown.x, shown.y, &hit), S_OK);
    EXPECT_EQ(NameOf(FromVariant(hit).get()), L"Deep");
}

TEST_F(TreeTest, ChildIdsStayForALifetimeAndAreNeverGivenAgain)
{
    Acc root = Root();
    std::set<long> seen;
    // Each round makes and removes a control with the same class, id and place. The set spans all
    // rounds, so an id handed out a second time makes insert fail.
    for (int round = 0; round < 3; ++round) {
        MControl* button = Make(L"MButton", 1, CRect(10, 10, 110, 40), L"Apply");
        const long id = button->GetAccessibleChildId();
        // Own ids are negative and positions are positive, so one parameter can carry either
        // without confusion.
        EXPECT_LT(id, 0);
        EXPECT_EQ(button->GetAccessibleChildId(), id);
        EXPECT_TRUE(seen.insert(id).second) << id;
        EXPECT_TRUE(ChildObject(root.get(), id));
        host().RemoveControl(button);
        Ref<IDispatch> gone;
        // The root outlives the control and must refuse the old id at once after the removal.
        EXPECT_EQ(root->get_accChild(Child(id), gone.Out()), E_INVALIDARG);
    }
}

TEST_F(TreeTest, ControlWithoutANameTakesTheLabelBesideIt)
{
    Make(L"MText", 1, CRect(10, 10, 110, 40), L"Game mode");
    Make(L"CArea", 2, CRect(115, 10, 118, 40));
    // The controls are read below by position, which equals the control id here because they are
    // made in the order 1 to 7.
    Make(L"CSwitchButton", 3, CRect(120, 10, 170, 40));  // beside the label, a picture between
    Make(L"CSwitchButton", 4, CRect(120, 60, 170, 90));  // on the next row
    Make(L"MText", 5, CRect(10, 110, 110, 140), L"N-key rollover");
    // An empty caption counts as no name, so this button takes "N-key rollover". Standing between
    // that label and control 7, it also keeps the label from reaching the switch.
    Make(L"MButton", 6, CRect(115, 110, 160, 140), L"");
    Make(L"CSwitchButton", 7, CRect(170, 110, 220, 140)); // another control between
    Acc root = Root();
    EXPECT_EQ(NameOf(root.get(), 3), L"Game mode");
    // Control 4 has the same left edge as control 3, but its row, y 60 to 90, shares nothing with
    // the label's 10 to 40.
    EXPECT_EQ(NameOf(root.get(), 4), L"");
    EXPECT_EQ(NameOf(root.get(), 6), L"N-key rollover");
    EXPECT_EQ(NameOf(root.get(), 7), L"");
    EXPECT_EQ(NameOf(root.get(), 2), L""); // pictures take no label
}

TEST_F(TreeTest, SetNameAndDescriptionWinOverCaptionAndTooltip)
{
    auto* button = static_cast<CImageButton*>(Make(L"CImageButton", 1, CRect(10, 10, 50, 50)));
    Acc root = Root();
    EXPECT_EQ(NameOf(root.get(), 1), L"");
    // The sources are added from weakest to strongest, tooltip, title, then the name set for
    // accessibility, and none is taken away. Each new reading therefore shows that the later
    // source wins over those still in place.
    button->SetTooltip(L"Record macro");
    EXPECT_EQ(NameOf(root.get(), 1), L"Record macro");
    button->SetTitle(L"Macro");
    EXPECT_EQ(NameOf(root.get(), 1), L"Macro");
    button->SetAccessibleName(L"Record a macro");
    button->SetAccessibleDescription(L"Starts recording key presses");
    EXPECT_EQ(NameOf(root.get(), 1), L"Record a macro");
    // The caller owns the returned string and has to free it.
    BSTR text = nullptr;
    ASSERT_EQ(root->get_accDescription(Child(1), &text), S_OK);
    EXPECT_STREQ(text, L"Starts recording key presses");
    ::SysFreeString(text);
    // Null takes the set name away, and the title, still there, shows through again.
    button->SetAccessibleName(nullptr);
    EXPECT_EQ(NameOf(root.get(), 1), L"Macro");
    button->SetAccessibleRole(ROLE_SYSTEM_BUTTONMENU);
    EXPECT_EQ(RoleOf(root.get(), 1), ROLE_SYSTEM_BUTTONMENU);
}

} // namespace
