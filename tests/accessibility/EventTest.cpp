// Win events: focus moved by Tab or a click, check changes, name, value and
// visibility changes, each with the control's own child id.
#include <functional>
#include "AccessFixture.h"

using namespace accesstest;

namespace {

struct WinEvent {
    DWORD event;
    HWND hwnd;
    LONG object;
    LONG child;
};
// Global because the hook callback is a plain function with no place for a pointer to the fixture.
// SetUp empties it, so a test sees no events of the one before.
std::vector<WinEvent> g_events;

// An object a client holds, read again inside every event, and what it answered.
IAccessible* g_held = nullptr;
std::vector<HRESULT> g_heldAnswers;

// An in-context hook is called synchronously on the raising thread, so the events are already in
// the list when the call that caused them returns, and no pump is needed to receive them.
void CALLBACK Record(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD)
{
    g_events.push_back({event, hwnd, object, child});
    if (g_held) {
        // Starts as null so that freeing it is harmless when the call fails and gives no name.
        BSTR name = nullptr;
        g_heldAnswers.push_back(g_held->get_accName(Child(CHILDID_SELF), &name));
        ::SysFreeString(name);
    }
}

// A control whose own teardown raises an event while its members go away.
class HidingProbe : public Probe {
public:
    using Probe::Probe;
    // A derived destructor runs before those of its bases, so the hide event is raised while the
    // control part still exists.
    ~HidingProbe() override { SetVisible(0); }
};

class EventTest : public AccessTest {
public:
    void SetUp() override
    {
        AccessTest::SetUp();
        g_events.clear();
        // Covers the whole event range on every thread of this process. Events from other windows
        // or for objects other than the client area are therefore recorded too, which is why Seen
        // filters.
        m_hook = ::SetWinEventHook(EVENT_MIN, EVENT_MAX, ::GetModuleHandleW(nullptr), Record,
                                   ::GetCurrentProcessId(), 0, WINEVENT_INCONTEXT);
        ASSERT_NE(m_hook, nullptr);
    }
    // The hook goes first, so closing the fixture adds no more events.
    void TearDown() override
    {
        ::UnhookWinEvent(m_hook);
        AccessTest::TearDown();
    }
    // The child ids of the events of one kind raised for the window's client area.
    std::vector<LONG> Seen(DWORD event) const
    {
        std::vector<LONG> out;
        for (const WinEvent& e : g_events)
            if (e.event == event && e.hwnd == hwnd && e.object == OBJID_CLIENT)
                out.push_back(e.child);
        return out;
    }
    // The name of what an event names, found as a client finds it.
    std::wstring NameFromEvent(LONG child)
    {
        Acc acc;
        VARIANT element;
        ::VariantInit(&element);
        if (FAILED(::AccessibleObjectFromEvent(hwnd, static_cast<DWORD>(OBJID_CLIENT), static_cast<DWORD>(child),
                                               acc.Out(), &element)))
            return L"(none)";
        // The lookup may hand back the control's own object or a parent with a child id. A VT_I4
        // variant holds the id to ask for; otherwise the object itself is asked.
        return NameOf(acc.get(), element.vt == VT_I4 ? element.lVal : CHILDID_SELF);
    }

private:
    HWINEVENTHOOK m_hook = nullptr;
};

TEST_F(EventTest, TabRaisesFocusWithTheChildIdOfTheFocusedControl)
{
    MControl* first = Make(L"CCheckButton", 1, CRect(10, 10, 110, 40), L"First");
    MControl* second = Make(L"CCheckButton", 2, CRect(10, 60, 110, 90), L"Second");
    MSG tab = {hwnd, WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};

    ASSERT_EQ(dlg.PreTranslateMessage(&tab), 1);
    ASSERT_EQ(Seen(EVENT_OBJECT_FOCUS), std::vector<LONG>{first->GetAccessibleChildId()});
    EXPECT_EQ(NameFromEvent(Seen(EVENT_OBJECT_FOCUS).back()), L"First");
    ASSERT_EQ(dlg.PreTranslateMessage(&tab), 1);
    // The list is not cleared between the two Tabs, so the size shows that the second added
    // exactly one event, and back() is the newest.
    ASSERT_EQ(Seen(EVENT_OBJECT_FOCUS).size(), 2u);
    EXPECT_EQ(Seen(EVENT_OBJECT_FOCUS).back(), second->GetAccessibleChildId());
    EXPECT_EQ(NameFromEvent(Seen(EVENT_OBJECT_FOCUS).back()), L"Second");
}

TEST_F(EventTest, ClickRaisesFocusOnceForTheClickedControl)
{
    Make(L"MButton", 1, CRect(10, 10, 110, 40), L"Apply");
    MControl* other = Make(L"MButton", 2, CRect(10, 60, 110, 90), L"Cancel");
    Click(hwnd, 20, 70);
    Click(hwnd, 20, 70);
    EXPECT_EQ(Seen(EVENT_OBJECT_FOCUS), std::vector<LONG>{other->GetAccessibleChildId()});
}

TEST_F(EventTest, CheckAndRadioChangesRaiseStateChanges)
{
    MControl* check = Make(L"CCheckButton", 1, CRect(10, 10, 110, 40), L"Game mode");
    MControl* radioA = Make(L"CRadioButton", 2, CRect(10, 60, 110, 90), L"Profile 1");
    MControl* radioB = Make(L"CRadioButton", 3, CRect(10, 110, 110, 140), L"Profile 2");
    Click(hwnd, 20, 20);
    EXPECT_EQ(Seen(EVENT_OBJECT_STATECHANGE), std::vector<LONG>{check->GetAccessibleChildId()});
    EXPECT_TRUE(StateOf(ChildObject(Root().get(), check->GetAccessibleChildId()).get()) & STATE_SYSTEM_CHECKED);

    // Checks A first, so that the click on B has something to clear; these events are then dropped
    // from the list.
    Click(hwnd, 20, 70);
    g_events.clear();
    Click(hwnd, 20, 120); // checks B and clears A
    const std::vector<LONG> changed = Seen(EVENT_OBJECT_STATECHANGE);
    // Order matters in this comparison: the event for the cleared A comes before the one for the
    // checked B.
    EXPECT_EQ(changed, (std::vector<LONG>{radioA->GetAccessibleChildId(), radioB->GetAccessibleChildId()}));
    g_events.clear();
    Click(hwnd, 20, 120); // already checked: no change
    EXPECT_TRUE(Seen(EVENT_OBJECT_STATECHANGE).empty());
}

TEST_F(EventTest, SwitchingTabsShowsOnePageAndHidesTheOther)
{
    auto* tabs = static_cast<MTabCtrl*>(Make(L"MTabCtrl", 20, CRect(0, 0, 300, 200)));
    tabs->SetTabCtrlHeight(40);
    MControl* pages[2];
    for (int i = 0; i < 2; ++i) {
        pages[i] = tabs->CreatePanel(L"MTabLayout", 30 + i, CRect(0, 40, 300, 200));
        tabs->InsertItem(50 + i, L"tab", nullptr, pages[i], -1, 100);
    }
    // Shows page 0 before the events are cleared, so the click is left with exactly one page to
    // hide and one to show.
    tabs->SetSelectItem(0);
    g_events.clear();
    Click(hwnd, 150, 20);
    ASSERT_EQ(tabs->GetSelectItem(), 1);
    EXPECT_EQ(Seen(EVENT_OBJECT_STATECHANGE), std::vector<LONG>{tabs->GetAccessibleChildId()});
    EXPECT_EQ(Seen(EVENT_OBJECT_SHOW), std::vector<LONG>{pages[1]->GetAccessibleChildId()});
    EXPECT_EQ(Seen(EVENT_OBJECT_HIDE), std::vector<LONG>{pages[0]->GetAccessibleChildId()});
}

TEST_F(EventTest, ClientCallsDuringAControlsOwnTeardownAnswerDisconnected)
{
    auto* probe = new HidingProbe(&dlg, 1, CRect(10, 10, 110, 40));
    // The host's list takes the probe over; RemoveControl below destroys it, so the test must not
    // delete it.
    host().GetControls()->push_back(probe);
    probe->SetManager(&host());
    probe->SetAccessibleName(L"Probe");
    Acc held = ChildObject(Root().get(), 1);
    ASSERT_EQ(NameOf(held.get()), L"Probe");
    // A borrowed pointer: held keeps the reference. It is set just before the removal and cleared
    // right after, so Record queries the object during the teardown alone and never after held has
    // gone.
    g_held = held.get();
    g_heldAnswers.clear();
    host().RemoveControl(probe);
    g_held = nullptr;
    ASSERT_FALSE(g_heldAnswers.empty()); // the hide inside the destructor was seen
    for (HRESULT hr : g_heldAnswers)
        EXPECT_EQ(hr, CO_E_OBJNOTCONNECTED);
}

TEST_F(EventTest, NameValueAndVisibilityChangesAreAnnounced)
{
    auto* label = static_cast<MText*>(Make(L"MText", 1, CRect(10, 10, 110, 40), L"Brightness"));
    auto* button = static_cast<MButton*>(Make(L"MButton", 2, CRect(10, 60, 110, 90), L"Apply"));
    auto* panel = new MPanel(&dlg, 3, CRect(200, 0, 300, 100), 1);
    host().GetControls()->push_back(panel);
    panel->SetManager(&host());
    panel->SetVirtualHeight(400);
    panel->SetRect(CRect(200, 0, 300, 100));
    MScroll* bar = panel->GetScrollVertical();
    auto* download = new DownloadButton(panel, 9, CRect(200, 0, 280, 30), L"Firmware", 1, 1);
    panel->GetControls()->push_back(download);
    download->SetManager(&host());

    struct Row {
        const char* what;
        std::function<void()> change;
        DWORD event;
        MControl* control;
    };
    const Row rows[] = {
        {"title", [&] { label->SetTitle(L"Contrast"); }, EVENT_OBJECT_NAMECHANGE, label},
        {"name", [&] { button->SetAccessibleName(L"Apply settings"); }, EVENT_OBJECT_NAMECHANGE, button},
        {"hide", [&] { button->SetVisible(0); }, EVENT_OBJECT_HIDE, button},
        {"show", [&] { button->SetVisible(1); }, EVENT_OBJECT_SHOW, button},
        {"disable", [&] { button->SetEnabled(0); }, EVENT_OBJECT_STATECHANGE, button},
        {"scroll", [&] { bar->ScrollRow(2); }, EVENT_OBJECT_VALUECHANGE, bar},
        {"download", [&] { download->SetDownloadProcess(40); }, EVENT_OBJECT_VALUECHANGE, download},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Cleared per row, so the change must raise exactly one event of its kind; events of other
        // kinds are not looked at here.
        g_events.clear();
        row.change();
        EXPECT_EQ(Seen(row.event), std::vector<LONG>{row.control->GetAccessibleChildId()});
    }
    EXPECT_EQ(NameFromEvent(label->GetAccessibleChildId()), L"Contrast");
    EXPECT_EQ(ValueOf(ChildObject(Root().get(), bar->GetAccessibleChildId()).get()), L"20");
    // The button sits inside the panel, yet its id resolves directly from the root, as the ids in
    // events must.
    EXPECT_EQ(ValueOf(ChildObject(Root().get(), download->GetAccessibleChildId()).get()), L"40%");
    // Unchanged values announce nothing.
    g_events.clear();
    // Both calls repeat what the rows left behind, and the list must stay free of events of any
    // kind.
    button->SetAccessibleName(L"Apply settings");
    button->SetEnabled(0);
    EXPECT_TRUE(g_events.empty());
}

} // namespace
