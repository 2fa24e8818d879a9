#pragma once
#include "../model/MPanel.h"

namespace SarvUI {

class CCheckButton;
class CColorButton;

// One DPI stage of a mouse as a card: a title, a framed box with the DPI
// value, a check box on the left edge that switches the stage on or off
// and a colour swatch on the right edge that shows the stage colour. Cards
// of one group name behave as a radio group: clicking a card makes it the
// active stage, drawn in its second look. Skin: two frames (inactive,
// active) drawn as nine-grids with a 4-pixel border.
class SARVUI_API DPIControl : public MPanel {
public:
    enum : UINT { ENABLE_BOX_ID = 30, SWATCH_ID = 31 };

    DPIControl(MObject* parent, UINT id, CRect rect, int visible);

    const wchar_t* GetClassNameW() const override { return L"DPIControl"; }
    void InitControl(PaintManager* manager) override;
    void DrawControl(HDC& dc, CRect paint) override;
    long OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam) override;
    void SetControlRect(CRect rect) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;
    // Named by its title; the value is the DPI ("800 DPI"); selected while
    // it is the active stage.
    CString GetAccessibleValue() override;
    DWORD GetAccessibleState() override;

    // A different value is stored and shown.
    void SetDPIValue(int value);
    int GetDPIValue() const { return m_nDPIValue; }
    // The stage colour; the swatch follows it.
    void SetColor(unsigned long color);
    unsigned long GetColor() const { return m_clrColor; }
    // Active (1) or not; a different value repaints. Answers 1.
    int SetCheck(int check);
    int GetCheck() const { return m_nCheck; }
    // Deactivates every other card of the same group among the siblings.
    // 0 without a parent, else 1.
    int ResetGroupCheck();
    void SetGroupName(const wchar_t* name) { m_strGroup = name; }
    CString GetGroupName() const { return m_strGroup; }

    CCheckButton* GetEnableBox() const { return m_pEnableBox; }
    CColorButton* GetSwatch() const { return m_pSwatch; }

protected:
    void OnChildRemoved(MControl* child) override;

private:
    void PlaceChildren();

    CCheckButton* m_pEnableBox;
    CColorButton* m_pSwatch;
    int m_nCheck;
    int m_nDPIValue;
    unsigned long m_clrColor;
    CString m_strGroup;
};

} // namespace SarvUI
