// The rich edit field's context menu.
#include "SarvUI/controls/edit/MRichEdit.h"
#include "SarvUI/host/PaintManager.h"

namespace SarvUI {

namespace {

// Builds the field's context menu, shows it and carries out the choice. ShowContextMenu asks
// BuildContextMenu for a menu whose items are greyed by the current selection, the undo state and
// the read-only and password flags, waits for the choice and passes its id to RunMenuCommand. That
// method checks the selection and read-only flag again before it acts.
UINT Enabled(bool on) { return MF_STRING | (on ? MF_ENABLED : MF_GRAYED); }

} // namespace

HMENU MRichEdit::BuildContextMenu()
{
    HMENU menu = ::CreatePopupMenu();
    // The caller owns the returned menu and must destroy it; ShowContextMenu does so before
    // running the command.
    if (!menu)
        return nullptr;
    long start = 0, end = 0;
    GetSel(start, end);
    const bool selection = end != start;
    const bool editable = !m_bReadOnly;
    // A password field never gives its text away.
    const bool revealable = !m_bPassword;
    ::AppendMenuW(menu, Enabled(CanUndo() != 0), MENU_UNDO, L"Undo(&U)");
    ::AppendMenuW(menu, Enabled(CanRedo() != 0), MENU_REDO, L"Redo(&R)");
    ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(menu, Enabled(editable && selection && revealable), MENU_CUT, L"Cut(&X)");
    ::AppendMenuW(menu, Enabled(selection && revealable), MENU_COPY, L"Copy(&C)");
    ::AppendMenuW(menu, Enabled(editable), MENU_PASTE, L"Paste(&V)");
    ::AppendMenuW(menu, Enabled(editable && selection), MENU_CLEAR, L"Clear(&L)");
    ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(menu, Enabled(true), MENU_SELECT_ALL, L"SelectAll(&A)");
    return menu;
}

void MRichEdit::ShowContextMenu(POINT screen)
{
    HWND owner = m_pManager ? m_pManager->GetPaintWnd() : nullptr;
    if (!owner)
        return;
    HMENU menu = BuildContextMenu();
    if (!menu)
        return;
    // The choice is returned rather than posted, so that only this menu's
    // choice is carried out, by this field.
    const UINT command = static_cast<UINT>(::TrackPopupMenu(
        menu, TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, screen.x, screen.y, 0, owner, nullptr));
    ::DestroyMenu(menu);
    // Zero means the menu was closed without a choice.
    if (command)
        RunMenuCommand(command);
}

void MRichEdit::RunMenuCommand(UINT command)
{
    long start = 0, end = 0;
    GetSel(start, end);
    // Read afresh, so the method does not depend on what was greyed when the menu was built. The
    // password rule is not repeated because Cut and Copy apply it themselves.
    const bool selection = end != start;
    switch (command) {
    case MENU_UNDO:
        Undo();
        break;
    case MENU_REDO:
        Redo();
        break;
    case MENU_CUT:
        if (!m_bReadOnly && selection)
            Cut();
        break;
    case MENU_COPY:
        if (selection)
            Copy();
        break;
    case MENU_PASTE:
        if (!m_bReadOnly)
            Paste();
        break;
    case MENU_CLEAR:
        // The menu's Clear deletes the selection only.
        if (!m_bReadOnly && selection)
            Send(WM_CLEAR);
        break;
    case MENU_SELECT_ALL:
        SetSelAll();
        break;
    default:
        break;
    }
}

} // namespace SarvUI
