#pragma once
#include <vector>
#include "../../model/MControlFont.h"
#include "CComboBoxList.h"

namespace SarvUI {

class CComboBoxWnd;

// A skinned, non-editable drop-down selector. Its face shows the selected
// item's text; a release on it opens a drop-down of at most five 30-pixel
// rows below it (above it near the bottom of the work area). A picked row
// becomes the selection and is reported to the parent with code 2 (wParam
// the row). Skin: four cells, normal, hover, pressed, disabled.
class SARVUI_API MComboBox : public MControlFont {
public:
    MComboBox(MObject* parent, UINT id, CRect rect, int visible, int enabled);
    ~MComboBox() override;
    const wchar_t* GetClassNameW() const override { return L"MComboBox"; }

    void DrawControl(HDC& dc, CRect paint) override;
    long OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam) override;
    void SetControlRect(CRect rect) override;
    void SetControlEnabled(int enabled) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    // Accessibility: the selected item's text as value, open or closed as
    // expanded or collapsed.
    CString GetAccessibleValue() override;
    DWORD GetAccessibleState() override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;
    int OnControlKeyDown(UINT key, UINT repeat, UINT mods) override;

    int AddItem(const wchar_t* text, long data = 0, const wchar_t* aux = nullptr,
                Gdiplus::Color color = Gdiplus::Color(0xFF000000));
    int InsertItem(int index, const wchar_t* text, long data = 0, const wchar_t* aux = nullptr,
                   Gdiplus::Color color = Gdiplus::Color(0xFF000000));
    int SetItemData(int index, long data);
    long GetItemData(int index);
    int SetItemText(int index, CString text);
    CString GetItemText(int index);
    int GetItemCount();
    int SetCurSel(int index);
    int GetCurSel() const { return m_nSelIndex; }
    long GetCurData();
    int FindData(long data);
    int SelectData(long data);
    // Removes the item; a selection at or after it is kept valid (moved up,
    // or cleared when the selected item went).
    int DeleteItem(int index);
    int DelAllItems();
    int SetBackImage(const wchar_t* path);
    int SetBackImage(UINT id, CString type);
    void SetScrollResID(UINT vertical, UINT horizontal) { m_uScrollV = vertical; m_uScrollH = horizontal; }
    int SetShowModeMID(int left, int top, int right, int bottom);
    void SetTextRect(CRect rect) { m_rcText = rect; }
    CRect GetTextRect() const { return m_rcText; }
    int GetState() const { return m_nState; }
    int IsOpen() const { return m_bOpen ? 1 : 0; }
    // The current drop-down (null before the first opening).
    CComboBoxWnd* GetDropDown() const { return m_pDropDown; }
    // Opens the drop-down now (as a release on the face does).
    void OpenDropDown();

    enum { kMaxRows = 5, kRowHeight = 30 };

protected:
    void ResetTextRect();

private:
    void CloseDropDownObject();

    std::vector<ComboBoxItem*> m_vecItems;
    CriticalSection m_csItems;
    int m_nSelIndex;
    CComboBoxWnd* m_pDropDown;
    int m_nState;
    CRect m_rcText;
    int m_nMarginLeft, m_nMarginTop, m_nMarginRight, m_nMarginBottom;
    CString m_strBackPath;
    UINT m_uBackId;
    CString m_strBackType;
    UINT m_uScrollV, m_uScrollH;
    bool m_bOpen;
};

// A colour swatch with four looks that reports presses (code 1) and
// releases (code 2); the host opens whatever chooser it wants.
class SARVUI_API CColorCombo : public MControlFont {
public:
    CColorCombo(MObject* parent, UINT id, CRect rect, int visible, int enabled);
    ~CColorCombo() override = default;
    const wchar_t* GetClassNameW() const override { return L"CColorCombo"; }

    void DrawControl(HDC& dc, CRect paint) override;
    void SetControlRect(CRect rect) override { m_rcControl = rect; }
    void SetControlEnabled(int enabled) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;

    void SetAreaColor(Gdiplus::Color color);
    Gdiplus::Color GetAreaColor() const { return m_clrArea; }
    void SetIsOpen(bool open) { m_bOpen = open; }
    bool GetIsOpen() const { return m_bOpen; }
    int GetState() const { return m_nState; }

private:
    Gdiplus::Color m_clrArea;
    int m_nState;
    bool m_bOpen;
};

} // namespace SarvUI
