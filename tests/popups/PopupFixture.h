#pragma once
// Shared pieces of the popup tests: one owner window for the whole program
// (popups that were activated are slow to destroy here), skin files in
// sub-folders, and counters of live GDI objects and windows.
#include <string>
#include <vector>
#include <TestHost.h>
#include <SkinFiles.h>
#include "LiveResources.h"

namespace popuptest {

// Colour of the balloon skin the owner's balloon loads.
const DWORD kBalloonSkin = 0xFF3050A0;

// The owner dialog shared by the tests, opened on first use.
sarvtest::TestDialog& Owner();

// Writes raw bytes as skins\theme1\<relative> (folders created).
bool WriteSkinBytes(const wchar_t* relative, const std::vector<unsigned char>& bytes);
// A GIF of 1 x 1 pixels with one frame per colour index given (0 red, 1 blue).
std::vector<unsigned char> TinyGif(std::initializer_list<int> frames);

// Live GDI objects of the process (tests/support/LiveResources.h).
using sarvtest::LiveGdiObjects;
// Windows of this thread of the library's classes, with their descendants.
int ThreadWindows();
// Windows of this thread with the class name.
std::vector<HWND> ThreadWindowsOfClass(const wchar_t* className);

// Premultiplied 0xAARRGGBB of an opaque-or-not colour, as a layered bitmap stores it.
DWORD Premultiply(DWORD argb);
bool NearArgb(DWORD a, DWORD b, int tol = 3);
std::string Hex(DWORD value);

} // namespace popuptest
