#pragma once
// Fills shared by the area controls, drawn into a render cache at (0, 0).
#include "SarvUI/render/MRender.h"

namespace SarvUI {
namespace areapaint {

// Opaque ARGB colour with the red, green and blue of a COLORREF.
Gdiplus::Color OpaqueColor(COLORREF color);

// The fill colour over the whole area, or, with the frame on, a one-pixel
// frame in the frame colour around the fill.
void PaintSolid(HDC dc, int width, int height, COLORREF fill, int frame, Gdiplus::Color frameColor);

// The fill colour blended over what the cache holds, fading by rows from
// the start to the end transparency percentage.
void PaintFaded(HDC dc, int width, int height, COLORREF fill, int startPercent, int endPercent);

} // namespace areapaint
} // namespace SarvUI
