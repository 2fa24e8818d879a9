#pragma once
#include <vector>
#include "../Lock.h"
#include "../model/MPanel.h"

namespace SarvUI {

// One entry of the key-function catalogue, owned by the catalogue.
struct SARVUI_API KeyFuncItem {
    CString text;
    int itemData;
    int data2;
    int data3;
    Gdiplus::Image* icon;
    CRect rect; // relative to the control's top-left corner

    KeyFuncItem();
    ~KeyFuncItem();
    KeyFuncItem(const KeyFuncItem&) = delete;
    KeyFuncItem& operator=(const KeyFuncItem&) = delete;
};

// The catalogue of functions a device button can take: a row of
// application and media icons and a complete keyboard of labelled caps.
// A press on an entry sends code 1 (wParam the entry's index, 0xFFFFFFFF
// between entries); the host reads the entry with GetCurItemData and marks
// the assigned one with SetItemCheckByItemData. Caps come from the
// control's three-cell image strip (normal, hover, marked).
class SARVUI_API KeyFuncControl : public MPanel {
public:
    enum { BUILT_IN_COUNT = 114, TOOLTIP_THRESHOLD = 231 };

    KeyFuncControl(MObject* parent, UINT id, CRect rect, int visible);
    ~KeyFuncControl() override;

    void InitControl(PaintManager* manager) override;
    void DrawControl(HDC& dc, CRect paint) override;
    long OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam) override;
    void SetControlRect(CRect rect) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;
    int OnControlScroll(int kind, UINT down, CPoint point) override;

    // Fills the built-in catalogue (after emptying it).
    void InitItemInfo();
    void ClearItems();
    int GetItemCount();
    // The entry's text, value and rectangle (relative to the control); false for a bad index.
    bool GetItem(int index, CString& text, int& itemData, CRect& rect);
    void SetItemDesc(int itemData, CString text);
    void SetItemCheckByItemData(int itemData, int data2, int data3);
    // The last pressed entry; false when none (or it is gone).
    bool GetCurItemData(int& unused, int& itemData, int& data2, int& data3, CString& text);
    int GetHoverIndex() const { return m_nHover; }
    int GetCheckedIndex() const { return m_nChecked; }
    int GetClickedIndex() const { return m_nClicked; }
    // The entry under a point in window coordinates, or -1.
    int HitTest(CPoint point);

    // Entries as items (selected: the pressed one, checked: the marked one);
    // the value is the pressed entry's text.
    CString GetAccessibleValue() override;
    int GetAccessibleItemCount() override;
    int GetAccessibleItem(int index, AccessibleItem& item) override;

private:
    void AddKeyItem(CString text, int itemData, CRect rect, CString iconFile);
    KeyFuncItem* ItemAt(int index) const; // under the lock
    CRect ItemScreenRect(const KeyFuncItem* item) const;
    void ClearHostTooltip();
    void Repaint();

    std::vector<KeyFuncItem*> m_vecItems;
    CriticalSection m_csItems;
    int m_nTooltip;
    int m_nHover;
    int m_nClicked;
    int m_nChecked;
};

} // namespace SarvUI
