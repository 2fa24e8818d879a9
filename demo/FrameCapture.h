#pragma once
// Saves what a window host painted last as a PNG file.
#include <SarvUI.h>

namespace demo {

// Paints the window now, keeping the frame, and writes it to `path`
// (opaque for a plain window, with its alpha for a layered one).
// True when the file was written.
bool CaptureWindow(SarvUI::PaintManager& host, HWND hwnd, const wchar_t* path);

} // namespace demo
