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
// A lighting frame and a key hover of the keyboard map against a full repaint.
void RunKeyboardBench(Context& context);

} // namespace sarvbench
