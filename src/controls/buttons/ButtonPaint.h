#pragma once
// Drawing shared by the buttons: the render cache holding every look of a
// button side by side, fonts and string formats built from a control's
// settings, and the captions of the four push-button looks.
#include <functional>
#include <memory>
#include "SarvUI/model/MControlFont.h"
#include "SarvUI/render/MRender.h"
#include "SarvUI/host/PaintManager.h"

namespace SarvUI {
namespace ButtonPaint {

// String format flags of every button caption: no wrap, measure trailing spaces.
const int kCaptionFlags = Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsMeasureTrailingSpaces;
// Caption colour of the disabled looks.
const Gdiplus::ARGB kDisabledCaption = 0xFF808080;

// Draws every look into the cache: (graphics on the cache, width and height
// of one cell).
using RenderLooks = std::function<void(Gdiplus::Graphics& graphics, int width, int height)>;

// The render cache protocol for `cells` looks of the control's size. When
// the cache is stale it is rebuilt: the pixels under the control are copied
// into every cell, then `render` draws the looks. Then cell `shown` is
// copied to the control's rectangle. A zero-sized control draws nothing.
void PaintCells(MControl& control, HDC& dc, int cells, int shown, const RenderLooks& render);

// The control's font by the drawing recipe (family from the host, em size
// in pixels, style); Get() is null when the host has no family.
class ControlFont {
public:
    explicit ControlFont(MControlFont& control);
    Gdiplus::Font* Get() const { return m_font.get(); }

private:
    std::unique_ptr<Gdiplus::Font> m_font;
};

// A neutral string format with the caption flags and the given alignments.
std::unique_ptr<Gdiplus::StringFormat> MakeFormat(Gdiplus::StringAlignment align, Gdiplus::StringAlignment line);

// Loads a strip of `count` cells (count >= 1) from the skin folder; the
// caller owns it. Null when it does not load; cellWidth and height are set
// only on success.
Gdiplus::Image* LoadSkinStrip(const wchar_t* file, int count, int& cellWidth, int& height);

// Draws the image cell (sx, 0, sw, sh) unscaled with its top-left at (x, y).
void DrawNatural(Gdiplus::Graphics& graphics, Gdiplus::Image* image, int x, int y, int sx, int sw, int sh);

// Text drawn with a temporary solid brush of colour.
void DrawTextBox(Gdiplus::Graphics& graphics, const CString& text, const Gdiplus::Font& font,
              const Gdiplus::RectF& box, const Gdiplus::StringFormat& format, Gdiplus::Color color);

// The caption in the four push-button looks (cell width x height each),
// centred both ways in the control's font and hint: the text colour in the
// normal, hover and pressed looks, grey in the disabled one; the pressed
// caption sits one pixel right and down. A non-empty text rectangle
// (control coordinates) replaces the whole cell as the layout box.
void DrawPushCaptions(Gdiplus::Graphics& graphics, MControlFont& control, int width, int height,
                      const CRect& textRect);

// Looks of the check and radio buttons: skin cell i of the glyph strip,
// unscaled, at the left of cache cell i and centred vertically.
const int kCheckLooks = 8;
void DrawGlyphCells(Gdiplus::Graphics& graphics, MControlFont& control, int width, int height);
// Caption colour of look i of a check or radio button: grey when disabled.
Gdiplus::Color CheckCaptionColor(int look, Gdiplus::Color text);

// Takes a record of the host's image cache as the control's skin, without
// a repaint (a count below 1 counts as 1).
void AdoptSkin(Gdiplus::Image*& image, int& cellWidth, int& height, int& cellCount, const ImgResInfo& record,
               int count);

} // namespace ButtonPaint
} // namespace SarvUI
