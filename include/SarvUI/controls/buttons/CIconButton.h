#pragma once
#include <memory>
#include "../../model/MControlFont.h"

namespace SarvUI {

class CKeyboardTips;

// Nine-grid skinned button whose caption grows by two pixels under the
// pointer and while pressed. A click selects it and clears the other icon
// buttons of its group; a checked button keeps a fixed look (skin cell 3).
// Skin: four cells (normal, hover, pressed, disabled) stretched with a
// 20-pixel border.
class SARVUI_API CIconButton : public MControlFont {
public:
    enum State { STATE_NORMAL = 0, STATE_HOVER = 1, STATE_PRESSED = 2, STATE_DISABLED = 3 };

    CIconButton(MObject* parent, UINT id, CRect rect, const wchar_t* caption, int visible, int enabled);
    ~CIconButton() override;

    const wchar_t* GetClassNameW() const override { return L"IconButton"; }
    void DrawControl(HDC& dc, CRect paint) override;
    void SetControlEnabled(int enabled) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;
    // Checked while selected in its group or fixed as checked.
    DWORD GetAccessibleState() override;

    // Loads an icon strip of `count` cells from the skin folder; the button
    // owns it (it is kept, not drawn). 1 on success; 0 with no icon when the
    // file does not load; 0 with nothing changed for a count below 1.
    int SetIconImage(const wchar_t* file, int count);
    Gdiplus::Image* GetIconImage() const { return m_pIconImage.get(); }
    // Stored only: the drawing uses a fixed 20-pixel border.
    void SetFrameSize(int pixels) { m_nFrameSize = pixels; }
    int GetFrameSize() const { return m_nFrameSize; }
    // Caption box in control coordinates; empty means the whole button. No repaint.
    void SetTextRect(CRect rect) { m_rcText = rect; }

    // Stores the checked flag, clears the state and the selection and
    // repaints; answers 1.
    int SetCheck(int check);
    int GetCheck() const { return m_nCheck; }
    // Clears the state and the selection and repaints (the argument is not
    // used); answers 1.
    int SetDownState(int down);
    // Selects (state pressed) or deselects the button without touching its group.
    void SetControlCheck(int select);
    int GetSelected() const { return m_bSelected; }
    int GetState() const { return m_nState; }

    void SetGroupName(const wchar_t* name) { m_strGroup = name; }
    CString GetGroupName() const { return m_strGroup; }
    // Deselects every other visible, enabled icon button of the group. 0
    // without a parent, else 1.
    int ResetGroupCheck();

    // The three lines of the button's tip card and whether it is wanted.
    // With show tips on, the card (a CKeyboardTips popup of the host window,
    // made on first use and owned by the button) is shown above the button
    // while the pointer is over it and hidden when it leaves. Turning show
    // tips off hides a shown card.
    void SetShowTips(bool show);
    bool GetShowTips() const { return m_bShowTips; }
    void SetTips(CString title, CString text, CString detail);
    // Shows the card above the button's top centre, or hides it; nothing
    // while show tips is off.
    void SetTips(bool show);
    CKeyboardTips* GetTipWindow() const { return m_pTips.get(); }
    CString GetTipTitle() const { return m_strTipTitle; }
    CString GetTipText() const { return m_strTipText; }
    CString GetTipDetail() const { return m_strTipDetail; }

    // The look shown now: 3 when checked, else 1 when selected, else the state.
    int GetShownCell() const;

private:
    int ChangeState(int next);

    int m_nState;
    int m_nFrameSize;
    std::unique_ptr<Gdiplus::Image> m_pIconImage;
    int m_nIconWidth;
    int m_nIconHeight;
    int m_nIconCount;
    CRect m_rcText;
    int m_nCheck;
    int m_bSelected;
    int m_bPressedInside;
    CString m_strGroup;
    bool m_bShowTips;
    CString m_strTipTitle;
    CString m_strTipText;
    CString m_strTipDetail;
    std::unique_ptr<CKeyboardTips> m_pTips;
};

} // namespace SarvUI
