// 4. Creating N controls by class name and painting them once, against the
// same window built from N native BUTTON children.
#include <algorithm>
#include <map>
#include <string>
#include <vector>
#include "Benchmarks.h"

namespace sarvbench {

namespace {

// Each Samples holds one entry per measured repetition. total gets create + paint of the same
// repetition, so its median need not equal the sum of the other two medians. note gathers problems
// as fragments that end in "; " and stays empty when there were none.
struct Phases {
    Samples create;
    Samples paint;
    Samples total;
    Samples destroy;
    std::string note;
};

// hidden: the controls are created while the window is hidden, as a host
// program does in InitUI, and the window is shown for the first paint.
Phases MeasureLibrary(const ControlMix& mix, BenchDialog& dialog, int n, const Plan& plan, bool hidden)
{
    Phases phases;
    // shortfall and noCache keep the worst measured repetition, while missingPaints counts over
    // all repetitions, the unmeasured ones included.
    int shortfall = 0, missingPaints = 0, noCache = 0;
    HWND hwnd = dialog.Hwnd();
    Repeat(plan, [&](bool measured) {
        // The previous repetition left the window shown, so it is hidden again here, outside every
        // timed block.
        if (hidden)
            ::ShowWindow(hwnd, SW_HIDE);
        int created = 0;
        double create = TimeMicros([&] { created = dialog.Populate(mix, n); });
        // The paint count is taken before the timed block, because an unchanged count afterwards
        // means no WM_PAINT was handled and the paint time covers no painting.
        int before = dialog.Paints();
        double paint = TimeMicros([&] {
            if (hidden)
                ::ShowWindow(hwnd, SW_SHOWNOACTIVATE);
            dialog.RepaintAll();
        });
        if (dialog.Paints() == before)
            ++missingPaints;
        // This has to run between the paint and the clear: a control that still has no memory DC
        // after its first paint built no cache, and after Clear there is nothing left to ask.
        int uncached = 0;
        for (SarvUI::MControl* c : *dialog.Host().GetControls())
            if (!c->GetMemDC())
                ++uncached;
        // Clearing is timed on its own and also leaves the dialog empty for the next repetition
        // and the next caller. It is not part of the value returned to Repeat.
        double destroy = TimeMicros([&] { dialog.Clear(); });
        if (measured) {
            phases.create.Add(create);
            phases.paint.Add(paint);
            phases.total.Add(create + paint);
            phases.destroy.Add(destroy);
            shortfall = std::max(shortfall, n - created);
            noCache = std::max(noCache, uncached);
        }
        return create + paint;
    });
    // The note names the worst repetition: 998 controls created of 1,000 give "2 controls could
    // not be created; ".
    if (shortfall)
        phases.note += std::to_string(shortfall) + " controls could not be created; ";
    if (noCache)
        phases.note += std::to_string(noCache) + " controls got no render cache; ";
    if (missingPaints)
        phases.note += std::to_string(missingPaints) + " paints did not arrive; ";
    return phases;
}

// Mirrors MeasureLibrary phase by phase, so that the rows of both can be compared. The difference
// is that every repetition opens a window of its own instead of reusing one.
Phases MeasureNative(int n, const Plan& plan, bool hidden)
{
    Phases phases;
    int shortfall = 0;
    Repeat(plan, [&](bool measured) {
        NativeWindow window;
        // A window that does not open adds no samples, so the reps column can show fewer
        // repetitions than the plan asked for.
        if (!window.Open(!hidden))
            return 0.0;
        int created = 0;
        double create = TimeMicros([&] { created = window.AddButtons(n); });
        double paint = TimeMicros([&] {
            if (hidden)
                window.Show();
            window.PaintAll();
        });
        // The timed destroy closes the parent window together with its buttons, whereas the
        // library's destroy only clears the controls of a dialog that stays open.
        double destroy = TimeMicros([&] { window.Close(); });
        if (measured) {
            phases.create.Add(create);
            phases.paint.Add(paint);
            phases.total.Add(create + paint);
            phases.destroy.Add(destroy);
            shortfall = std::max(shortfall, n - created);
        }
        return create + paint;
    });
    // This note gives the number created, not the number missing. Windows limits a process to
    // 10,000 USER handles by default, so N = 10,000 buttons plus their parent can run into it.
    if (shortfall)
        phases.note += "only " + std::to_string(n - shortfall) + " BUTTON windows could be created; ";
    return phases;
}

// Adds one row whose cells follow the nine column headings of the creation table. The per-control
// time divides by the requested n, even when fewer controls were created: a median total of 50,000
// microseconds for n = 1,000 gives 50 each.
void AddRows(Table& table, const char* who, int n, const Phases& p)
{
    auto per = [&](const Samples& s) { return FormatTime(s.Median() / n); };
    table.AddRow({who, std::to_string(n), std::to_string(p.total.Count()), FormatSpread(p.create), FormatSpread(p.paint),
                  FormatSpread(p.total), per(p.total), FormatTime(p.destroy.Median()), p.note});
}

// The first paint per control of each class alone: where the cost of
// building the render caches lies.
void AddClassBreakdown(Context& context, BenchDialog& dialog)
{
    const int n = 1000;
    Table& table = context.report.Add(Table("4. First paint (render caches built) per control, by class, N = 1,000",
                                            {"Class", "reps", "first paint (min / median / p90)", "per control"}));
    std::vector<ControlKind> kinds = context.mix.kinds;
    if (!context.mix.standIn)
        kinds.push_back(StandInMix(context.mix).kinds.front());
    Plan plan = context.quick ? Plan{0, 2, 2, 0.0} : Plan{1, 5, 9, 1000.0};
    for (const ControlKind& kind : kinds) {
        ControlMix single;
        single.kinds.push_back(kind);
        // Populate and Clear run outside the timed block, so the value returned to Repeat is the
        // first paint alone. Clearing each time makes the next repetition paint new controls.
        Samples paint = Repeat(plan, [&](bool) {
            dialog.Populate(single, n);
            double micros = TimeMicros([&] { dialog.RepaintAll(); });
            dialog.Clear();
            return micros;
        });
        // Each wide character is cut to one byte, which keeps the name intact only while class
        // names are plain ASCII.
        std::string name;
        for (const wchar_t* c = kind.className; *c; ++c)
            name += static_cast<char>(*c);
        if (kind.skinned)
            name += " (skin strip)";
        // The text pointer is dereferenced here, so every kind needs a string; an empty one just
        // adds no suffix.
        if (*kind.text)
            name += " (text)";
        table.AddRow({name, std::to_string(paint.Count()), FormatSpread(paint), FormatTime(paint.Median() / n)});
    }
    table.AddNote("Each paint also fills the 900 x 600 background once; BenchButton is the benchmark's stand-in "
                  "(four GDI+ DrawImage calls into its cache, no text).");
}

// What creating n controls costs apart from the host: the objects built
// alone, and the platform's heap and critical sections that each object
// takes, as bare allocations.
struct CreationProbe {
    // Both hold the time for all n objects of a repetition, not for one. heap covers n blocks and
    // 2n critical sections.
    Samples objects;
    Samples heap;
};

CreationProbe ProbeCreation(int n, const Plan& plan)
{
    CreationProbe probe;
    // The vectors get their full size before any timing, so their own growth is in neither probe.
    // The sections also must not be moved once initialized, which rules out resizing the vector
    // during a repetition.
    std::vector<SarvUI::MControl*> controls(static_cast<size_t>(n));
    std::vector<void*> blocks(static_cast<size_t>(n));
    std::vector<CRITICAL_SECTION> sections(static_cast<size_t>(2 * n));
    Repeat(plan, [&](bool measured) {
        double objects = TimeMicros([&] {
            for (int i = 0; i < n; ++i)
                controls[static_cast<size_t>(i)] =
                    new SarvUI::MButton(nullptr, static_cast<UINT>(i + 1), SarvUI::CRect(0, 0, 20, 10), L"Button", 1, 1);
        });
        // The objects are deleted outside both times and before the bare allocations begin, so the
        // second probe does not run with n live buttons on the heap.
        for (SarvUI::MControl* c : controls)
            delete c;
        double heap = TimeMicros([&] {
            for (int i = 0; i < n; ++i) {
                // Only raw memory is taken and no constructor runs. Object i owns sections 2i and
                // 2i + 1, so object 3 uses 6 and 7.
                blocks[static_cast<size_t>(i)] = ::operator new(sizeof(SarvUI::MButton));
                ::InitializeCriticalSection(&sections[static_cast<size_t>(2 * i)]);
                ::InitializeCriticalSection(&sections[static_cast<size_t>(2 * i + 1)]);
            }
        });
        // Every section initialized above is deleted here, because the next repetition initializes
        // the same elements again.
        for (int i = 0; i < n; ++i) {
            ::operator delete(blocks[static_cast<size_t>(i)]);
            ::DeleteCriticalSection(&sections[static_cast<size_t>(2 * i)]);
            ::DeleteCriticalSection(&sections[static_cast<size_t>(2 * i + 1)]);
        }
        if (measured) {
            probe.objects.Add(objects);
            probe.heap.Add(heap);
        }
        return objects + heap;
    });
    return probe;
}

} // namespace

void RunCreationBench(Context& context)
{
    Table& table = context.report.Add(Table(
        "4. Creation: N controls by class name + first paint, against N native BUTTON windows",
        {"Window", "N", "reps", "create (min / median / p90)", "first paint", "create + paint", "per control",
         "destroy (median)", "note"}));
    Table& versus = context.report.Add(Table(
        "4. Library against native: N = 1,000 created hidden + painted once, by class",
        {"Controls", "library create + paint", "native BUTTON create + paint", "native / library", "target"}));
    // The table references stay in use while AddClassBreakdown adds one more table to the report,
    // so Report::Add has to leave earlier tables where they are.
    Table& scaling = context.report.Add(
        Table("4. Creation scaling from N = 1,000 to N = 10,000 (x10 would be linear)",
              {"Window", "create", "first paint", "create + paint", "destroy", "target"}));
    const int sizes[] = {1000, 10000};
    // Keyed by N. The comparison reads the entry for 1000 and the scaling rows read both sizes, so
    // these keys have to match the sizes array.
    std::map<int, Phases> library, shownLibrary, native, shownNative;
    // The second argument counts only above N = 1,000 and outside quick mode, where it fixes the
    // repetitions: 3 for native windows and 5 for the library.
    auto planFor = [&](int n, int large) {
        return context.quick ? Plan{0, 2, 2, 0.0} : (n <= 1000 ? Plan{1, 9, 15, 2000.0} : Plan{1, large, large, 0.0});
    };

    // Native windows first, so that the library rows can be set against them.
    for (bool hidden : {true, false}) {
        const char* who = hidden ? "native BUTTON windows, created hidden" : "native BUTTON windows, created shown";
        for (int n : sizes) {
            Phases phases = MeasureNative(n, planFor(n, 3), hidden);
            AddRows(table, who, n, phases);
            (hidden ? native : shownNative)[n] = phases;
        }
    }

    BenchDialog dialog;
    // Without a dialog the native rows are kept, but the comparison and scaling tables stay
    // without rows.
    if (!dialog.Open()) {
        table.AddRow({"window could not be opened"});
        return;
    }
    for (bool hidden : {true, false}) {
        const char* who = hidden ? "SarvUI host, created hidden (as in InitUI)" : "SarvUI host, created shown";
        for (int n : sizes) {
            Phases phases = MeasureLibrary(context.mix, dialog, n, planFor(n, 5), hidden);
            AddRows(table, who, n, phases);
            (hidden ? library : shownLibrary)[n] = phases;
        }
    }
    // Each class alone: a mix hides the cost of its dearest class.
    const double nativeTotal = native[1000].total.Median();
    // The ratio is native time over library time, so larger is better for the library: 30 ms
    // against 10 ms gives 3, the lowest value that meets the target. Both sides were created
    // hidden.
    auto versusRow = [&](const std::string& name, const Samples& total) {
        versus.AddRow({name, FormatTime(total.Median()), FormatTime(nativeTotal),
                       FormatRatio(nativeTotal / total.Median()), ">= x3 (aim x10)"});
    };
    // The counterpart is a native BUTTON, so kinds that are not buttons get no row of their own.
    for (const ControlKind& kind : context.mix.kinds) {
        if (!kind.isButton)
            continue;
        ControlMix single;
        single.kinds.push_back(kind);
        Phases phases = MeasureLibrary(single, dialog, 1000, planFor(1000, 5), true);
        std::string name;
        for (const wchar_t* c = kind.className; *c; ++c)
            name += static_cast<char>(*c);
        if (*kind.text)
            name += " with caption";
        AddRows(table, ("SarvUI host, " + name + " alone, created hidden").c_str(), 1000, phases);
        versusRow(name + " alone", phases.total);
    }
    // Reuses the hidden run measured above instead of timing the mix again.
    versusRow("the mix (" + context.mix.Describe() + ")", library[1000].total);
    AddClassBreakdown(context, dialog);
    dialog.Close();

    // A dash stands in when either size has no samples, as after native windows that never opened.
    // Otherwise 2 ms at N = 1,000 and 22 ms at 10,000 give 11, the upper limit of the create
    // target.
    auto ratio = [](const Samples& small, const Samples& large) {
        return small.Empty() || large.Empty() ? std::string("-") : FormatRatio(large.Median() / small.Median());
    };
    const std::pair<const char*, std::map<int, Phases>*> rows[] = {
        {"SarvUI host, created hidden", &library}, {"SarvUI host, created shown", &shownLibrary},
        {"native BUTTON windows, created hidden", &native}, {"native BUTTON windows, created shown", &shownNative}};
    for (const auto& row : rows) {
        Phases& a = (*row.second)[sizes[0]];
        Phases& b = (*row.second)[sizes[1]];
        // The rows are told apart by the address of their map, and only the two library rows carry
        // a target.
        bool ours = row.second == &library || row.second == &shownLibrary;
        scaling.AddRow({row.first, ratio(a.create, b.create), ratio(a.paint, b.paint), ratio(a.total, b.total),
                        ratio(a.destroy, b.destroy), ours ? "create <= x11" : ""});
    }
    // The probes put the scaling rows in context: where the bare allocations also grow by more
    // than 10 times, that part of the growth does not come from the host.
    Plan probePlan = context.quick ? Plan{0, 2, 2, 0.0} : Plan{1, 9, 15, 1000.0};
    CreationProbe small = ProbeCreation(sizes[0], probePlan), large = ProbeCreation(sizes[1], probePlan);
    scaling.AddRow({"probe: MButton objects built alone, no host (" + FormatTime(small.objects.Median()) + " / " +
                        FormatTime(large.objects.Median()) + ")",
                    ratio(small.objects, large.objects), "", "", "", ""});
    scaling.AddRow({"probe: bare heap blocks of an MButton's size + two critical sections each (" +
                        FormatTime(small.heap.Median()) + " / " + FormatTime(large.heap.Median()) + ")",
                    ratio(small.heap, large.heap), "", "", "", ""});
    table.AddNote("Controls: " + context.mix.Describe() + "; the skinned ones get their skin strip (SetImage) "
                  "right after creation, inside the creation time.");
    table.AddNote("While the window is hidden no repaint request reaches the platform; showing it invalidates it "
                  "once. Into a shown window every skin change invalidates the control's rectangle.");
    table.AddNote("Native rows: a plain parent window is opened outside the time; its BUTTON children are created "
                  "(CreateWindowExW) and painted once (RedrawWindow with RDW_UPDATENOW | RDW_ALLCHILDREN). "
                  "\"Created hidden\" shows the window inside the first-paint time.");
}

} // namespace sarvbench
