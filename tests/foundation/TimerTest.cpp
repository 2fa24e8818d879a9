// Multimedia timers, the host's multimedia tick and control timers.
#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include "TestHost.h"

using namespace sarvtest;

namespace {

// Records ticks; the destructor stops its timers first, as every timer
// object must.
class RecordingTimer : public TamoTimer {
public:
    ~RecordingTimer() override
    {
        // Must come before anything else: once this destructor ends, the counters are gone and a
        // virtual call no longer reaches this class, so no tick from the timer thread may still be
        // under way.
        KillTimer();
        if (alive)
            *alive = false;
    }
    void OnMTimer(UINT id) override
    {
        ++ticks;
        lastId = id;
        // Counts a tick that comes after the destructor has marked the object as gone.
        if (alive && !*alive)
            ++lateTicks;
    }
    void OnMTimer(UINT id, CString name) override
    {
        ++appTicks;
        lastName = name;
        (void)id;
    }
    // Atomic because the timer thread writes them while the test thread polls.
    std::atomic<int> ticks{0};
    std::atomic<int> appTicks{0};
    UINT lastId = 0;
    // Not atomic, so a test should read it only after ticks it made on its own thread, as
    // OnlyAppTimersGetTheNamedTick does.
    CString lastName;
    std::atomic<bool>* alive = nullptr;
    // Static so that the count outlives the timers, which are deleted before it is checked.
    static std::atomic<int> lateTicks;
};
std::atomic<int> RecordingTimer::lateTicks{0};

TEST(TamoTimer, EntriesAreKeptByIdAndByName)
{
    RecordingTimer t;
    // Two entries may share a name; they differ in id and in the last argument, which marks an app
    // timer. At 1000 ms neither is expected to tick during the test.
    UINT a = t.SetTimer(1000, L"blink", 1);
    UINT b = t.SetTimer(1000, L"blink", 0);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_EQ(t.GetTimerName(a), CString(L"blink"));
    EXPECT_EQ(t.IsAppTimer(a), 1);
    EXPECT_EQ(t.IsAppTimer(b), 0);
    EXPECT_EQ(t.GetTimerIsRun(CString(L"Blink")), 0); // names are case-sensitive
    EXPECT_EQ(t.KillTimer(CString(L"blink")), 1);      // the first entry goes
    EXPECT_EQ(t.GetTimerIsRun(a), 0);
    EXPECT_EQ(t.GetTimerIsRun(b), 1);
    EXPECT_EQ(t.GetTimerName(a), CString());
    EXPECT_EQ(t.IsAppTimer(a), 0);
    EXPECT_EQ(t.KillTimer(a), 1); // unknown id: nothing stops
    // The result does not tell whether this id was found. In this test it is 1 while an entry is
    // left (b, after both earlier kills) and 0 once the last one goes.
    EXPECT_EQ(t.KillTimer(b), 0);
}

TEST(TamoTimer, GetOnduTimerFindsTheOwner)
{
    RecordingTimer first, second;
    UINT a = first.SetTimer(1000, L"a", 0);
    UINT b = second.SetTimer(1000, L"b", 0);
    EXPECT_EQ(TamoTimer::GetOnduTimer(a), &first);
    EXPECT_EQ(TamoTimer::GetOnduTimer(b), &second);
    EXPECT_EQ(TamoTimer::GetOnduTimer(0xFFFFu), nullptr);
}

TEST(TamoTimer, OnlyAppTimersGetTheNamedTick)
{
    RecordingTimer t;
    // A minute is far longer than the test, so the only ticks are those made below by calling
    // TimerCallProc directly, with the object's address as the user data.
    UINT app = t.SetTimer(60000, L"app", 1);
    UINT plain = t.SetTimer(60000, L"plain", 0);
    ASSERT_NE(app, plain);
    ASSERT_EQ(t.IsAppTimer(plain), 0);
    // Each call runs the plain hook, and an app timer's call runs the named one as well: the
    // counts go from 1 and 0 to 2 and 1.
    TamoTimer::TimerCallProc(plain, 0, reinterpret_cast<DWORD_PTR>(&t), 0, 0);
    EXPECT_EQ(t.ticks, 1);
    EXPECT_EQ(t.appTicks, 0);
    TamoTimer::TimerCallProc(app, 0, reinterpret_cast<DWORD_PTR>(&t), 0, 0);
    EXPECT_EQ(t.ticks, 2);
    EXPECT_EQ(t.appTicks, 1);
    EXPECT_EQ(t.lastName, CString(L"app"));
    TamoTimer::TimerCallProc(app, 0, 0, 0, 0); // no object: nothing
    EXPECT_EQ(t.ticks, 2);
}

TEST(TamoTimer, RealTicksArriveAndStopWithTheObject)
{
    RecordingTimer::lateTicks = 0;
    for (int round = 0; round < 40; ++round) {
        // Declared outside the timer because its destructor writes to it.
        std::atomic<bool> alive{true};
        auto* t = new RecordingTimer;
        t->alive = &alive;
        t->SetTimer(1, L"fast", 1);
        t->SetTimer(1, L"second", 0);
        // Only the first round waits, up to about a second, to prove that ticks arrive at all. The
        // others delete the timer after 0, 1 or 2 ms, to meet the timer thread at different
        // moments.
        if (round == 0) {
            for (int i = 0; i < 200 && t->ticks == 0; ++i)
                ::Sleep(5);
            EXPECT_GT(t->ticks, 0);
        }
        ::Sleep(round % 3);
        delete t;
    }
    ::Sleep(30);
    EXPECT_EQ(RecordingTimer::lateTicks, 0);
}

// A kill racing a fast app timer: every tick that arrives brings both hooks,
// the plain one and the named one, or neither.
TEST(TamoTimer, ATickRacingItsKillIsDeliveredWholeOrNotAtAll)
{
    for (int round = 0; round < 60; ++round) {
        RecordingTimer t;
        t.SetTimer(1, L"race", 1);
        // Waits for one to four ticks, depending on the round, but gives up after 400 sleeps so
        // that a slow machine cannot hang the test.
        for (int i = 0; i < 400 && t.ticks < 1 + round % 4; ++i)
            ::Sleep(1);
        t.KillTimer();
        // If KillTimer returned while a callback was between its two hooks, the counts would
        // differ by one.
        ASSERT_EQ(t.ticks.load(), t.appTicks.load()) << "round " << round;
    }
    RecordingTimer idle;
    TamoTimer::TimerCallProc(12345, 0, reinterpret_cast<DWORD_PTR>(&idle), 0, 0); // no such entry
    EXPECT_EQ(idle.ticks, 0);
}

// --- the host's multimedia tick --------------------------------------------

TEST(HostMTimer, RegisteredControlsAreTickedOnTheWindowThread)
{
    TestDialog dlg;
    HWND hwnd = dlg.Open();
    ASSERT_NE(hwnd, nullptr);
    Probe* shown = dlg.AddProbe(1, CRect(0, 0, 10, 10));
    Probe* idle = dlg.AddProbe(2, CRect(0, 0, 10, 10));
    Probe* panel = dlg.AddProbe(3, CRect(0, 0, 50, 50));
    auto* inner = new Probe(panel, 4, CRect(0, 0, 10, 10));
    inner->SetManager(&dlg.Host());
    panel->GetControls()->push_back(inner);
    for (Probe* p : {shown, inner})
        p->SetRunTimer(1);
    // A tick needs both the registration made here and the run flag set above. idle lacks the
    // flag; inner has both, but its panel is hidden below.
    for (Probe* p : {shown, idle, inner})
        p->AddMTimer();
    panel->SetVisible(0); // a control in a hidden container is not ticked

    DWORD tickThread = 0;
    // The handler captures nothing, so it reaches the local through a static pointer.
    static DWORD* seen;
    seen = &tickThread;
    shown->onEvent = [](Probe*, const std::string& what) {
        if (what == "tick")
            *seen = ::GetCurrentThreadId();
    };
    dlg.SetMTimer(5);
    ASSERT_NE(dlg.Host().GetMTimerID(), 0u);
    for (int i = 0; i < 100 && shown->Count("tick") < 3; ++i) {
        ::Sleep(5);
        Pump();
    }
    EXPECT_GE(shown->Count("tick"), 3);
    // Equal ids show that the tick was delivered by Pump on the window's thread, not run on the
    // timer's own.
    EXPECT_EQ(tickThread, ::GetCurrentThreadId());
    EXPECT_EQ(idle->Count("tick"), 0);
    EXPECT_EQ(inner->Count("tick"), 0);

    // Ticks are coalesced: without a message loop, at most one is pending.
    int before = shown->Count("tick");
    ::Sleep(60);
    Pump();
    // At 5 ms the pause covers about twelve periods, yet only one tick may be waiting; the second
    // allowed here is one posted while Pump runs.
    EXPECT_LE(shown->Count("tick") - before, 2);
    dlg.KillMTimer(dlg.Host().GetMTimerID());
}

// A tick posted to the window before its timer is stopped reaches nobody.
TEST(HostMTimer, ATickWaitingWhenTheTimerStopsTicksNothing)
{
    TestDialog dlg;
    ASSERT_NE(dlg.Open(), nullptr);
    Probe* p = dlg.AddProbe(1, CRect(0, 0, 10, 10));
    p->SetRunTimer(1);
    p->AddMTimer();
    for (int way = 0; way < 2; ++way) {
        // Empties the queue, so that the posted message awaited below is a new one.
        Pump();
        dlg.SetMTimer(2);
        UINT id = dlg.Host().GetMTimerID();
        ASSERT_NE(id, 0u);
        // Wait, without delivering, until the timer thread has posted a tick.
        for (int i = 0; i < 200 && !(HIWORD(::GetQueueStatus(QS_POSTMESSAGE)) & QS_POSTMESSAGE); ++i)
            ::Sleep(5);
        // The high word of GetQueueStatus tells what is in the queue now; the low word tells only
        // what was added since the last call.
        ASSERT_TRUE(HIWORD(::GetQueueStatus(QS_POSTMESSAGE)) & QS_POSTMESSAGE);
        if (way == 0)
            dlg.KillMTimer(id);
        else
            dlg.Host().KillMTimer();
        // From here on, a tick can come only from the message already waiting, which the next Pump
        // delivers.
        p->Clear();
        Pump();
        EXPECT_EQ(p->Count("tick"), 0) << way;
    }
}

TEST(HostMTimer, DeleteOnduTimerRemovesOneRegistration)
{
    TestDialog dlg;
    ASSERT_NE(dlg.Open(), nullptr);
    Probe* p = dlg.AddProbe(1, CRect(0, 0, 10, 10));
    PaintManager& host = dlg.Host();
    host.AddMTimer(p);
    // Registrations are not merged: a control added twice has to be deleted twice, and the third
    // call finds nothing.
    host.AddMTimer(p);
    EXPECT_EQ(host.DeleteOnduTimer(p), 1);
    EXPECT_EQ(host.DeleteOnduTimer(p), 1);
    EXPECT_EQ(host.DeleteOnduTimer(p), 0);
}

TEST(HostMTimer, DestroyingTheWindowWhileTickingIsSafe)
{
    for (int round = 0; round < 20; ++round) {
        auto* dlg = new TestDialog;
        HWND hwnd = dlg->Open();
        ASSERT_NE(hwnd, nullptr);
        for (UINT id = 1; id <= 20; ++id) {
            Probe* p = dlg->AddProbe(id, CRect(0, 0, 10, 10));
            p->SetRunTimer(1);
            p->AddMTimer();
        }
        dlg->SetMTimer(1);
        ::Sleep(round % 4);
        Pump();
        // Odd rounds destroy the window before the dialog object, even rounds delete the dialog
        // with its window still open. The delay of 0 to 3 ms shifts where the timer stands at that
        // moment.
        if (round % 2)
            ::DestroyWindow(hwnd);
        delete dlg;
        Pump(); // a tick posted before the end finds no window
    }
    SUCCEED();
}

// --- control timers ------------------------------------------------------------

class ControlTimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hwnd = dlg.Open();
        ASSERT_NE(hwnd, nullptr);
        a = dlg.AddProbe(1, CRect(0, 0, 10, 10));
        b = dlg.AddProbe(2, CRect(0, 0, 10, 10));
    }
    PaintManager& host() { return dlg.Host(); }
    TestDialog dlg;
    HWND hwnd = nullptr;
    // Not owned: the host's list holds both controls, so a test that removes one must not
    // dereference its pointer afterwards.
    Probe* a = nullptr;
    Probe* b = nullptr;
};

