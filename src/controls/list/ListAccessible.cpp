// What screen readers and automation clients see of the lists and combo
// boxes: rows as items, the selection as value.
#include <cwchar>
#include <oleacc.h>
#include "SarvUI/controls/list/CComboBoxList.h"
#include "SarvUI/controls/list/CRecordList.h"
#include "SarvUI/controls/list/MComboBox.h"
#include "SarvUI/controls/list/MListBox.h"
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/model/AccessibleItem.h"

namespace SarvUI {

// Fallback for lists that do not supply their own row text: their rows are reported with an empty
// name.
CString MRowList::GetAccessibleRowText(int) { return CString(); }

CString MRowList::GetAccessibleValue() { return GetAccessibleRowText(m_nSelIndex); }

int MRowList::GetAccessibleItemCount() { return GetItemCount(); }

int MRowList::GetAccessibleItem(int index, AccessibleItem& item)
{
    if (index < 0 || index >= GetItemCount())
        return 0;
    item.role = ROLE_SYSTEM_LISTITEM;
    item.name = GetAccessibleRowText(index);
    item.state = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
    // Focus is reported on the selected row, and only while the list itself holds the keyboard
    // focus.
    if (index == m_nSelIndex) {
        item.state |= STATE_SYSTEM_SELECTED;
        if (m_pManager && m_pManager->GetFocusControl() == this)
            item.state |= STATE_SYSTEM_FOCUSED;
    }
    if (index == m_nHoverIndex)
        item.state |= STATE_SYSTEM_HOTTRACKED;
    if (!m_bEnabled)
        item.state |= STATE_SYSTEM_UNAVAILABLE;
    // Rows scrolled out of the list (or not laid out yet) cannot be clicked.
    const CRect row = GetRowHostRect(index);
    // A row cut off by the edge reports just its visible part: a row from 100 to 130 in a list
    // ending at 120 gives 100 to 120.
    const CRect shown = row.Intersect(m_rcControl);
    if (row.IsRectEmpty() || shown.IsRectEmpty()) {
        item.state |= STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN;
        item.rect = row;
    } else {
        item.rect = shown;
    }
    item.action = L"Select";
    return 1;
}

CString MListBox::GetAccessibleRowText(int index) { return GetItemText(index); }

CString CComboBoxList::GetAccessibleRowText(int index) { return GetItemText(index); }

CString CRecordList::GetAccessibleRowText(int index)
{
    // Held to the end, because item points into the row list and is read until the text is built.
    ScopedLock lock(m_csRows);
    RecordItem* item = ItemAt(index);
    if (!item)
        return CString();
    // An item "A" with action 2 and delay 50 reads "A Key Down, delay 50". Actions other than 2
    // and 3 add no words.
    const wchar_t* action = item->nAction == 2 ? L" Key Down" : item->nAction == 3 ? L" Key Up" : L"";
    wchar_t delay[40];
    // The fixed text takes 8 characters and a 32-bit number at most 11, so 40 is enough.
    std::swprintf(delay, 40, L", delay %d", item->nDelay);
    CString text = item->strText;
    text += action;
    text += delay;
    return text;
}

// Read from the items, not from the title; with no selection the index is -1 and the value is
// empty.
CString MComboBox::GetAccessibleValue() { return GetItemText(m_nSelIndex); }

DWORD MComboBox::GetAccessibleState()
{
    return MControlFont::GetAccessibleState() | STATE_SYSTEM_HASPOPUP |
           (IsOpen() ? STATE_SYSTEM_EXPANDED : STATE_SYSTEM_COLLAPSED);
}

} // namespace SarvUI
