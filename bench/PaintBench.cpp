// 1. Full repaint of N warm controls against the floor.
// 2. Hover repaint against the full repaint.
#include <string>
#include "Benchmarks.h"
#include <gdiplus.h>

namespace sarvbench {

using SarvUI::CPoint;
using SarvUI::CRect;

namespace {

// The least a paint of warm caches can do: one copy of every control's
// cached cell into a kept frame, then one copy of the frame to the window,
// either through a DC of the window outside any paint, or inside a
// WM_PAINT cycle of the measured window itself (standing in for its host).
class FloorPainter : public PaintStandIn {
public:
    // The window DC is held for the painter's whole life, so the window must outlive the painter.
    // Making the DC and the bitmap here keeps their cost out of the timed copies.
    explicit FloorPainter(HWND hwnd) : m_hwnd(hwnd)
    {
        m_window = ::GetDC(hwnd);
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
        bmi.bmiHeader.biWidth = kWindowWidth;
        bmi.bmiHeader.biHeight = kWindowHeight;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        m_bitmap = ::CreateDIBSection(m_window, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_frame = ::CreateCompatibleDC(m_window);
        if (m_frame && m_bitmap)
            m_old = ::SelectObject(m_frame, m_bitmap);
    }
    ~FloorPainter() override
    {
        // The original bitmap goes back before the DC is deleted, and the painter's own bitmap is
        // deleted once no DC holds it. Each step tests its handle, so a constructor that got only
        // part of the way is undone correctly.
        if (m_frame) {
            if (m_old)
                ::SelectObject(m_frame, m_old);
            ::DeleteDC(m_frame);
        }
        if (m_bitmap)
            ::DeleteObject(m_bitmap);
        if (m_window)
            ::ReleaseDC(m_hwnd, m_window);
    }
    // The object owns GDI handles; a copy would release them a second time.
    FloorPainter(const FloorPainter&) = delete;
    FloorPainter& operator=(const FloorPainter&) = delete;

    bool Ready() const { return m_window && m_frame && m_bitmap; }
    // The vector is copied but the controls are not, so they must stay alive for as long as this
    // painter is used.
    void SetControls(const std::vector<SarvUI::MControl*>& controls) { m_controls = controls; }
    // Inside paints copy nothing but BeginPaint / EndPaint when empty.
    void SetEmpty(bool empty) { m_empty = empty; }

    // Copies every cache and the frame to the window DC; returns how many
    // controls had a cache.
    int Paint() { return PaintTo(m_window); }
    // An empty paint leaves m_copied alone, so Copied() still reports the last paint that did
    // copy, even when an empty one came after it.
    void PaintInside(HDC paintDC, const RECT&) override
    {
        if (!m_empty)
            m_copied = PaintTo(paintDC);
    }
    int Copied() const { return m_copied; }

private:
    // Shared by both floors, so they differ only in the DC that receives the frame. GDI may batch
    // calls, and the flush at the end makes the batched copies finish inside the caller's timed
    // span.
    int PaintTo(HDC target)
    {
        int copied = 0;
        for (SarvUI::MControl* c : m_controls) {
            HDC cache = c->GetMemDC();
            // A control without a cache is skipped and not counted, which is how
            // MeasureFullRepaint notices that the floor did less than its share. Its place in the
            // frame keeps whatever was there before.
            if (!cache)
                continue;
            // The control's rectangle gives the place in the frame, while the cell is read from
            // (0, 0) of the control's own cache.
            CRect rc = c->GetRect();
            ::BitBlt(m_frame, rc.left, rc.top, rc.Width(), rc.Height(), cache, 0, 0, SRCCOPY);
            ++copied;
        }
        ::BitBlt(target, 0, 0, kWindowWidth, kWindowHeight, m_frame, 0, 0, SRCCOPY);
        ::GdiFlush();
        return copied;
    }

    std::vector<SarvUI::MControl*> m_controls;
    bool m_empty = false;
    int m_copied = 0;

private:
    HWND m_hwnd;
    HDC m_window = nullptr;
    HDC m_frame = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
};

std::string Text(int value) { return std::to_string(value); }

// SendMessage returns only after the window procedure has handled the move, so timing this call
// times the routing too.
void SendMove(HWND hwnd, CPoint p) { ::SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y)); }

// Puts the real pointer on a client point, so that the window's mouse
// tracking sees the pointer inside.
void ParkCursor(HWND hwnd, CPoint p)
{
    // ClientToScreen overwrites its argument, so it works on a copy.
    POINT screen = p;
    ::ClientToScreen(hwnd, &screen);
    ::SetCursorPos(screen.x, screen.y);
    // Messages caused by moving the real pointer are handled here and do not fall into a later
    // measurement.
    Pump();
}

// The sets are filled round by round together, so their counts match and their medians can be
// compared.
struct PaintFigures {
    Samples full;
    Samples floor;       // inside WM_PAINT of the same window
    Samples floorOutside; // through a window DC, no WM_PAINT
    Samples emptyPaint;  // BeginPaint + EndPaint only
};

const char* kFullTarget = "<= x1.5 of the in-paint floor";

PaintFigures MeasureFullRepaint(BenchDialog& dialog, const Plan& plan, Table* table, int n)
{
    PaintFigures figures;
    FloorPainter floor(dialog.Hwnd());
    floor.SetControls(*dialog.Host().GetControls());
    int paintsBefore = dialog.Paints();
    int copied = 0;
    // Puts the floor painter in place of the host for one repaint and takes it out again, so that
    // the next round's RepaintAll is painted by the host. Removing it also keeps the dialog from
    // holding a pointer to this function's local object.
    auto standIn = [&](bool empty) {
        floor.SetEmpty(empty);
        dialog.SetPaintStandIn(&floor);
        double micros = TimeMicros([&] { dialog.RepaintAll(); });
        dialog.SetPaintStandIn(nullptr);
        return micros;
    };
    // The four kinds of paint run one after another in each round, so a slow spell of the machine
    // weighs on all of them alike. Repeat collects only the host's paint; the others are added by
    // hand.
    figures.full = Repeat(plan, [&](bool measured) {
        double paint = TimeMicros([&] { dialog.RepaintAll(); });
        double inside = standIn(false);
        double outside = TimeMicros([&] { copied = floor.Paint(); });
        double empty = standIn(true);
        if (measured) {
            figures.floor.Add(inside);
            figures.floorOutside.Add(outside);
            figures.emptyPaint.Add(empty);
        }
        return paint;
    });
    int paints = dialog.Paints() - paintsBefore;
    // Three of the four paints in a round go through the dialog: the host's, the in-paint floor
    // and the empty one. The copy through the window DC does not. With 60 samples and a warm-up of
    // 10 that makes 3 * 70 = 210.
    int expected = 3 * (static_cast<int>(figures.full.Count()) + plan.warmup);
    std::string note;
    if (paints != expected)
        note = "only " + Text(paints) + " of " + Text(expected) + " paints arrived";
    // The last copy outside a paint and the last one inside must both have found n caches. n is
    // the number asked for, so a control that could not be created counts as missing here too.
    if (copied != n || floor.Copied() != n)
        note += (note.empty() ? "" : "; ") + Text(n - copied) + " controls had no render cache";
    if (!table)
        return figures;
    // The in-paint floor is the base of each ratio in this table, so its own row comes out as 1.
    double floorMedian = figures.floor.Median();
    auto row = [&](const std::string& what, const Samples& s, const std::string& target, const std::string& extra) {
        table->AddRow({what, Text(n), Text(static_cast<int>(s.Count())), FormatSpread(s),
                       FormatRatio(s.Median() / floorMedian) + " of in-paint floor", target, extra});
    };
    row("full repaint by the host (InvalidateRect + UpdateWindow)", figures.full, kFullTarget, note);
    row("in-paint floor: the same window's WM_PAINT, BitBlt of every cached cell into a kept frame + one frame copy",
        figures.floor, "", "");
    row("out-of-paint floor: the same copies through a window DC, no WM_PAINT", figures.floorOutside, "", "");
    row("probe: an empty WM_PAINT cycle of the same window (BeginPaint + EndPaint)", figures.emptyPaint, "",
        "the platform's fixed cost of a paint");
    return figures;
}

// Hover enter medians at N = 100 by label, for the growth column.
double& HoverBase(const char* label)
{
    static double library = 0.0, standIn = 0.0;
    return label[0] == 'l' ? library : standIn;
}

void MeasureHover(BenchDialog& dialog, const ControlMix& mix, const char* label, const Plan& plan,
                  const Samples& full, Table& table, int n)
{
    // Worked out again from n and the window size to find the button's place, so it must agree
    // with the grid the dialog was filled by. If it did not, the check below would report that the
    // button was not hovered.
    GridLayout grid(n, kWindowWidth, kWindowHeight);
    // The search starts from the middle: 50, 500 or 5000 for the three sizes.
    int index = mix.ButtonAtOrAfter(n / 2);
    SarvUI::MControl* button = dialog.ControlAt(index);
    HWND hwnd = dialog.Hwnd();
    CPoint inside = grid.Centre(index), outside = grid.Gap(index);
    // Both the real pointer and the sent message start off the button, and the pending paint is
    // done at once, so that the first enter begins from a settled state.
    ParkCursor(hwnd, outside);
    SendMove(hwnd, outside);
    ::UpdateWindow(hwnd);

    // One checked round trip first: the move must make the button the hover
    // control and invalidate no more than the button.
    SendMove(hwnd, inside);
    // The update rectangle must be read before UpdateWindow, because painting validates the region
    // and would leave it empty.
    RECT dirty = {};
    ::GetUpdateRect(hwnd, &dirty, FALSE);
    bool hovered = button && dialog.Host().GetHoverControl() == button;
    ::UpdateWindow(hwnd);
    SendMove(hwnd, outside);
    ::UpdateWindow(hwnd);
    std::string check = hovered ? "" : "the move did not make the button the hover control; ";
    CRect rcDirty(dirty);
    // The sizes go into the note side by side, so a reader of the report can see whether a hover
    // invalidates more than its button.
    check += "update rect " + Text(rcDirty.Width()) + " x " + Text(rcDirty.Height()) + " (button " +
             Text(grid.Control(index).Width()) + " x " + Text(grid.Control(index).Height()) + ")";

    Samples enter, leave, partial, empty;
    CRect rcButton = grid.Control(index);
    // It has no controls and is set to empty, so a paint through it comes down to BeginPaint and
    // EndPaint.
    FloorPainter nothing(hwnd);
    nothing.SetEmpty(true);
    // Enter and leave undo each other, so each round starts with the pointer off the button. The
    // two bare repaints come after the leave and change no state.
    Repeat(plan, [&](bool measured) {
        double in = TimeMicros([&] {
            SendMove(hwnd, inside);
            ::UpdateWindow(hwnd);
        });
        double out = TimeMicros([&] {
            SendMove(hwnd, outside);
            ::UpdateWindow(hwnd);
        });
        // The same rectangle as the button's, invalidated without a mouse message; set against
        // enter, it shows how much of the hover cost is routing and state change.
        double only = TimeMicros([&] {
            ::InvalidateRect(hwnd, &rcButton, FALSE);
            ::UpdateWindow(hwnd);
        });
        dialog.SetPaintStandIn(&nothing);
        double bare = TimeMicros([&] {
            ::InvalidateRect(hwnd, &rcButton, FALSE);
            ::UpdateWindow(hwnd);
        });
        // The host must be painting again before the next round's enter is timed.
        dialog.SetPaintStandIn(nullptr);
        if (measured) {
            enter.Add(in);
            leave.Add(out);
            partial.Add(only);
            empty.Add(bare);
        }
        return in + out + only;
    });
    double fullMedian = full.Median();
    // Stored when n is 100 and read back for the larger sizes, so 100 has to run first. If its
    // window did not open, the base stays zero and the growth column shows "-".
    if (n == 100)
        HoverBase(label) = enter.Median();
    double base = HoverBase(label);
    auto row = [&](const char* what, const Samples& s, const std::string& growth, const std::string& target,
                   const std::string& note) {
        table.AddRow({label, what, Text(n), Text(static_cast<int>(s.Count())), FormatSpread(s),
                      FormatRatio(s.Median() / fullMedian) + " of full repaint", growth, target, note});
    };
    // Each target belongs to one size: at 1000 the enter is held against the full repaint, at
    // 10,000 against N = 100, where 30 microseconds after 20 would sit exactly on the x1.5 limit.
    // N = 100 has no target.
    std::string target = n == 1000 ? "<= x0.05 of full repaint" : n == 10000 ? "<= x1.5 of N = 100" : "";
    row("hover enter: WM_MOUSEMOVE onto a button + its paint", enter,
        base > 0 ? FormatRatio(enter.Median() / base) : "-", target, check);
    row("hover leave: WM_MOUSEMOVE off the button + its paint", leave, "", "", "");
    row("repaint of the button's rectangle only (no routing)", partial, "", "", "");
    row("probe: an empty WM_PAINT cycle of the button's rectangle (BeginPaint + EndPaint)", empty, "", "",
        "the platform's fixed cost of a paint");
}

// Opens a window with n controls of the mix, its caches built.
bool OpenFilled(BenchDialog& dialog, const ControlMix& mix, int n, Table& table)
{
    // False means only that there is no window. Controls that could not be created are noted in
    // the table, and the run goes on with those that exist.
    if (!dialog.Open())
        return false;
    int created = dialog.Populate(mix, n);
    if (created != n)
        table.AddNote(Text(n - created) + " of " + Text(n) + " controls could not be created");
    // The pointer is put at (898, 598) before the caches are built, so the run does not depend on
    // where it happened to be.
    ParkCursor(dialog.Hwnd(), CPoint(kWindowWidth - 2, kWindowHeight - 2));
    dialog.RepaintAll(); // builds every render cache
    return true;
}

} // namespace

