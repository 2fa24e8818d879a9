#pragma once
#include "../../model/MPanel.h"

namespace SarvUI {

// A page of a tab control: a container that is transparent to drawing and
// to the mouse except where it has children. It passes timer ticks on to
// its children.
class SARVUI_API MTabLayout : public MPanel {
public:
    MTabLayout(MObject* parent, UINT id, CRect rect, int visible);
    ~MTabLayout() override;
    const wchar_t* GetClassNameW() const override { return L"MTabLayout"; }

    void DrawControl(HDC& dc, CRect paint) override;
    int DrawSubControls(HDC& dc, CRect paint) override;
    // Accepts a point only where one of its children lies.
    int OnCheckMouseResponse(UINT flags, CPoint point) override;
    // A set name, else the text of the page's tab.
    CString GetAccessibleName() override;
};

} // namespace SarvUI
