#pragma once
// Fills and style fields shared by the area controls; fills are drawn into
// a render cache at (0, 0).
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

// CArea and CTextArea keep the same six style fields under the same names,
// one on MControl and one on MControlFont; what they do with those fields is
// written once here. Both controls name this struct their friend.
struct AreaStyle {
    template <class Area>
    static void SetDefaults(Area& area)
    {
        area.m_nFadeDirection = 1;
        area.m_nStartTransparent = 80;
        area.m_nEndTransparent = 80;
        area.m_clrFill = 0x00FFFFFF;
        area.m_bFrame = 0;
        area.m_clrFrame = 0xFF050505;
    }

    template <class Area>
    static void SetTransparent(Area& area, int startPercent, int endPercent, COLORREF fill)
    {
        area.m_nStartTransparent = startPercent;
        area.m_nEndTransparent = endPercent;
        area.m_clrFill = fill;
        area.UpdateControl(1);
    }

    template <class Area>
    static void SetFrame(Area& area, int on, Gdiplus::Color frame)
    {
        area.m_bFrame = on;
        area.m_clrFrame = frame.GetValue();
        area.UpdateControl(1);
    }

    // The opaque fill with its optional frame, into a cache of width x height.
    template <class Area>
    static void PaintSolid(const Area& area, HDC cache, int width, int height)
    {
        areapaint::PaintSolid(cache, width, height, area.m_clrFill, area.m_bFrame, Gdiplus::Color(area.m_clrFrame));
    }
};

} // namespace SarvUI
