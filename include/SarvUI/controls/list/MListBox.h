#pragma once
#include "MRowList.h"

namespace SarvUI {

// One row of a list box.
struct SARVUI_API ListBoxItem : public MListRow {
    CString strText;
    int nImage = -1;  // index into the list's image list; -1 = no icon
    long lData = 0;   // the host's value
};

// A single-selection list of text rows with optional icons and host data,
// scrolled by the panel's vertical bar, with in-place editing of the
// selected row. Codes to the parent: 1 press (wParam new selection), 3
// double click (wParam selection), 5 right release over a row (wParam row),
// 26 the editor's text changed, 29 the editor closed with a changed text
// (lParam row). Rows are used on the window thread.
class SARVUI_API MListBox : public MRowList {
public:
    MListBox(MObject* parent, UINT id, CRect rect, int visible);
    ~MListBox() override;
    const wchar_t* GetClassNameW() const override { return L"MListBox"; }

    HBITMAP GetControlDropBitmap() override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    CString GetAccessibleRowText(int index) override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;
    int OnControlLButtonDblClk(UINT flags, CPoint point) override;
    int OnControlRButtonUp(UINT flags, CPoint point) override;

    int AddString(const wchar_t* text, int image);
    int AddString(const wchar_t* text, long data, int image);
    int InsertString(int index, const wchar_t* text, int image, long data);
    int SetItemData(int index, long data);
    long GetItemData(int index);
    int ModifyItemString(int index, const wchar_t* text);
    CString GetItemText(int index);
    int FindString(const wchar_t* text);
    int FindItemData(long data);
    int SetCurData(long data);
    CRect GetItemRect(int) const { return CRect(); }

    void ShowEdit() override;
    void HideEdit(int force) override;

protected:
    void DrawRows(Gdiplus::Graphics& graphics, HDC surface, int first, int last, int width) override;
    ListBoxItem* ItemAt(int index) { return static_cast<ListBoxItem*>(RowAt(index)); }
    // The editor's rectangle over the edited row (host coordinates).
    virtual CRect EditRect();
    virtual EditOverlayStyle EditStyle();

    Gdiplus::StringFormat* m_pFormat;
};

} // namespace SarvUI
