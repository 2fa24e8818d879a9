// 3. Per-paint cost of the per-pixel-alpha path against the plain path.
#include <string>
#include "Benchmarks.h"

namespace sarvbench {

void RunLayeredBench(Context& context)
{
    Table& table = context.report.Add(Table("3. Layered window (per-pixel alpha) against the plain window, 900 x 600",
                                            {"Measurement", "N", "reps", "min / median / p90", "ratio", "note"}));
    Plan plan = context.quick ? Plan{3, 10, 30, 100.0} : Plan{10, 60, 400, 1500.0};
    for (int n : {100, 1000}) {
        BenchDialog plain, layered;
        if (!plain.Open(false) || !layered.Open(true)) {
            table.AddRow({"windows could not be opened", std::to_string(n)});
            continue;
        }
        plain.Populate(context.mix, n);
        layered.Populate(context.mix, n);
        plain.RepaintAll();
        layered.RepaintAll();
        int plainBefore = plain.Paints(), layeredBefore = layered.Paints();
        // The two windows are painted in turn, so that drift of the machine
        // touches both alike.
        Samples plainTimes;
        Samples layeredTimes = Repeat(plan, [&](bool measured) {
            double p = TimeMicros([&] { plain.RepaintAll(); });
            double l = TimeMicros([&] { layered.RepaintAll(); });
            if (measured)
                plainTimes.Add(p);
            return l;
        });
        int expected = static_cast<int>(layeredTimes.Count()) + plan.warmup;
        auto missing = [&](int paints, const char* which) {
            return paints == expected ? std::string()
                                      : "only " + std::to_string(paints) + " of " + std::to_string(expected) + " " +
                                            which + " paints arrived; ";
        };
        std::string note = missing(plain.Paints() - plainBefore, "plain") +
                           missing(layered.Paints() - layeredBefore, "layered");
        LONG_PTR ex = ::GetWindowLongPtrW(layered.Hwnd(), GWL_EXSTYLE);
        if (!(ex & WS_EX_LAYERED))
            note += "window is not WS_EX_LAYERED";
        table.AddRow({"plain paint (BitBlt of the update rectangle)", std::to_string(n),
                      std::to_string(plainTimes.Count()), FormatSpread(plainTimes), "x1.00", ""});
        table.AddRow({"layered paint (UpdateLayeredWindow, ULW_ALPHA)", std::to_string(n),
                      std::to_string(layeredTimes.Count()), FormatSpread(layeredTimes),
                      FormatRatio(layeredTimes.Median() / plainTimes.Median()) + " of plain", note});
    }
    table.AddNote("A layered paint clears and fixes up the alpha of every pixel of the 900 x 600 frame and publishes it whole.");
}

} // namespace sarvbench
