/*
 * Draws a picture as a colour wheel and picks the colour under a ring-shaped thumb that the mouse
 * moves. DrawControl keeps a copy of the picture before it draws the ring, and SampleColor reads
 * pixels from that copy, so no colour can be picked before the first successful paint. Presses and
 * drags both go through MoveThumbPos, which moves the thumb, updates m_clrSelect and sends the
 * colour message. Points and m_rcThumb share the coordinates of m_rcControl, while the copy and
 * the cache start at 0,0.
 */
#include "SarvUI/color/CirclePalette.h"
#include "model/AccessibleColour.h"
#include <cmath>
#include <cstdlib>
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/render/MRender.h"
#include "controls/buttons/LookCells.h"

namespace SarvUI {

namespace {
const int kThumbLeft = 100; // where a new layout puts the thumb, from the top-left corner
const int kThumbTop = 30;
const UINT kCodeColour = 27;
const Gdiplus::ARGB kRingLight = 0xFEFFFFFF;
const Gdiplus::ARGB kRingShade = 0xFE808080;
} // namespace

CirclePalette::CirclePalette(MObject* parent, UINT id, CRect rect, int visible, int enabled)
    : MControlFont(parent, id, rect, L"", visible, enabled, 1), m_nState(STATE_IDLE), m_clrSelect(0x000000FF),
      m_ptLastDrag(0, 0), m_hPictureDC(nullptr), m_hPictureBitmap(nullptr), m_hPictureOld(nullptr),
      m_szPicture(0, 0)
{
}

CirclePalette::~CirclePalette() { ReleasePicture(); }

void CirclePalette::ReleasePicture()
{
    // The old bitmap goes back into the DC first, because GDI does not delete a bitmap that is
    // still selected. The fields are cleared afterwards, so another call does nothing.
    if (m_hPictureDC) {
        if (m_hPictureOld)
            ::SelectObject(m_hPictureDC, m_hPictureOld);
        ::DeleteDC(m_hPictureDC);
    }
    if (m_hPictureBitmap)
        ::DeleteObject(m_hPictureBitmap);
    m_hPictureDC = nullptr;
    m_hPictureBitmap = nullptr;
    m_hPictureOld = nullptr;
    m_szPicture = CSize(0, 0);
}

int CirclePalette::SetImage(const wchar_t* file, int count)
{
    if (!m_pManager)
        return 0;
    ImgResInfo* record = m_pManager->AddImgResInfo(file, count);
    // The fields change only after a successful load, so a failed call leaves the previous picture
    // in use.
    if (!record || !record->image)
        return 0;
    m_pImage = record->image;
    m_nImageWidth = record->cellWidth;
    m_nImageHeight = record->height;
    m_nImageCount = count < 1 ? 1 : count;
    return 1;
}

int CirclePalette::SetImage(unsigned id, CString type, int count)
{
    if (!m_pManager)
        return 0;
    ImgResInfo* record = m_pManager->AddImgResInfo(id, type, count, 1);
    if (!record || !record->image)
        return 0;
    m_pImage = record->image;
    m_nImageWidth = record->cellWidth;
    m_nImageHeight = record->height;
    m_nImageCount = count < 1 ? 1 : count;
    return 1;
}

int CirclePalette::GetDistanse(CPoint point) const
{
    const int cx = m_rcControl.left + (m_rcControl.right - m_rcControl.left) / 2;
    const int cy = m_rcControl.top + (m_rcControl.bottom - m_rcControl.top) / 2;
    const float dx = static_cast<float>(point.x - cx);
    const float dy = static_cast<float>(point.y - cy);
    // The cast drops the fraction: offsets 3 and 4 give 5, and a true distance of 5.9 also gives
    // 5. A point just under one pixel beyond PICK_RADIUS therefore still passes the test in
    // MoveThumbPos.
    return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

bool CirclePalette::SampleColor(CPoint point, COLORREF& color) const
{
    if (!m_hPictureDC)
        return false;
    const int x = point.x - m_rcControl.left;
    const int y = point.y - m_rcControl.top;
    // The control may have been resized since the last paint, so the limits come from the size of
    // the copy and not from m_rcControl.
    if (x < 0 || y < 0 || x >= m_szPicture.cx || y >= m_szPicture.cy)
        return false;
    const COLORREF pixel = ::GetPixel(m_hPictureDC, x, y);
    if (pixel == CLR_INVALID)
        return false;
    color = pixel;
    return true;
}

int CirclePalette::MoveThumbPos(CPoint point)
{
    // Points outside the wheel are ignored completely; the thumb stays at the last accepted place.
    if (GetDistanse(point) > PICK_RADIUS)
        return 0;
    // Stored even when the thumb rectangle turns out unchanged, because OnControlMouseMove
    // measures its slack from here.
    m_ptLastDrag = point;
    const CRect thumb(point.x - THUMB_SIZE / 2, point.y - THUMB_SIZE / 2, point.x + THUMB_SIZE / 2,
                      point.y + THUMB_SIZE / 2);
    if (thumb == m_rcThumb)
        return 0;
    m_rcThumb = thumb;
    COLORREF picked = 0;
    const bool valid = SampleColor(point, picked);
    // If no pixel could be read, the thumb still moves, but the old colour stays and no message is
    // sent.
    if (valid)
        m_clrSelect = picked;
    UpdateControl(1);
    if (valid)
        SendMessageW(kCodeColour, 0, static_cast<long>(m_clrSelect));
    return 0;
}

void CirclePalette::SetControlRect(CRect rect)
{
    // Without this test, setting the same rectangle again would throw the thumb back to its
    // starting place. A real change does so, and m_clrSelect keeps its value.
    if (rect == m_rcControl)
        return;
    m_rcControl = rect;
    m_rcThumb = CRect(rect.left + kThumbLeft, rect.top + kThumbTop, rect.left + kThumbLeft + THUMB_SIZE,
                      rect.top + kThumbTop + THUMB_SIZE);
    UpdateControl(1);
}

int CirclePalette::OnControlLButtonDown(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    // Only a press on the thumb starts a drag. A press elsewhere on the wheel moves the thumb
    // there once, as this test runs before the move.
    if (m_rcThumb.PtInRect(point))
        m_nState = STATE_DRAGGING;
    MoveThumbPos(point);
    return 0;
}

int CirclePalette::OnControlMouseMove(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    if (m_nState == STATE_DRAGGING) {
        // Both offsets must be within the slack for the step to be skipped; a longer move along
        // one axis is enough to go on.
        if (std::abs(point.x - m_ptLastDrag.x) <= DRAG_SLACK && std::abs(point.y - m_ptLastDrag.y) <= DRAG_SLACK)
            return 1;
        MoveThumbPos(point);
        return 1;
    }
    m_nState = m_rcControl.PtInRect(point) && m_rcThumb.PtInRect(point) ? STATE_OVER_THUMB : STATE_IDLE;
    return 0;
}

int CirclePalette::OnControlLButtonUp(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    m_nState = m_rcThumb.PtInRect(point) ? STATE_OVER_THUMB : STATE_IDLE;
    return 0;
}

void CirclePalette::DrawControl(HDC& dc, CRect)
{
    const int width = m_rcControl.Width();
    const int height = m_rcControl.Height();
    if (width <= 0 || height <= 0)
        return;
    // The inner block below destroys its Graphics before BitBlt reads the cache, since GDI+ may
    // hold back drawing until then.
    if (RefillCache(dc, width, height)) {
        HDC cache = GetMemDC();
        {
            Gdiplus::Graphics graphics(cache);
            LookCells::DrawStretched(graphics, m_pImage, Gdiplus::Rect(0, 0, width, height), 0, 0, m_nImageWidth,
                                     m_nImageHeight);
        }
        // Keep the wheel without its thumb to pick colours from.
        if (!m_hPictureDC || !(m_szPicture == CSize(width, height))) {
            // The new bitmap is made compatible with dc, because a fresh memory DC is monochrome.
            // If either object fails, both are released and the next redraw tries again.
            ReleasePicture();
            m_hPictureDC = ::CreateCompatibleDC(dc);
            m_hPictureBitmap = ::CreateCompatibleBitmap(dc, width, height);
            if (m_hPictureDC && m_hPictureBitmap) {
                m_hPictureOld = ::SelectObject(m_hPictureDC, m_hPictureBitmap);
                m_szPicture = CSize(width, height);
            } else {
                ReleasePicture();
            }
        }
        if (m_hPictureDC)
            MRender::BitBlt(m_hPictureDC, 0, 0, width, height, cache, 0, 0);
        Gdiplus::Graphics graphics(cache);
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
        // The cache begins at the control's corner, so the thumb is shifted by it. A light and a
        // shaded ring, one pixel apart, keep the thumb visible on bright and dark colours.
        const int x = m_rcThumb.left - m_rcControl.left;
        const int y = m_rcThumb.top - m_rcControl.top;
        Gdiplus::Pen light{Gdiplus::Color(kRingLight), 1.0f};
        Gdiplus::Pen shade{Gdiplus::Color(kRingShade), 1.0f};
        graphics.DrawEllipse(&light, x, y, 8, 8);
        graphics.DrawEllipse(&shade, x + 1, y + 1, 8, 8);
    }
    CopyCacheToControl(dc, width, height);
}

CString CirclePalette::GetAccessibleValue() { return AccessibleColourText(m_clrSelect); }

} // namespace SarvUI
