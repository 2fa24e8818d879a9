#include "SarvUI/controls/scroll/CScrollHorizontal.h"
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/render/MRender.h"
#include "SarvUI/render/SkinNames.h"

namespace SarvUI {

namespace {
const int kCapLength = 6; // fixed pixels at each end of a stretched skin piece
const int kThumbRow = 1;
const int kHoverThumbRow = 2;
const int kDragThumbRow = 3;
const Gdiplus::ARGB kTrackColor = 0xC8141414;
} // namespace

CScrollHorizontal::CScrollHorizontal(MObject* parent, UINT id, CRect rect, int visible)
    : MScroll(parent, id, rect, visible), m_nDragAnchor(-1)
{
    SetRange();
}

void CScrollHorizontal::InitControl(PaintManager* manager)
{
    if (!manager)
        return;
    if (UINT id = manager->GetScrollHID())
        SetImage(id, CString(L"PNG"), Skins::kScrollResourceCells);
    else
        SetImage(Skins::kScrollHorizontal, Skins::kScrollFileCells);
}

int CScrollHorizontal::SetImage(unsigned id, CString type, int count)
{
    if (!m_pManager)
        return 0;
    return UseSkin(m_pManager->AddImgResInfo(id, type, count, 0), count, false);
}

int CScrollHorizontal::SetImage(const wchar_t* file, int count)
{
    if (!m_pManager)
        return 0;
    return UseSkin(m_pManager->AddImgResInfo(file, count), count, false);
}

int CScrollHorizontal::MoveRange(int delta) { return MoveThumb(false, delta); }
int CScrollHorizontal::SetRange() { return PlaceThumb(false, false); }

int CScrollHorizontal::OnControlMouseMove(UINT, CPoint point) { return TrackPointer(false, point, m_nDragAnchor); }
int CScrollHorizontal::OnControlLButtonDown(UINT, CPoint point) { return PressBar(false, point, m_nDragAnchor); }
int CScrollHorizontal::OnControlLButtonUp(UINT, CPoint point) { return ReleaseBar(point, m_nDragAnchor); }

void CScrollHorizontal::DrawRange(Gdiplus::Graphics& graphics, const CRect& dest, int row)
{
    if (!m_pImage || m_nImageHeight <= 0)
        return;
    const int y = row * m_nImageHeight;
    const int height = dest.Height();
    const int middle = dest.Width() - 2 * kCapLength;
    auto piece = [&](int dx, int dw, int sx, int sw) {
        if (height <= 0 || dw <= 0 || sw <= 0)
            return;
        graphics.DrawImage(m_pImage, Gdiplus::Rect(dx, dest.top, dw, height), sx, y, sw, m_nImageHeight,
                           Gdiplus::UnitPixel);
    };
    piece(dest.left, kCapLength, 0, kCapLength);
    piece(dest.left + kCapLength, middle, kCapLength, m_nImageWidth - 2 * kCapLength);
    piece(dest.right - kCapLength, kCapLength, m_nImageWidth - kCapLength, kCapLength);
}

void CScrollHorizontal::DrawControl(HDC& dc, CRect)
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
        if (m_bActive) {
            Gdiplus::Graphics graphics(m_hMemDC);
            Gdiplus::Pen track(Gdiplus::Color(kTrackColor), 1.0f);
            graphics.DrawLine(&track, 0, height / 2, width, height / 2);
            CRect thumb = m_rcThumb;
            thumb.OffsetRect(-m_rcControl.left, -m_rcControl.top);
            const int row = m_nThumbState == 2 ? kDragThumbRow : m_nThumbState == 1 ? kHoverThumbRow : kThumbRow;
            DrawRange(graphics, thumb, row);
        }
    }
    if (m_hMemDC)
        MRender::BitBlt(dc, m_rcControl.left, m_rcControl.top, width, height, m_hMemDC, 0, 0);
}

} // namespace SarvUI
