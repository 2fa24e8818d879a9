// What a paint and a move cost is what changed: a hidden window is not
// invalidated, a layered window redraws and publishes only the changed
// part of its kept frame, a move reaches the controls under the pointer and
// the one it left, and raw window messages go to the controls that take them.
#include <gtest/gtest.h>
#include <cstddef>
#include <TestHost.h>

using namespace SarvUI;
using namespace sarvtest;

namespace {

class PaintPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(dialog.Open(300, 200), nullptr);
        hwnd = dialog.GetSafeHwnd();
        host = &dialog.Host();
    }
    void TearDown() override { dialog.DestroyWindow(); }
    void Paint()
    {
        ::RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    bool HasUpdate() { return ::GetUpdateRect(hwnd, nullptr, FALSE) != FALSE; }
    int Moves(Probe* p) const { return p->Count("move"); }

    TestDialog dialog;
    HWND hwnd = nullptr;
    PaintManager* host = nullptr;
};

DWORD Rgb(DWORD pixel) { return pixel & 0xFFFFFF; }

// Records, for every WM_PAINT the window receives, the update rectangle the
// paint is about to see.
class PaintWatch {
public:
    explicit PaintWatch(HWND hwnd) : m_hwnd(hwnd)
    {
        s_watch = this;
        m_hook = ::SetWindowsHookExW(WH_CALLWNDPROC, Hook, nullptr, ::GetCurrentThreadId());
    }
    ~PaintWatch()
    {
        if (m_hook)
            ::UnhookWindowsHookEx(m_hook);
        s_watch = nullptr;
    }
    void Reset()
    {
        paints = 0;
        widest = CRect();
    }
    int paints = 0;
    CRect widest;

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        const CWPSTRUCT* msg = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && s_watch && msg->hwnd == s_watch->m_hwnd && msg->message == WM_PAINT) {
            RECT update = {};
            if (::GetUpdateRect(msg->hwnd, &update, FALSE)) {
                ++s_watch->paints;
                s_watch->widest = s_watch->widest.IsRectEmpty() ? CRect(update) : s_watch->widest.Union(CRect(update));
            }
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    HWND m_hwnd;
    HHOOK m_hook = nullptr;
    static PaintWatch* s_watch;
};
PaintWatch* PaintWatch::s_watch = nullptr;

} // namespace

TEST_F(PaintPathTest, HiddenWindowIsNotInvalidatedAndPaintsWhenShown)
{
    Probe* probe = dialog.AddProbe(1, CRect(10, 10, 60, 60));
    Paint();
    ::ShowWindow(hwnd, SW_HIDE);
    ASSERT_FALSE(HasUpdate());
    probe->UpdateControl(1);
    EXPECT_FALSE(HasUpdate());
    EXPECT_EQ(probe->GetUpdate(), 0); // the cache is still discarded
    probe->Clear();
    ::ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    ::UpdateWindow(hwnd);
    EXPECT_GE(probe->Count("draw"), 1);
}

TEST_F(PaintPathTest, LayeredChangeRedrawsOnlyTheChangedPartOfTheKeptFrame)
{
    Probe* left = dialog.AddProbe(1, CRect(10, 10, 50, 50));
    Probe* right = dialog.AddProbe(2, CRect(200, 60, 260, 140));
    host->SetKeepFrame(1);
    dialog.SetLayeredWindow(1);
    Paint();
    left->Clear();
    right->Clear();

    // The host invalidates only the changed control and redraws only it;
    // the rest of the frame keeps its picture and its alpha. The platform
    // may add the whole window to the update region of its own accord (an
    // expose of the layered window arriving late): such a round proves
    // nothing and is taken again.
    PaintWatch watch(hwnd);
    bool exact = false;
    for (int round = 0; round < 10 && !exact; ++round) {
        left->fill = RGB(0, 0, 220);
        left->UpdateControl(1);
        RECT dirty = {};
        ASSERT_TRUE(::GetUpdateRect(hwnd, &dirty, FALSE));
        EXPECT_EQ(CRect(dirty), left->GetRect());
        left->Clear();
        right->Clear();
        watch.Reset();
        ::UpdateWindow(hwnd);
        exact = watch.paints == 1 && watch.widest == left->GetRect();
    }
    ASSERT_TRUE(exact) << "every round's paint was widened by the platform";
    EXPECT_GE(left->Count("draw"), 1);
    EXPECT_EQ(right->Count("draw"), 0);
    EXPECT_EQ(host->GetFramePixel(30, 30), 0xFF0000DCu);
    EXPECT_EQ(host->GetFramePixel(230, 100), 0xFF00C800u);
    EXPECT_GE(host->GetFramePixel(150, 20) >> 24, 0xFEu); // background, opaque

    // An invalidation from outside composes the whole window again.
    RECT corner = {0, 0, 20, 20};
    ::InvalidateRect(hwnd, &corner, FALSE);
    ::UpdateWindow(hwnd);
    EXPECT_GE(right->Count("draw"), 1);
}

