#pragma once
// Drawing shared by the buttons: the render cache holding every look of a
// button side by side, fonts and string formats built from a control's
// settings, skin cells drawn unscaled or stretched, and the looks of the
// push buttons and of the check and radio buttons.
#include <functional>
#include <memory>
#include "SarvUI/model/MControlFont.h"
#include "SarvUI/render/MRender.h"
#include "SarvUI/host/PaintManager.h"
#include "host/LookCache.h"

namespace SarvUI {
namespace ButtonPaint {

// String format flags of every button caption: no wrap, measure trailing spaces.
const int kCaptionFlags = Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsMeasureTrailingSpaces;
// Caption colour of the disabled looks.
const Gdiplus::ARGB kDisabledCaption = 0xFF808080;
// Looks of a push button: normal, hover, pressed, disabled.
const int kPushLooks = 4;
// Alignment codes of the control's horizontal and vertical alignment.
const unsigned kAlignCentre = 1;
const unsigned kAlignRight = 2;
const unsigned kVAlignCentre = 4;
const unsigned kVAlignBottom = 8;

// Offset of content in `room` free pixels by the control's alignment: half of
// it when centred, all of it at the right (bottom), else 0.
int HorizontalOffset(unsigned alignment, int room);
int VerticalOffset(unsigned alignment, int room);

// Draws every look into the cache: (graphics on the cache, width and height
// of one cell).
using RenderLooks = std::function<void(Gdiplus::Graphics& graphics, int width, int height)>;

// The render cache protocol for `cells` looks of the control's size. When
// the cache is stale it is rebuilt: the pixels under the control are copied
// into every cell, then `render` draws the looks. Then cell `shown` is
// copied to the control's rectangle. A zero-sized control draws nothing.
void PaintCells(MControl& control, HDC& dc, int cells, int shown, const RenderLooks& render);

// Draws look `look` into its cell of the cache: (graphics, width and height
// of one cell, look); the cell's left edge lies at look x width.
using RenderLook = std::function<void(Gdiplus::Graphics& graphics, int width, int height, int look)>;

// The render cache protocol with looks drawn when first shown: a stale
// cache is remade at `cells` looks and marked as holding none; the look
// `shown` is drawn into its cell (over the pixels under the control) the
// first time it is needed, then copied to the control's rectangle. When
// `shared` is given and the control's host keeps shared looks, the look is
// rendered once per host for every control with the same key, on
// transparent black, and blended over the control's background.
void PaintLooksOnDemand(MControl& control, HDC& dc, int cells, int shown, const RenderLook& render,
                        const LookKey* shared);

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
// A button's own icon strip of `count` cells, replacing (and releasing) the
// previous one: 1 with the cell geometry stored; 0 with no icon when the file
// does not load; 0 with nothing changed for a count below 1.
int LoadIconStrip(const wchar_t* file, int count, std::unique_ptr<Gdiplus::Image>& icon, int& cellWidth,
                  int& height, int& cellCount);

// Draws the image cell (sx, 0, sw, sh) unscaled with its top-left at (x, y).
void DrawNatural(Gdiplus::Graphics& graphics, Gdiplus::Image* image, int x, int y, int sx, int sw, int sh);
// Skin cell i of the control, unscaled, at (i x width, y) for every look i.
void DrawNaturalCells(Gdiplus::Graphics& graphics, MControlFont& control, int cells, int width, int y);
// Skin cell i of the control stretched over cache cell i with a nine-grid
// border of `frame` pixels, for the four push looks.
void DrawFramedCells(Gdiplus::Graphics& graphics, MControlFont& control, int width, int height, int frame);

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
// One look of a push button: its skin cell stretched over cache cell `look`
// with a nine-grid border of `frame` pixels, then its caption.
void DrawPushLook(Gdiplus::Graphics& graphics, MControlFont& control, int width, int height, int frame,
                  const CRect& textRect, int look);
// The key under which a push button's looks are shared, or null (with key
// untouched) when they cannot be: no host, or a skin not from the host's cache.
const LookKey* PushLookKey(MControlFont& control, int kind, int frame, const CRect& textRect, LookKey& key);

// A push button's four looks: the skin stretched with a nine-grid border of
// `frame` pixels and the captions of DrawPushCaptions; then look `state` is
// shown.
void PaintPushLooks(MControlFont& control, HDC& dc, int state, int frame, const CRect& textRect);

// Looks of the check and radio buttons: the four push looks unchecked, then checked.
const int kCheckLooks = 8;
// The caption box of the first look, given the font, the string format and
// the size of one cell; each further look's box lies one cell further right.
using FirstCaptionBox = std::function<Gdiplus::RectF(const Gdiplus::Font& font, const Gdiplus::StringFormat& format,
                                                     int width, int height)>;
// The eight looks of a check or radio button, then look `state` is shown.
// Each look holds its skin cell unscaled at the left, centred vertically,
// and, for a non-empty caption, the caption (near-aligned, line alignment
// `line`) in the control's font, hint and text colour, grey in the disabled
// looks.
void PaintCheckLooks(MControlFont& control, HDC& dc, int state, const CString& caption, Gdiplus::StringAlignment line,
                     const FirstCaptionBox& firstBox);

// Takes a record of the host's image cache as the control's skin, without
// a repaint (a count below 1 counts as 1): 1; 0 with nothing changed for a
// null record (no host, or the image did not load).
int AdoptSkin(Gdiplus::Image*& image, int& cellWidth, int& height, int& cellCount, const ImgResInfo* record,
              int count);

} // namespace ButtonPaint
} // namespace SarvUI
