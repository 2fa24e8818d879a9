// 3. Per-paint cost of the per-pixel-alpha path against the plain path: a
// whole-window repaint and a one-button change, the two windows side by side.
#include <string>
#include "Benchmarks.h"

namespace sarvbench {

namespace {

// Gives an empty string when the counts agree, else a fragment ending in "; ", so that results can
// be joined without a separator. For example, 58 plain paints where 70 were expected give "only 58
// of 70 plain paints arrived; ".
std::string MissingPaints(int paints, int expected, const char* which)
{
    return paints == expected ? std::string()
                              : "only " + std::to_string(paints) + " of " + std::to_string(expected) + " " + which +
                                    " paints arrived; ";
}

// Times work on the plain and the layered window in turn, so that drift of
// the machine touches both alike.
void MeasurePair(const Plan& plan, BenchDialog& plain, BenchDialog& layered, const std::function<void(BenchDialog&)>& work,
                 Samples& plainTimes, Samples& layeredTimes, std::string& note)
{
    // Read before the first call to work, so that the differences taken below cover warm-up and
    // measured rounds together.
    int plainBefore = plain.Paints(), layeredBefore = layered.Paints();
    // Repeat collects the value the callback returns, which is the layered time. The plain time
    // has to be added by hand, and only in measured rounds, so that both sets end up with the same
    // count.
    layeredTimes = Repeat(plan, [&](bool measured) {
        double p = TimeMicros([&] { work(plain); });
        double l = TimeMicros([&] { work(layered); });
        if (measured)
            plainTimes.Add(p);
        return l;
    });
    // Count() covers measured rounds only, but warm-up rounds paint too. With 60 samples after a
    // warm-up of 10, each window must have painted 70 times.
    int expected = static_cast<int>(layeredTimes.Count()) + plan.warmup;
    note = MissingPaints(plain.Paints() - plainBefore, expected, "plain") +
           MissingPaints(layered.Paints() - layeredBefore, expected, "layered");
}

// Publishes a 900 x 600 frame of the benchmark's own through the platform,
// whole or with a small dirty rectangle: what the platform charges for
// handing a layered window its picture, apart from any painting.
void ProbePublish(HWND hwnd, const Plan& plan, Samples& whole, Samples& small)
{
    HDC screen = ::GetDC(nullptr);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = kWindowWidth;
    // A positive height makes a bottom-up bitmap; since the frame is filled with one colour, the
    // row order does not matter here.
    bmi.bmiHeader.biHeight = kWindowHeight;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(screen, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC frame = ::CreateCompatibleDC(screen);
    // The DC's original bitmap is kept because it has to be selected back before the cleanup at
    // the end.
    HGDIOBJ old = bitmap && frame ? ::SelectObject(frame, bitmap) : nullptr;
    if (bits) {
        DWORD* pixels = static_cast<DWORD*>(bits);
        // Rows of 32-bit pixels have no padding, so one flat index reaches the whole frame. The
        // top byte 0xFF is full alpha, at which premultiplied and plain colour values are the
        // same, as AC_SRC_ALPHA expects premultiplied ones.
        for (int i = 0; i < kWindowWidth * kWindowHeight; ++i)
            pixels[i] = 0xFF203040;
    }
    SIZE size = {kWindowWidth, kWindowHeight};
    POINT source = {0, 0};
    // The constant alpha of 255 leaves the blending to the alpha of each pixel.
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // A 20 x 20 square around (450, 300), the middle of the 900 x 600 frame.
    RECT dirty = {440, 290, 460, 310};
    // Zeroing the structure leaves pptDst null, so the window stays where it is while its picture
    // is replaced.
    UPDATELAYEREDWINDOWINFO info = {};
    info.cbSize = sizeof(info);
    info.psize = &size;
    info.hdcSrc = frame;
    info.pptSrc = &source;
    info.pblend = &blend;
    info.dwFlags = ULW_ALPHA;
    // Two kinds of call are timed per round, so the samples are stored by hand and the Samples
    // that Repeat returns is dropped.
    Repeat(plan, [&](bool measured) {
        // Null means the whole window. It must be set again in each round, because the round
        // before left the pointer on the small rectangle.
        info.prcDirty = nullptr;
        double w = TimeMicros([&] { ::UpdateLayeredWindowIndirect(hwnd, &info); });
        info.prcDirty = &dirty;
        double d = TimeMicros([&] { ::UpdateLayeredWindowIndirect(hwnd, &info); });
        if (measured) {
            whole.Add(w);
            small.Add(d);
        }
        return w + d;
    });
    // GDI does not delete a bitmap that is still selected into a DC, so the old object goes back
    // first, then the DC goes, then the bitmap.
    if (old)
        ::SelectObject(frame, old);
    if (frame)
        ::DeleteDC(frame);
    if (bitmap)
        ::DeleteObject(bitmap);
    ::ReleaseDC(nullptr, screen);
}

} // namespace

void RunLayeredBench(Context& context)
{
    Table& table = context.report.Add(Table("3. Layered window (per-pixel alpha) against the plain window, 900 x 600",
                                            {"Measurement", "N", "reps", "min / median / p90", "ratio", "target",
                                             "note"}));
    Plan plan = context.quick ? Plan{3, 10, 30, 100.0} : Plan{10, 60, 400, 1500.0};
    for (int n : {100, 1000}) {
        // Declared inside the loop, so each size starts with two fresh windows and neither
        // controls nor caches carry over.
        BenchDialog plain, layered;
        // If the plain window fails, the layered one is not tried. Either failure leaves one row
        // in the table and moves on to the next size.
        if (!plain.Open(false, 0) || !layered.Open(true, kSecondWindowX)) {
            table.AddRow({"windows could not be opened", std::to_string(n)});
            continue;
        }
        plain.Populate(context.mix, n);
        layered.Populate(context.mix, n);
        // One untimed repaint each, so that first-time drawing stays out of the figures.
        plain.RepaintAll();
        layered.RepaintAll();
        std::string note;
        // The style is read back from the live window: without WS_EX_LAYERED the layered rows
        // would describe an ordinary window, and the note says so.
        LONG_PTR ex = ::GetWindowLongPtrW(layered.Hwnd(), GWL_EXSTYLE);
        if (!(ex & WS_EX_LAYERED))
            note += "window is not WS_EX_LAYERED; ";
        RECT a = {}, b = {}, both = {};
        ::GetWindowRect(plain.Hwnd(), &a);
        ::GetWindowRect(layered.Hwnd(), &b);
        // IntersectRect answers nonzero only for a shared area. Windows that merely touch, one
        // ending at x = 900 and the other starting there, do not count as overlapping.
        if (::IntersectRect(&both, &a, &b))
            note += "the windows overlap; ";

        Samples plainFull, layeredFull;
        std::string fullNote;
        MeasurePair(plan, plain, layered, [](BenchDialog& d) { d.RepaintAll(); }, plainFull, layeredFull, fullNote);
        table.AddRow({"whole window: plain paint (BitBlt)", std::to_string(n), std::to_string(plainFull.Count()),
                      FormatSpread(plainFull), "x1.00", "", ""});
        table.AddRow({"whole window: layered paint (UpdateLayeredWindowIndirect, ULW_ALPHA)", std::to_string(n),
                      std::to_string(layeredFull.Count()), FormatSpread(layeredFull),
                      FormatRatio(layeredFull.Median() / plainFull.Median()) + " of plain", "", note + fullNote});

        // One button's state change: its repaint from its cache.
        int index = context.mix.ButtonAtOrAfter(n / 2);
        // Both windows were filled from the same mix with the same n, so one index names the same
        // button in each. If ControlAt gives null, nothing is invalidated here, and the paint
        // count in oneNote shows the shortfall.
        auto change = [index](BenchDialog& d) {
            if (SarvUI::MControl* button = d.ControlAt(index))
                button->UpdateControl(0);
            ::UpdateWindow(d.Hwnd());
        };
        // New sets are needed here: MeasurePair replaces the layered samples but only adds to the
        // plain ones, so reusing plainFull would mix whole-window times into the one-button
        // median.
        Samples plainOne, layeredOne;
        std::string oneNote;
        MeasurePair(plan, plain, layered, change, plainOne, layeredOne, oneNote);
        table.AddRow({"one-button change: plain (UpdateControl(0) + UpdateWindow)", std::to_string(n),
                      std::to_string(plainOne.Count()), FormatSpread(plainOne), "x1.00", "", ""});
        table.AddRow({"one-button change: layered", std::to_string(n), std::to_string(layeredOne.Count()),
                      FormatSpread(layeredOne), FormatRatio(layeredOne.Median() / plainOne.Median()) + " of plain",
                      "<= x1.5 of plain", oneNote});
        // The probe publishes a fixed frame whose cost does not depend on the number of controls,
        // so one size is enough.
        if (n != 1000)
            continue;
        Samples whole, small;
        // This comes after the other measurements because it replaces the picture of the layered
        // window with the flat frame.
        ProbePublish(layered.Hwnd(), plan, whole, small);
        table.AddRow({"probe: UpdateLayeredWindowIndirect of a 900 x 600 frame, whole, no painting", std::to_string(n),
                      std::to_string(whole.Count()), FormatSpread(whole),
                      FormatRatio(whole.Median() / plainOne.Median()) + " of plain change", "",
                      "the platform's cost of publishing"});
        table.AddRow({"probe: the same with a 20 x 20 dirty rectangle", std::to_string(n), std::to_string(small.Count()),
                      FormatSpread(small), FormatRatio(small.Median() / plainOne.Median()) + " of plain change", "",
                      ""});
    }
    table.AddNote("The plain window stands at the screen origin, the layered one beside it; the benchmark's X screen "
                  "is wide enough that they do not overlap.");
    table.AddNote("A layered paint clears, draws and fixes up the alpha of the changed rectangle only, in a frame "
                  "kept between paints, and publishes that rectangle (UpdateLayeredWindowIndirect with a dirty "
                  "rectangle).");
}

} // namespace sarvbench
