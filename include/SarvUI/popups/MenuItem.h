#pragma once
#include "../model/MControlFont.h"

namespace SarvUI {

class MenuWnd;

// One entry of a MenuWnd: a command item, a checkable item or a separator
// line. A command item reports a release after a press on it with code 2;
// a checkable item reports a press with code 7 (wParam the check before)
// and toggles its check on release (with a group name it is always
// checked). Skin: an optional icon strip in the icon column.
class SARVUI_API MenuItem : public MControlFont {
public:
    MenuItem(MObject* parent, UINT id, CRect rect, const wchar_t* text, int visible, int enabled);
    ~MenuItem() override;
    const wchar_t* GetClassNameW() const override { return L"MenuItem"; }

    void DrawControl(HDC& dc, CRect paint) override;
    void SetControlEnabled(int enabled) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    // Accessibility: a separator is a separator; items are checked,
    // unavailable and have a popup as they are.
    long GetAccessibleRole() override;
    DWORD GetAccessibleState() override;
    CString GetAccessibleDefaultAction() override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;

    int GetCheck() const { return m_bChecked; }
    int SetCheck(int check);
    void SetControlCheck(int check);
    void SetCheckable(int checkable);
    int IsCheckable() const { return m_bCheckable; }
    void ShowPopupMenu() {}
    MenuWnd* GetParentMenu() const { return nullptr; }
    int ResetGroupCheck() { return 1; }
    CString GetGroupValue() const { return CString(); }
    CString GetGroupName() const { return m_strGroupName; }
    void SetGroupName(CString name) { m_strGroupName = name; }
    CString GetValue() const { return m_strGroupValue; }
    void SetSeparator(int separator) { m_bSeparator = separator ? 1 : 0; }
    int IsSeparator() const { return m_bSeparator; }
    int IsPopup() const { return m_bHasPopup; }
    int IsHover() const { return m_nState == 1 ? 1 : 0; }
    // The sub-menu is held by its window handle: a menu that closed (and
    // deleted itself) is never reached through a stale pointer.
    MenuWnd* GetPopupMenu() const;
    void SetPopupMenu(MenuWnd* menu);
    void SetFrameWidth(int inset) { if (inset >= 0) m_nFrameInset = inset; }
    void SetIconColumnWidth(int width) { if (width >= 0) m_nIconColumn = width; }
    void SetHoverColor(Gdiplus::ARGB color) { m_clrHover = color; }
    void SetHoverImage(Gdiplus::Image* image, int width, int height);
    void SetArrowImage(Gdiplus::Image* image, int width, int height);
    // Icon strip from the skin folder, loaded by the item; false when it
    // does not load or states is below 1.
    int LoadIcon(const wchar_t* path, int states);
    int LoadIcon(UINT id, CString type, int states);
    int GetState() const { return m_nState; }
    // Render-cache cells: 1 separator, 8 checkable, 4 other items.
    int CellCount() const;

private:
    void SetState(int state);
    int TakeIcon(Gdiplus::Image* image, int states);
    void DrawCell(Gdiplus::Graphics& graphics, int cell, int width, int height);

    int m_nState;
    int m_bChecked;
    int m_bItemPressed;
    int m_bCheckable;
    int m_bSeparator;
    int m_bHasPopup;
    MenuWnd* m_pPopup;
    HWND m_hPopup;
    int m_nIconColumn;
    int m_nFrameInset;
    CString m_strGroupName;
    CString m_strGroupValue;
    Gdiplus::ARGB m_clrHover;
    Gdiplus::Image* m_pHoverImage; // the menu's
    int m_nHoverWidth, m_nHoverHeight;
    Gdiplus::Image* m_pArrowImage; // the menu's
    int m_nArrowWidth, m_nArrowHeight;
    Gdiplus::Image* m_pIcon; // owned
    int m_nIconStates;
};

} // namespace SarvUI
