// Objects held by a client outlive what they describe: they answer the
// disconnected error, crash nothing and leak nothing.
#include <cstdlib>
#include <functional>
#include "AccessFixture.h"

using namespace accesstest;

namespace {

// Every call of the interface on one object, with its result.
std::vector<std::pair<const char*, HRESULT>> CallEverything(IAccessible* acc)
{
    std::vector<std::pair<const char*, HRESULT>> out;
    VARIANT self = Child(CHILDID_SELF);
    VARIANT v;
    BSTR text = nullptr;
    long n = 0, l = 0, t = 0, w = 0, h = 0;
    Ref<IDispatch> d;
    auto note = [&](const char* what, HRESULT hr) {
        out.emplace_back(what, hr);
        ::VariantClear(&v);
        ::SysFreeString(text);
        text = nullptr;
        d.Reset();
    };
    ::VariantInit(&v);
    note("parent", acc->get_accParent(d.Out()));
    note("count", acc->get_accChildCount(&n));
    note("child", acc->get_accChild(Child(1), d.Out()));
    note("name", acc->get_accName(self, &text));
    note("value", acc->get_accValue(self, &text));
    note("description", acc->get_accDescription(self, &text));
    note("role", acc->get_accRole(self, &v));
    note("state", acc->get_accState(self, &v));
    note("help", acc->get_accHelp(self, &text));
    note("shortcut", acc->get_accKeyboardShortcut(self, &text));
    note("focus", acc->get_accFocus(&v));
    note("selection", acc->get_accSelection(&v));
    note("action name", acc->get_accDefaultAction(self, &text));
    note("select", acc->accSelect(SELFLAG_TAKEFOCUS, self));
    note("location", acc->accLocation(&l, &t, &w, &h, self));
    note("navigate", acc->accNavigate(NAVDIR_FIRSTCHILD, self, &v));
    note("hit test", acc->accHitTest(100, 100, &v));
    note("action", acc->accDoDefaultAction(self));
    return out;
}

void ExpectDisconnected(IAccessible* acc)
{
    for (const auto& call : CallEverything(acc))
        EXPECT_EQ(call.second, CO_E_OBJNOTCONNECTED) << call.first;
}

class LifetimeTest : public AccessTest {};

TEST_F(LifetimeTest, ObjectsHeldAcrossRemovalAndDestructionAnswerDisconnected)
{
    MControl* button = Make(L"MButton", 1, CRect(10, 10, 110, 40), L"Apply");
    Make(L"CCheckButton", 2, CRect(10, 60, 110, 90), L"Game mode");
    Acc root = Root();
    Acc heldButton = ChildObject(root.get(), 1);
    Acc heldCheck = ChildObject(root.get(), 2);
    ASSERT_TRUE(heldButton && heldCheck);

    host().RemoveControl(button);
    ExpectDisconnected(heldButton.get());
    EXPECT_EQ(ChildCountOf(root.get()), 1);
    EXPECT_EQ(NameOf(heldCheck.get()), L"Game mode");

    ::DestroyWindow(hwnd);
    Pump();
    ExpectDisconnected(root.get());
    ExpectDisconnected(heldCheck.get());
    // A new window for the same object gives a new client-area object.
}

TEST_F(LifetimeTest, ControlRemovedInAnswerToItsOwnClickDisconnectsAtOnce)
{
    MControl* button = Make(L"MButton", 1, CRect(10, 10, 110, 40), L"Close");
    Acc held = ChildObject(Root().get(), 1);
    ASSERT_TRUE(held);
    HRESULT duringRouting = S_OK;
    // Its destruction is put off until the click is routed; the object is
    // cut loose at once all the same.
    dlg.onCode = [&](UINT id, UINT code) {
        if (id != 1 || code != 2)
            return;
        host().RemoveControl(button);
        long count = 0;
        duringRouting = held->get_accChildCount(&count);
    };
    Click(hwnd, 20, 20);
    EXPECT_EQ(duringRouting, CO_E_OBJNOTCONNECTED);
    ExpectDisconnected(held.get());
    EXPECT_EQ(ChildCountOf(Root().get()), 0);
}

// --- resources over many windows ------------------------------------------------------

// Live GDI objects of the process: GetGuiResources where the platform
// counts them, else every handle slot GetObjectType knows.
long LiveGdiObjects()
{
    DWORD counted = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
    if (counted)
        return long(counted);
    long live = 0;
    for (ULONG_PTR slot = 1; slot < 0x10000; ++slot)
        if (::GetObjectType(reinterpret_cast<HGDIOBJ>(slot)))
            ++live;
    return live;
}

BOOL CALLBACK CountWindow(HWND hwnd, LPARAM count)
{
    ++*reinterpret_cast<long*>(count);
    ::EnumChildWindows(hwnd, CountWindow, count);
    return TRUE;
}

long LiveWindows()
{
    long count = 0;
    ::EnumThreadWindows(::GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

// Bytes in busy blocks of every heap of the process.
long long BusyHeapBytes()
{
    HANDLE heaps[64];
    const DWORD count = ::GetProcessHeaps(64, heaps);
    long long busy = 0;
    for (DWORD i = 0; i < count && i < 64; ++i) {
        PROCESS_HEAP_ENTRY entry = {};
        if (!::HeapLock(heaps[i]))
            continue;
        while (::HeapWalk(heaps[i], &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                busy += entry.cbData;
        ::HeapUnlock(heaps[i]);
    }
    return busy;
}

struct Usage {
    long gdi;
    long windows;
    long long heap;
};
Usage Measure()
{
    Pump();
    return {LiveGdiObjects(), LiveWindows(), BusyHeapBytes()};
}

// Reads every node of a tree through the platform's client calls.
int Walk(IAccessible* acc)
{
    int nodes = 1;
    RoleOf(acc);
    NameOf(acc);
    StateOf(acc);
    LocationOf(acc);
    const long count = ChildCountOf(acc);
    if (count <= 0)
        return nodes;
    std::vector<VARIANT> children(static_cast<size_t>(count));
    long got = 0;
    if (FAILED(::AccessibleChildren(acc, 0, count, children.data(), &got)))
        return nodes;
    for (long i = 0; i < got; ++i) {
        if (children[size_t(i)].vt == VT_DISPATCH) {
            Acc child = FromVariant(children[size_t(i)]);
            if (child)
                nodes += Walk(child.get());
        } else {
            NameOf(acc, children[size_t(i)].lVal);
            ::VariantClear(&children[size_t(i)]);
            ++nodes;
        }
    }
    return nodes;
}

// One window with controls of every kind, read by a client that keeps an
// object across the window's destruction.
int LibraryCycle()
{
    LogDialog dlg;
    HWND hwnd = dlg.Open(400, 300, 60, 70);
    if (!hwnd)
        return 0;
    dlg.CreateControl(L"MButton", 1, CRect(10, 10, 110, 40), L"Apply", 1, 1);
    dlg.CreateControl(L"CCheckButton", 2, CRect(10, 60, 110, 90), L"Game mode", 1, 1);
    dlg.CreateControl(L"MText", 3, CRect(10, 110, 110, 140), L"Label", 1, 1);
    auto* tabs = static_cast<MTabCtrl*>(dlg.CreateControl(L"MTabCtrl", 4, CRect(150, 0, 400, 300), nullptr, 1, 1));
    for (int i = 0; i < 2; ++i) {
        auto* page = static_cast<MPanel*>(tabs->CreatePanel(L"MTabLayout", 10 + i, CRect(150, 40, 400, 300)));
        page->CreateControl(L"CRadioButton", 20 + i, CRect(160, 60, 260, 90), L"Choice", 1, 1);
        tabs->InsertItem(30 + i, L"Page", nullptr, page, -1, 100);
    }
    Acc root;
    ::AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), kIAccessible,
                                 reinterpret_cast<void**>(root.Out()));
    if (!root)
        return 0;
    const int nodes = Walk(root.get());
    Acc held = ChildObject(root.get(), 2);
    ::DestroyWindow(hwnd);
    Pump();
    return nodes > 10 && held && NameOf(held.get()).empty() ? 1 : 0;
}

// A window that answers WM_GETOBJECT with the platform's own object for
// its client area, handed over the same way the library hands its own.
LRESULT CALLBACK PlainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_GETOBJECT && static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT) {
        Acc standard;
        if (FAILED(::CreateStdAccessibleObject(hwnd, OBJID_CLIENT, kIAccessible,
                                               reinterpret_cast<void**>(standard.Out()))))
            return 0;
        return ::LresultFromObject(kIAccessible, wParam, standard.get());
    }
    return ::DefWindowProcW(hwnd, msg, wParam, lParam);
}

// The same client work against that window.
int PlatformCycle()
{
    static const ATOM registered = [] {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = PlainProc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"AccessTest.Plain";
        return ::RegisterClassW(&wc);
    }();
    HWND hwnd = ::CreateWindowExW(0, L"AccessTest.Plain", L"plain", WS_POPUP, 60, 70, 400, 300, nullptr, nullptr,
                                  ::GetModuleHandleW(nullptr), nullptr);
    if (!registered || !hwnd)
        return 0;
    Acc root;
    ::AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), kIAccessible,
                                 reinterpret_cast<void**>(root.Out()));
    if (root)
        Walk(root.get());
    root.Reset();
    ::DestroyWindow(hwnd);
    Pump();
    return 1;
}

