/*
 * Draws and drives a vertical scroll bar, passing `true` as the axis flag to the MScroll helpers
 * that do the geometry, mouse and skin work. Press, move and release share one drag anchor kept
 * here. Painting stretches the track column over the whole bar and then lays the thumb on it.
 */
#include "SarvUI/controls/scroll/CScrollVertical.h"

namespace SarvUI {

namespace {
const int kTrackColumn = 0;
const int kHoverThumbColumn = 1;
const int kThumbColumn = 2;
} // namespace

CScrollVertical::CScrollVertical(MObject* parent, UINT id, CRect rect, int visible)
    : MScroll(parent, id, rect, visible), m_nDragAnchor(-1)
{
    QuietWindowMessages(typeid(CScrollVertical));
    SetRange();
}

void CScrollVertical::InitControl(PaintManager* manager) { InitSkin(manager, true); }
int CScrollVertical::SetImage(unsigned id, CString type, int count) { return LoadSkin(id, type, count, true); }
int CScrollVertical::SetImage(const wchar_t* file, int count) { return LoadSkin(file, count, true); }

int CScrollVertical::MoveRange(int delta) { return MoveThumb(true, delta); }
int CScrollVertical::SetRange() { return PlaceThumb(true, false); }
// Here the stored position is read as a pixel offset into content m_nMaxRange long, where SetRange
// reads it as a share of the range.
int CScrollVertical::SetRangeEx() { return PlaceThumb(true, true); }

int CScrollVertical::OnControlMouseMove(UINT, CPoint point) { return TrackPointer(true, point, m_nDragAnchor); }
int CScrollVertical::OnControlLButtonDown(UINT, CPoint point) { return PressBar(true, point, m_nDragAnchor); }
int CScrollVertical::OnControlLButtonUp(UINT, CPoint point) { return ReleaseBar(point, m_nDragAnchor); }

void CScrollVertical::DrawRange(Gdiplus::Graphics& graphics, const CRect& dest, int column)
{
    DrawSkinStretched(graphics, dest, column, true);
}

void CScrollVertical::DrawControl(HDC& dc, CRect)
{
    DrawThroughCache(dc, [this](HDC cache, int width, int height) {
        // Track and thumb both come from the skin, so nothing is drawn until one is loaded.
        if (!m_bActive || !m_pImage)
            return;
        Gdiplus::Graphics graphics(cache);
        DrawRange(graphics, CRect(0, 0, width, height), kTrackColumn);
        DrawRange(graphics, ThumbInBar(), m_nThumbState == 1 ? kHoverThumbColumn : kThumbColumn);
    });
}

} // namespace SarvUI