void RunPaintBench(Context& context)
{
    Table& paint = context.report.Add(Table("1. Full repaint, 900 x 600, warm caches, no post-paint pause",
                                            {"Measurement", "N", "reps", "min / median / p90", "ratio", "target",
                                             "note"}));
    // Both references are used to the end of the function, so the report has to keep the first
    // table in place when this second one is added.
    Table& hover = context.report.Add(Table("2. Hover repaint",
                                            {"Controls", "Measurement", "N", "reps", "min / median / p90", "ratio",
                                             "enter, ratio to N = 100", "target", "note"}));
    paint.AddNote("Controls: " + context.mix.Describe() + ".");
    paint.AddNote("The floors copy the controls' own render caches in the same run, into a frame made once outside "
                  "the time; the in-paint floor does it inside a WM_PAINT of the measured window in place of its "
                  "host. The empty-paint probe shows what a WM_PAINT cycle costs on its own.");
    Plan plan = context.quick ? Plan{3, 10, 30, 100.0, 3000.0} : Plan{10, 60, 400, 1500.0, 15000.0};
    ControlMix standIn = StandInMix(context.mix);
    for (int n : {100, 1000, 10000}) {
        {
            BenchDialog dialog;
            if (!OpenFilled(dialog, context.mix, n, paint))
                continue;
            RECT client = {};
            ::GetClientRect(dialog.Hwnd(), &client);
            if (n == 100 && (client.right != kWindowWidth || client.bottom != kWindowHeight))
                paint.AddNote("client area is " + Text(client.right) + " x " + Text(client.bottom));
            PaintFigures figures = MeasureFullRepaint(dialog, plan, &paint, n);
            MeasureHover(dialog, context.mix, "library", plan, figures.full, hover, n);
        }
        if (context.mix.standIn)
            continue;
        BenchDialog dialog;
        if (!OpenFilled(dialog, standIn, n, hover))
            continue;
        // No table is passed because only figures.full is wanted, as the base for the hover ratios
        // of this same window.
        PaintFigures figures = MeasureFullRepaint(dialog, plan, nullptr, n);
        MeasureHover(dialog, standIn, "stand-in buttons", plan, figures.full, hover, n);
    }
    hover.AddNote("Enter and leave each change one button's state; the paint they cause covers only that button. "
                  "Ratios are to the full repaint of the same window in the same run.");
    hover.AddNote("library: " + context.mix.Describe() + ". stand-in buttons: " + standIn.Describe() +
                  " (a move only changes the state; no cursor calls).");
}

} // namespace sarvbench
