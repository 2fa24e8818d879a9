/*
 * Shows a push button that turns into a progress bar while its percentage is above zero.
 * SetDownloadProcess stores the percentage and requests a redraw, and DrawControl then chooses
 * between the usual push looks and DrawProgress. The pointer handlers hand m_nState to PushLogic
 * in both views, so the state is still tracked while the bar hides it.
 */
#include "SarvUI/controls/buttons/DownloadButton.h"
#include <cwchar>
#include "ButtonPaint.h"
#include "PushLogic.h"

namespace SarvUI {

namespace {
const int kDefaultFrame = 8;
const int kDefaultIconCells = 4;
// Beyond this the fill lies far outside the button; wider rectangles only
// risk overflowing the drawing coordinates.
const long long kMaxFillWidth = 32767;

// Fill width of the progress view: width x percent / 100, truncated.
int FillWidth(int width, int percent)
{
    // The product is taken in 64 bits because width times a large percentage could overflow an
    // int. A width of 200 at 45 percent gives 90; above 100 percent the fill is wider than the
    // button.
    long long fill = static_cast<long long>(width) * percent / 100;
    return static_cast<int>(fill > kMaxFillWidth ? kMaxFillWidth : fill);
}
} // namespace

DownloadButton::DownloadButton(MObject* parent, UINT id, CRect rect, const wchar_t* caption, int visible,
                               int enabled)
    : MControlFont(parent, id, rect, caption, visible, enabled, 1), m_nState(PushLogic::kNormal),
      m_nFrameSize(kDefaultFrame), m_nIconWidth(0), m_nIconHeight(0), m_nIconCount(kDefaultIconCells),
      m_nProgress(0)
{
    QuietWindowMessages(typeid(DownloadButton));
    m_uAlignment = ButtonPaint::kAlignCentre;
}

DownloadButton::~DownloadButton() = default;

void DownloadButton::SetDownloadProcess(int percent)
{
    // A repeated value ends here, so frequent progress reports cause neither accessibility events
    // nor repaints.
    if (percent == m_nProgress)
        return;
    m_nProgress = percent;
    NotifyAccessibleEvent(EVENT_OBJECT_VALUECHANGE);
    UpdateControl(1);
}

CString DownloadButton::GetAccessibleValue()
{
    // Empty outside the progress view, by the same test as in DrawControl. The longest int with
    // its percent sign and terminator takes 12 of the 16 characters.
    if (m_nProgress <= 0)
        return CString();
    wchar_t text[16];
    std::swprintf(text, 16, L"%d%%", m_nProgress);
    return CString(text);
}

int DownloadButton::SetIconImage(const wchar_t* file, int count)
{
    return ButtonPaint::LoadIconStrip(file, count, m_pIconImage, m_nIconWidth, m_nIconHeight, m_nIconCount);
}

void DownloadButton::DrawControl(HDC& dc, CRect)
{
    // Zero or a negative value brings back the push looks.
    if (m_nProgress > 0) {
        DrawProgress(dc);
        return;
    }
    // The text rectangle is kept but not used: the caption fills the button.
    ButtonPaint::PaintPushLooks(*this, dc, m_nState, m_nFrameSize, CRect());
}

// One look whatever the state: the normal cell as the track, the hover cell
// as the fill, and the percentage as the caption.
void DownloadButton::DrawProgress(HDC& dc)
{
    // A single cell is enough, since hover, press and disabling look alike here.
    ButtonPaint::PaintCells(*this, dc, 1, 0, [this](Gdiplus::Graphics& graphics, int width, int height) {
        if (m_pImage) {
            MRender::DrawImageFrame(graphics, m_pImage, CRect(0, 0, width, height), 0, 0, m_nImageWidth,
                                    m_nImageHeight, m_nFrameSize);
            // The source starts one cell to the right, at the hover look, and is drawn over the
            // track from the left edge.
            MRender::DrawImageFrame(graphics, m_pImage, CRect(0, 0, FillWidth(width, m_nProgress), height),
                                    m_nImageWidth, 0, m_nImageWidth, m_nImageHeight, m_nFrameSize);
        }
        ButtonPaint::ControlFont font(*this);
        // Without a font the bar is still drawn, just without its percentage.
        if (!font.Get())
            return;
        CString text;
        text.Format(L"%d%%", m_nProgress);
        graphics.SetTextRenderingHint(m_nTextHint);
        auto format = ButtonPaint::MakeFormat(Gdiplus::StringAlignmentCenter, Gdiplus::StringAlignmentCenter);
        ButtonPaint::DrawTextBox(graphics, text, *font.Get(),
                              Gdiplus::RectF(0.0f, 0.0f, static_cast<Gdiplus::REAL>(width),
                                             static_cast<Gdiplus::REAL>(height)),
                              *format, m_clrText);
    });
}

void DownloadButton::SetControlEnabled(int enabled)
{
    PushLogic::Enable(*this, m_bEnabled, m_nState, enabled);
}

int DownloadButton::OnControlMouseMove(UINT, CPoint point)
{
    return PushLogic::Move(*this, m_nState, point, PushLogic::kKeepCursor);
}

int DownloadButton::OnControlLButtonDown(UINT, CPoint point)
{
    return PushLogic::Down(*this, m_nState, point, PushLogic::kKeepCursor);
}

int DownloadButton::OnControlLButtonUp(UINT, CPoint point)
{
    // The hover look is in place before the parent hears of the click, so whatever state the
    // parent sets in answer is not overwritten.
    return PushLogic::Up(*this, m_nState, point, PushLogic::kRepaintThenClick);
}

int DownloadButton::OnControlKeyDown(UINT key, UINT repeat, UINT mods)
{
    return MControlFont::OnControlKeyDown(key, repeat, mods);
}

} // namespace SarvUI
