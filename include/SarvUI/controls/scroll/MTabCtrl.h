#pragma once
#include <vector>
#include "../../model/MControlFont.h"

namespace SarvUI {

// Orientation of a tab control: a row of tabs along the top, or a column of
// tabs at the left. Other values lay out and draw nothing.
enum TAB_TYPE { TAB_TYPE_HORIZONTAL = 0, TAB_TYPE_VERTICAL = 1 };

// One tab. The tab owns its image; its page belongs to the tab control's
// child list.
struct SARVUI_API TabItemInfo {
    int visible;
    Gdiplus::Image* image; // the tab's skin strip; null when it did not load
    int cellWidth;
    int imageHeight;
    int cellCount;
    CRect rect; // window coordinates
    CString text;
    UINT id;
    CRect buttonRect; // reserved for a per-tab button
    int buttonState;  // reserved
    int reserved;     // reserved flag; nothing sets it
    MControl* page;

    TabItemInfo();
    ~TabItemInfo();
    TabItemInfo(const TabItemInfo&) = delete;
    TabItemInfo& operator=(const TabItemInfo&) = delete;
};

// A row (or column) of skinned tabs with one page per tab. Selecting a tab
// shows its page and hides the others, optionally with a sliding animation
// driven by the control's timer 100. Sends code 2 (wParam = the new index)
// when the selection changes, before the pages are switched; notifications
// of the pages reach the parent unchanged. Keys and the wheel over the
// selected tab go to the selected page.
class SARVUI_API MTabCtrl : public MControlFont {
public:
    enum : UINT { SLIDE_TIMER = 100 };

    MTabCtrl(MObject* parent, UINT id, CRect rect, int visible, int enabled);
    ~MTabCtrl() override;
    const wchar_t* GetClassNameW() const override { return L"MTabCtrl"; }

    long OnBaseMessage(UINT id, UINT code, UINT wParam, long lParam) override;
    // Repaint requests of the pages go on to the parent.
    long OnControlUpdate(CRect rect, int update, MControl* control) override;
    void DrawControl(HDC& dc, CRect paint) override;
    int DrawSubControls(HDC& dc, CRect paint) override;
    int OnCheckMouseResponse(UINT flags, CPoint point) override;
    long OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam) override;
    void SetControlRect(CRect rect) override;
    void SetControlVisible(int visible) override;
    void SetControlWndVisible(int visible) override;
    int OnControlTimer() override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;
    int OnControlScroll(int kind, UINT down, CPoint point) override;
    int OnControlKeyDown(UINT key, UINT repeat, UINT mods) override;
    virtual int OnControlKeyUp(UINT key, UINT repeat, UINT mods);

    // Appends a tab. The image file (a skin name) is loaded by the tab; a
    // cell count of -1 means 3. A width of 0 takes the image's cell width.
    int InsertItem(UINT id, const wchar_t* text, const wchar_t* imageFile, MControl* page, int cellCount, int width);
    // Removes the tab and destroys its page; nothing outside 0 ... count - 1.
    void DeleteItem(int index);
    int GetItemCount() const { return static_cast<int>(m_vecItems.size()); }
    TabItemInfo* GetItemInfo(int index);
    // The previously selected index; nothing changes for the current index
    // or one outside the range.
    int SetSelectItem(int index);
    int GetSelectItem() const { return m_nSelected; }
    int SetItemText(int index, CString text);
    void SetItemVisible(int index, int visible);
    int GetItemVisible(int index);
    UINT GetItemID(int index);
    // Tabs shrink to share the row (column), never below the minimum and
    // never above the preferred size.
    void SetItemWidth(int preferred, int minimum, int relayout);
    void SetItemHeight(int preferred, int minimum, int relayout);
    void SetTabCtrlWidth(int width) { m_nVerticalTabWidth = width; }
    void SetTabCtrlHeight(int height) { m_nTabHeight = height; }
    // A column of tabs draws each icon above its text (0, the default) or
    // at the left with the text beside it (1), for lower tabs.
    void SetColumnTextBeside(int beside) { m_bTextBeside = beside ? 1 : 0; m_bUpdate = 0; }
    int IsColumnTextBeside() const { return m_bTextBeside; }
    int GetCtrlWidth() const { return m_nVerticalTabWidth; }
    int GetCtrlHeight() const { return m_nTabHeight; }
    // Width of every tab in a row, as fitted.
    int GetItemWidth() const { return m_nRowTabWidth; }
    int GetFittedHeight() const { return m_nFittedHeight; }
    void SetLeftRightPading(int left, int right);
    void SetTopBottomPading(int top, int bottom);
    void SetTabType(TAB_TYPE type) { m_nType = type; }
    TAB_TYPE GetTabType() const { return m_nType; }
    void EnableAnimateChangeTab(int enable) { m_bAnimate = enable; }
    // The area repainted at each slide step (the control when empty).
    void SetUpdataRect(CRect rect) { m_rcUpdate = rect; }
    void RefreshItems();
    // A new MTabLayout page in this control's child list; null for any other
    // class name.
    MControl* CreatePanel(const wchar_t* className, UINT id, CRect rect);
    void SetTabTooltip(int index, CString text);
    void ClearTabTooltip() {}
    int PtInTabButton(CPoint point, TabItemInfo& info);

    int GetHoverItem() const { return m_nHover; }
    int GetPreviousItem() const { return m_nPrevious; }
    int IsSliding() const { return m_bRun; }
    int GetSlideOffsetX() const { return m_nSlideX; }
    int GetSlideOffsetY() const { return m_nSlideY; }
    // The tabs, as parts of the control for accessibility clients.
    int GetAccessibleItemCount() override;
    int GetAccessibleItem(int index, AccessibleItem& item) override;
    // The text of the tab that shows the page; empty when none does.
    CString GetPageName(const MControl* page) const;

protected:
    void DrawControlHorizontal(HDC& dc);
    void DrawControlVertical(HDC& dc);
    // Draws the previous and the new page of a running slide.
    void DrawSlide(HDC& dc, CRect paint);
    // Places the tabs; insertion places hidden tabs too and leaves no gap in
    // a column.
    void PlaceItems(bool forInsert);
    // Shows the selected tab's page and hides the others.
    void SyncPages();
    void StopSlide();
    void FitSize(int preferred, int minimum, int relayout, bool alongX);
    int IsValidIndex(int index) const { return index >= 0 && index < GetItemCount(); }
    // A page taken out of the child list leaves its tab with nothing to show.
    void OnChildRemoved(MControl* child) override;

private:
    void SetAirBladderInfo(CRect, CString) {}
    void ShowPage(MControl* page, int visible);

protected:
    TAB_TYPE m_nType;
    std::vector<TabItemInfo*> m_vecItems;
    int m_nRowTabWidth;
    int m_nPreferredWidth;
    int m_nMinimumWidth;
    int m_nTabHeight;
    int m_nFittedHeight;
    int m_nPreferredHeight;
    int m_nMinimumHeight;
    int m_nVerticalTabWidth;
    int m_bTextBeside = 0;
    int m_nTooltipItem;
    int m_nHover;
    int m_nSelected;
    int m_bAnimate;
    int m_nPrevious;
    int m_nAnimateSteps;
    int m_nSlideX;
    int m_nSlideY;
    int m_nLeftPadding;
    int m_nRightPadding;
    int m_nTopPadding;
    int m_nBottomPadding;
    CRect m_rcUpdate;
    int m_nLastTabTooltip;
    int m_bMouseDown;
};

} // namespace SarvUI
