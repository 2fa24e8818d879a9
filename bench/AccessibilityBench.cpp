// 7. What a screen reader's calls cost in a window of N controls: finding
// the object an event names, a hit test, and reading every element.
#include <oleacc.h>
#include <algorithm>
#include <string>
#include "Benchmarks.h"

namespace sarvbench {

namespace {

// The interface id names the type of pointer that AccessibleObjectFromWindow writes, so it must
// stay in step with the IAccessible pointer in RootOf.
const IID kIAccessible = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// The caller owns the reference it gets and must release it. The result code is not looked at:
// root starts as null, and callers test the pointer instead.
IAccessible* RootOf(HWND hwnd)
{
    IAccessible* root = nullptr;
    ::AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), kIAccessible,
                                 reinterpret_cast<void**>(&root));
    return root;
}

// The object an event for the control names, as a client finds it.
void FindFromEvent(HWND hwnd, long childId)
{
    IAccessible* acc = nullptr;
    VARIANT child;
    ::VariantInit(&child);
    // The object comes back with a reference of its own, so releasing it is part of every lookup
    // and is timed with it.
    if (SUCCEEDED(::AccessibleObjectFromEvent(hwnd, static_cast<DWORD>(OBJID_CLIENT), static_cast<DWORD>(childId),
                                              &acc, &child)) &&
        acc)
        acc->Release();
    ::VariantClear(&child);
}

// The point must be in screen coordinates, as accHitTest expects. What was hit is dropped:
// clearing the variant also releases an object if the answer was one and not a plain child id.
void HitTest(IAccessible* root, POINT at)
{
    VARIANT hit;
    ::VariantInit(&hit);
    root->accHitTest(at.x, at.y, &hit);
    ::VariantClear(&hit);
}

// Role, name and state of every child of the client area.
void ReadAll(IAccessible* root, long count)
{
    // Child ids start at 1 because 0 (CHILDID_SELF) names the object itself.
    for (long i = 1; i <= count; ++i) {
        VARIANT id;
        ::VariantInit(&id);
        id.vt = VT_I4;
        id.lVal = i;
        VARIANT value;
        ::VariantInit(&value);
        root->get_accRole(id, &value);
        root->get_accState(id, &value);
        // Starting from null keeps the free below valid when no name is returned, since
        // SysFreeString accepts null.
        BSTR name = nullptr;
        root->get_accName(id, &name);
        ::SysFreeString(name);
    }
}

const char* const kCases[] = {"object for an event (AccessibleObjectFromEvent, last control)",
                              "hit test at the last control (the topmost: found first)",
                              "hit test at the first control (found after every other)",
                              "role, name and state of every control"};

} // namespace

void RunAccessibilityBench(Context& context)
{
    Table& table = context.report.Add(Table("7. Accessibility: client calls in a window of N controls",
                                            {"Call", "N", "samples", "min / median / p90", "per control",
                                             "ratio to N = 100"}));
    // Quick mode does one warm-up and 5 to 20 repetitions, aiming at 50 ms in total; the full plan
    // does three warm-ups and 20 to 200, aiming at 500 ms.
    Plan plan = context.quick ? Plan{1, 5, 20, 50.0, 3000.0} : Plan{3, 20, 200, 500.0, 10000.0};
    // These are the medians of the N = 100 pass, which the larger sizes are divided by. That size
    // therefore has to come first in the loop.
    double base[4] = {0, 0, 0, 0};
    for (int n : {100, 1000, 10000}) {
        BenchDialog dialog;
        if (!dialog.Open())
            continue;
        const int created = dialog.Populate(context.mix, n);
        HWND hwnd = dialog.Hwnd();
        IAccessible* root = RootOf(hwnd);
        SarvUI::MControl* last = dialog.ControlAt(created - 1);
        SarvUI::MControl* first = dialog.ControlAt(0);
        // A row of two cells is enough here, because AddRow fills the remaining columns with empty
        // text.
        if (!root || !last || !first) {
            table.AddRow({"no accessible object", std::to_string(n)});
            if (root)
                root->Release();
            continue;
        }
        const long lastId = last->GetAccessibleChildId();
        // Control rectangles are in client coordinates, so both centres are converted to screen
        // coordinates before the hit tests. This is done once, outside the timed work.
        POINT at = last->GetRect().CenterPoint();
        ::ClientToScreen(hwnd, &at);
        POINT atFirst = first->GetRect().CenterPoint();
        ::ClientToScreen(hwnd, &atFirst);
        long count = 0;
        root->get_accChildCount(&count);
        // The four measurements run in the order written, and each must stay at the index of its
        // label in kCases, since the loop below pairs them by position.
        Samples results[4] = {
            Repeat(plan, [&](bool) { return TimeMicros([&] { FindFromEvent(hwnd, lastId); }); }),
            Repeat(plan, [&](bool) { return TimeMicros([&] { HitTest(root, at); }); }),
            Repeat(plan, [&](bool) { return TimeMicros([&] { HitTest(root, atFirst); }); }),
            Repeat(plan, [&](bool) { return TimeMicros([&] { ReadAll(root, count); }); }),
        };
        // The root is given back before the dialog goes out of scope and destroys its window at
        // the end of the pass.
        root->Release();
        for (int i = 0; i < 4; ++i) {
            const Samples& s = results[i];
            if (n == 100)
                base[i] = s.Median();
            // The per-control figure divides the median by the controls really made, not by N: 500
            // us over 1000 controls prints as 0.50 us.
            table.AddRow({kCases[i], std::to_string(created), std::to_string(s.Count()), FormatSpread(s),
                          FormatTime(s.Median() / std::max(created, 1)), FormatRatio(s.Median() / base[i])});
        }
    }
    table.AddNote("Controls: " + context.mix.Describe() + ". Calls are made in the window's thread, as an in-process "
                  "client makes them. An event's child id is looked up by a walk of the control tree; a hit test "
                  "walks the children of each level from the topmost down, so it grows with the controls drawn "
                  "above the one hit. Reading an element is constant for a control with a name; one without a "
                  "name of its own (here the image buttons) looks for its label among its siblings, a walk of "
                  "its container's list, which makes reading every element of such a window grow faster than N.");
}

} // namespace sarvbench
