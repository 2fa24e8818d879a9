#pragma once
#include "../model/MPanel.h"

namespace SarvUI {

class CColorButton;

// A column of seven fixed colour swatches (red, green, blue, yellow,
// magenta, cyan, white) that behave as one radio group. Pressing a swatch
// reports its position and colour with code 27.
class SARVUI_API CColorSelect : public MPanel {
public:
    enum : int { SWATCH_COUNT = 7, SWATCH_SIZE = 20, SWATCH_PITCH = 25 };
    enum : UINT { FIRST_SWATCH_ID = 631 };

    CColorSelect(MObject* parent, UINT id, CRect rect, int visible);

    void InitControl(PaintManager* manager) override;
    void DrawControl(HDC& dc, CRect paint) override;
    long OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam) override;
    void SetControlRect(CRect rect) override;
    void SetControlEnabled(int enabled) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;
    int OnControlScroll(int kind, UINT down, CPoint point) override;
    // The checked swatch's colour as "#RRGGBB"; empty when none is checked.
    CString GetAccessibleValue() override;

    // 0..6 checks that swatch (and unchecks the rest of its group); -1
    // unchecks all seven; other values do nothing.
    void SetColorIndex(int index);
    // The position of the checked swatch, -1 when none is.
    int GetColorIndex() const;
    // Always 0: the colour is reported, not kept.
    unsigned long GetSelectColor() { return 0; }
    void SetSelectColor(unsigned long) {}
    // Swatch at a position 0..6; null before set-up or out of range.
    CColorButton* GetSwatch(int index) const;

protected:
    void OnChildRemoved(MControl* child) override;

private:
    void SetSelItemColor(unsigned long color);
    void PlaceSwatches();

    CColorButton* m_pSwatches[SWATCH_COUNT];
};

} // namespace SarvUI
