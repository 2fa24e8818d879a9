#pragma once
// The window as screen readers and automation tools see it: its accessible
// tree written out as text, one element a line.
#include <string>
#include <windows.h>
#include "AccessibleTreeText.h"
#include "DemoWindow.h"

namespace demo {

// Opens the demo window, selects each page in turn and writes the tree of
// each to standard output. 0 when every page answered a tree.
int RunAccessibilityDump(const DemoOptions& options);

} // namespace demo
