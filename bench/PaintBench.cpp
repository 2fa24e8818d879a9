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
// cached cell into a frame, then one copy of the frame to the window.
class FloorPainter {
public:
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
    ~FloorPainter()
    {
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
    FloorPainter(const FloorPainter&) = delete;
    FloorPainter& operator=(const FloorPainter&) = delete;

    bool Ready() const { return m_window && m_frame && m_bitmap; }

    // Copies every cache; returns how many controls had one. With
    // background, first fills the frame as the host does: border colour,
    // then back colour, both with GDI+ at alpha 0xFE.
    int Paint(const std::vector<SarvUI::MControl*>& controls, bool background = false)
    {
        if (background) {
            Gdiplus::Graphics graphics(m_frame);
            Gdiplus::SolidBrush border(Gdiplus::Color(0xFE, 0xFF, 0x00, 0x00));
            Gdiplus::SolidBrush back(Gdiplus::Color(0xFE, 0x09, 0x0D, 0x13));
            graphics.FillRectangle(&border, 0, 0, kWindowWidth, kWindowHeight);
            graphics.FillRectangle(&back, 1, 1, kWindowWidth - 2, kWindowHeight - 2);
        }
        int copied = 0;
        for (SarvUI::MControl* c : controls) {
            HDC cache = c->GetMemDC();
            if (!cache)
                continue;
            CRect rc = c->GetRect();
            ::BitBlt(m_frame, rc.left, rc.top, rc.Width(), rc.Height(), cache, 0, 0, SRCCOPY);
            ++copied;
        }
        ::BitBlt(m_window, 0, 0, kWindowWidth, kWindowHeight, m_frame, 0, 0, SRCCOPY);
        ::GdiFlush();
        return copied;
    }

private:
    HWND m_hwnd;
    HDC m_window = nullptr;
    HDC m_frame = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
};

std::string Text(int value) { return std::to_string(value); }

void SendMove(HWND hwnd, CPoint p) { ::SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y)); }

// Puts the real pointer on a client point, so that the window's mouse
// tracking sees the pointer inside.
void ParkCursor(HWND hwnd, CPoint p)
{
    POINT screen = p;
    ::ClientToScreen(hwnd, &screen);
    ::SetCursorPos(screen.x, screen.y);
    Pump();
}

struct PaintFigures {
    Samples full;
    Samples floor;
    Samples floorWithBackground;
};

PaintFigures MeasureFullRepaint(BenchDialog& dialog, const Plan& plan, Table* table, int n)
{
    PaintFigures figures;
    FloorPainter floor(dialog.Hwnd());
    std::vector<SarvUI::MControl*> controls = *dialog.Host().GetControls();
    int paintsBefore = dialog.Paints();
    int copied = 0;
    figures.full = Repeat(plan, [&](bool measured) {
        double paint = TimeMicros([&] { dialog.RepaintAll(); });
        double least = TimeMicros([&] { copied = floor.Paint(controls); });
        double filled = TimeMicros([&] { floor.Paint(controls, true); });
        if (measured) {
            figures.floor.Add(least);
            figures.floorWithBackground.Add(filled);
        }
        return paint;
    });
    int paints = dialog.Paints() - paintsBefore;
    int expected = static_cast<int>(figures.full.Count()) + plan.warmup;
    std::string note;
    if (paints != expected)
        note = "only " + Text(paints) + " of " + Text(expected) + " paints arrived";
    if (copied != n)
        note += (note.empty() ? "" : "; ") + Text(n - copied) + " controls had no render cache";
    if (!table)
        return figures;
    table->AddRow({"full repaint (InvalidateRect + UpdateWindow)", Text(n), Text(static_cast<int>(figures.full.Count())),
                   FormatSpread(figures.full), FormatRatio(figures.full.Median() / figures.floor.Median()) + " of floor",
                   note});
    table->AddRow({"floor: BitBlt of every cached cell + one frame copy", Text(n),
                   Text(static_cast<int>(figures.floor.Count())), FormatSpread(figures.floor), "x1.00", ""});
    table->AddRow({"floor + the host's background (two GDI+ fills of the frame)", Text(n),
                   Text(static_cast<int>(figures.floorWithBackground.Count())), FormatSpread(figures.floorWithBackground),
                   FormatRatio(figures.floorWithBackground.Median() / figures.floor.Median()) + " of floor", ""});
    return figures;
}

