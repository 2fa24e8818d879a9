#include "SarvUI/controls/scroll/MTabLayout.h"

namespace SarvUI {

MTabLayout::MTabLayout(MObject* parent, UINT id, CRect rect, int visible) : MPanel(parent, id, rect, visible)
{
    m_nImageCount = 1;
    m_bRunTimer = 1;
}

MTabLayout::~MTabLayout() = default;

void MTabLayout::DrawControl(HDC&, CRect) {}

int MTabLayout::DrawSubControls(HDC& dc, CRect paint)
{
    if (!m_bEnableScroll || ContentFits())
        return MControl::DrawSubControls(dc, paint);
    return 1;
}

int MTabLayout::OnCheckMouseResponse(UINT, CPoint point)
{
    for (MControl* child : SnapshotControls())
        if (!child->IsRemoved() && child->PtInRect(point))
            return 1;
    return 0;
}

} // namespace SarvUI
