// Dragging the marker across the HSL colour field: the cost of one drag
// move (routing, the bar rebuilt, the field's repaint) against a full
// repaint of the same window.
#include <string>
#include "Benchmarks.h"
#include "SarvUI/color/MPalette.h"
#include "SarvUI/render/MRender.h"

namespace sarvbench {

using SarvUI::CPoint;
using SarvUI::CRect;

namespace {

// 233 x 160 in client coordinates. It serves both to create the control and to invalidate or draw
// it.
const CRect kPaletteRect(40, 40, 273, 200);
const int kMoves = 100;

std::string Text(int value) { return std::to_string(value); }

void Send(HWND hwnd, UINT msg, WPARAM keys, CPoint p) { ::SendMessageW(hwnd, msg, keys, MAKELPARAM(p.x, p.y)); }

void MeasureDrag(Context& context, Table& table, int n)
{
    BenchDialog dialog;
    if (!dialog.Open())
        return;
    const int created = n ? dialog.Populate(context.mix, n) : 0;
    // dynamic_cast gives null both when nothing was made and when the control is of another class,
    // so one test covers both.
    auto* palette = dynamic_cast<SarvUI::MPalette*>(dialog.CreateControl(L"MPalette", 620, kPaletteRect, L"", 1, 1));
    if (!palette) {
        table.AddNote("the factory made no MPalette");
        return;
    }
    palette->SetThumbImage(SarvUI::Skins::kPaletteThumb);
    HWND hwnd = dialog.Hwnd();
    dialog.RepaintAll();

    // The field's own rectangle, not the whole control's, bounds the drag, so that each move lands
    // on the field.
    const CRect field = palette->GetFieldRect();
    const int y = (field.top + field.bottom) / 2;
    Plan plan = context.quick ? Plan{2, 5, 20, 100.0, 3000.0} : Plan{5, 30, 200, 1500.0, 15000.0};
    Samples full = Repeat(plan, [&](bool) { return TimeMicros([&] { dialog.RepaintAll(); }); });

    int direction = 1;
    int moved = 0;
    // One round is a whole drag of kMoves moves, and the sample is its time divided by kMoves.
    // Press and release stay outside the timed part.
    Samples perMove = Repeat(plan, [&](bool) {
        // A drag to the right starts at left + 1 and one to the left at right - 2, one pixel
        // inside the field at either end.
        const CPoint start(direction > 0 ? field.left + 1 : field.right - 2, y);
        Send(hwnd, WM_MOUSEMOVE, 0, start);
        Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, start);
        ::UpdateWindow(hwnd);
        const CPoint before = palette->GetMarker();
        const double total = TimeMicros([&] {
            for (int i = 1; i <= kMoves; ++i) {
                // The last move covers exactly Width - 3 pixels, which is the other direction's
                // starting point. A field 203 wide is crossed in 200 pixels, 2 per move.
                // Multiplying before dividing keeps the rounding of single steps from adding up.
                const int x = start.x + direction * i * (field.Width() - 3) / kMoves;
                // The height swings between -3 and +3 around the middle, so both coordinates of
                // the marker change: i = 1 gives -2, i = 6 gives +3 and i = 7 gives -3.
                Send(hwnd, WM_MOUSEMOVE, MK_LBUTTON, CPoint(x, y + (i % 7) - 3));
                ::UpdateWindow(hwnd);
            }
        });
        // Holds the last drag's distance and is negative for a drag to the left. Zero means the
        // marker did not move sideways, which goes into the note.
        moved = palette->GetMarker().x - before.x;
        Send(hwnd, WM_LBUTTONUP, 0, palette->GetMarker());
        ::UpdateWindow(hwnd);
        // Turned after the drag, so the next one begins where this one ended.
        direction = -direction;
        return total / kMoves;
    });
    // The field's own share: the move handled and the field drawn into an
    // off-screen frame, without the host's paint around it.
    HDC screen = ::GetDC(hwnd);
    HDC frame = ::CreateCompatibleDC(screen);
    unsigned char* bits = nullptr;
    HBITMAP bitmap = SarvUI::MRender::CreateARGB32Bitmap(screen, kWindowWidth, kWindowHeight, &bits);
    HGDIOBJ old = ::SelectObject(frame, bitmap);
    // Handlers and Draw are called directly, so neither message routing nor the host's paint is
    // part of this time. The flush before the clock stops keeps batched drawing inside it.
    Samples own = Repeat(plan, [&](bool) {
        palette->OnLButtonDown(MK_LBUTTON, CPoint(field.left + 1, y));
        const double total = TimeMicros([&] {
            for (int i = 1; i <= kMoves; ++i) {
                // The step of 37 with a modulus spreads the positions over the field instead of
                // sweeping it. For a field 203 wide the offsets run 37, 74, 111 and so on, and i =
                // 6 wraps from 222 to 22. x stays between left + 1 and right - 3.
                const int x = field.left + 1 + (i * 37) % (field.Width() - 3);
                palette->OnMouseMove(MK_LBUTTON, CPoint(x, y + (i % 7) - 3));
                palette->Draw(frame, kPaletteRect);
            }
            ::GdiFlush();
        });
        palette->OnLButtonUp(0, palette->GetMarker());
        return total / kMoves;
    });
    ::SelectObject(frame, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(frame);
    ::ReleaseDC(hwnd, screen);
    ::ValidateRect(hwnd, nullptr);

    // The ValidateRect just before drops whatever the direct calls left invalid, so the first
    // repaint timed here covers the field's rectangle alone.
    RECT area = kPaletteRect;
    Samples still = Repeat(plan, [&](bool) {
        return TimeMicros([&] {
            ::InvalidateRect(hwnd, &area, FALSE);
            ::UpdateWindow(hwnd);
        });
    });
    // Zero controls is a case of its own: Populate was not called, and the note speaks of the
    // field alone.
    std::string note = n ? Text(created) + " controls of the mix under and around the field" : "the field alone";
    if (moved == 0)
        note += "; the marker did not follow the drag";
    table.AddRow({"full repaint of the window", Text(n), Text(static_cast<int>(full.Count())), FormatSpread(full),
                  "x1.00", note});
    table.AddRow({"one drag move in the field (WM_MOUSEMOVE + its paint)", Text(n),
                  Text(static_cast<int>(perMove.Count())), FormatSpread(perMove),
                  FormatRatio(perMove.Median() / full.Median()) + " of full repaint",
                  "median of " + Text(kMoves) + "-move drags, per move"});
    table.AddRow({"the field's own work per move (handler + drawing off screen)", Text(n),
                  Text(static_cast<int>(own.Count())), FormatSpread(own),
                  FormatRatio(own.Median() / full.Median()) + " of full repaint", "what the control adds to a move"});
    table.AddRow({"repaint of the field's rectangle, nothing changed", Text(n), Text(static_cast<int>(still.Count())),
                  FormatSpread(still), FormatRatio(still.Median() / full.Median()) + " of full repaint",
                  "the host's share of a move"});
    dialog.Close();
}

} // namespace

void RunPaletteBench(Context& context)
{
    Table& table = context.report.Add(Table("6. Colour field drag, 900 x 600, no post-paint pause",
                                            {"Measurement", "N", "reps", "min / median / p90", "ratio", "note"}));
    table.AddNote("Target: a drag move costs at most 0.2 of a full repaint of the same window. A move is the field's "
                  "own work plus one host paint of the field's rectangle; the row 'nothing changed' is that paint "
                  "alone, a fixed per-paint cost of the host that the field cannot lower.");
    // The field is measured alone first, then among 100 controls, which shows how much the
    // neighbours add to the host's paint.
    for (int n : {0, 100})
        MeasureDrag(context, table, n);
}

} // namespace sarvbench
