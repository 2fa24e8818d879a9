// 6. GDI and USER objects and process memory per control, after creation
// and after one paint.
#include <string>
#include "Benchmarks.h"

namespace sarvbench {

namespace {

// One measuring point of a run: the process-wide counts and the cache count taken at the same
// moment. A negative holders value means there are no render caches to ask, and AddStages then
// prints a dash instead of a figure.
struct Stage {
    const char* what;
    ProcessCounts counts;
    int holders; // GDI objects the controls' render caches hold (DC + bitmap each)
};

// GDI objects held by the controls' own caches, counted from the controls.
int CountCacheObjects(BenchDialog& dialog)
{
    // Asks each control for its two possible cache DCs, so one control adds between 0 and 4: one
    // for a DC that exists and one more for the bitmap selected into it. A control that has only a
    // memory DC with its bitmap adds 2.
    int objects = 0;
    for (SarvUI::MControl* c : *dialog.Host().GetControls()) {
        for (HDC dc : {c->GetMemDC(), c->GetAnimateDC()}) {
            // GetObjectType answers 0 for a handle that is no longer a GDI object, so neither a
            // stale handle nor a DC of another kind is counted.
            if (!dc || ::GetObjectType(dc) != OBJ_MEMDC)
                continue;
            objects += 1;
            if (::GetCurrentObject(dc, OBJ_BITMAP))
                objects += 1;
        }
    }
    return objects;
}

// Divides a change by the number of controls. With 1000 controls and 2000 more objects the figure
// is 2; with no controls there is a dash, which also avoids dividing by zero.
std::string PerControl(double delta, int n, int decimals)
{
    return n > 0 ? FormatCount(delta / n, decimals) : "-";
}

// Picks the unit from the size per control: 8,192,000 bytes over 1000 controls stay 8192 B, while
// 20,480,000 bytes become 20 KiB. The switch is at 10240 bytes in both directions, because memory
// can also shrink between two measurements.
std::string Bytes(double delta, int n)
{
    if (n <= 0)
        return "-";
    double per = delta / n;
    return per >= 10240.0 || per <= -10240.0 ? FormatCount(per / 1024.0, 1) + " KiB" : FormatCount(per, 0) + " B";
}

// Writes one row per stage. All stages are compared with the same base, so the row after the paint
// includes what creation had already cost and is not the cost of the paint alone.
void AddStages(Table& table, const char* who, int n, const ProcessCounts& base, const Stage* stages, size_t count,
               bool gdiReported, bool userReported)
{
    for (size_t i = 0; i < count; ++i) {
        const Stage& s = stages[i];
        // The cast comes before the subtraction, so a count that fell below the base gives a
        // negative figure whatever integer type the counts have.
        std::string gdi = gdiReported ? PerControl(static_cast<double>(s.counts.gdi) - base.gdi, n, 2) : "not reported";
        std::string user =
            userReported ? PerControl(static_cast<double>(s.counts.user) - base.user, n, 2) : "not reported";
        std::string windows = PerControl(static_cast<double>(s.counts.windows) - base.windows, n, 2);
        std::string holders = s.holders >= 0 ? PerControl(s.holders, n, 2) : "-";
        // A negative liveGdi means that no count was obtained. Both ends need a real count,
        // otherwise the difference would mix a marker with a number.
        std::string live = s.counts.liveGdi >= 0 && base.liveGdi >= 0
                               ? PerControl(static_cast<double>(s.counts.liveGdi) - base.liveGdi, n, 2)
                               : "not enumerable";
        table.AddRow({who, std::to_string(n), s.what, gdi, live, holders, user, windows,
                      Bytes(static_cast<double>(s.counts.privateBytes) - static_cast<double>(base.privateBytes), n),
                      Bytes(static_cast<double>(s.counts.workingSet) - static_cast<double>(base.workingSet), n)});
    }
}

} // namespace

void RunResourceBench(Context& context)
{
    Table& table = context.report.Add(Table(
        "6. Resources per control",
        {"Window", "N", "after", "GDI objects (GetGuiResources)", "live GDI handles (GetObjectType)",
         "GDI objects in render caches",
         "USER objects (GetGuiResources)", "windows", "private bytes", "working set"}));
    // Wine answers GetGuiResources with 0; then the figures are not reported
    // and only the library's own holders are counted.
    ProcessCounts probe = ProcessCounts::Take();
    bool gdiReported = probe.gdi != 0;
    bool userReported = probe.user != 0;

    // Each window lives in a block of its own, so its object is destroyed before the next base is
    // taken and one measurement does not carry the other's window.
    for (int n : {1000, 10000}) {
        {
            BenchDialog dialog;
            // A dialog that does not open ends this round, so the native buttons are not measured
            // for this N either.
            if (!dialog.Open())
                continue;
            // Taken after the window is open and before the controls exist, so the cost of the
            // empty window is not charged to the controls.
            ProcessCounts base = ProcessCounts::Take();
            int created = dialog.Populate(context.mix, n);
            // Braced initialisers run from left to right: the process counts are taken before the
            // controls are asked for their caches. The second entry is only a placeholder until
            // the paint is done.
            Stage stages[2] = {{"creation", ProcessCounts::Take(), CountCacheObjects(dialog)}, {"one paint", {}, 0}};
            dialog.RepaintAll();
            stages[1].counts = ProcessCounts::Take();
            stages[1].holders = CountCacheObjects(dialog);
            AddStages(table, "SarvUI host", created, base, stages, 2, gdiReported, userReported);
            // A cached control is expected to hold a DC and a bitmap. With 1000 controls and 1990
            // objects, 10 are missing, which the note reports as 5 controls without a cache.
            int expected = 2 * created;
            if (stages[1].holders < expected)
                table.AddNote("N = " + std::to_string(n) + ": " + std::to_string((expected - stages[1].holders) / 2) +
                              " of " + std::to_string(created) + " controls have no render cache after the paint.");
        }
        {
            NativeWindow window;
            if (!window.Open())
                continue;
            ProcessCounts base = ProcessCounts::Take();
            int created = window.AddButtons(n);
            // Native buttons have no render cache to query, hence -1 in both stages.
            Stage stages[2] = {{"creation", ProcessCounts::Take(), -1}, {"one paint", {}, -1}};
            window.PaintAll();
            stages[1].counts = ProcessCounts::Take();
            AddStages(table, "native BUTTON windows", created, base, stages, 2, gdiReported, userReported);
            // Windows limits the USER handles of a process, by default to 10,000, so the larger
            // run can end early. The rows divide by the number created, not by the number asked
            // for.
            if (created < n)
                table.AddNote("N = " + std::to_string(n) + ": only " + std::to_string(created) +
                              " BUTTON windows could be created.");
        }
    }
    table.AddNote("Controls: " + context.mix.Describe() + ". Targets: at most 2 GDI objects and 0 windows per painted "
                  "control, memory per control not above 7.9 KB.");
    table.AddNote("Memory is the change divided by N of the private bytes (GetProcessMemoryInfo PrivateUsage, or the "
                  "committed private regions found with VirtualQuery where that answers 0, as Wine does) and of the "
                  "working set (WorkingSetSize). N = 10,000 is measured after the N = 1,000 windows were closed.");
    if (!gdiReported || !userReported)
        table.AddNote("GetGuiResources answers 0 on this platform. Live GDI handles are counted by asking "
                      "GetObjectType of every slot of the process's GDI handle table (Wine answers for bare slot "
                      "numbers; the count is checked against one memory DC made for the purpose); the render caches' "
                      "own objects are counted from the controls, USER objects as windows of the thread "
                      "(EnumThreadWindows, EnumChildWindows).");
    table.AddNote("Wine keeps window data in its server process, so native windows barely change this process's "
                  "memory; their working-set figures are noise.");
}

} // namespace sarvbench
