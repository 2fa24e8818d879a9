#pragma once
// A window as screen readers and automation tools see it, written out as
// text: its accessible tree, one element a line.
#include <string>
#include <windows.h>

namespace demo {

// The tree of a window's client area: role, name, state and value of every
// element, indented by depth. Empty when the window answers no object.
std::wstring DumpAccessibleTree(HWND hwnd);

} // namespace demo
