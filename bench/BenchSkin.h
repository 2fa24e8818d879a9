#pragma once
// The benchmarks' own skin: a strip of four solid cells (normal, hover,
// pressed, disabled) written as PNG into skins\theme1\ beside the exe.
#include <windows.h>

namespace sarvbench {

extern const wchar_t* const kButtonSkin; // bare file name of the strip
const int kSkinCellWidth = 48;
const int kSkinCellHeight = 24;

// The colour of each cell, 0xAARRGGBB.
DWORD SkinCellColor(int cell);

// Writes the strip; false when it cannot be written.
bool WriteButtonSkin();

} // namespace sarvbench
