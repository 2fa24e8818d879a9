#pragma once
#include "MScroll.h"

namespace SarvUI {

// The skinned vertical bar. Skin: "img_scroll_v.png" or the host's vertical
// scroll-skin resource, four columns: 0 track, 1 thumb under the pointer,
// 2 thumb otherwise (also while dragging), 3 unused.
class SARVUI_API CScrollVertical : public MScroll {
public:
    CScrollVertical(MObject* parent, UINT id, CRect rect, int visible);
    const wchar_t* GetClassNameW() const override { return L"CScrollVertical"; }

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
    int SetRangeEx() override;
    // Three-part vertical stretch of skin column `column` onto dest (bar
    // coordinates): 6 fixed pixels at each end, the middle stretched.
    void DrawRange(Gdiplus::Graphics& graphics, const CRect& dest, int column);

    int m_nDragAnchor; // pointer y where the current drag step started; -1 when not dragging
};

} // namespace SarvUI
