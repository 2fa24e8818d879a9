#pragma once
#include <vector>
#include "MRowList.h"

namespace SarvUI {

// One recorded key event.
struct SARVUI_API RecordItem : public MListRow {
    CString strText;  // key or event name
    int nAction = 0;  // 2 "Key Down", 3 "Key Up", others show nothing
    int nCode = 0;    // the host's value; not shown
    int nDelay = 0;   // delay after the event
};

// A macro as a three-column table (name, action, delay) with a numeric
// in-place editor for the delay column (x 300 to 420 of a row). Codes to
// the parent: 1 press (wParam the new selection), 5 right release over a
// row, 26 the delay text changed, 29 the delay editor closed with another
// value (lParam the row). An emptied delay counts as 10.
class SARVUI_API CRecordList : public MRowList {
public:
    CRecordList(MObject* parent, UINT id, CRect rect, int visible);
    ~CRecordList() override;
    const wchar_t* GetClassNameW() const override { return L"CRecordList"; }

    int OnControlLButtonDown(UINT flags, CPoint point) override;
    CString GetAccessibleRowText(int index) override;
    int OnControlLButtonUp(UINT, CPoint) override { return 0; }
    int OnControlLButtonDblClk(UINT, CPoint) override { return 0; }
    int OnControlRButtonUp(UINT flags, CPoint point) override;
    int OnControlScroll(int kind, UINT down, CPoint point) override;

    // Appends an entry and scrolls to it; the new index.
    int AddString(CString text, int action, int code, int delay);
    // The last entry's delay; false when there is none.
    bool UpdateDelayTime(int delay);
    // The list's own entries (valid until removed; not to be freed).
    std::vector<RecordItem*> GetRecordItems();
    int GetDelay(int index);

    void ShowEdit() override;
    void HideEdit(int force) override;
    // The delay editor's rectangle over the edited row (host coordinates).
    CRect GetTextRect();

    enum { kDelayLeft = 300, kDelayRight = 420, kEmptyDelay = 10, kDelayLimit = 5 };

protected:
    void DrawRows(Gdiplus::Graphics& graphics, HDC surface, int first, int last, int width) override;
    int DrawWidth() const override;

private:
    RecordItem* ItemAt(int index) { return static_cast<RecordItem*>(RowAt(index)); }
    Gdiplus::StringFormat* m_pFormat;
};

} // namespace SarvUI
