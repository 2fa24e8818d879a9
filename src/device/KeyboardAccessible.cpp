// What screen readers and automation clients see of the keyboard map and the
// function catalogue: keys and entries as items, clicked through the window.
#include <cwchar>
#include <oleacc.h>
#include "SarvUI/device/KeyFuncControl.h"
#include "SarvUI/device/KeyboardCtrl.h"
#include "SarvUI/model/AccessibleItem.h"

namespace SarvUI {

namespace {
const DWORD kItemBase = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;

CString Hex(COLORREF color)
{
    // Eight characters hold the hash sign, six digits and the terminator. COLORREF keeps red in
    // its low byte, so 0x0000E1FF reads #FFE100.
    wchar_t text[8];
    std::swprintf(text, 8, L"#%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color));
    return CString(text);
}

// Parts outside the control (or without a rectangle) cannot be clicked.
void PlaceItem(AccessibleItem& item, const CRect& part, const CRect& control)
{
    // A part cut by the control's edge reports only the piece that shows. With no overlap it keeps
    // its full rectangle and is flagged instead; the flags are OR-ed in, so the caller must set
    // item.state first.
    const CRect shown = part.Intersect(control);
    item.rect = shown.IsRectEmpty() ? part : shown;
    if (shown.IsRectEmpty())
        item.state |= STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN;
}
} // namespace

// --- keyboard map ------------------------------------------------------------------------

CString KeyboardCtrl::GetAccessibleValue()
{
    CString selected;
    int checked = 0;
    {
        // Name and count are read under one lock, so both describe the same key list.
        ScopedLock lock(m_csKeys);
        if (KEY_INFO* key = KeyAt(m_nSelected))
            selected = key->name;
        for (KEY_INFO* key : m_vecKeys)
            checked += key->checked ? 1 : 0;
    }
    if (!checked)
        return selected;
    // With key A selected and three keys checked the value is "A, 3 keys checked"; without a
    // selection it is "3 keys checked".
    wchar_t count[40];
    std::swprintf(count, 40, checked == 1 ? L"%d key checked" : L"%d keys checked", checked);
    return selected.IsEmpty() ? CString(count) : selected + L", " + count;
}

int KeyboardCtrl::GetAccessibleItemCount() { return GetKeyCount(); }

int KeyboardCtrl::GetAccessibleItem(int index, AccessibleItem& item)
{
    // Held to the end because ClearItem takes this lock before it detaches and deletes the keys.
    // The list may have shrunk since the client asked for the count, hence the null test.
    ScopedLock lock(m_csKeys);
    KEY_INFO* key = KeyAt(index);
    if (!key)
        return 0;
    item.role = ROLE_SYSTEM_LISTITEM;
    item.name = key->name;
    item.value = Hex(key->color);
    item.state = kItemBase;
    if (index == m_nSelected)
        item.state |= STATE_SYSTEM_SELECTED;
    if (key->checked)
        item.state |= STATE_SYSTEM_CHECKED;
    if (index == m_nHover)
        item.state |= STATE_SYSTEM_HOTTRACKED;
    if (!m_bEnabled)
        item.state |= STATE_SYSTEM_UNAVAILABLE;
    PlaceItem(item, KeyRectOf(key), m_rcControl);
    item.action = L"Click";
    return 1;
}

// --- function catalogue ------------------------------------------------------------------

CString KeyFuncControl::GetAccessibleValue()
{
    ScopedLock lock(m_csItems);
    KeyFuncItem* item = ItemAt(m_nClicked);
    return item ? item->text : CString();
}

int KeyFuncControl::GetAccessibleItemCount() { return GetItemCount(); }

int KeyFuncControl::GetAccessibleItem(int index, AccessibleItem& item)
{
    ScopedLock lock(m_csItems);
    KeyFuncItem* entry = ItemAt(index);
    if (!entry)
        return 0;
    item.role = ROLE_SYSTEM_LISTITEM;
    item.name = entry->text;
    item.state = kItemBase;
    // The clicked and the checked entry are separate indices, so one entry can carry both states
    // or two entries one each.
    if (index == m_nClicked)
        item.state |= STATE_SYSTEM_SELECTED;
    if (index == m_nChecked)
        item.state |= STATE_SYSTEM_CHECKED;
    if (index == m_nHover)
        item.state |= STATE_SYSTEM_HOTTRACKED;
    if (!m_bEnabled)
        item.state |= STATE_SYSTEM_UNAVAILABLE;
    // Must follow the assignment of item.state, which PlaceItem adds to.
    PlaceItem(item, ItemScreenRect(entry), m_rcControl);
    item.action = L"Select";
    return 1;
}

} // namespace SarvUI