TEST_F(ControlTimerTest, IdsStartAt17AndAreReusedAfterKill)
{
    ASSERT_EQ(host().SetTimer(a, 1, 1000), 1);
    ASSERT_EQ(host().SetTimer(a, 2, 1000), 1);
    EXPECT_EQ(host().GetControlTimerID(a, 1), 17u);
    EXPECT_EQ(host().GetControlTimerID(a, 2), 18u);
    // A control and key pair that already runs is refused, not restarted.
    EXPECT_EQ(host().SetTimer(a, 1, 1000), 0); // already running
    EXPECT_EQ(host().KillTimer(a, 1), 1);
    EXPECT_EQ(host().KillTimer(a, 1), 0);
    EXPECT_EQ(host().SetTimer(a, 1, 1000), 1);
    // 17 is free again while 18 still runs, and the new timer takes the freed id.
    EXPECT_EQ(host().GetControlTimerID(a, 1), 17u);
}

TEST_F(ControlTimerTest, IdsNeverTakeTheHostsFixedIdsOrLiveOnes)
{
    std::vector<UINT> ids;
    // Counting up from 17, 230 ids run past 66, 88 and 99, so the check below fails unless those
    // are skipped. The long interval keeps the timers from firing meanwhile.
    for (UINT key = 0; key < 230; ++key) {
        ASSERT_EQ(host().SetTimer(a, key, 100000), 1) << key;
        ids.push_back(host().GetControlTimerID(a, key));
    }
    for (UINT fixed : {0u, 66u, 88u, 99u, 6553u})
        EXPECT_EQ(std::count(ids.begin(), ids.end(), fixed), 0) << fixed;
    // Both adjacent_find and the binary_search below need the ids in order.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()); // all distinct
    // Past the end of the cycle, ids still in use are skipped.
    for (UINT key = 0; key < 20; ++key) {
        // The keys repeat those used for a: a timer is known by control and key together, so these
        // are new timers.
        ASSERT_EQ(host().SetTimer(b, key, 100000), 1);
        UINT id = host().GetControlTimerID(b, key);
        EXPECT_FALSE(std::binary_search(ids.begin(), ids.end(), id)) << id;
        EXPECT_NE(id, 6553u);
    }
    host().ClearTimers();
}

