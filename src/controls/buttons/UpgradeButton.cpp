/*
 * Draws a push button that can carry a small badge over its image and caption. SetUpgradeStatus
 * switches the badge and requests a redraw, while pointer input changes only m_nState through
 * PushLogic. The badge is part of the cached looks, so hovering or pressing needs no new drawing
 * of it.
 */
#include "SarvUI/controls/buttons/UpgradeButton.h"
#include "ButtonPaint.h"
#include "PushLogic.h"

namespace SarvUI {

namespace {
const int kDefaultFrame = 8;
// The badge: a red disc in the top-right corner reading "1".
const int kBadgeSize = 16;
const Gdiplus::ARGB kBadgeColor = 0xFFFF0000;

// The badge in every look (cell width x any height).
void DrawBadges(Gdiplus::Graphics& graphics, MControlFont& control, int width)
{
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    // The braces matter: with parentheses this line would declare a function instead of a brush.
    Gdiplus::SolidBrush badge{Gdiplus::Color(kBadgeColor)};
    ButtonPaint::ControlFont font(control);
    auto format = ButtonPaint::MakeFormat(Gdiplus::StringAlignmentCenter, Gdiplus::StringAlignmentCenter);
    graphics.SetTextRenderingHint(control.GetTextRenderingHint());
    // The badge goes into every look, or it would vanish as soon as the state picked another cell.
    for (int i = 0; i < ButtonPaint::kPushLooks; ++i) {
        // The disc touches the cell's right edge: with width 100 it covers x = 84 to 100 in cell 0
        // and 284 to 300 in cell 2.
        graphics.FillEllipse(&badge, i * width + width - kBadgeSize, 0, kBadgeSize, kBadgeSize);
        // Without a font the disc still appears, only without its digit.
        if (font.Get())
            ButtonPaint::DrawTextBox(graphics, CString(L"1"), *font.Get(),
                                     Gdiplus::RectF(static_cast<Gdiplus::REAL>(i * width + width - 15), 1.0f,
                                                    static_cast<Gdiplus::REAL>(kBadgeSize),
                                                    static_cast<Gdiplus::REAL>(kBadgeSize)),
                                     *format, control.GetTextColor());
    }
}
} // namespace

UpgradeButton::UpgradeButton(MObject* parent, UINT id, CRect rect, const wchar_t* caption, int visible, int enabled)
    : MControlFont(parent, id, rect, caption, visible, enabled, 1), m_nState(PushLogic::kNormal),
      m_nFrameSize(kDefaultFrame), m_nUpgradeStatus(0)
{
    QuietWindowMessages(typeid(UpgradeButton));
    m_uAlignment = ButtonPaint::kAlignCentre;
}

UpgradeButton::~UpgradeButton() = default;

void UpgradeButton::SetUpgradeStatus(int status)
{
    // Any nonzero status shows the same badge; an unchanged value costs no repaint.
    if (status == m_nUpgradeStatus)
        return;
    m_nUpgradeStatus = status;
    UpdateControl(1);
}

void UpgradeButton::DrawControl(HDC& dc, CRect)
{
    ButtonPaint::PaintCells(*this, dc, ButtonPaint::kPushLooks, m_nState,
                            [this](Gdiplus::Graphics& graphics, int width, int height) {
        // A cell of exactly the button's size is drawn as it is, any other stretched.
        if (m_nImageWidth == width && m_nImageHeight == height)
            ButtonPaint::DrawNaturalCells(graphics, *this, ButtonPaint::kPushLooks, width, 0);
        else
            ButtonPaint::DrawFramedCells(graphics, *this, width, height, m_nFrameSize);
        ButtonPaint::DrawPushCaptions(graphics, *this, width, height, CRect());
        // Drawn last so that the image and the caption cannot cover it.
        if (m_nUpgradeStatus)
            DrawBadges(graphics, *this, width);
    });
}

void UpgradeButton::SetControlEnabled(int enabled)
{
    PushLogic::Enable(*this, m_bEnabled, m_nState, enabled);
}

int UpgradeButton::OnControlMouseMove(UINT, CPoint point)
{
    return PushLogic::Move(*this, m_nState, point, PushLogic::kKeepCursor);
}

int UpgradeButton::OnControlLButtonDown(UINT, CPoint point)
{
    return PushLogic::Down(*this, m_nState, point, PushLogic::kKeepCursor);
}

int UpgradeButton::OnControlLButtonUp(UINT, CPoint point)
{
    // The click code goes out after the repaint, so a parent that disables the button in answer
    // keeps the disabled look.
    return PushLogic::Up(*this, m_nState, point, PushLogic::kRepaintThenClick);
}

int UpgradeButton::OnControlKeyDown(UINT key, UINT repeat, UINT mods)
{
    return MControlFont::OnControlKeyDown(key, repeat, mods);
}

} // namespace SarvUI
