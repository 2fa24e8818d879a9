#pragma once
// The benchmark sections. Each fills tables of the report and never fails
// on a time.
#include "BenchKit.h"
#include "BenchWindow.h"

namespace sarvbench {

struct Context {
    Report& report;
    ControlMix mix;
    bool quick; // fewer repetitions, for trying the harness out
};

// Full repaint against the floor, and the hover repaint against the full repaint.
void RunPaintBench(Context& context);
// Per-pixel-alpha painting against the plain path.
void RunLayeredBench(Context& context);
// Creating and first painting N controls, and N native BUTTON windows.
void RunCreationBench(Context& context);
// One mouse move through the host.
void RunRoutingBench(Context& context);
// GDI and USER objects and memory per control.
void RunResourceBench(Context& context);
// One frame of an animated GIF picture and of a running progress bar.
void RunAnimationBench(Context& context);
// Screen-reader calls: an event's object, a hit test, reading every element.
void RunAccessibilityBench(Context& context);
// Dragging the marker across the colour field against a full repaint.
void RunPaletteBench(Context& context);
// A list box of 100 and of 10,000 rows: repaint, wheel step, memory per row.
void RunListBench(Context& context);
// Opening and closing a combo drop-down and a 20-item menu many times.
void RunPopupBench(Context& context);
// Typing into the rich edit field, one WM_CHAR at a time.
void RunTypingBench(Context& context);
// A lighting frame and a key hover of the keyboard map against a full repaint.
void RunKeyboardBench(Context& context);

} // namespace sarvbench
