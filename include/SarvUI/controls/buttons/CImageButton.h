#pragma once
#include "../../popups/MAirBladder.h"
#include "MButton.h"

namespace SarvUI {

// Push button whose skin cells are drawn at their natural size, with an
// optional centred icon, and an optional balloon tip that shows the caption
// while the pointer is over the button.
class SARVUI_API CImageButton : public MButton {
public:
    CImageButton(MObject* parent, UINT id, CRect rect, const wchar_t* caption, int visible, int enabled);
    ~CImageButton() override;

    void DrawControl(HDC& dc, CRect paint) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;

    // Where the balloon tip appears: 0 none, 1 right of the button, 2 left.
    void SetAlrBladderMode(AIRBLADDER_MODE mode) { m_nAirBladderMode = mode; }
    AIRBLADDER_MODE GetAlrBladderMode() const { return m_nAirBladderMode; }

private:
    // Shows the caption as a balloon tip while hovered, hides it otherwise.
    void SetAirBladderInfo();

    AIRBLADDER_MODE m_nAirBladderMode;
};

} // namespace SarvUI
