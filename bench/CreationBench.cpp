// 4. Creating N controls by class name and painting them once, against the
// same window built from N native BUTTON children.
#include <algorithm>
#include <map>
#include <string>
#include "Benchmarks.h"

namespace sarvbench {

namespace {

struct Phases {
    Samples create;
    Samples paint;
    Samples total;
    Samples destroy;
    std::string note;
};

Phases MeasureLibrary(Context& context, BenchDialog& dialog, int n, const Plan& plan)
{
    Phases phases;
    int shortfall = 0, missingPaints = 0, noCache = 0;
    Repeat(plan, [&](bool measured) {
        int created = 0;
        double create = TimeMicros([&] { created = dialog.Populate(context.mix, n); });
        int before = dialog.Paints();
        double paint = TimeMicros([&] { dialog.RepaintAll(); });
        if (dialog.Paints() == before)
            ++missingPaints;
        int uncached = 0;
        for (SarvUI::MControl* c : *dialog.Host().GetControls())
            if (!c->GetMemDC())
                ++uncached;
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
    if (shortfall)
        phases.note += std::to_string(shortfall) + " controls could not be created; ";
    if (noCache)
        phases.note += std::to_string(noCache) + " controls got no render cache; ";
    if (missingPaints)
        phases.note += std::to_string(missingPaints) + " paints did not arrive; ";
    return phases;
}

Phases MeasureNative(int n, const Plan& plan)
{
    Phases phases;
    int shortfall = 0;
    Repeat(plan, [&](bool measured) {
        NativeWindow window;
        if (!window.Open())
            return 0.0;
        int created = 0;
        double create = TimeMicros([&] { created = window.AddButtons(n); });
        double paint = TimeMicros([&] { window.PaintAll(); });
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
    if (shortfall)
        phases.note += "only " + std::to_string(n - shortfall) + " BUTTON windows could be created; ";
    return phases;
}

void AddRows(Table& table, const char* who, int n, const Phases& p)
{
    auto per = [&](const Samples& s) { return FormatTime(s.Median() / n); };
    table.AddRow({who, std::to_string(n), std::to_string(p.total.Count()), FormatSpread(p.create), FormatSpread(p.paint),
                  FormatSpread(p.total), per(p.total), FormatTime(p.destroy.Median()), p.note});
}

} // namespace

void RunCreationBench(Context& context)
{
    Table& table = context.report.Add(Table(
        "4. Creation: N controls by class name + first paint, against N native BUTTON windows",
        {"Window", "N", "reps", "create (min / median / p90)", "first paint", "create + paint", "per control",
         "destroy (median)", "note"}));
    Table& scaling = context.report.Add(
        Table("4. Creation scaling from N = 1,000 to N = 10,000 (x10 would be linear)",
              {"Window", "create", "first paint", "create + paint", "destroy"}));
    const int sizes[] = {1000, 10000};
    std::map<int, Phases> library, native;

    BenchDialog dialog;
    if (!dialog.Open()) {
        table.AddRow({"window could not be opened"});
        return;
    }
    for (int n : sizes) {
        Plan plan = context.quick ? Plan{0, 2, 2, 0.0} : (n <= 1000 ? Plan{1, 9, 15, 2000.0} : Plan{1, 5, 5, 0.0});
        library[n] = MeasureLibrary(context, dialog, n, plan);
        AddRows(table, "SarvUI host", n, library[n]);
    }
    dialog.Close();
    for (int n : sizes) {
        Plan plan = context.quick ? Plan{0, 2, 2, 0.0} : (n <= 1000 ? Plan{1, 9, 15, 2000.0} : Plan{1, 3, 3, 0.0});
        native[n] = MeasureNative(n, plan);
        AddRows(table, "native BUTTON windows", n, native[n]);
    }
    auto ratio = [](const Samples& small, const Samples& large) {
        return small.Empty() || large.Empty() ? std::string("-") : FormatRatio(large.Median() / small.Median());
    };
    for (auto* row : {&library, &native}) {
        Phases& a = (*row)[sizes[0]];
        Phases& b = (*row)[sizes[1]];
        scaling.AddRow({row == &library ? "SarvUI host" : "native BUTTON windows", ratio(a.create, b.create),
                        ratio(a.paint, b.paint), ratio(a.total, b.total), ratio(a.destroy, b.destroy)});
    }
    table.AddNote("Controls: " + context.mix.Describe() + ".");
    table.AddNote("Native rows: a plain parent window is opened outside the time; its BUTTON children are created "
                  "(CreateWindowExW) and painted once (RedrawWindow with RDW_UPDATENOW | RDW_ALLCHILDREN).");
}

} // namespace sarvbench
