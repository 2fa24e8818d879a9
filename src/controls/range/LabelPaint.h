#pragma once
// The one-line labels of the value controls: centred both ways in a box, no
// wrapping, in the control's font.
#include "SarvUI/model/MControlFont.h"

namespace SarvUI {
namespace labelpaint {

// Draws text centred in box with the control's face, size and style, the
// given colour and rendering hint. Nothing for an empty text or a face the
// host does not know.
void DrawCentred(Gdiplus::Graphics& graphics, MControlFont& control, const CString& text, const Gdiplus::RectF& box,
                 Gdiplus::Color color, Gdiplus::TextRenderingHint hint);

// "<caption><number><suffix>".
CString Compose(const CString& caption, int number, const wchar_t* suffix);

} // namespace labelpaint
} // namespace SarvUI
