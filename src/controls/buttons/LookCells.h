#pragma once
// Drawing shared by the icon, colour, countdown and help buttons and the
// controls built on them: a render cache holding several looks of a control
// side by side, and the control's own font and string formats.
#include <functional>
#include <memory>
#include "SarvUI/model/MControlFont.h"

namespace SarvUI {
namespace LookCells {

// String format flags of the captions: no wrap, measure trailing spaces.
const int kCaptionFlags = Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsMeasureTrailingSpaces;

// Draws the looks into the cache: (graphics on the cache, width and height
// of one cell). Cell i starts at x = i * width.
using RenderLooks = std::function<void(Gdiplus::Graphics& graphics, int width, int height)>;

// While the cache is stale it is rebuilt at `cells` times the control's
// width: every cell first gets the pixels under the control, then `render`
// draws. Then cell `shown` (cell 0 when out of range) is copied to the
// control's rectangle. A control without size draws nothing.
void Paint(MControl& control, HDC& dc, int cells, int shown, const RenderLooks& render);

// A GDI+ font of the control's face and style at `size` pixels; null when
// the host has no such family or the size is below 1.
std::unique_ptr<Gdiplus::Font> MakeFont(MControlFont& control, int size);

// A string format centred both ways with the caption flags.
std::unique_ptr<Gdiplus::StringFormat> CentredFormat();

// Text drawn with a temporary solid brush.
void DrawLabel(Gdiplus::Graphics& graphics, const CString& text, const Gdiplus::Font& font,
              const Gdiplus::RectF& box, const Gdiplus::StringFormat& format, Gdiplus::Color color);

inline Gdiplus::RectF Box(int x, int y, int width, int height)
{
    return Gdiplus::RectF(static_cast<Gdiplus::REAL>(x), static_cast<Gdiplus::REAL>(y),
                          static_cast<Gdiplus::REAL>(width), static_cast<Gdiplus::REAL>(height));
}

// The whole image stretched over dest; the edges repeat the image's own
// border pixels instead of fading into transparency.
void DrawStretched(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const Gdiplus::Rect& dest, int sx, int sy,
                   int sw, int sh);

// System cursors, looked up once.
HCURSOR HandCursor();
HCURSOR ArrowCursor();

} // namespace LookCells
} // namespace SarvUI
