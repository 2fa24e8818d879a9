#pragma once
#include "../../model/MControlFont.h"

namespace SarvUI {

// A small picture (its skin stretched over the control) that shows its
// caption as a balloon tip of the host while the pointer is over it.
class SARVUI_API CHelpButton : public MControlFont {
public:
    CHelpButton(MObject* parent, UINT id, CRect rect, const wchar_t* caption, int visible, int enabled);
    ~CHelpButton() override;

    void DrawControl(HDC& dc, CRect paint) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;

    // Where the balloon points: the control's left edge, 25 pixels below its
    // top, in screen coordinates.
    POINT GetBalloonAnchor() const;
};

} // namespace SarvUI
