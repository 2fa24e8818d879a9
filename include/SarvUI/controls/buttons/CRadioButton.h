#pragma once
#include "../../model/MControlFont.h"
#include "ToggleState.h"

namespace SarvUI {

// Radio button with the look of a check box. Checking it clears every other
// radio button of the same group name among its siblings (the parent's
// child list, or the window host's control list under a dialog).
class SARVUI_API CRadioButton : public MControlFont {
public:
    CRadioButton(MObject* parent, UINT id, CRect rect, const wchar_t* caption, int visible, int enabled);
    ~CRadioButton() override;

    const wchar_t* GetClassNameW() const override { return L"RadioButton"; }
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
    // Enabled: stores the check and, when it changed, clears the group.
    // Disabled: no change. Answers the check; no notification.
    int SetCheck(int check);
    // Stores the check whatever the enabled flag, without touching the
    // group, and repaints.
    void SetControlCheck(int check);
    void SetGroupName(const wchar_t* name) { m_strGroup = name; }
    CString GetGroupName() const { return m_strGroup; }
    // Unchecks the other radio buttons of the group. 0 without a parent.
    int ResetGroupCheck();
    int GetState() const { return m_toggle.state; }
    // Adds the checked state to the base answer.
    DWORD GetAccessibleState() override;

private:
    ToggleState m_toggle;
    CString m_strGroup;
};

} // namespace SarvUI
