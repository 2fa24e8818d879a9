/*
 * Draws one image stretched over the control and shows the caption in a balloon when the pointer
 * moves over it. OnControlMouseMove hands the text and the point from GetBalloonAnchor to the
 * paint manager, with the control's id as the tag for showing and hiding.
 */
#include "SarvUI/controls/buttons/CHelpButton.h"
#include "SarvUI/host/PaintManager.h"
#include "LookCells.h"

namespace SarvUI {

namespace {
const int kAnchorDrop = 25;
const AIRBLADDER_TYPE kBalloonType = static_cast<AIRBLADDER_TYPE>(5);
} // namespace

CHelpButton::CHelpButton(MObject* parent, UINT id, CRect rect, const wchar_t* caption, int visible, int enabled)
    : MControlFont(parent, id, rect, caption, visible, enabled, 1)
{
    m_nImageCount = 1;
}

CHelpButton::~CHelpButton() = default;

// The anchor is at the left edge, 25 pixels below the top: a button at (100, 40) gives (100, 65),
// which is then converted to screen coordinates. Without a host window the point stays in client
// coordinates.
POINT CHelpButton::GetBalloonAnchor() const
{
    POINT anchor = {m_rcControl.left, m_rcControl.top + kAnchorDrop};
    HWND hwnd = m_pManager ? m_pManager->GetPaintWnd() : nullptr;
    if (hwnd)
        ::ClientToScreen(hwnd, &anchor);
    return anchor;
}

void CHelpButton::DrawControl(HDC& dc, CRect)
{
    LookCells::Paint(*this, dc, 1, 0, [this](Gdiplus::Graphics& graphics, int width, int height) {
        if (!m_pImage)
            return;
        LookCells::DrawStretched(graphics, m_pImage, Gdiplus::Rect(0, 0, width, height), 0, 0,
                                 static_cast<int>(m_pImage->GetWidth()), static_cast<int>(m_pImage->GetHeight()));
    });
}

int CHelpButton::OnControlMouseMove(UINT, CPoint point)
{
    if (!m_bEnabled || m_strTitle.IsEmpty() || !m_pManager)
        return 0;
    const int tag = static_cast<int>(m_uID);
    if (m_rcControl.PtInRect(point)) {
        // Text and anchor are set before the balloon is shown, and again on each move inside.
        m_pManager->SetAirBladderMsg(m_strTitle.GetString(), GetBalloonAnchor(), kBalloonType, AIRBLADDER_MODE_LEFT);
        m_pManager->ShowAirBladder(SW_SHOW, tag);
        return 1;
    }
    // The host hides the balloon for this tag only when this button showed it.
    if (m_pManager->GetAirBladder())
        m_pManager->ShowAirBladder(SW_HIDE, tag);
    return 0;
}

} // namespace SarvUI
