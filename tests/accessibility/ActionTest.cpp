// Default actions: the same notification codes, in the same order, as a
// click with the mouse; nothing reaches a control that is not there to click.
#include "AccessFixture.h"

using namespace accesstest;

namespace {

class ActionTest : public AccessTest {};

struct ActionRow {
    const wchar_t* className;
    const wchar_t* actionBefore; // the action's name before it runs
    const wchar_t* actionAfter;
};

// Two equal controls are made per row: the first is clicked with the mouse, the second is run
// through its default action. The codes logged for the first are the expected ones for the second,
// so no list of codes has to be kept here.
TEST_F(ActionTest, DefaultActionSendsTheCodesOfAClick)
{
    const ActionRow rows[] = {
        {L"MButton", L"Press", L"Press"},          {L"CImageButton", L"Press", L"Press"},
        {L"CTextButton", L"Press", L"Press"},      {L"CCheckButton", L"Check", L"Uncheck"},
        {L"CRadioButton", L"Check", L"Check"},     {L"CSwitchButton", L"Check", L"Uncheck"},
    };
    UINT id = 100;
    for (const ActionRow& row : rows) {
        SCOPED_TRACE(testing::Message() << std::string(row.className, row.className + wcslen(row.className)));
        host().ClearControls();
        dlg.codes.clear();
        // The ids never repeat between rows: 101 and 102 for the first, 103 and 104 for the next.
        const UINT clicked = ++id, acted = ++id;
        Make(row.className, clicked, CRect(10, 10, 110, 40), L"A");
        MControl* target = Make(row.className, acted, CRect(10, 60, 110, 90), L"B");
        ASSERT_NE(target, nullptr);
        // The point lies inside the first control, which spans 10 to 40 vertically, and above the
        // second, which starts at 60.
        Click(hwnd, 50, 25);
        const std::vector<UINT> byMouse = dlg.CodesOf(clicked);
        // Without this check, a click that sent nothing would match an action that sent nothing.
        ASSERT_FALSE(byMouse.empty());

        // Child ids count from 1, so 2 is the control made second.
        Acc object = ChildObject(Root().get(), 2);
        ASSERT_TRUE(object);
        BSTR name = nullptr;
        ASSERT_EQ(object->get_accDefaultAction(Child(CHILDID_SELF), &name), S_OK);
        EXPECT_STREQ(name, row.actionBefore);
        ::SysFreeString(name);
        ASSERT_EQ(object->accDoDefaultAction(Child(CHILDID_SELF)), S_OK);
        EXPECT_TRUE(dlg.CodesOf(acted).empty()); // it runs once the call has returned
        Pump();
        EXPECT_EQ(dlg.CodesOf(acted), byMouse);
        EXPECT_EQ(dlg.drags, 0);
        ASSERT_EQ(object->get_accDefaultAction(Child(CHILDID_SELF), &name), S_OK);
        EXPECT_STREQ(name, row.actionAfter);
        ::SysFreeString(name);
    }
}

TEST_F(ActionTest, CheckBoxActionTogglesItAsAClickDoes)
{
    auto* check = static_cast<CCheckButton*>(Make(L"CCheckButton", 5, CRect(10, 10, 110, 40), L"Game mode"));
    Acc root = Root();
    // Three runs starting from an unchecked box cover both directions. The result is read twice,
    // from the control and from the state a client sees.
    for (int expected : {1, 0, 1}) {
        ASSERT_EQ(root->accDoDefaultAction(Child(1)), S_OK);
        Pump();
        EXPECT_EQ(check->GetCheck(), expected);
        EXPECT_EQ((StateOf(root.get(), 1) & STATE_SYSTEM_CHECKED) != 0, expected == 1);
    }
    EXPECT_EQ(host().GetFocusControl(), check); // as after a click
}

TEST_F(ActionTest, TabActionSelectsTheTab)
{
    auto* tabs = static_cast<MTabCtrl*>(Make(L"MTabCtrl", 20, CRect(0, 0, 300, 200)));
    tabs->SetTabCtrlHeight(40);
    // The panels start at 40, right below a tab strip of that height.
    for (int i = 0; i < 3; ++i)
        tabs->InsertItem(50 + i, L"tab", nullptr, tabs->CreatePanel(L"MTabLayout", 30 + i, CRect(0, 40, 300, 200)),
                         -1, 100);
    Acc list = ChildObject(Root().get(), 1);
    // Child 3 is the third tab, which the control itself counts as index 2; that index is also the
    // only code logged for the control.
    ASSERT_EQ(list->accDoDefaultAction(Child(3)), S_OK);
    Pump();
    EXPECT_EQ(tabs->GetSelectItem(), 2);
    EXPECT_EQ(dlg.CodesOf(20), std::vector<UINT>{2});
    EXPECT_TRUE(StateOf(list.get(), 3) & STATE_SYSTEM_SELECTED);
    // With three tabs there is no child 9, so the id itself is rejected, unlike the hidden tab
    // below, whose id is valid.
    EXPECT_EQ(list->accDoDefaultAction(Child(9)), E_INVALIDARG);
    tabs->SetItemVisible(0, 0);
    EXPECT_EQ(list->accDoDefaultAction(Child(1)), E_FAIL); // a hidden tab cannot be clicked
    Pump();
    EXPECT_EQ(tabs->GetSelectItem(), 2);
}

// Each control fails to be clicked for a different reason, and the return codes tell them apart.
// Whatever the code, no notification may follow.
TEST_F(ActionTest, NothingIsClickedForADisabledCoveredOrPassiveControl)
{
    MControl* disabled = Make(L"MButton", 1, CRect(10, 10, 110, 40), L"Off");
    disabled->SetEnabled(0);
    Make(L"MButton", 2, CRect(10, 60, 110, 90), L"Covered");
    // The probe's rectangle encloses the whole second button, so no point of that button is left
    // uncovered.
    Probe* cover = dlg.AddProbe(3, CRect(0, 50, 200, 100));
    Make(L"MText", 4, CRect(10, 120, 110, 150), L"Label");
    Acc root = Root();

    EXPECT_EQ(root->accDoDefaultAction(Child(1)), E_FAIL);
    // The call succeeds because the click only runs later, from the message queue. The checks
    // after Pump show that by then neither the button nor the probe over it received it.
    EXPECT_EQ(root->accDoDefaultAction(Child(2)), S_OK);
    EXPECT_EQ(root->accDoDefaultAction(Child(4)), DISP_E_MEMBERNOTFOUND);
    // The window's own object has no default action, just like the text.
    EXPECT_EQ(root->accDoDefaultAction(Child(CHILDID_SELF)), DISP_E_MEMBERNOTFOUND);
    Pump();
    EXPECT_TRUE(dlg.codes.empty());
    EXPECT_EQ(cover->Count("ldown"), 0);
    EXPECT_EQ(dlg.drags, 0);
}

TEST_F(ActionTest, TakeFocusMovesTheHostFocus)
{
    Make(L"MText", 1, CRect(10, 10, 110, 40), L"Label");
    MControl* check = Make(L"CCheckButton", 2, CRect(10, 60, 110, 90), L"Game mode");
    Acc root = Root();
    EXPECT_EQ(root->accSelect(SELFLAG_TAKEFOCUS, Child(2)), S_OK);
    EXPECT_EQ(host().GetFocusControl(), check);
    EXPECT_EQ(root->accSelect(SELFLAG_TAKEFOCUS, Child(1)), E_FAIL); // text takes no focus
    // The refused request must leave the focus where the earlier one put it.
    EXPECT_EQ(host().GetFocusControl(), check);
}

} // namespace

