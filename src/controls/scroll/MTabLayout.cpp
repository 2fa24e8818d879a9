/*
 * Acts as a page of a tab control that paints no surface of its own, answers mouse checks through
 * its children and can borrow its tab's name for accessibility.
 */
#include "SarvUI/controls/scroll/MTabLayout.h"
#include "SarvUI/controls/scroll/MTabCtrl.h"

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
    // Overflowing content with scrolling enabled is not painted here.
    if (!m_bEnableScroll || ContentFits())
        return MControl::DrawSubControls(dc, paint);
    return 1;
}

int MTabLayout::OnCheckMouseResponse(UINT, CPoint point)
{
    // Points between the children are not claimed.
    for (MControl* child : SnapshotControls())
        if (!child->IsRemoved() && child->PtInRect(point))
            return 1;
    return 0;
}

CString MTabLayout::GetAccessibleName()
{
    CString name = MPanel::GetAccessibleName();
    // Under any other parent the name stays empty.
    if (name.IsEmpty())
        if (MTabCtrl* tabs = dynamic_cast<MTabCtrl*>(m_pParent))
            name = tabs->GetPageName(this);
    return name;
}

} // namespace SarvUI
