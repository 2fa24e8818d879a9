#pragma once
#include "MScroll.h"

namespace SarvUI {

// The skinned horizontal bar. Skin: "img_scroll_h.png" or the host's
// horizontal scroll-skin resource, four rows of which the left third of the
// width is used: row 1 thumb, row 2 thumb under the pointer, row 3 thumb
// while dragging, row 0 unused. The track is a thin line.
class SARVUI_API CScrollHorizontal : public MScroll {
public:
    CScrollHorizontal(MObject* parent, UINT id, CRect rect, int visible);
    const wchar_t* GetClassNameW() const override { return L"CScrollHorizontal"; }

    void InitControl(PaintManager* manager) override;
    void DrawControl(HDC& dc, CRect paint) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;
    int SetImage(unsigned id, CString type, int count) override;
    int SetImage(const wchar_t* file, int count) override;

protected:
    int MoveRange(int delta) override;
    int SetRange() override;
    // Three-part horizontal stretch of skin row `row` onto dest (bar
    // coordinates): 6 fixed pixels at each end, the middle stretched.
    void DrawRange(Gdiplus::Graphics& graphics, const CRect& dest, int row);

    int m_nDragAnchor; // pointer x where the current drag step started; -1 when not dragging
};

} // namespace SarvUI
