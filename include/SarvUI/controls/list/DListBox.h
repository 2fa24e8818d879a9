#pragma once
#include "MListBox.h"

namespace SarvUI {

// A list box for devices: every row shows the same two-state skin icon
// (normal, selected) at the left, and the editor has its own nine-grid
// frame. Codes to the parent: 1 press on a row and 2 release on a row
// (wParam the row), 5 right release inside (wParam the selection, -1 when
// not over a row), 26 and 29 as the list box.
class SARVUI_API DListBox : public MListBox {
public:
    DListBox(MObject* parent, UINT id, CRect rect, int visible);
    ~DListBox() override;
    const wchar_t* GetClassNameW() const override { return L"DListBox"; }

    int PtInRect(CPoint point) override;
    int OnControlLButtonDown(UINT flags, CPoint point) override;
    int OnControlLButtonUp(UINT flags, CPoint point) override;
    int OnControlLButtonDblClk(UINT flags, CPoint point) override;
    int OnControlRButtonUp(UINT flags, CPoint point) override;
    // Row icon strip from the skin folder, loaded by the list itself; false
    // when it does not load or states is below 1.
    int SetImage(const wchar_t* path, int states) override;
    using MListBox::SetImage;
    // Editor frame; its state width is a quarter of the image's width.
    int SetEditImage(const wchar_t* path, int unused);
    long GetCurData();

protected:
    void DrawRows(Gdiplus::Graphics& graphics, HDC surface, int first, int last, int width) override;
    CRect EditRect() override;
    EditOverlayStyle EditStyle() override;

private:
    Gdiplus::Image* m_pRowIcon; // owned
    Gdiplus::Image* m_pEditImage;
    int m_nEditImageWidth;
    int m_nEditImageHeight;
};

} // namespace SarvUI