// Wine from version 9 on pools small heap blocks in groups and keeps freed
// groups for reuse, so busy heap bytes creep up with nothing leaked; there
// only GDI objects and windows tell. Windows and older Wine count exactly.
bool HeapBytesAreExact()
{
    using WineVersion = const char*(CDECL*)();
    HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    auto version = ntdll ? reinterpret_cast<WineVersion>(::GetProcAddress(ntdll, "wine_get_version")) : nullptr;
    return !version || std::atoi(version()) < 9;
}

TEST(AccessibilityResources, NoGrowthOverOpenCloseCyclesWithAClientAttached)
{
    const int cycles = 40;
    // Warm up: classes, registered messages and the platform's own caches.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(LibraryCycle(), 1);
        ASSERT_EQ(PlatformCycle(), 1);
    }
    const Usage platformStart = Measure();
    for (int i = 0; i < cycles; ++i)
        PlatformCycle();
    const Usage platformEnd = Measure();
    const long long platformGrowth = platformEnd.heap - platformStart.heap;

    const Usage start = Measure();
    for (int i = 0; i < cycles; ++i)
        ASSERT_EQ(LibraryCycle(), 1) << i;
    const Usage end = Measure();

    // Leaking even one object per window or per client shows as at least
    // one per cycle; the platform's own device-context cache may grow by a
    // few entries when the machine is busy.
    EXPECT_LT(end.gdi - start.gdi, cycles / 4);
    EXPECT_EQ(end.windows, start.windows);
    // The platform keeps some heap for every client call; only growth
    // beyond what its own window costs counts, with a block of slack.
    const long long growth = end.heap - start.heap;
    std::printf("over %d cycles: GDI objects %ld -> %ld, windows %ld -> %ld, heap growth %lld bytes "
                "(platform window: %lld bytes)\n",
                cycles, start.gdi, end.gdi, start.windows, end.windows, growth, platformGrowth);
    if (HeapBytesAreExact())
        EXPECT_LE(growth, platformGrowth + 4096);
}

} // namespace
