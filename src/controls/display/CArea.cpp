/*
 * Fills a rectangle with one colour, solid or faded over the background. The setters store through
 * AreaStyle, which also asks for the update, and the draw callback picks the painter from the
 * stored percentages.
 */
#include "SarvUI/controls/display/CArea.h"
#include "AreaPaint.h"

namespace SarvUI {

CArea::CArea(MObject* parent, unsigned id, CRect rect, int visible, int enabled)
    : MControl(parent, id, rect, visible, enabled, 1)
{
    QuietWindowMessages(typeid(CArea));
    AreaStyle::SetDefaults(*this);
}

void CArea::SetTransparent(int startPercent, int endPercent, COLORREF fill)
{
    AreaStyle::SetTransparent(*this, startPercent, endPercent, fill);
}

void CArea::SetFrame(int on, Gdiplus::Color frame, int)
{
    AreaStyle::SetFrame(*this, on, frame);
}

void CArea::DrawControl(HDC& dc, CRect)
{
    DrawThroughCache(dc, [this](HDC cache, int width, int height) {
        // One non-zero percentage is enough for the faded painter, which draws no frame.
        if (m_nStartTransparent || m_nEndTransparent)
            areapaint::PaintFaded(cache, width, height, m_clrFill, m_nStartTransparent, m_nEndTransparent);
        else
            AreaStyle::PaintSolid(*this, cache, width, height);
    });
}

} // namespace SarvUI
