#pragma once
#include <vector>
#include "../model/MControlFont.h"
#include "MPopupWnd.h"

namespace SarvUI {

class MenuItem;

// A pending change to an item, applied when the menu's window is created.
// The key names the item by its identifier in decimal ("1003") or by its
// title. -1 in visible, enabled or check: no change; an empty title: no change.
struct SARVUI_API MenuItemSetting {
    UINT id = 0;
    CString key;
    CString title;
    int visible = -1;
    int enabled = -1;
    int check = -1;
};

// A skinned popup menu of MenuItem entries stacked vertically. The host
// program creates it with new, fills it, creates and shows it at a screen
// point; each item event is posted to the owner window as the host's
// notify message (wParam: 0 or the check before, lParam: the item's
// identifier). It closes after a command and when it loses activation, and
// deletes itself when its window is gone, after its host released its
// controls: never use it after it closed.
class SARVUI_API MenuWnd : public MPopupWnd {
public:
    explicit MenuWnd(MObject* parent);
    // Deleting a menu whose window still exists destroys the window; the
    // menu then does not delete itself again.
    ~MenuWnd() override;
    const wchar_t* GetClassNameW() const override { return L"MenuWnd"; }

    void InitUI(CRect client) override;
    long OnBaseMessage(UINT id, UINT code, UINT wParam, long lParam) override;
    int PostNcDestroy() override;

    int Create(HWND owner, CPoint point, UINT notifyMessage, UINT backResource, int corner, int width,
               enumBackMode mode);
    int Create(HWND owner, CPoint point, UINT notifyMessage, CString backPath, int corner, int width,
               enumBackMode mode);
    int Create(HWND owner, CPoint point, UINT notifyMessage);

    int AddMenu(CString title, UINT id, int iconResource, int, int);
    int AddMenu(CString title, UINT id, CString iconPath, int, int);
    // A checkable item that toggles on each click.
    int AddCheckMenu(CString title, UINT id, int checked);
    int AddSeparator(UINT id, CString imagePath);
    void SetMenuPoint();

    void SetItemTitle(CString key, CString title);
    void SetItemVisible(CString key, int visible);
    void SetItemEnable(CString key, int enabled);
    void SetItemCheck(CString key, int check);

    // Posts the notify message (wParam, lParam) to the owner window; closes
    // the menu for code 2. Returns 1.
    long SendMessageToParent(UINT id, UINT code, UINT wParam, long lParam);
    void SetParent(MObject* parent) { m_pParentObject = parent; }
    MObject* GetParent() const override { return m_pParentObject; }

    int GetMenuWidth() const { return m_nMenuWidth; }
    int GetItemHeight() const { return m_nItemHeight; }
    MenuItem* GetItem(UINT id);
    HWND GetOwnerWindow() const { return m_hOwner; }

private:
    int CreateWindowAt(HWND owner, CPoint point, UINT notifyMessage, int width);
    MenuItem* AddItem(CString title, UINT id);
    MenuItem* FindByKey(const CString& key);
    void StyleItem(MenuItem* item);

    MObject* m_pParentObject;
    UINT m_uNotify;
    CString m_strFont;
    int m_nFontSize;
    int m_nFontStyle;
    int m_nTextIndent;
    int m_nItemHeight;
    int m_nMenuWidth;
    int m_nFrameInset;
    int m_nTopPadding;
    int m_nBottomPadding;
    HWND m_hOwner;
    CPoint m_ptAnchor;
    Gdiplus::Image* m_pArrowImage;
    int m_nArrowWidth, m_nArrowHeight;
    Gdiplus::Image* m_pHoverImage;
    int m_nHoverWidth, m_nHoverHeight;
    Gdiplus::ARGB m_clrHover;
    std::vector<MenuItemSetting> m_vecSettings;
};

} // namespace SarvUI
