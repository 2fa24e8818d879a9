#pragma once
#include "../../model/MControlFont.h"

namespace SarvUI {

// A colour swatch: a rectangle filled with a COLORREF colour, optionally
// framed by a dark border or replaced by a skin image. Pressing it checks it
// and unchecks the other colour buttons of its group.
class SARVUI_API CColorButton : public MControlFont {
public:
    enum State { STATE_NORMAL = 0, STATE_HOVER = 1, STATE_PRESSED = 2, STATE_DISABLED = 3 };

    CColorButton(MObject* parent, UINT id, CRect rect, int visible, int enabled);
    ~CColorButton() override;

    const wchar_t* GetClassNameW() const override { return L"ColorButton"; }
    void DrawControl(HDC& dc, CRect paint) override;
    void SetControlEnabled(int enabled) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;
    // The colour as "#RRGGBB"; checked while checked.
    CString GetAccessibleValue() override;
    DWORD GetAccessibleState() override;

    // A different colour is stored and repainted.
    void SetColor(COLORREF color);
    COLORREF GetColor() const { return m_clrColor; }
    // Enabled: stores the check (state pressed when checked) and, when it
    // changed, clears the group and repaints. Disabled: no change. Answers
    // the check.
    int SetCheck(int check);
    // Stores the check and its state whatever the enabled flag, without
    // touching the group, and repaints.
    void SetControlCheck(int check);
    int GetCheck() const { return m_nCheck; }
    int GetState() const { return m_nState; }
    void SetGroupName(const wchar_t* name) { m_strGroup = name; }
    CString GetGroupName() const { return m_strGroup; }
    // Unchecks every other visible, enabled colour button of the group. 0
    // without a parent, else 1.
    int ResetGroupCheck();
    // A light frame and a dark border around the colour, the same in every
    // look. Stored only.
    void SetVisibleBorder(bool visible) { m_bVisibleBorder = visible; }
    bool GetVisibleBorder() const { return m_bVisibleBorder; }

private:
    int ChangeState(int next);

    int m_nState;
    COLORREF m_clrColor;
    int m_nCheck;
    bool m_bVisibleBorder;
    CString m_strGroup;
};

} // namespace SarvUI
