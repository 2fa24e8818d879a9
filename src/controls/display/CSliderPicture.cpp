/*
 * Slides a picture into view from the left, top or right, with light grey over the rest, and hides
 * the control when the slide is over. SetRun takes the start and end of the moving edge from the
 * control's rectangle, so the rectangle must be set before it. OnControlTimer moves the edge and
 * clears m_bRun at the end, and DrawControl places the cached picture by that edge.
 */
#include "SarvUI/controls/display/CSliderPicture.h"
#include "PicturePaint.h"
#include "SarvUI/render/MRender.h"

namespace SarvUI {

namespace {
const COLORREF kCoverColor = 0x00F2F2F2; // light grey over the part not yet revealed
const int kStepsPerSlide = 100;
} // namespace

CSliderPicture::CSliderPicture(MObject* parent, unsigned id, CRect rect, int visible, int enabled)
    : MControlFont(parent, id, rect, L"", visible, enabled, 1), m_nSlideMode(SLIDER_MODE_LEFT), m_nTickCount(0),
      m_nTicksPerStep(1), m_nEdgePos(0), m_nEndPos(0)
{
    PictureStyle::SetDefaults(*this);
    m_bRun = 0;
    m_bRunTimer = 1;
    m_nImageCount = 1;
}

CSliderPicture::~CSliderPicture() { delete m_pImage; }

void CSliderPicture::InitControl(PaintManager*) {}

// --- picture -----------------------------------------------------------------

void CSliderPicture::StorePicture(Gdiplus::Image* picture, int count)
{
    delete m_pImage;
    StoreImageCells(picture, count, m_pImage, m_nImageWidth, m_nImageHeight, m_nImageCount);
    m_bUpdate = 0;
}

int CSliderPicture::SetImage(const wchar_t* file, int count)
{
    Gdiplus::Image* picture = picturepaint::LoadSkinFile(file);
    if (!picture)
        return 0;
    StorePicture(picture, count);
    return 1;
}

int CSliderPicture::SetImage(unsigned id, CString type, int count)
{
    Gdiplus::Image* picture = picturepaint::LoadModuleResource(id, type);
    if (!picture)
        return 0;
    StorePicture(picture, count);
    return 1;
}

int CSliderPicture::SetShowMode(enumShowMode mode, int border)
{
    return PictureStyle::SetShowMode(*this, mode, border, SHOW_MODE_FRAME_MID);
}

int CSliderPicture::SetShowModeMID(int left, int top, int right, int bottom)
{
    return PictureStyle::SetShowModeMID(*this, left, top, right, bottom);
}

// --- slide -------------------------------------------------------------------

int CSliderPicture::SetRun(int run, SLIDER_MODE mode)
{
    // A disabled control keeps its slide as it was and only reports the run state.
    if (!m_bEnabled)
        return m_bRun;
    const int was = m_bRun;
    m_bRun = run ? 1 : 0;
    m_nSlideMode = mode;
    m_nTickCount = 0;
    switch (mode) {
    case SLIDER_MODE_LEFT: // relative to the control's left edge
        m_nEdgePos = 0;
        m_nEndPos = m_rcControl.Width();
        break;
    case SLIDER_MODE_TOP: // window coordinates
        m_nEdgePos = m_rcControl.top;
        m_nEndPos = m_rcControl.bottom;
        break;
    case SLIDER_MODE_RIGHT:
        m_nEdgePos = m_rcControl.right;
        m_nEndPos = m_rcControl.left;
        break;
    default:
        m_nEdgePos = m_nEndPos = 0;
        break;
    }
    // Starting again during a slide moves the edge back without a repaint here; the next timer
    // step shows it.
    if (was != m_bRun && m_bVisible)
        UpdateControl(1);
    return m_bRun;
}

int CSliderPicture::StepLength() const
{
    const int length = m_nSlideMode == SLIDER_MODE_TOP ? m_rcControl.Height() : m_rcControl.Width();
    // A length of 350 gives steps of 3, so 117 of them reach the end. Below 100 the division gives
    // 0, which would never move the edge, hence the minimum of 1.
    return std::max(1, length / kStepsPerSlide);
}

int CSliderPicture::OnControlTimer()
{
    if (!m_bRun || !m_bVisible)
        return 0;
    if (++m_nTickCount < m_nTicksPerStep)
        return 0;
    m_nTickCount = 0;
    const int step = StepLength();
    // Stays true for a mode that neither branch handles, so such a slide ends at its first step.
    bool ended = true;
    if (m_nSlideMode == SLIDER_MODE_LEFT || m_nSlideMode == SLIDER_MODE_TOP) {
        // The clamp lands the last step exactly on the end: with an end of 350 and steps of 3, the
        // edge goes from 348 to 350.
        m_nEdgePos = std::min(m_nEdgePos + step, m_nEndPos);
        ended = m_nEdgePos >= m_nEndPos;
    } else if (m_nSlideMode == SLIDER_MODE_RIGHT) {
        m_nEdgePos = std::max(m_nEdgePos - step, m_nEndPos);
        ended = m_nEdgePos <= m_nEndPos;
    }
    // m_bRun drops before the repaint is requested, so the paint that shows the last step also
    // hides the control.
    if (ended)
        m_bRun = 0;
    InvalidateRect(nullptr, FALSE);
    return 1;
}

// --- painting ----------------------------------------------------------------

void CSliderPicture::DrawControl(HDC& dc, CRect)
{
    const int W = m_rcControl.Width();
    const int H = m_rcControl.Height();
    if (W <= 0 || H <= 0)
        return;
    // The cache holds the picture at its final place and size; a step changes only which part of
    // it is copied out.
    if (RefillCache(dc, W, H) && m_pImage) {
        Gdiplus::Graphics graphics(m_hMemDC);
        picturepaint::Draw(graphics, m_pImage, m_nImageWidth, m_nImageHeight, W, H, PictureStyle::Of(*this));
    }
    const int L = m_rcControl.left, T = m_rcControl.top, R = m_rcControl.right;
    if (m_hMemDC) {
        if (m_nSlideMode == SLIDER_MODE_LEFT) {
            // The picture's right end leads. With W 300 and the edge at 90, cache columns 210 to
            // 299 land at the control's left and the cover takes the other 210 columns.
            const int e = std::max(0, std::min(m_nEdgePos, W));
            MRender::BitBlt(dc, L, T, e, H, m_hMemDC, W - e, 0);
            MRender::FillSolidRect(dc, L + e, T, W - e, H, kCoverColor);
        } else if (m_nSlideMode == SLIDER_MODE_TOP) {
            // The edge is in window coordinates here, so T comes off first. With T 50, H 200 and
            // the edge at 110, the picture's bottom 60 rows show at the top.
            const int e = std::max(0, std::min(m_nEdgePos - T, H));
            MRender::BitBlt(dc, L, T, W, e, m_hMemDC, 0, H - e);
            MRender::FillSolidRect(dc, L, T + e, W, H - e, kCoverColor);
        } else if (m_nSlideMode == SLIDER_MODE_RIGHT) {
            // The picture's left end leads. With R 400 and the edge at 340, its first 60 columns
            // are drawn from x 340.
            const int e = std::max(L, std::min(m_nEdgePos, R));
            MRender::BitBlt(dc, e, T, R - e, H, m_hMemDC, 0, 0);
            MRender::FillSolidRect(dc, L, T, e - L, H, kCoverColor);
        }
    }
    // Seen only while sliding: the paint after the slide removes it.
    if (!m_bRun && m_bVisible) {
        // Hidden before the parent is told, so that the parent's update finds the control already
        // invisible.
        SetControlVisible(0);
        if (m_pParent)
            m_pParent->OnControlUpdate(m_rcControl, 1, this);
    }
}

} // namespace SarvUI