TEST(ControlTimerNoWindow, AHostWithoutItsWindowStartsNoTimer)
{
    PaintManager host; // never bound to a window
    // Declared after host, so it is destroyed first, while the manager it points to still exists.
    Probe p(nullptr, 1, CRect(0, 0, 10, 10));
    p.SetManager(&host);
    EXPECT_EQ(host.SetTimer(&p, 1, 50), 0);
    EXPECT_EQ(host.GetControlTimerID(&p, 1), 0u);
    EXPECT_EQ(host.KillTimer(&p, 1), 0);

    TestDialog dlg; // and one whose window is gone
    HWND hwnd = dlg.Open();
    ASSERT_NE(hwnd, nullptr);
    ::DestroyWindow(hwnd);
    Probe q(&dlg, 2, CRect(0, 0, 10, 10));
    EXPECT_EQ(dlg.Host().SetTimer(&q, 1, 50), 0);
}

TEST_F(ControlTimerTest, AWindowTimerTicksItsControlAndRunningChildren)
{
    auto* running = new Probe(a, 3, CRect(0, 0, 5, 5));
    auto* stopped = new Probe(a, 4, CRect(0, 0, 5, 5));
    running->SetRunTimer(1);
    a->GetControls()->push_back(running);
    a->GetControls()->push_back(stopped);
    ASSERT_EQ(host().SetTimer(a, 9, 100000), 1);
    UINT id = host().GetControlTimerID(a, 9);
    // Sent by hand with the id looked up above, as the real timer is 100 seconds away.
    Send(hwnd, WM_TIMER, id, 0, 0);
    EXPECT_EQ(a->Count("tick"), 1); // even though its own run flag is off
    EXPECT_EQ(running->Count("tick"), 1);
    EXPECT_EQ(stopped->Count("tick"), 0);
    EXPECT_EQ(b->Count("tick"), 0);
    host().KillTimer(a, 9);
    Send(hwnd, WM_TIMER, id, 0, 0);
    EXPECT_EQ(a->Count("tick"), 1);
}