TEST_F(PaintPathTest, MoveReachesControlsUnderThePointerAndTheOneItLeft)
{
    Probe* a = dialog.AddProbe(1, CRect(0, 0, 50, 50));
    Probe* b = dialog.AddProbe(2, CRect(100, 0, 150, 50));
    Probe* below = dialog.AddProbe(3, CRect(100, 0, 150, 50)); // under c, overlapping b
    Probe* c = dialog.AddProbe(4, CRect(120, 20, 180, 80));
    Probe* distant = dialog.AddProbe(5, CRect(200, 100, 250, 150));
    (void)below;

    Move(hwnd, 10, 10);
    EXPECT_EQ(host->GetHoverControl(), a);
    EXPECT_EQ(Moves(a), 1);
    EXPECT_EQ(Moves(b) + Moves(c) + Moves(distant), 0);

    // Over empty space: the control left sees the pointer go; no one else.
    Move(hwnd, 80, 80);
    EXPECT_EQ(host->GetHoverControl(), nullptr);
    EXPECT_EQ(Moves(a), 2);
    EXPECT_EQ(a->Last("move")->x, 80);
    EXPECT_EQ(Moves(b) + Moves(c) + Moves(distant), 0);

    // Overlapping controls all get the move; the last in the list wins.
    Move(hwnd, 130, 30);
    EXPECT_EQ(host->GetHoverControl(), c);
    EXPECT_EQ(Moves(b), 1);
    EXPECT_EQ(Moves(c), 1);
    EXPECT_EQ(Moves(a), 2);
    EXPECT_EQ(Moves(distant), 0);
}

TEST_F(PaintPathTest, MoveFindsControlsThatMovedOrJoinedTheList)
{
    Probe* moving = dialog.AddProbe(1, CRect(0, 0, 40, 40));
    Move(hwnd, 10, 10);
    ASSERT_EQ(host->GetHoverControl(), moving);
    Move(hwnd, 290, 190);

    moving->SetRect(CRect(200, 100, 260, 160));
    Move(hwnd, 230, 130);
    EXPECT_EQ(host->GetHoverControl(), moving);
    Move(hwnd, 10, 10);
    EXPECT_EQ(host->GetHoverControl(), nullptr);

    // A control put into the list directly is found as well.
    Probe* joined = new Probe(&dialog, 2, CRect(0, 0, 30, 30));
    joined->SetManager(host);
    host->GetControls()->push_back(joined);
    Move(hwnd, 12, 12);
    EXPECT_EQ(host->GetHoverControl(), joined);
    EXPECT_EQ(Moves(joined), 1);
}

namespace {
// A library button subclass that takes raw window messages.
class Listening : public MButton {
public:
    using MButton::MButton;
    long OnWindowMessage(UINT msg, WPARAM, LPARAM) override
    {
        if (msg == WM_USER + 7)
            ++seen;
        return 0;
    }
    int seen = 0;
};
} // namespace

TEST_F(PaintPathTest, RawMessagesReachOnlyControlsThatTakeThem)
{
    MControl* button = dialog.CreateControl(L"MButton", 1, CRect(0, 0, 40, 20), L"a", 1, 1);
    MControl* text = dialog.CreateControl(L"MText", 2, CRect(0, 30, 40, 50), L"t", 1, 1);
    Probe* probe = dialog.AddProbe(3, CRect(0, 60, 40, 80));
    Listening* listening = new Listening(&dialog, 4, CRect(0, 90, 40, 110), L"b", 1, 1);
    listening->SetManager(host);
    host->GetControls()->push_back(listening);
    ASSERT_TRUE(button && text);

    const struct { MControl* control; int wants; } table[] = {
        {button, 0}, {text, 0}, {probe, 1}, {listening, 1}};
    for (const auto& row : table)
        EXPECT_EQ(row.control->WantsWindowMessages(), row.wants) << row.control->GetControlID();
    ::SendMessageW(hwnd, WM_USER + 7, 0, 0);
    ::SendMessageW(hwnd, WM_USER + 7, 0, 0);
    EXPECT_EQ(listening->seen, 2);
}

