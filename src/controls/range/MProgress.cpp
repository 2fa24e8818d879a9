/*
 * Shows progress as a bar, set by value or advanced by the timer while it runs. FilledWidth turns
 * the value into pixels, and RenderBar draws them in one of three styles: a foreground image, the
 * two-cell skin, or a plain line. Value changes request a redraw, and DrawControl passes RenderBar
 * to the render cache. Bar images are borrowed from the host's cache and never freed here.
 */
#include "SarvUI/controls/range/MProgress.h"
#include "LabelPaint.h"
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/render/MRender.h"

namespace SarvUI {

namespace {
const int kSkinBorder = 2;      // nine-grid border of the control's own skin
const float kLabelWidth = 60;   // the label box, centred at the top
const float kLabelHeight = 20;
const wchar_t* const kPngType = L"PNG";

void DrawCapped(Gdiplus::Graphics& graphics, Gdiplus::Image* image, int cellWidth, int height, int width,
                int targetHeight, int cap)
{
    MRender::DrawImageFrameMID(graphics, image, CRect(0, 0, width, targetHeight), 0, 0, cellWidth, height, cap, 0,
                               cap, 0);
}
} // namespace

MProgress::MProgress(MObject* parent, unsigned id, CRect rect, int visible, int enabled)
    : MControlFont(parent, id, rect, L"", visible, enabled, 1), m_nProgress(0), m_nMaxProgress(100),
      m_nTickCount(0), m_nTicksPerStep(3), m_nCapWidth(12), m_bShowText(0), m_nBarHeight(14),
      m_clrLine(0x64050505), m_clrFill(0xFFFFE100), m_pBackImage(nullptr), m_pForeImage(nullptr), m_nBackWidth(0),
      m_nBackHeight(0), m_nForeWidth(0), m_nForeHeight(0)
{
    SetTextColor(Gdiplus::Color(0xFF808080));
    m_uAlignment = 1;
    m_uVAlignment = 4;
    // The skin holds two cells side by side, the empty bar and then the filled one.
    m_nImageCount = 2;
    m_bRun = 0;
}

// Both bar images belong to the host's cache.
MProgress::~MProgress() = default;

// --- values ------------------------------------------------------------------

int MProgress::SetProgress(int progress)
{
    if (!m_bEnabled)
        return m_nProgress;
    if (progress > m_nMaxProgress)
        progress = m_nMaxProgress;
    if (progress < 0 || progress == m_nProgress)
        return m_nProgress;
    m_nProgress = progress;
    UpdateControl(1);
    return m_nProgress;
}

// Zero and negative maxima are ignored, as the maximum is a divisor. Progress is not adjusted;
// FilledWidth caps the bar if it is now larger.
void MProgress::SetMaxProgress(int maximum)
{
    if (maximum > 0)
        m_nMaxProgress = maximum;
}

// A progress outside 0 to the maximum, such as -1, starts or stops the run without moving the bar.
// The tick count restarts either way, so the first step takes its full time.
int MProgress::SetRun(int run, int progress)
{
    if (!m_bEnabled)
        return m_bRun;
    const int wasRunning = m_bRun;
    const int oldProgress = m_nProgress;
    m_bRun = run ? 1 : 0;
    if (progress >= 0 && progress <= m_nMaxProgress)
        m_nProgress = progress;
    m_nTickCount = 0;
    if ((wasRunning != m_bRun || oldProgress != m_nProgress) && m_bVisible)
        UpdateControl(1);
    return m_bRun;
}

// Moves one step every m_nTicksPerStep ticks, 3 by default. Progress wraps on reaching the
// maximum: with 100 it goes from 99 to 0, so a running bar never shows 100. Returns 1 only when it
// stepped.
int MProgress::OnControlTimer()
{
    if (!m_bRun || !m_bVisible)
        return 0;
    if (++m_nTickCount < m_nTicksPerStep)
        return 0;
    m_nTickCount = 0;
    if (++m_nProgress >= m_nMaxProgress)
        m_nProgress = 0;
    UpdateControl(1);
    return 1;
}

int MProgress::FilledWidth(int width) const
{
    if (m_nMaxProgress <= 0 || m_nProgress <= 0 || width <= 0)
        return 0;
    // Multiplied in 64 bits before dividing, so small steps are not lost: width 200 at 37 of 100
    // gives 74. The result never exceeds the width.
    const long long filled = static_cast<long long>(width) * m_nProgress / m_nMaxProgress;
    return static_cast<int>(std::min<long long>(filled, width));
}

CString MProgress::GetLabelText() const
{
    // The number is the raw value, so the percent sign appears only when the maximum is 100.
    return labelpaint::Compose(m_strTitle, m_nProgress, m_nMaxProgress == 100 ? L"%" : L"");
}

// --- images ------------------------------------------------------------------

bool MProgress::TakeBarImage(ImgResInfo* record, Gdiplus::Image*& image, int& cellWidth, int& height)
{
    if (!record || !record->image)
        return false;
    image = record->image;
    cellWidth = record->cellWidth;
    height = record->height;
    UpdateControl(1);
    return true;
}

bool MProgress::SetBackGroundImage(CString file)
{
    if (!m_pManager || file.IsEmpty())
        return false;
    return TakeBarImage(m_pManager->AddImgResInfo(file, 1), m_pBackImage, m_nBackWidth, m_nBackHeight);
}

bool MProgress::SetForeGroundImage(CString file)
{
    if (!m_pManager || file.IsEmpty())
        return false;
    return TakeBarImage(m_pManager->AddImgResInfo(file, 1), m_pForeImage, m_nForeWidth, m_nForeHeight);
}

bool MProgress::SetBackGroundImage(UINT id)
{
    if (!m_pManager)
        return false;
    return TakeBarImage(m_pManager->AddImgResInfo(id, kPngType, 1, 1), m_pBackImage, m_nBackWidth, m_nBackHeight);
}

bool MProgress::SetForeGroundImage(UINT id)
{
    if (!m_pManager)
        return false;
    return TakeBarImage(m_pManager->AddImgResInfo(id, kPngType, 1, 1), m_pForeImage, m_nForeWidth, m_nForeHeight);
}

// --- painting ----------------------------------------------------------------

void MProgress::RenderBar(HDC cache, int W, int H)
{
    const int filled = FilledWidth(W);
    Gdiplus::Graphics graphics(cache);
    // The background image is drawn only together with a foreground image; without one the skin or
    // the line is used.
    if (m_pForeImage) {
        if (m_pBackImage)
            DrawCapped(graphics, m_pBackImage, m_nBackWidth, m_nBackHeight, W, H, m_nCapWidth);
        // A fill narrower than one cap cannot hold the capped drawing, so its first pixels are
        // cropped from the image instead. At width 200 and cap 12, progress 5 of 100 gives 10
        // pixels and is cropped, while 6 gives 12 and is drawn with caps.
        if (filled > 0 && filled < m_nCapWidth)
            graphics.DrawImage(m_pForeImage, Gdiplus::Rect(0, 0, filled, H), 0, 0, filled, m_nForeHeight,
                               Gdiplus::UnitPixel);
        else if (filled > 0)
            DrawCapped(graphics, m_pForeImage, m_nForeWidth, m_nForeHeight, filled, H, m_nCapWidth);
    } else if (m_pImage) {
        MRender::DrawImageFrame(graphics, m_pImage, CRect(0, 0, W, m_nBarHeight), 0, 0, m_nImageWidth,
                                m_nImageHeight, kSkinBorder);
        // The filled cell starts one cell width into the skin and is laid over the empty bar.
        if (filled > 0)
            MRender::DrawImageFrame(graphics, m_pImage, CRect(0, 0, filled, m_nBarHeight), m_nImageWidth, 0,
                                    m_nImageWidth, m_nImageHeight, kSkinBorder);
    } else {
        Gdiplus::Pen line(m_clrLine, 1);
        graphics.DrawLine(&line, 1, H - 2, W, H - 2);
        if (filled > 0) {
            Gdiplus::SolidBrush fill(m_clrFill);
            // Three pixels high from H - 3, so it covers the line drawn at H - 2.
            graphics.FillRectangle(&fill, 0, H - 3, filled, 3);
        }
    }
    if (m_bShowText)
        labelpaint::DrawCentred(graphics, *this, GetLabelText(),
                                Gdiplus::RectF((W - kLabelWidth) * 0.5f, 0, kLabelWidth, kLabelHeight), m_clrText,
                                m_nTextHint);
}

void MProgress::DrawControl(HDC& dc, CRect)
{
    DrawThroughCache(dc, [this](HDC cache, int width, int height) { RenderBar(cache, width, height); });
}

CString MProgress::GetAccessibleValue()
{
    if (m_nMaxProgress <= 0)
        return CString(L"0%");
    // Adding half the maximum rounds to the nearest percent: 2 of 3 gives 201 / 3 = 67.
    const int percent = static_cast<int>((100LL * m_nProgress + m_nMaxProgress / 2) / m_nMaxProgress);
    return labelpaint::Compose(CString(), percent, L"%");
}

} // namespace SarvUI
