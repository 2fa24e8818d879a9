#include "SarvUI/controls/buttons/MButton.h"
#include "ButtonPaint.h"
#include "PushLogic.h"

namespace SarvUI {

namespace {
const int kLooks = 4;
const int kDefaultFrame = 10;
const int kDefaultIconCells = 4;
const unsigned kCentre = 1;
} // namespace

MButton::MButton(MObject* parent, UINT id, CRect rect, const wchar_t* caption, int visible, int enabled)
    : MControlFont(parent, id, rect, caption, visible, enabled, 1), m_nState(PushLogic::kNormal),
      m_nFrameSize(kDefaultFrame), m_nIconWidth(0), m_nIconHeight(0), m_nIconCount(kDefaultIconCells)
{
    m_uAlignment = kCentre;
}

MButton::~MButton() = default;

void MButton::DrawControl(HDC& dc, CRect)
{
    ButtonPaint::PaintCells(*this, dc, kLooks, m_nState, [this](Gdiplus::Graphics& graphics, int width, int height) {
        for (int i = 0; i < kLooks && m_pImage; ++i)
            MRender::DrawImageFrame(graphics, m_pImage, CRect(i * width, 0, (i + 1) * width, height),
                                    i * m_nImageWidth, 0, m_nImageWidth, m_nImageHeight, m_nFrameSize);
        ButtonPaint::DrawPushCaptions(graphics, *this, width, height, m_rcText);
    });
}

void MButton::SetControlEnabled(int enabled)
{
    if ((enabled != 0) == (m_bEnabled != 0))
        return;
    m_bEnabled = enabled;
    PushLogic::Enable(*this, m_nState, enabled);
}

int MButton::OnControlMouseMove(UINT, CPoint point)
{
    return PushLogic::Move(*this, m_nState, point, PushLogic::kSetCursor);
}

int MButton::OnControlLButtonDown(UINT, CPoint point)
{
    return PushLogic::Down(*this, m_nState, point, PushLogic::kSetCursor);
}

int MButton::OnControlLButtonUp(UINT, CPoint point)
{
    return PushLogic::Up(*this, m_nState, point, PushLogic::kRepaintThenClick);
}

int MButton::OnControlKeyDown(UINT key, UINT repeat, UINT mods)
{
    return MControlFont::OnControlKeyDown(key, repeat, mods);
}

int MButton::SetIconImage(const wchar_t* file, int count)
{
    if (count < 1)
        return 0;
    int width = 0;
    int height = 0;
    m_pIconImage.reset(ButtonPaint::LoadSkinStrip(file, count, width, height));
    if (!m_pIconImage)
        return 0;
    m_nIconWidth = width;
    m_nIconHeight = height;
    m_nIconCount = count;
    return 1;
}

} // namespace SarvUI
