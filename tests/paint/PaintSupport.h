#pragma once
// Helpers for painting tests: generated skins and pixel comparison.
#include <initializer_list>
#include <string>
#include <TestHost.h>
#include <gdiplus.h>

namespace painttest {

// Writes skins\theme1\<name> beside the test program: one solid cell per
// colour (0xAARRGGBB), side by side, each cellWidth x height.
bool WriteSkin(const wchar_t* name, std::initializer_list<DWORD> cells, int cellWidth, int height);
// Writes a square nine-grid skin: a border of `border` pixels in one
// colour around a centre of another.
bool WriteFrameSkin(const wchar_t* name, int size, int border, DWORD borderColor, DWORD centreColor);

// True when the RGB channels of a frame pixel (0xAARRGGBB) are within tol
// of rgb (0xRRGGBB).
bool RgbNear(DWORD pixel, DWORD rgb, int tol = 3);
int Alpha(DWORD pixel);
std::string Hex(DWORD value);

// Paints the whole client area now and keeps the frame.
void Repaint(sarvtest::TestDialog& dialog);

} // namespace painttest

#define EXPECT_RGB(pixel, rgb) EXPECT_TRUE(painttest::RgbNear((pixel), (rgb))) << painttest::Hex(pixel)
