#pragma once
// A container whose content is taller than itself: it draws its children
// shifted by the scroll offset and clipped to its own rectangle, with the
// vertical bar at its right edge. Registered with the factory as
// "DemoScrollList".
#include <SarvUI.h>
#include <SarvUI/model/MPanel.h>

namespace demo {

class ScrollingList : public SarvUI::MPanel {
public:
    ScrollingList(SarvUI::MObject* parent, UINT id, SarvUI::CRect rect, int visible);

    // Content height in pixels; the wheel moves by `rowHeight`.
    void SetContentHeight(int height, int rowHeight);

    int DrawSubControls(HDC& dc, SarvUI::CRect paint) override;
    void SetUpdate(int update, DWORD color) override;

    static void Register();

private:
    void DrawShiftedContent(HDC& dc, SarvUI::CRect paint);
};

} // namespace demo
