/*
 * Draws and builds the short labels of the value controls: Compose joins caption, number and
 * suffix, and DrawCentred paints the result in the control's own font.
 */
#include "LabelPaint.h"
#include <string>

namespace SarvUI {
namespace labelpaint {

void DrawCentred(Gdiplus::Graphics& graphics, MControlFont& control, const CString& text, const Gdiplus::RectF& box,
                 Gdiplus::Color color, Gdiplus::TextRenderingHint hint)
{
    if (text.IsEmpty() || box.Width <= 0 || box.Height <= 0)
        return;
    Gdiplus::FontFamily* family = control.GetFontFamily(control.GetTextFont());
    if (!family)
        return;
    Gdiplus::Font font(family, static_cast<Gdiplus::REAL>(control.GetFontWidth()), control.GetFontStyle(),
                       Gdiplus::UnitPixel);
    // GDI+ constructors report failure only through the status, for example for a style the face
    // lacks.
    if (font.GetLastStatus() != Gdiplus::Ok)
        return;
    // Trailing spaces count towards the width, so they shift the centred text to the left.
    Gdiplus::StringFormat format(Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsMeasureTrailingSpaces,
                                 LANG_NEUTRAL);
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    Gdiplus::SolidBrush brush(color);
    graphics.SetTextRenderingHint(hint);
    graphics.DrawString(text.GetString(), -1, &font, box, &format, &brush);
}

CString Compose(const CString& caption, int number, const wchar_t* suffix)
{
    CString text(caption);
    text += CString(std::to_wstring(number));
    text += suffix;
    return text;
}

} // namespace labelpaint
} // namespace SarvUI
