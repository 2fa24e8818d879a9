#include "SarvUI/controls/scroll/CScrollVertical.h"
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/render/MRender.h"
#include "SarvUI/render/SkinNames.h"

namespace SarvUI {

namespace {
const int kCapLength = 6; // fixed pixels at each end of a stretched skin piece
const int kTrackColumn = 0;
const int kHoverThumbColumn = 1;
const int kThumbColumn = 2;
} // namespace

CScrollVertical::CScrollVertical(MObject* parent, UINT id, CRect rect, int visible)
    : MScroll(parent, id, rect, visible), m_nDragAnchor(-1)
{
    SetRange();
}

void CScrollVertical::InitControl(PaintManager* manager)
{
    if (!manager)
        return;
    if (UINT id = manager->GetScrollVID())
        SetImage(id, CString(L"PNG"), Skins::kScrollResourceCells);
    else
        SetImage(Skins::kScrollVertical, Skins::kScrollFileCells);
}

int CScrollVertical::SetImage(unsigned id, CString type, int count)
{
    if (!m_pManager)
        return 0;
    return UseSkin(m_pManager->AddImgResInfo(id, type, count, 0), count, true);
}

int CScrollVertical::SetImage(const wchar_t* file, int count)
{
    if (!m_pManager)
        return 0;
    return UseSkin(m_pManager->AddImgResInfo(file, count), count, true);
}

int CScrollVertical::MoveRange(int delta) { return MoveThumb(true, delta); }
int CScrollVertical::SetRange() { return PlaceThumb(true, false); }
int CScrollVertical::SetRangeEx() { return PlaceThumb(true, true); }

int CScrollVertical::OnControlMouseMove(UINT, CPoint point) { return TrackPointer(true, point, m_nDragAnchor); }
int CScrollVertical::OnControlLButtonDown(UINT, CPoint point) { return PressBar(true, point, m_nDragAnchor); }
int CScrollVertical::OnControlLButtonUp(UINT, CPoint point) { return ReleaseBar(point, m_nDragAnchor); }

void CScrollVertical::DrawRange(Gdiplus::Graphics& graphics, const CRect& dest, int column)
{
    if (!m_pImage || m_nImageWidth <= 0)
        return;
    const int x = column * m_nImageWidth;
    const int width = dest.Width();
    const int middle = dest.Height() - 2 * kCapLength;
    auto piece = [&](int dy, int dh, int sy, int sh) {
        if (width <= 0 || dh <= 0 || sh <= 0)
            return;
        graphics.DrawImage(m_pImage, Gdiplus::Rect(dest.left, dy, width, dh), x, sy, m_nImageWidth, sh,
                           Gdiplus::UnitPixel);
    };
    piece(dest.top, kCapLength, 0, kCapLength);
    piece(dest.top + kCapLength, middle, kCapLength, m_nImageHeight - 2 * kCapLength);
    piece(dest.bottom - kCapLength, kCapLength, m_nImageHeight - kCapLength, kCapLength);
}

void CScrollVertical::DrawControl(HDC& dc, CRect)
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
        if (m_bActive && m_pImage) {
            Gdiplus::Graphics graphics(m_hMemDC);
            DrawRange(graphics, CRect(0, 0, width, height), kTrackColumn);
            CRect thumb = m_rcThumb;
            thumb.OffsetRect(-m_rcControl.left, -m_rcControl.top);
            DrawRange(graphics, thumb, m_nThumbState == 1 ? kHoverThumbColumn : kThumbColumn);
        }
    }
    if (m_hMemDC)
        MRender::BitBlt(dc, m_rcControl.left, m_rcControl.top, width, height, m_hMemDC, 0, 0);
}

} // namespace SarvUI
