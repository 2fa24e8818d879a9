// 6. One frame of an animated control: the multimedia tick that advances an
// animated GIF picture or a running progress bar, and the paint it causes,
// against a full repaint of the same window.
#include <string>
#include "Benchmarks.h"

namespace sarvbench {

using SarvUI::CRect;

namespace {

std::string Text(int value) { return std::to_string(value); }

// Windows gives the same number to every registration of the same string, so this text must match
// the sender's exactly for the window to take the message as a tick.
UINT TickMessage()
{
    static const UINT message = ::RegisterWindowMessageW(L"SarvUI.MultimediaTick");
    return message;
}

// Delivers ticks as the host's multimedia timer does, through the window.
void Tick(BenchDialog& dialog, int count)
{
    // SendMessageW returns only after the window procedure has handled the tick, so whatever the
    // tick invalidates is already marked when this loop ends.
    for (int i = 0; i < count; ++i)
        ::SendMessageW(dialog.Hwnd(), TickMessage(), dialog.Host().GetMTimerID(), 0);
}

// Call this after a tick and before UpdateWindow: painting validates the window, and the update
// rectangle would then be empty. Reading it with FALSE sends no erase message and leaves the
// region as it is.
std::string DirtyNote(HWND hwnd, const CRect& control)
{
    RECT dirty = {};
    ::GetUpdateRect(hwnd, &dirty, FALSE);
    CRect rc(dirty);
    std::string note = "update rect " + Text(rc.Width()) + " x " + Text(rc.Height()) + " (control " +
                       Text(control.Width()) + " x " + Text(control.Height()) + ")";
    // A tick that dirties just the GIF gives "update rect 232 x 58 (control 232 x 58)". The
    // comparison covers position as well as size, so a shifted rectangle of equal size is marked
    // too.
    return rc == control ? note : note + ": NOT the control's rectangle";
}

} // namespace

void RunAnimationBench(Context& context)
{
    Table& table = context.report.Add(Table("6. One animation frame, 900 x 600, warm caches",
                                            {"Measurement", "N", "reps", "min / median / p90", "ratio", "note"}));
    table.AddNote("Controls: " + context.mix.Describe() + ", then one CGifPicture (the theme's loading animation, "
                  "232 x 58) and one running MProgress (300 x 20) on top. A frame is the tick that advances the "
                  "control, delivered as the host's multimedia timer delivers it, plus the paint it causes; the ticks "
                  "that only count are delivered outside the time.");
    Plan plan = context.quick ? Plan{3, 10, 30, 100.0, 3000.0} : Plan{10, 60, 400, 1500.0, 15000.0};
    for (int n : {100, 1000}) {
        BenchDialog dialog;
        if (!dialog.Open())
            continue;
        dialog.Populate(context.mix, n);
        const CRect gifRect(40, 40, 272, 98), barRect(40, 120, 340, 140);
        auto* gif = static_cast<SarvUI::CGifPicture*>(
            dialog.CreateControl(L"CGifPicture", 90001, gifRect, nullptr, 1, 1));
        auto* bar = static_cast<SarvUI::MProgress*>(dialog.CreateControl(L"MProgress", 90002, barRect, nullptr, 1, 1));
        // The order of the tests matters: the image is set before the frame count is asked for,
        // and a picture with fewer than two frames has nothing to advance.
        if (!gif || !bar || !gif->SetImage(SarvUI::Skins::kLoadingAnimation, 1) || gif->GetFrameCount() < 2) {
            table.AddNote("the animated controls could not be made");
            continue;
        }
        dialog.SetMTimer(60000); // ticks are delivered by hand
        gif->AddMTimer();
        gif->SetRunState(1, 0);
        // One full repaint ahead of the measurements fills the caches and leaves no update region
        // behind.
        dialog.RepaintAll();

        Samples full = Repeat(plan, [&](bool) { return TimeMicros([&] { dialog.RepaintAll(); }); });

        // The GIF moves on every fifth tick: four only count and the next one advances it. The
        // note is taken between that tick and its paint.
        Tick(dialog, 4);
        Tick(dialog, 1);
        std::string gifNote = DirtyNote(dialog.Hwnd(), gifRect);
        ::UpdateWindow(dialog.Hwnd());
        // Each repetition sends exactly five ticks, so it ends at the point in the cycle where it
        // began and the timed tick is the advancing one each time. Changing either count would
        // shift the later repetitions.
        Samples gifFrame = Repeat(plan, [&](bool) {
            Tick(dialog, 4);
            return TimeMicros([&] {
                Tick(dialog, 1);
                ::UpdateWindow(dialog.Hwnd());
            });
        });
        // Stopping the GIF and painting what is pending keeps its frames out of the progress bar's
        // update rectangle and times.
        gif->SetRunState(0, 0);
        ::UpdateWindow(dialog.Hwnd());

        bar->SetRunTimer(1);
        bar->AddMTimer();
        bar->SetRun(1, 0);
        ::UpdateWindow(dialog.Hwnd());
        // The bar steps on every third tick. These three complete one cycle for the note, and the
        // repetitions below keep the phase with two untimed ticks and one timed.
        Tick(dialog, 3);
        std::string barNote = DirtyNote(dialog.Hwnd(), barRect);
        ::UpdateWindow(dialog.Hwnd());
        Samples barFrame = Repeat(plan, [&](bool) {
            Tick(dialog, 2);
            return TimeMicros([&] {
                Tick(dialog, 1);
                ::UpdateWindow(dialog.Hwnd());
            });
        });
        dialog.KillMTimer(dialog.Host().GetMTimerID());

        // Both ratios compare medians with the full repaint of this same window: a 100 us frame
        // against 2000 us prints as x0.05.
        const double fullMedian = full.Median();
        table.AddRow({"full repaint (InvalidateRect + UpdateWindow)", Text(n), Text(static_cast<int>(full.Count())),
                      FormatSpread(full), "x1.00", ""});
        table.AddRow({"GIF frame: the advancing tick + its paint", Text(n), Text(static_cast<int>(gifFrame.Count())),
                      FormatSpread(gifFrame), FormatRatio(gifFrame.Median() / fullMedian) + " of full repaint",
                      gifNote});
        table.AddRow({"progress step: the advancing tick + its paint", Text(n),
                      Text(static_cast<int>(barFrame.Count())), FormatSpread(barFrame),
                      FormatRatio(barFrame.Median() / fullMedian) + " of full repaint", barNote});
    }
}

} // namespace sarvbench
