/*
 * Draws and drives a horizontal scroll bar, leaving geometry, mouse and skin work to MScroll,
 * whose helpers get `false` as the axis flag. The drag anchor lives here and is handed by
 * reference to the press, move and release helpers. Painting draws a line across the middle of the
 * cached bar and then the thumb, from the skin row its state selects.
 */
#include "SarvUI/controls/scroll/CScrollHorizontal.h"

namespace SarvUI {

namespace {
const int kThumbRow = 1;
const int kHoverThumbRow = 2;
const int kDragThumbRow = 3;
const Gdiplus::ARGB kTrackColor = 0xC8141414;
} // namespace

CScrollHorizontal::CScrollHorizontal(MObject* parent, UINT id, CRect rect, int visible)
    : MScroll(parent, id, rect, visible), m_nDragAnchor(-1)
{
    QuietWindowMessages(typeid(CScrollHorizontal));
    SetRange();
}

void CScrollHorizontal::InitControl(PaintManager* manager) { InitSkin(manager, false); }
int CScrollHorizontal::SetImage(unsigned id, CString type, int count) { return LoadSkin(id, type, count, false); }
int CScrollHorizontal::SetImage(const wchar_t* file, int count) { return LoadSkin(file, count, false); }

int CScrollHorizontal::MoveRange(int delta) { return MoveThumb(false, delta); }
int CScrollHorizontal::SetRange() { return PlaceThumb(false, false); }

int CScrollHorizontal::OnControlMouseMove(UINT, CPoint point) { return TrackPointer(false, point, m_nDragAnchor); }
int CScrollHorizontal::OnControlLButtonDown(UINT, CPoint point) { return PressBar(false, point, m_nDragAnchor); }
int CScrollHorizontal::OnControlLButtonUp(UINT, CPoint point) { return ReleaseBar(point, m_nDragAnchor); }

void CScrollHorizontal::DrawRange(Gdiplus::Graphics& graphics, const CRect& dest, int row)
{
    DrawSkinStretched(graphics, dest, row, false);
}

void CScrollHorizontal::DrawControl(HDC& dc, CRect)
{
    DrawThroughCache(dc, [this](HDC cache, int width, int height) {
        // An inactive bar gets neither track nor thumb.
        if (!m_bActive)
            return;
        Gdiplus::Graphics graphics(cache);
        Gdiplus::Pen track(Gdiplus::Color(kTrackColor), 1.0f);
        graphics.DrawLine(&track, 0, height / 2, width, height / 2);
        // State 2 is a drag, state 1 the pointer resting on the thumb.
        const int row = m_nThumbState == 2 ? kDragThumbRow : m_nThumbState == 1 ? kHoverThumbRow : kThumbRow;
        // The cache starts at the bar's corner, so the thumb is shifted out of m_rcControl's
        // coordinates first.
        DrawRange(graphics, ThumbInBar(), row);
    });
}

} // namespace SarvUI
