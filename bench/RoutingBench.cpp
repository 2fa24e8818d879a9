// 5. One WM_MOUSEMOVE through the host with N controls.
#include <algorithm>
#include <cmath>
#include <string>
#include "Benchmarks.h"

namespace sarvbench {

using SarvUI::CPoint;

namespace {

// SendMessageW returns only when the window procedure has handled the move, so timing this call
// covers the whole routing. The point is in client coordinates, as WM_MOUSEMOVE expects.
void SendMove(HWND hwnd, CPoint p) { ::SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y)); }

// Per-move time of moves alternating between two points. A sample is the
// mean of a batch of moves sized so that it lasts about 200 us (one fast
// move is too short for the clock).
Samples MeasureMoves(HWND hwnd, CPoint a, CPoint b, const Plan& plan)
{
    // One untimed-for-the-table pair gives the estimate from which the batch size is worked out.
    double pair = TimeMicros([&] {
        SendMove(hwnd, a);
        SendMove(hwnd, b);
    });
    // A pair of 50 us gives 4 pairs, so 8 moves; a pair of 5 us would need 40 pairs but is capped
    // at 10, so 20 moves; a slow pair of 300 us still gives 2. The floor of 0.01 keeps a zero
    // reading from dividing by zero. The batch is even, so a batch ends at b and the next one
    // starts with a real move back to a.
    int batch = 2 * std::max(1, std::min(10, static_cast<int>(std::ceil(200.0 / std::max(pair, 0.01)))));
    return Repeat(plan, [&](bool) {
        double micros = TimeMicros([&] {
            for (int i = 0; i < batch; i += 2) {
                SendMove(hwnd, a);
                SendMove(hwnd, b);
            }
        });
        // Moves that change a state leave an invalid rectangle behind; it is
        // painted away outside the time.
        ::UpdateWindow(hwnd);
        // The batch counts single moves, not pairs, so this is the time of one move.
        return micros / batch;
    });
}

// The order must match the results array in MeasureMix, which uses the same index for both.
const char* const kCases[] = {"inside the hover control (no state change)",
                              "over empty area between controls (no hover control)",
                              "from one button onto the next (two state changes)"};

void MeasureMix(Context& context, const ControlMix& mix, const char* label, Table& table)
{
    Plan plan = context.quick ? Plan{1, 5, 20, 50.0, 3000.0} : Plan{5, 30, 300, 800.0, 15000.0};
    // Medians of the N = 100 round, one per case. That size has to stay first in the loop, because
    // the later rounds divide by these values.
    double base[3] = {0, 0, 0};
    for (int n : {100, 1000, 10000}) {
        BenchDialog dialog;
        if (!dialog.Open()) {
            table.AddRow({label, "window could not be opened", std::to_string(n)});
            continue;
        }
        int created = dialog.Populate(mix, n);
        HWND hwnd = dialog.Hwnd();
        GridLayout grid(n, kWindowWidth, kWindowHeight);
        // Starts from the middle of the controls: for N = 1000 the search begins at index 500, and
        // the second button is the next one after the first.
        int first = mix.ButtonAtOrAfter(n / 2);
        int second = mix.ButtonAtOrAfter(first + 1);
        // The real pointer is parked over a gap and the messages this causes are pumped away
        // before timing, so that it does not rest on one of the measured buttons.
        POINT park = grid.Gap(first);
        ::ClientToScreen(hwnd, &park);
        ::SetCursorPos(park.x, park.y);
        Pump();
        dialog.RepaintAll();

        CPoint centre = grid.Centre(first);
        // Puts the hover on the first button beforehand, so the first case starts without a state
        // change. The check after it shows in the note column if this did not work.
        SendMove(hwnd, centre);
        std::string hoverNote = dialog.Host().GetHoverControl() == dialog.ControlAt(first)
                                    ? ""
                                    : "the button did not become the hover control";
        // The initialisers run in order, and the first case relies on the pointer already being on
        // the first button.
        Samples results[3] = {MeasureMoves(hwnd, centre, CPoint(centre.x + 1, centre.y), plan),
                              MeasureMoves(hwnd, grid.Gap(first), grid.Gap(second), plan),
                              MeasureMoves(hwnd, centre, grid.Centre(second), plan)};
        for (int i = 0; i < 3; ++i) {
            const Samples& s = results[i];
            if (n == 100)
                base[i] = s.Median();
            // Only the two cases without a state change have a target, and only at the largest
            // size.
            std::string target = n == 10000 && i < 2 ? "<= x2 of N = 100" : "";
            table.AddRow({label, kCases[i], std::to_string(created), std::to_string(s.Count()), FormatSpread(s),
                          FormatRatio(s.Median() / base[i]), target, i == 0 ? hoverNote : ""});
        }
    }
}

} // namespace

void RunRoutingBench(Context& context)
{
    Table& table = context.report.Add(
        Table("5. Routing: one WM_MOUSEMOVE through the host (SendMessageW)",
              {"Controls", "Move", "N", "samples", "min / median / p90", "ratio to N = 100", "target", "note"}));
    MeasureMix(context, context.mix, "library", table);
    if (!context.mix.standIn)
        MeasureMix(context, StandInMix(context.mix), "stand-in buttons", table);
    table.AddNote("library: " + context.mix.Describe() + ". stand-in buttons: " + StandInMix(context.mix).Describe() +
                  " (a move only changes the state; no cursor calls).");
    table.AddNote("Raw window messages go only to the controls that ask for them, and a move reaches the controls "
                  "under the pointer (found through the host's hit-test grid) and the ones it leaves: the cost is "
                  "per move, not per control, so the table shows its growth from N = 100.");
    table.AddNote("A sample is the mean of a batch of moves (up to 20) lasting about 200 us.");
}

} // namespace sarvbench
