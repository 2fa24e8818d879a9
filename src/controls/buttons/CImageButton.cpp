#include "SarvUI/controls/buttons/CImageButton.h"
#include "ButtonPaint.h"
#include "PushLogic.h"
#include "SarvUI/host/PaintManager.h"

namespace SarvUI {

namespace {
// Balloon type of the library's own tips: hidden again after a while.
const AIRBLADDER_TYPE kTipType = static_cast<AIRBLADDER_TYPE>(5);
} // namespace

CImageButton::CImageButton(MObject* parent, UINT id, CRect rect, const wchar_t* caption, int visible, int enabled)
    : MButton(parent, id, rect, caption, visible, enabled), m_nAirBladderMode(static_cast<AIRBLADDER_MODE>(0))
{
    QuietWindowMessages(typeid(CImageButton));
}

CImageButton::~CImageButton() = default;

void CImageButton::DrawControl(HDC& dc, CRect)
{
    // Looks are shared between buttons only without an icon: the icon is
    // the button's own image.
    LookKey key;
    const LookKey* shared = m_pIconImage ? nullptr : ButtonPaint::PushLookKey(*this, 2, 0, CRect(), key);
    if (shared)
        key.caption = CString(); // the caption is not drawn
    ButtonPaint::PaintLooksOnDemand(*this, dc, ButtonPaint::kPushLooks, m_nState,
                                    [this](Gdiplus::Graphics& graphics, int width, int height, int i) {
        ButtonPaint::DrawNatural(graphics, m_pImage, i * width, 0, i * m_nImageWidth, m_nImageWidth, m_nImageHeight);
        // The icon's first cell, centred (a little right and up).
        ButtonPaint::DrawNatural(graphics, m_pIconImage.get(), i * width + (width - m_nIconWidth) / 2 + 2,
                                 (height - m_nIconHeight) / 2 - 4, 0, m_nIconWidth, m_nIconHeight);
    }, shared);
}

int CImageButton::OnControlMouseMove(UINT flags, CPoint point)
{
    int changed = MButton::OnControlMouseMove(flags, point);
    if (changed)
        SetAirBladderInfo();
    return changed;
}

void CImageButton::SetAirBladderInfo()
{
    if (m_nAirBladderMode == 0 || m_strTitle.IsEmpty() || !m_pManager)
        return;
    if (m_nState != PushLogic::kHover) {
        m_pManager->ShowAirBladder(0, 0);
        return;
    }
    POINT anchor;
    anchor.y = (m_rcControl.bottom - m_rcControl.top) / 2 + m_rcControl.top;
    anchor.x = m_nAirBladderMode == 1 ? m_rcControl.right : m_nAirBladderMode == 2 ? m_rcControl.left : 0;
    HWND hwnd = m_pManager->GetPaintWnd();
    if (hwnd)
        ::ClientToScreen(hwnd, &anchor);
    m_pManager->SetAirBladderMsg(m_strTitle.GetString(), anchor, kTipType, m_nAirBladderMode);
    m_pManager->ShowAirBladder(SW_SHOW, 0);
}

} // namespace SarvUI
