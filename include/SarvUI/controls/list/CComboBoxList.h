#pragma once
#include "MRowList.h"

namespace SarvUI {

// One entry of a combo box; the combo and its drop-down list keep copies.
struct SARVUI_API ComboBoxItem : public MListRow {
    CString strText;
    CString strAux;                      // carried, not drawn
    Gdiplus::ARGB clrItem = 0xFF000000;  // carried, not drawn
    long lData = 0;
};

// The scrolling list inside a combo box's drop-down: hover and pressed
// rows, no icons, no editor. A release after a press on a row reports
// (id, 2, row, 19) to the parent (the drop-down window).
class SARVUI_API CComboBoxList : public MRowList {
public:
    CComboBoxList(MObject* parent, UINT id, CRect rect, int visible, int);
    ~CComboBoxList() override;
    const wchar_t* GetClassNameW() const override { return L"CComboBoxList"; }

    long OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam) override;
    void SetControlRect(CRect rect) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    CString GetAccessibleRowText(int index) override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;
    void SetTextColor(Gdiplus::Color color) override;

    int AddItem(const wchar_t* text, long data, const wchar_t* aux, Gdiplus::Color color);
    int DelAllItems();
    int GetListHeight();
    int GetPressedIndex() const { return m_nPressedIndex; }
    CString GetItemText(int index);

    void ShowEdit() override {}
    void HideEdit(int) override {}

protected:
    void DrawRows(Gdiplus::Graphics& graphics, HDC surface, int first, int last, int width) override;
    int DrawWidth() const override;
    int WheelLines() const override { return 2; }

private:
    int m_nPressedIndex;
    Gdiplus::StringFormat* m_pFormat;
};

} // namespace SarvUI
