#include "SarvUI/controls/display/CArea.h"
#include "AreaPaint.h"

namespace SarvUI {

CArea::CArea(MObject* parent, unsigned id, CRect rect, int visible, int enabled)
    : MControl(parent, id, rect, visible, enabled, 1), m_nFadeDirection(1), m_nStartTransparent(80),
      m_nEndTransparent(80), m_clrFill(0x00FFFFFF), m_bFrame(0), m_clrFrame(0xFF050505)
{
}

void CArea::SetTransparent(int startPercent, int endPercent, COLORREF fill)
{
    m_nStartTransparent = startPercent;
    m_nEndTransparent = endPercent;
    m_clrFill = fill;
    UpdateControl(1);
}

void CArea::SetFrame(int on, Gdiplus::Color frame, int)
{
    m_bFrame = on;
    m_clrFrame = frame.GetValue();
    UpdateControl(1);
}

void CArea::DrawControl(HDC& dc, CRect)
{
    const int width = m_rcControl.Width();
    const int height = m_rcControl.Height();
    if (width <= 0 || height <= 0)
        return;
    if (!m_bUpdate) {
        UpdateMemDC(dc, width, height);
        if (!m_hMemDC)
            return;
        MRender::BitBlt(m_hMemDC, 0, 0, width, height, dc, m_rcControl.left, m_rcControl.top);
        if (m_nStartTransparent || m_nEndTransparent)
            areapaint::PaintFaded(m_hMemDC, width, height, m_clrFill, m_nStartTransparent, m_nEndTransparent);
        else
            areapaint::PaintSolid(m_hMemDC, width, height, m_clrFill, m_bFrame, Gdiplus::Color(m_clrFrame));
    }
    if (m_hMemDC)
        MRender::BitBlt(dc, m_rcControl.left, m_rcControl.top, width, height, m_hMemDC, 0, 0);
}

} // namespace SarvUI
