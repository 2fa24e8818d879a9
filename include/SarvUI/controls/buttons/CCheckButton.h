#pragma once
#include "../../model/MControlFont.h"
#include "ToggleState.h"

namespace SarvUI {

// Check box: a skin glyph at the left and the caption beside it; a click
// toggles it. Its skin is a strip of eight cells: the four push-button
// looks unchecked, then the same four checked (state + 4).
class SARVUI_API CCheckButton : public MControlFont {
public:
    CCheckButton(MObject* parent, UINT id, CRect rect, const wchar_t* caption, int visible, int enabled);
    ~CCheckButton() override;

    void DrawControl(HDC& dc, CRect paint) override;
    int SetControlFocus(int focus) override;
    void SetControlEnabled(int enabled) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;
    int OnControlKeyDown(UINT key, UINT repeat, UINT mods) override;
    // As the base, through the host's image cache, but without a repaint.
    int SetImage(unsigned id, CString type, int count) override;
    int SetImage(const wchar_t* file, int count) override;

    int GetCheck() const { return m_toggle.check; }
    // Stores the check of an enabled box (a disabled one keeps its check)
    // and answers the check. No notification.
    int SetCheck(int check);
    int GetState() const { return m_toggle.state; }
    // Adds the checked state to the base answer.
    DWORD GetAccessibleState() override;

private:
    ToggleState m_toggle;
};

} // namespace SarvUI
