#pragma once
// The built-in entries of the key-function catalogue, in order.
#include <cstddef>

namespace SarvUI {

struct KeyFuncEntry {
    const wchar_t* text; // empty for icon entries
    int itemData;        // USB HID keyboard usage, or 233..249 for the icon row
    int left, top, right, bottom;
    const wchar_t* icon; // null for text entries
};

const KeyFuncEntry* KeyFuncCatalogue(size_t& count);

} // namespace SarvUI