TEST_F(ControlTimerTest, AnOverlayTimerIdIsNeverTakenForAControl)
{
    // A hundred ids from 17 up reach past 99, so the ids 66, 88 and 99 sent below lie among those
    // in use.
    for (UINT key = 0; key < 100; ++key)
        host().SetTimer(a, key, 100000);
    a->Clear();
    for (UINT fixed : {66u, 88u, 99u, 6553u})
        Send(hwnd, WM_TIMER, fixed, 0, 0);
    EXPECT_EQ(a->Count("tick"), 0);
    host().ClearTimers();
}

TEST_F(ControlTimerTest, ARemovedControlLeavesNoTimerBehind)
{
    ASSERT_EQ(host().SetTimer(a, 1, 100000), 1);
    // Looked up before the removal, because afterwards the pair has no id and the lookup gives 0.
    UINT id = host().GetControlTimerID(a, 1);
    host().AddMTimer(a);
    host().RemoveControl(a);
    EXPECT_EQ(host().GetControlTimerID(a, 1), 0u);
    EXPECT_EQ(host().DeleteOnduTimer(a), 0);
    Send(hwnd, WM_TIMER, id, 0, 0); // nothing left to tick
    EXPECT_EQ(b->Count("tick"), 0);
}

TEST(HostMTimer, ATickThatRemovesALaterControlSkipsIt)
{
    TestDialog dlg;
    ASSERT_NE(dlg.Open(), nullptr);
    static PaintManager* host;
    static Probe* victim;
    static bool victimRemoved;
    static int lateTicks;
    host = &dlg.Host();
    // Statics keep their values when the test is repeated in one process, so they are set afresh
    // on each run.
    victimRemoved = false;
    lateTicks = 0;
    Probe* remover = dlg.AddProbe(1, CRect(0, 0, 10, 10));
    victim = dlg.AddProbe(2, CRect(0, 0, 10, 10));
    bool victimGone = false;
    victim->destroyed = &victimGone;
    // remover is registered first, so its tick takes victim out while the same round still has
    // victim ahead.
    for (Probe* p : {remover, victim}) {
        p->SetRunTimer(1);
        p->AddMTimer();
    }
    remover->onEvent = [](Probe*, const std::string& what) {
        if (what == "tick" && !victimRemoved) {
            victimRemoved = true;
            host->RemoveControl(victim);
        }
    };
    victim->onEvent = [](Probe*, const std::string& what) {
        if (what == "tick" && victimRemoved)
            ++lateTicks;
    };
    dlg.SetMTimer(2);
    // Pumps until victim has really been destroyed, for about half a second at most, so a late
    // tick has time to show up.
    for (int i = 0; i < 100 && !victimGone; ++i) {
        ::Sleep(5);
        Pump();
    }
    EXPECT_TRUE(victimGone);
    EXPECT_EQ(lateTicks, 0);
    dlg.KillMTimer(dlg.Host().GetMTimerID());
}

} // namespace
