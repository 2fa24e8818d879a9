/*
 * Joins a caption, an icon strip and a state into a plain push button. DrawControl passes the
 * state to ButtonPaint, and the pointer handlers pass it by reference to PushLogic, which changes
 * it and repaints.
 */
#include "SarvUI/controls/buttons/MButton.h"
#include "ButtonPaint.h"
#include "PushLogic.h"

namespace SarvUI {

namespace {
const int kDefaultFrame = 10;
const int kDefaultIconCells = 4;
} // namespace

MButton::MButton(MObject* parent, UINT id, CRect rect, const wchar_t* caption, int visible, int enabled)
    : MControlFont(parent, id, rect, caption, visible, enabled, 1), m_nState(PushLogic::kNormal),
      m_nFrameSize(kDefaultFrame), m_nIconWidth(0), m_nIconHeight(0), m_nIconCount(kDefaultIconCells)
{
    QuietWindowMessages(typeid(MButton));
    m_uAlignment = ButtonPaint::kAlignCentre;
}

MButton::~MButton() = default;

void MButton::DrawControl(HDC& dc, CRect)
{
    ButtonPaint::PaintPushLooks(*this, dc, m_nState, m_nFrameSize, m_rcText);
}

void MButton::SetControlEnabled(int enabled)
{
    PushLogic::Enable(*this, m_bEnabled, m_nState, enabled);
}

int MButton::OnControlMouseMove(UINT, CPoint point)
{
    // Unlike the buttons that pass kKeepCursor, this one shows the hand while the pointer is
    // inside.
    return PushLogic::Move(*this, m_nState, point, PushLogic::kSetCursor);
}

int MButton::OnControlLButtonDown(UINT, CPoint point)
{
    return PushLogic::Down(*this, m_nState, point, PushLogic::kSetCursor);
}

int MButton::OnControlLButtonUp(UINT, CPoint point)
{
    // A click always leaves the pressed state for hover, so the repaint comes first and the click
    // code surely follows it.
    return PushLogic::Up(*this, m_nState, point, PushLogic::kRepaintThenClick);
}

int MButton::OnControlKeyDown(UINT key, UINT repeat, UINT mods)
{
    return MControlFont::OnControlKeyDown(key, repeat, mods);
}

int MButton::SetIconImage(const wchar_t* file, int count)
{
    return ButtonPaint::LoadIconStrip(file, count, m_pIconImage, m_nIconWidth, m_nIconHeight, m_nIconCount);
}

} // namespace SarvUI
