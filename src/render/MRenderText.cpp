// Text measurement by outline.
#include "SarvUI/render/MRender.h"
#include <cmath>

namespace SarvUI {

namespace {

bool HasFraction(float value)
{
    // True for 15.2, false for 16.0; PaddedHeight picks its padding by this.
    return value != std::floor(value);
}

// Outline bounds of the text laid out in layout with the font's family, size and style.
Gdiplus::RectF OutlineBounds(const Gdiplus::Font& font, const Gdiplus::StringFormat& format,
                             const Gdiplus::RectF& layout, const CString& text)
{
    // Failure leaves this rectangle empty, so the callers then get width 0 and a height made from
    // the font and padding alone.
    Gdiplus::RectF bounds(0, 0, 0, 0);
    Gdiplus::FontFamily family;
    if (font.GetFamily(&family) != Gdiplus::Ok)
        return bounds;
    Gdiplus::GraphicsPath path;
    // Length -1 means the string ends at its null character. The outline covers only the drawn
    // glyph shapes, so blanks at either end add no width.
    path.AddString(text.GetString(), -1, &family, font.GetStyle(), font.GetSize(), layout, &format);
    if (path.GetBounds(&bounds) != Gdiplus::Ok)
        bounds = Gdiplus::RectF(0, 0, 0, 0);
    return bounds;
}

INT RoundUp(float value)
{
    return static_cast<INT>(std::ceil(value));
}

// Line height: fractional heights get more room than whole ones.
INT PaddedHeight(float height, int fractionalPad, int wholePad)
{
    // The cast drops the fraction after padding: with pads 4 and 1, 15.2 becomes 19 and 16.0
    // becomes 17.
    return static_cast<INT>(height + (HasFraction(height) ? fractionalPad : wholePad));
}

} // namespace

Gdiplus::Size MRender::GetTextBounds(const Gdiplus::Font& font, const Gdiplus::StringFormat& format,
                                     const CString& text)
{
    const Gdiplus::RectF bounds = OutlineBounds(font, format, Gdiplus::RectF(0, 0, 0, 0), text);
    return Gdiplus::Size(RoundUp(bounds.Width), PaddedHeight(font.GetHeight(0.0f), 4, 1));
}

Gdiplus::Size MRender::GetTextBounds(const Gdiplus::Font& font, const Gdiplus::StringFormat& format,
                                     int layoutWidth, const CString& text)
{
    const Gdiplus::RectF layout(0, 0, static_cast<Gdiplus::REAL>(layoutWidth), 0);
    const Gdiplus::RectF bounds = OutlineBounds(font, format, layout, text);
    const INT lineHeight = PaddedHeight(font.GetHeight(0.0f), 2, 1);
    const INT textHeight = PaddedHeight(bounds.Height, 2, 1);
    // The taller of outline and line wins, each with its own extra. With a line height of 17, an
    // outline 40.5 high is padded to 42 and gives 47; one 10.0 high is padded to 11 and gives 18.
    return Gdiplus::Size(RoundUp(bounds.Width), textHeight > lineHeight ? textHeight + 5 : lineHeight + 1);
}

Gdiplus::Size MRender::GetTextBounds(const Gdiplus::Font& font, const CString& text)
{
    Gdiplus::StringFormat format(Gdiplus::StringFormatFlagsMeasureTrailingSpaces | Gdiplus::StringFormatFlagsNoWrap,
                                 LANG_NEUTRAL);
    format.SetAlignment(Gdiplus::StringAlignmentNear);
    return GetTextBounds(font, format, text);
}

} // namespace SarvUI