namespace {

// What a client on another thread (as a screen reader is in its own
// process) read through the marshalled objects.
struct RemoteRead {
    // The test sets the window handle before the thread starts and reads the results after it has
    // ended, so no lock is needed. The results start as failure values, so a step that was never
    // reached fails its check.
    HWND hwnd = nullptr;
    long count = -1;
    std::wstring name;
    long role = -1;
    HRESULT action = E_FAIL;
    bool done = false;
};

DWORD WINAPI ReadFromAnotherThread(void* param)
{
    auto* read = static_cast<RemoteRead*>(param);
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    {
        // The inner block releases the root object before CoUninitialize; a COM pointer must not
        // be released after its apartment is gone.
        Acc root;
        if (SUCCEEDED(::AccessibleObjectFromWindow(read->hwnd, static_cast<DWORD>(OBJID_CLIENT), kIAccessible,
                                                   reinterpret_cast<void**>(root.Out())))) {
            read->count = ChildCountOf(root.get());
            Acc button = ChildObject(root.get(), 1);
            if (button) {
                read->name = NameOf(button.get());
                read->role = RoleOf(button.get());
                read->action = button->accDoDefaultAction(Child(CHILDID_SELF));
            }
        }
    }
    ::CoUninitialize();
    return 0;
}

// The client thread's calls are carried out in the window's thread, which therefore has to keep
// handling messages while it waits; a plain wait for the thread would block both.
TEST_F(ActionTest, ClientOnAnotherThreadReadsAndActsThroughTheMarshalledObjects)
{
    Make(L"MButton", 1, CRect(10, 10, 110, 40), L"Apply");
    Make(L"MText", 2, CRect(10, 60, 110, 90), L"Label");
    RemoteRead read;
    read.hwnd = hwnd;
    HANDLE thread = ::CreateThread(nullptr, 0, ReadFromAnotherThread, &read, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    // The window's thread serves the client's calls from its message queue.
    for (int i = 0; i < 1000; ++i) {
        // Wakes when the thread ends, when a message arrives or after 10 ms. The 1000 rounds bound
        // the wait to roughly ten seconds, so a stuck client cannot hang the test run.
        if (::MsgWaitForMultipleObjects(1, &thread, FALSE, 10, QS_ALLINPUT) == WAIT_OBJECT_0)
            break;
        Pump();
    }
    // Tells a finished thread from a loop that ran out of rounds, without waiting again.
    ASSERT_EQ(::WaitForSingleObject(thread, 0), WAIT_OBJECT_0);
    ::CloseHandle(thread);
    // The action may still be queued when the client ends, so it is run before the codes are
    // checked.
    Pump();
    EXPECT_EQ(read.count, 2);
    EXPECT_EQ(read.name, L"Apply");
    EXPECT_EQ(read.role, ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(read.action, S_OK);
    EXPECT_EQ(dlg.CodesOf(1), (std::vector<UINT>{1, 2}));
}

} // namespace
