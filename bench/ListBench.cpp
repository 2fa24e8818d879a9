// 7. A list box of 100 and of 10,000 rows: a repaint with the rows redrawn
// and one wheel step each, against each other (only the visible rows are
// drawn, so the two sizes should cost the same), and memory per row.
#include <string>
#include "Benchmarks.h"

namespace sarvbench {

namespace {

// Client coordinates, 400 wide and 540 high. The centre, (220, 290), is where the wheel messages
// are aimed.
const SarvUI::CRect kListRect(20, 20, 420, 560);

struct ListFigures {
    Samples repaint;
    Samples wheel;
    double bytesPerRow = 0.0;
    int firstVisible = -1;
};

// Fills note and returns the figures with empty samples when the window or the list cannot be
// made; callers must allow for empty samples.
ListFigures MeasureList(const Plan& plan, int rows, std::string& note)
{
    ListFigures figures;
    BenchDialog dialog;
    HWND hwnd = dialog.Open();
    if (!hwnd) {
        note = "no window";
        return figures;
    }
    auto* list = static_cast<SarvUI::MListBox*>(
        dialog.CreateControl(L"MListBox", 1, kListRect, nullptr, 1, 1));
    if (!list) {
        note = "the factory made no MListBox";
        return figures;
    }
    // The first paint happens before memory is read, so what it allocates is not charged to the
    // rows.
    dialog.RepaintAll();
    ProcessCounts before = ProcessCounts::Take();
    for (int i = 0; i < rows; ++i)
        list->AddString((L"Row number " + std::to_wstring(i)).c_str(), static_cast<long>(i), -1);
    Pump();
    ProcessCounts after = ProcessCounts::Take();
    // Both counts become doubles before the subtraction, so a shrinking process gives a negative
    // figure. A growth of 1,280,000 bytes over 10,000 rows gives 128 per row. rows must not be
    // zero.
    figures.bytesPerRow = (static_cast<double>(after.privateBytes) - static_cast<double>(before.privateBytes)) / rows;

    // Start in the middle, so that wheel steps in both directions move.
    SarvUI::MScroll* bar = list->GetScrollVertical();
    bar->SetScrollCurrentPos(bar->GetScrollMaxRange() / 2);
    // The position was set on the bar directly, so the list is told to redraw its rows; the
    // repaint that follows keeps that work out of the first timed round.
    list->UpdateControl(1);
    dialog.RepaintAll();

    figures.repaint = Repeat(plan, [&](bool) {
        return TimeMicros([&] {
            list->UpdateControl(1); // the rows are drawn again
            ::UpdateWindow(hwnd);
        });
    });
    // WM_MOUSEWHEEL carries screen coordinates, unlike the mouse move messages, so the client
    // point is converted first.
    POINT centre = {kListRect.CenterPoint().x, kListRect.CenterPoint().y};
    ::ClientToScreen(hwnd, &centre);
    int direction = 1;
    const int startPos = bar->GetScrollCurrentPos();
    figures.wheel = Repeat(plan, [&](bool) {
        // Flipping the sign each round keeps the list near its starting place however many rounds
        // run, so it does not reach an end, where a step would move nothing. The first step sent
        // is -1.
        direction = -direction;
        // The delta goes through short and then WORD so that its sign survives in the high word:
        // -120 becomes 0xFF88.
        return TimeMicros([&] {
            ::SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(120 * direction))),
                           MAKELPARAM(centre.x, centre.y));
            ::UpdateWindow(hwnd);
        });
    });
    // Alternating steps leave the bar at its start after an even number of rounds and one step
    // away after an odd number. From 5000, the accepted positions are 4900, 5000 and 5100.
    if (bar->GetScrollCurrentPos() != startPos && bar->GetScrollCurrentPos() != startPos - 100 &&
        bar->GetScrollCurrentPos() != startPos + 100)
        note = "the wheel did not step by 100";
    figures.firstVisible = list->GetFirstVisible();
    // The list and its bar belong to the dialog, so they are read for the last time before it
    // closes.
    dialog.Close();
    return figures;
}

} // namespace

void RunListBench(Context& context)
{
    Plan plan = context.quick ? Plan{3, 10, 30, 100.0, 3000.0} : Plan{10, 60, 400, 1500.0, 15000.0};
    Table& table = context.report.Add(Table(
        "List box: 100 against 10,000 rows",
        {"what", "rows", "reps", "min / median / p90", "against 100 rows", "memory per row", "note"}));
    std::string smallNote, largeNote;
    ListFigures small = MeasureList(plan, 100, smallNote);
    ListFigures large = MeasureList(plan, 10000, largeNote);
    // Gives "-" when either set is empty, as after a failed MeasureList, so that no median of
    // nothing is divided. Medians of 130 and 100 give a ratio of 1.3.
    auto ratio = [](const Samples& a, const Samples& b) {
        return a.Empty() || b.Empty() ? std::string("-") : FormatRatio(a.Median() / b.Median());
    };
    auto bytes = [](double b) { return FormatCount(b, 0) + " B"; };
    table.AddRow({"repaint, rows redrawn", "100", std::to_string(small.repaint.Count()), FormatSpread(small.repaint),
                  "x1.00", bytes(small.bytesPerRow), smallNote});
    table.AddRow({"repaint, rows redrawn", "10000", std::to_string(large.repaint.Count()), FormatSpread(large.repaint),
                  ratio(large.repaint, small.repaint), bytes(large.bytesPerRow), largeNote});
    // Memory was measured once per list, not per kind of repaint, so the wheel rows leave that
    // column empty.
    table.AddRow({"one wheel step + paint", "100", std::to_string(small.wheel.Count()), FormatSpread(small.wheel),
                  "x1.00", "", ""});
    table.AddRow({"one wheel step + paint", "10000", std::to_string(large.wheel.Count()), FormatSpread(large.wheel),
                  ratio(large.wheel, small.wheel), "", ""});
    table.AddNote("Target: within x1.5 between the two sizes. Memory per row is the growth of committed private "
                  "memory while the rows were added, divided by the rows (the 100-row figure is mostly noise).");
}

} // namespace sarvbench