namespace {
// Both classes live in one storage slot, so the second control made after
// the first is gone has exactly the first one's address.
alignas(std::max_align_t) unsigned char g_slot[sizeof(Listening) + 64];

class PlainInSlot : public MButton {
public:
    using MButton::MButton;
    static void* operator new(size_t) { return g_slot; }
    static void operator delete(void*) {}
};
static_assert(sizeof(PlainInSlot) <= sizeof(g_slot), "slot too small");

class ListeningInSlot : public Listening {
public:
    using Listening::Listening;
    static void* operator new(size_t) { return g_slot; }
    static void operator delete(void*) {}
};
static_assert(sizeof(ListeningInSlot) <= sizeof(g_slot), "slot too small");
} // namespace

// A page rebuilt in place: the new control takes the address of the one
// that was removed; it must still be offered raw window messages.
TEST_F(PaintPathTest, ARebuiltControlAtAReusedAddressGetsRawMessages)
{
    auto* first = new PlainInSlot(&dialog, 1, CRect(0, 0, 40, 20), L"a", 1, 1);
    first->SetManager(host);
    host->GetControls()->push_back(first);
    ASSERT_EQ(first->WantsWindowMessages(), 1); // a subclass is offered them
    ::SendMessageW(hwnd, WM_USER + 7, 0, 0);  // the targets are gathered
    host->ClearControls();

    auto* listening = new ListeningInSlot(&dialog, 2, CRect(0, 0, 40, 20), L"b", 1, 1);
    ASSERT_EQ(static_cast<void*>(listening), static_cast<void*>(first));
    listening->SetManager(host);
    host->GetControls()->push_back(listening);
    ::SendMessageW(hwnd, WM_USER + 7, 0, 0);
    EXPECT_EQ(listening->seen, 1);
    host->ClearControls();
}

namespace {
// Rectangles making up the window's update region.
DWORD UpdateRectCount(HWND hwnd)
{
    HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    ::GetUpdateRgn(hwnd, region, FALSE);
    DWORD size = ::GetRegionData(region, 0, nullptr);
    std::vector<char> data(size);
    auto* rgn = reinterpret_cast<RGNDATA*>(data.data());
    DWORD count = size && ::GetRegionData(region, size, rgn) ? rgn->rdh.nCount : 0;
    ::DeleteObject(region);
    return count;
}
} // namespace

// A few changes between paints are invalidated one by one; a burst of them
// as their union, so the update region stays one rectangle.
TEST_F(PaintPathTest, BurstOfChangesIsInvalidatedAsTheirUnion)
{
    std::vector<Probe*> probes;
    for (int i = 0; i < 20; ++i)
        probes.push_back(dialog.AddProbe(static_cast<UINT>(i + 1), CRect(i * 14, (i % 2) * 40, i * 14 + 10, (i % 2) * 40 + 10)));
    Paint();
    ASSERT_FALSE(HasUpdate());
    probes[0]->UpdateControl(0);
    probes[3]->UpdateControl(0);
    EXPECT_EQ(UpdateRectCount(hwnd), 2u);
    for (Probe* p : probes)
        p->UpdateControl(0);
    EXPECT_EQ(UpdateRectCount(hwnd), 1u);
    RECT dirty = {};
    ::GetUpdateRect(hwnd, &dirty, FALSE);
    EXPECT_EQ(CRect(dirty), CRect(0, 0, 276, 50));
    // A paint starts the count again.
    ::UpdateWindow(hwnd);
    probes[0]->UpdateControl(0);
    probes[3]->UpdateControl(0);
    EXPECT_EQ(UpdateRectCount(hwnd), 2u);
}

// A small paint draws the controls found where it is, also one that took a
// new rectangle without asking for a repaint, once a full paint has seen it.
TEST_F(PaintPathTest, SmallPaintDrawsTheControlsWhereItIs)
{
    std::vector<Probe*> probes;
    for (int i = 0; i < 40; ++i)
        probes.push_back(dialog.AddProbe(static_cast<UINT>(i + 1), CRect((i % 10) * 30, (i / 10) * 30, (i % 10) * 30 + 20, (i / 10) * 30 + 20)));
    Paint();
    Probe* quiet = probes[0];
    quiet->SetControlRect(CRect(250, 150, 290, 190)); // no repaint request
    Paint();
    for (Probe* p : probes)
        p->Clear();
    RECT corner = {255, 155, 265, 165};
    ::InvalidateRect(hwnd, &corner, FALSE);
    ::UpdateWindow(hwnd);
    EXPECT_EQ(quiet->Count("draw"), 1);
    int others = 0;
    for (Probe* p : probes)
        others += p == quiet ? 0 : p->Count("draw");
    EXPECT_EQ(others, 0);
    RECT cell = {95, 35, 100, 40}; // inside probe 14 (row 1, column 3)
    ::InvalidateRect(hwnd, &cell, FALSE);
    ::UpdateWindow(hwnd);
    EXPECT_EQ(probes[13]->Count("draw"), 1);
}
