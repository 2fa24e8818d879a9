#pragma once
#include <vector>
#include "../../model/MPanel.h"
#include "../edit/CEditWindow.h"

namespace SarvUI {

class MImageList;

// One row of a row list; the list owns it.
struct SARVUI_API MListRow {
    virtual ~MListRow() = default;
    // Where the row was last painted on the list's own surface (the first
    // visible row at the top); empty until first painted.
    CRect rcItem;
};

// The core shared by the scrolling row lists: rows under a lock, the
// vertical scroll state, the view geometry of the visible rows, the cached
// drawing surface, hover and selection, the wheel, and one in-place edit
// overlay. Rows are changed and painted on the window thread; the lock
// keeps a reader on another thread from seeing a half-changed sequence.
//
// Derived lists draw the rows (DrawRows), and decide how the editor opens
// and commits (ShowEdit, HideEdit).
class SARVUI_API MRowList : public MPanel, public MEditOverlayOwner {
public:
    MRowList(MObject* parent, UINT id, CRect rect, int visible, int itemHeight);
    ~MRowList() override;

    int PtInRect(CPoint point) override;
    void DrawControl(HDC& dc, CRect paint) override;
    int SetControlFocus(int focus) override;
    long OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam) override;
    void SetControlRect(CRect rect) override;
    int OnControlMouseMove(UINT flags, CPoint point) override;
    int OnControlScroll(int kind, UINT down, CPoint point) override;
    // Accessibility: the rows are the list's items, the selected row's text
    // its value; a row's default action clicks it.
    CString GetAccessibleValue() override;
    int GetAccessibleItemCount() override;
    int GetAccessibleItem(int index, AccessibleItem& item) override;
    // What a row reads as; empty out of range.
    virtual CString GetAccessibleRowText(int index);

    int GetItemCount();
    // Index outside 0 .. count-1: 0. Clears hover and selection.
    int DeleteItem(int index);
    int DeleteAllItems();
    // Index outside -1 .. count-1: 0.
    int SetCurSel(int index);
    int GetCurSel() const { return m_nSelIndex; }
    int GetHoverIndex() const { return m_nHoverIndex; }
    // Heights below 1 are ignored.
    void SetItemHeight(int height);
    int GetItemHeight() const { return m_nItemHeight; }
    void SwapItem(int a, int b);
    int SetImageList(MImageList* list);
    MImageList* GetImageList() const { return m_pImageList; }
    void EnableShowEdit(int enable) { m_bShowEdit = enable ? 1 : 0; }
    int IsShowEditEnabled() const { return m_bShowEdit; }
    int GetEditIndex() const { return m_nEditIndex; }
    CEditWindow* GetEditWindow() const { return m_pEdit; }
    void SetHoverColor(DWORD argb) { m_clrHover = argb; }
    void SetSelectColor(DWORD argb) { m_clrSelect = argb; }

    // View geometry of the last paint (or recomputation).
    int GetFirstVisible() const { return m_nFirstVisible; }
    int GetLastVisible() const { return m_nLastVisible; }
    int GetRowOffset() const { return m_nRowOffset; }
    // The row's rectangle in host coordinates; empty when not painted.
    CRect GetRowHostRect(int index);
    // Recomputes first / last visible and the row offset from the bar.
    void ComputeView();

    virtual void ShowEdit() = 0;
    // Closes the editor; without force nothing happens while the edited row
    // is the selected one.
    virtual void HideEdit(int force) = 0;

    // MEditOverlayOwner
    void OnOverlayTextChanged(const CString& text) override;
    void OnOverlayReturn() override;
    void OnOverlayDestroyed() override;

protected:
    // Draws rows first .. last onto the surface (0, 0 is the top of row
    // first), width w; the row rectangles are already stored.
    virtual void DrawRows(Gdiplus::Graphics& graphics, HDC surface, int first, int last, int width) = 0;
    // Drawing width: the list's width less the bar's when it shows.
    virtual int DrawWidth() const;

    // Appends (index -1 or empty list) or inserts before index; takes the
    // row. Index outside -1 .. count-1: deletes the row and gives -1.
    int InsertRow(int index, MListRow* row);
    MListRow* RowAt(int index); // under the lock; null out of range
    void RefreshScrollState();
    void Repaint();
    // Wheel step of WheelLines() lines; closes nothing. 1 when the position changed.
    int WheelStep(UINT down);
    virtual int WheelLines() const { return 10; }
    // The overlay at rect (host coordinates), created with style the first
    // time; null when it cannot be made.
    CEditWindow* PlaceOverlay(CRect rect, const EditOverlayStyle& style, HFONT font);
    void OpenOverlay(const wchar_t* text);
    // GDI font for the overlay: the list's face, size + 6 and style.
    HFONT OverlayFont();
    int RowUnder(CPoint point); // -1 when none

    std::vector<MListRow*> m_vecRows;
    CriticalSection m_csRows;
    int m_nItemHeight;
    int m_nHoverIndex;
    int m_nSelIndex;
    DWORD m_clrHover;
    DWORD m_clrSelect;
    Gdiplus::SolidBrush* m_pHighlightBrush;
    int m_nFirstVisible;
    int m_nLastVisible;
    int m_nIconColumn;
    MImageList* m_pImageList;
    int m_bShowEdit;
    int m_nEditIndex;
    int m_nRowOffset;
    CEditWindow* m_pEdit;
    HFONT m_hOverlayFont;
    int m_bPainted;

private:
    long long ContentHeight();
};

} // namespace SarvUI
