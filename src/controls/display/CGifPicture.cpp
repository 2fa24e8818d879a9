#include "SarvUI/controls/display/CGifPicture.h"
#include <vector>
#include "PicturePaint.h"
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/render/MRender.h"

namespace SarvUI {

namespace {
// The platform's time frame dimension, in which an animation's frames lie.
const GUID kTimeDimension = {0x6aedbd6d, 0x3fb5, 0x418a, {0x83, 0xa6, 0x7f, 0x45, 0x22, 0x9d, 0xc8, 0x72}};
const int kCacheCells = 4;    // cell count the animation is cached with
const int kTicksPerFrame = 5; // a frame lasts five ticks
// Animations up to this size keep every frame in the render cache, so that
// a new frame is a copy rather than a decode.
const int kMaxCachedFrames = 64;
const long long kMaxCachedPixels = 1024 * 1024; // 4 MB of cache
const long long kMaxCacheWidth = 16384;
} // namespace

CGifPicture::CGifPicture(MObject* parent, unsigned id, CRect rect, int visible, int enabled)
    : MControlFont(parent, id, rect, L"", visible, enabled, 1), m_nFrameCount(0), m_nStepFrame(0),
      m_guidDimension(kTimeDimension), m_nCurrentFrame(0), m_bMouseMoveActive(false), m_nTickCount(0), m_nCachedFrames(0)
{
    m_bRun = 0;
    m_bRunTimer = 1;
    m_nImageCount = 1;
}

// The animation belongs to the host's cache.
CGifPicture::~CGifPicture() { m_pImage = nullptr; }

// --- image -------------------------------------------------------------------

int CGifPicture::SetImage(const wchar_t* file, int)
{
    if (!m_pManager || !file || !*file)
        return 0;
    ImgResInfo* record = m_pManager->AddImgResInfo(file, kCacheCells);
    if (!record || !record->image)
        return 0;
    TakeImage(*record, kCacheCells);
    OnSetImage(m_pImage);
    return m_pImage ? 1 : 0;
}

void CGifPicture::OnSetImage(Gdiplus::Image* image)
{
    m_nCurrentFrame = 0;
    m_nStepFrame = 0;
    m_nTickCount = 0;
    m_nCachedFrames = 0;
    m_nFrameCount = 0;
    const UINT dimensions = image ? image->GetFrameDimensionsCount() : 0;
    if (dimensions == 0) {
        m_pImage = nullptr; // forgotten, not deleted: the cache owns it
        return;
    }
    std::vector<GUID> list(dimensions);
    if (image->GetFrameDimensionsList(list.data(), dimensions) == Gdiplus::Ok)
        m_nFrameCount = static_cast<int>(image->GetFrameCount(&list[0]));
}

void CGifPicture::SelectActiveFrame(int frame)
{
    if (m_pImage && IsAnimate() && frame >= 0 && frame < m_nFrameCount)
        m_pImage->SelectActiveFrame(&m_guidDimension, static_cast<UINT>(frame));
}

void CGifPicture::ActiveNextFrame()
{
    if (!IsAnimate())
        return;
    m_nStepFrame = (m_nStepFrame + 1) % m_nFrameCount;
    SelectActiveFrame(m_nStepFrame);
}

// --- playing -----------------------------------------------------------------

void CGifPicture::ShowFrame(int frame, int run)
{
    const bool changed = frame != m_nCurrentFrame;
    m_nCurrentFrame = frame;
    m_bRun = run ? 1 : 0;
    m_nTickCount = 0;
    UpdateControl(changed ? FrameChangeUpdate() : 0);
}

int CGifPicture::FrameChangeUpdate() const { return m_nCachedFrames > 0 ? 0 : 1; }

int CGifPicture::SetRunState(int run, int frame)
{
    if (!IsAnimate() || frame < 0 || frame >= m_nFrameCount)
        return 0;
    ShowFrame(frame, run);
    return 1;
}

int CGifPicture::OnControlTimer()
{
    if (!m_bRun || !m_bVisible)
        return 0;
    if (++m_nTickCount < kTicksPerFrame)
        return 0;
    m_nTickCount = 0;
    if (m_nCurrentFrame <= m_nFrameCount)
        m_nCurrentFrame = m_nCurrentFrame + 1 >= m_nFrameCount ? 0 : m_nCurrentFrame + 1;
    UpdateControl(FrameChangeUpdate());
    return 0;
}

// Over the control an animation plays from frame 0; leaving stops it there.
// A move while it plays lets it play on.
int CGifPicture::OnControlMouseMove(UINT, CPoint point)
{
    if (!m_bEnabled || m_bPressed || !m_bMouseMoveActive)
        return 0;
    if (m_rcControl.PtInRect(point)) {
        if (IsAnimate() && !m_bRun)
            ShowFrame(0, 1);
    } else if (m_bRun || m_nCurrentFrame != 0) {
        ShowFrame(0, 0);
    }
    return 0;
}

// --- painting ----------------------------------------------------------------

int CGifPicture::FramesToCache(int width, int height) const
{
    if (!m_pImage || !IsAnimate() || m_nFrameCount > kMaxCachedFrames)
        return 1;
    const long long stripWidth = static_cast<long long>(width) * m_nFrameCount;
    return stripWidth * height <= kMaxCachedPixels && stripWidth <= kMaxCacheWidth ? m_nFrameCount : 1;
}

// The whole image stretched over cell index of the cache, showing frame.
void CGifPicture::RenderFrame(HDC cache, int cell, int frame, int width, int height)
{
    if (!m_pImage)
        return;
    if (IsAnimate() && frame < m_nFrameCount)
        SelectActiveFrame(frame);
    picturepaint::ShowStyle whole;
    whole.mode = SHOW_MODE_STRETCH;
    Gdiplus::Graphics graphics(cache);
    graphics.TranslateTransform(static_cast<Gdiplus::REAL>(cell * width), 0);
    picturepaint::Draw(graphics, m_pImage, picturepaint::ImageWidth(m_pImage), picturepaint::ImageHeight(m_pImage),
                       width, height, whole);
}

// The cache holds every frame side by side when the animation is small
// enough, else only the current one; the paint copies the current frame out.
void CGifPicture::DrawControl(HDC& dc, CRect)
{
    const int width = m_rcControl.Width();
    const int height = m_rcControl.Height();
    if (width <= 0 || height <= 0)
        return;
    if (!m_bUpdate) {
        const int cells = FramesToCache(width, height);
        UpdateMemDC(dc, width * cells, height);
        if (!m_hMemDC)
            return;
        for (int cell = 0; cell < cells; ++cell) {
            MRender::BitBlt(m_hMemDC, cell * width, 0, width, height, dc, m_rcControl.left, m_rcControl.top);
            RenderFrame(m_hMemDC, cell, cells > 1 ? cell : m_nCurrentFrame, width, height);
        }
        m_nCachedFrames = cells > 1 ? cells : 0;
    }
    if (!m_hMemDC)
        return;
    const int cell = m_nCachedFrames > 0 && m_nCurrentFrame < m_nCachedFrames ? m_nCurrentFrame : 0;
    MRender::BitBlt(dc, m_rcControl.left, m_rcControl.top, width, height, m_hMemDC, cell * width, 0);
}

} // namespace SarvUI