void MeasureHover(BenchDialog& dialog, const ControlMix& mix, const char* label, const Plan& plan,
                  const Samples& full, Table& table, int n)
{
    GridLayout grid(n, kWindowWidth, kWindowHeight);
    int index = mix.ButtonAtOrAfter(n / 2);
    SarvUI::MControl* button = dialog.ControlAt(index);
    HWND hwnd = dialog.Hwnd();
    CPoint inside = grid.Centre(index), outside = grid.Gap(index);
    ParkCursor(hwnd, outside);
    SendMove(hwnd, outside);
    ::UpdateWindow(hwnd);

    // One checked round trip first: the move must make the button the hover
    // control and invalidate no more than the button.
    SendMove(hwnd, inside);
    RECT dirty = {};
    ::GetUpdateRect(hwnd, &dirty, FALSE);
    bool hovered = button && dialog.Host().GetHoverControl() == button;
    ::UpdateWindow(hwnd);
    SendMove(hwnd, outside);
    ::UpdateWindow(hwnd);
    std::string check = hovered ? "" : "the move did not make the button the hover control; ";
    CRect rcDirty(dirty);
    check += "update rect " + Text(rcDirty.Width()) + " x " + Text(rcDirty.Height()) + " (button " +
             Text(grid.Control(index).Width()) + " x " + Text(grid.Control(index).Height()) + ")";

    Samples enter, leave, partial;
    CRect rcButton = grid.Control(index);
    Repeat(plan, [&](bool measured) {
        double in = TimeMicros([&] {
            SendMove(hwnd, inside);
            ::UpdateWindow(hwnd);
        });
        double out = TimeMicros([&] {
            SendMove(hwnd, outside);
            ::UpdateWindow(hwnd);
        });
        double only = TimeMicros([&] {
            ::InvalidateRect(hwnd, &rcButton, FALSE);
            ::UpdateWindow(hwnd);
        });
        if (measured) {
            enter.Add(in);
            leave.Add(out);
            partial.Add(only);
        }
        return in + out + only;
    });
    double fullMedian = full.Median();
    auto row = [&](const char* what, const Samples& s, const std::string& note) {
        table.AddRow({label, what, Text(n), Text(static_cast<int>(s.Count())), FormatSpread(s),
                      FormatRatio(s.Median() / fullMedian) + " of full repaint", note});
    };
    row("hover enter: WM_MOUSEMOVE onto a button + its paint", enter, check);
    row("hover leave: WM_MOUSEMOVE off the button + its paint", leave, "");
    row("repaint of the button's rectangle only (no routing)", partial, "");
}

// Opens a window with n controls of the mix, its caches built.
bool OpenFilled(BenchDialog& dialog, const ControlMix& mix, int n, Table& table)
{
    if (!dialog.Open())
        return false;
    int created = dialog.Populate(mix, n);
    if (created != n)
        table.AddNote(Text(n - created) + " of " + Text(n) + " controls could not be created");
    ParkCursor(dialog.Hwnd(), CPoint(kWindowWidth - 2, kWindowHeight - 2));
    dialog.RepaintAll(); // builds every render cache
    return true;
}

} // namespace

void RunPaintBench(Context& context)
{
    Table& paint = context.report.Add(Table("1. Full repaint, 900 x 600, warm caches, no post-paint pause",
                                            {"Measurement", "N", "reps", "min / median / p90", "ratio", "note"}));
    Table& hover = context.report.Add(Table(
        "2. Hover repaint", {"Controls", "Measurement", "N", "reps", "min / median / p90", "ratio", "note"}));
    paint.AddNote("Controls: " + context.mix.Describe() + ".");
    paint.AddNote("The floor copies the controls' own render caches in the same run; its frame and window DC are "
                  "made once, outside the time.");
    Plan plan = context.quick ? Plan{3, 10, 30, 100.0, 3000.0} : Plan{10, 60, 400, 1500.0, 15000.0};
    ControlMix standIn = StandInMix(context.mix);
    for (int n : {100, 1000}) {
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
        PaintFigures figures = MeasureFullRepaint(dialog, plan, nullptr, n);
        MeasureHover(dialog, standIn, "stand-in buttons", plan, figures.full, hover, n);
    }
    hover.AddNote("Enter and leave each change one button's state; the paint they cause covers only that button. "
                  "Ratios are to the full repaint of the same window in the same run.");
    hover.AddNote("library: " + context.mix.Describe() + ". stand-in buttons: " + standIn.Describe() +
                  " (a move only changes the state; no cursor calls).");
}

} // namespace sarvbench
