// 8. Opening and closing a combo box's drop-down and a 20-item menu 1,000
// times: time per open and close, and growth of windows, GDI objects and
// memory over the run.
#include <string>
#include "Benchmarks.h"

namespace sarvbench {

namespace {

const UINT kNotify = WM_APP + 77;

// Live GDI objects: handles of the table that name an object (Wine's
// GetGuiResources answers 0).
int LiveGdiObjects()
{
    // GetObjectType answers 0 for a value that is no GDI object, so probing is harmless. The loop
    // tries 16,383 values, from 4 to 0xFFFC in steps of 4.
    int count = 0;
    for (UINT_PTR value = 4; value < 0x10000; value += 4)
        if (::GetObjectType(reinterpret_cast<HGDIOBJ>(value)) != 0)
            ++count;
    return count;
}

void PumpUntilGone(HWND hwnd)
{
    // The limit of 1000 rounds keeps a popup that does not close from hanging the run. A null or
    // already destroyed window ends the loop at once, and Sleep(0) gives up the rest of the time
    // slice between tries.
    for (int i = 0; i < 1000 && ::IsWindow(hwnd); ++i) {
        Pump();
        if (::IsWindow(hwnd))
            ::Sleep(0);
    }
}

// The differences are signed, so a run that ends with fewer objects than it began with shows a
// negative growth.
struct Growth {
    int windows = 0;
    int gdi = 0;
    double bytes = 0.0;
};

// Both baselines must have been taken right before the run, since whatever happened after them is
// counted as its growth.
Growth Measure(const ProcessCounts& before, int gdiBefore)
{
    ProcessCounts after = ProcessCounts::Take();
    Growth g;
    g.windows = after.windows - before.windows;
    g.gdi = LiveGdiObjects() - gdiBefore;
    g.bytes = static_cast<double>(after.privateBytes) - static_cast<double>(before.privateBytes);
    return g;
}

std::string GrowthText(const Growth& g)
{
    return std::to_string(g.windows) + " windows, " + std::to_string(g.gdi) + " GDI objects, " +
           FormatCount(g.bytes / 1024.0, 0) + " KiB";
}

} // namespace

void RunPopupBench(Context& context)
{
    const int cycles = context.quick ? 100 : 1000;
    Table& table = context.report.Add(Table("Popups: open and close " + std::to_string(cycles) + " times",
                                            {"what", "cycles", "min / median / p90", "growth over the run", "note"}));
    BenchDialog dialog;
    HWND owner = dialog.Open();
    if (!owner)
        return;
    auto* combo = static_cast<SarvUI::MComboBox*>(
        dialog.CreateControl(L"MComboBox", 1, SarvUI::CRect(20, 20, 240, 52), nullptr, 1, 1));
    if (!combo)
        return;
    for (int i = 0; i < 8; ++i)
        combo->AddItem((L"Profile " + std::to_wstring(i)).c_str());
    dialog.RepaintAll();

    // Both counts are set to cycles, so that the growth figures belong to a known number of
    // popups.
    Plan plan{5, cycles, cycles, 0.0, 1e9};
    auto comboCycle = [&](bool) {
        return TimeMicros([&] {
            combo->OpenDropDown();
            // The handle is taken while the drop-down exists, because the waiting below must not
            // go through an object that may be gone. Without a window the cycle ends early.
            HWND dropDown = combo->GetDropDown() ? combo->GetDropDown()->GetSafeHwnd() : nullptr;
            if (!dropDown)
                return;
            ::UpdateWindow(dropDown);
            ::SendMessageW(dropDown, WM_USER + 66, 0, 0);
            // Waiting inside the timed part makes the destruction of the window count as part of
            // closing.
            PumpUntilGone(dropDown);
        });
    };
    Repeat(Plan{5, 5, 5, 0.0, 1e9}, comboCycle); // caches and classes warm
    // Taken only after the warm-up cycles, so that what the first popups set up once does not look
    // like growth.
    ProcessCounts before = ProcessCounts::Take();
    int gdiBefore = LiveGdiObjects();
    Samples comboTimes = Repeat(plan, comboCycle);
    Growth comboGrowth = Measure(before, gdiBefore);
    table.AddRow({"combo drop-down (8 items): open, paint, close", std::to_string(comboTimes.Count()),
                  FormatSpread(comboTimes), GrowthText(comboGrowth), ""});

    auto menuCycle = [&](bool) {
        return TimeMicros([&] {
            // Once Create succeeds, the menu owns itself and goes with its window. Only when
            // Create fails does this code have to delete it.
            auto* menu = new SarvUI::MenuWnd(nullptr);
            for (UINT i = 0; i < 20; ++i)
                menu->AddMenu(SarvUI::CString((L"Menu item " + std::to_wstring(i)).c_str()), 100 + i,
                              SarvUI::CString(), 0, 0);
            if (!menu->Create(owner, SarvUI::CPoint(400, 100), kNotify)) {
                delete menu;
                return;
            }
            // The handle is kept separately because the menu pointer is no longer valid once the
            // window has closed; the wait uses the handle alone.
            HWND window = menu->GetSafeHwnd();
            menu->ShowWindow(SW_SHOW);
            ::UpdateWindow(window);
            ::SendMessageW(window, WM_USER + 66, 0, 0);
            PumpUntilGone(window); // the menu deletes itself
        });
    };
    Repeat(Plan{5, 5, 5, 0.0, 1e9}, menuCycle);
    // A new baseline after the menu's own warm-up keeps the combo box's growth out of the menu's
    // row.
    before = ProcessCounts::Take();
    gdiBefore = LiveGdiObjects();
    Samples menuTimes = Repeat(plan, menuCycle);
    Growth menuGrowth = Measure(before, gdiBefore);
    table.AddRow({"menu of 20 items: create, show, paint, close, self-delete", std::to_string(menuTimes.Count()),
                  FormatSpread(menuTimes), GrowthText(menuGrowth), ""});
    table.AddNote("Growth is measured after warm-up cycles; windows over EnumThreadWindows, GDI objects over the "
                  "handle table, memory as committed private bytes.");
    dialog.Close();
}

} // namespace sarvbench
