#pragma once

namespace SarvUI {

// How a window's background image is laid out: at its own size from the
// top-left corner, or as a nine-grid over the whole window.
enum enumBackMode { BACK_MODE_NORMAL = 0, BACK_MODE_FRAME = 1 };

} // namespace SarvUI
