// Tooltip, caret and the message and progress overlays.
#include "SarvUI/host/PaintManager.h"

namespace SarvUI {

void PaintManager::SetTooltip(CString, CRect) {}

void PaintManager::ClearTooltip()
{
    m_nTooltipCtrlID = 0;
    m_pTooltipOwner = nullptr;
}

void PaintManager::SetTooltipOwner(MControl* owner)
{
    m_pTooltipOwner = owner;
    m_nTooltipCtrlID = owner ? static_cast<int>(owner->GetControlID()) : 0;
}

bool PaintManager::OnHostTimer(UINT id)
{
    return id == TIMER_CARET || id == TIMER_MESSAGE_SHOW || id == TIMER_MESSAGE_FADE || id == TIMER_PROGRESS;
}

void PaintManager::DrawCaret(HDC, const CRect&) {}

void PaintManager::ForgetCaret() { m_pCaretObject = nullptr; }

void PaintManager::DrawOverlay(HDC, CRect) {}

} // namespace SarvUI
