// Drag and drop: the host as drop target and as drag source.
#include "SarvUI/host/PaintManager.h"

namespace SarvUI {

void PaintManager::InitDragDrop()
{
    if (m_hWnd)
        RegisterTarget(m_hWnd);
}

bool PaintManager::OnDrop(FORMATETC*, STGMEDIUM&, DWORD*) { return false; }

void PaintManager::ArmDrag(MControl* control, CPoint point)
{
    m_bDragArmed = 1;
    m_ptDragStart = point;
    if (m_hDropBitmap)
        ::DeleteObject(m_hDropBitmap);
    m_hDropBitmap = control->GetDropBitmap();
}

bool PaintManager::BeginDragIfArmed(UINT, CPoint) { return false; }

} // namespace SarvUI
