// Mouse, context menu, scroll bars and caret through real window messages.
#include "EditFixture.h"

using namespace sarvtest;

namespace {

// Carries data both ways: choose is set before the click, while shown and items are filled when
// the menu is open.
struct MenuSeen {
    bool shown = false;
    std::vector<std::pair<UINT, bool>> items; // id, enabled
    wchar_t choose = 0;                       // mnemonic to pick, or 0 to dismiss
};
// A timer callback takes no user pointer, so the menu reader finds its target here. It is set only
// while RightClick runs.
MenuSeen* g_menu = nullptr;

// Runs inside the menu's modal loop: reads the menu, then picks an item by
// its mnemonic or dismisses it.
void CALLBACK InspectMenu(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    // The class name #32768 is the system's own for menu windows.
    HWND window = ::FindWindowW(L"#32768", nullptr);
    HMENU menu = window ? reinterpret_cast<HMENU>(::SendMessageW(window, 0x01E1 /* MN_GETHMENU */, 0, 0)) : nullptr;
    // With no menu open, shown stays false, which is how the caller learns of it.
    if (!menu || !g_menu) {
        ::EndMenu();
        return;
    }
    g_menu->shown = true;
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
        UINT itemId = ::GetMenuItemID(menu, i);
        // Separators have id 0 and submenus -1, so the list holds only plain commands.
        if (itemId == 0 || itemId == static_cast<UINT>(-1))
            continue;
        g_menu->items.emplace_back(itemId, !(::GetMenuState(menu, itemId, MF_BYCOMMAND) & MF_GRAYED));
    }
    // The keys are posted, not sent: the menu's own loop must take them after this callback
    // returns. The low byte of VkKeyScanW is the virtual key, the high byte the shift state.
    if (g_menu->choose) {
        ::PostMessageW(window, WM_KEYDOWN, ::VkKeyScanW(g_menu->choose) & 0xFF, 1);
        ::PostMessageW(window, WM_CHAR, g_menu->choose, 1);
    } else {
        ::EndMenu();
    }
}

class EditInputTest : public EditTest {
protected:
    // Right-clicks at (x, y) and lets the menu be read (and used).
    MenuSeen RightClick(int x, int y, wchar_t choose = 0)
    {
        MenuSeen seen;
        seen.choose = choose;
        g_menu = &seen;
        Move(hwnd, x, y);
        Send(hwnd, WM_RBUTTONDOWN, MK_RBUTTON, x, y);
        Send(hwnd, WM_RBUTTONUP, 0, x, y);
        ::SetTimer(nullptr, 0, 30, InspectMenu);
        // Gives up after 20 rounds of at least 10 ms, so a click that opens no menu also comes to
        // an end.
        for (int i = 0; i < 20 && !seen.shown; ++i) {
            Pump();
            ::Sleep(10);
        }
        Pump();
        // Cleared before the local goes away, so that a late timer cannot write into it.
        g_menu = nullptr;
        return seen;
    }
    static bool Enabled(const MenuSeen& seen, UINT id)
    {
        for (auto& item : seen.items)
            if (item.first == id)
                return item.second;
        // Without this failure a missing item would pass every check that expects a disabled one.
        ADD_FAILURE() << "no item " << id;
        return false;
    }
};

} // namespace

TEST_F(EditInputTest, PressAndReleaseNotifyTheParent)
{
    MRichEdit* edit = Make(CRect(10, 10, 210, 60));
    Click(hwnd, 50, 30);
    ASSERT_EQ(dlg.notifications.size(), 2u);
    // Press gives code 1 and release code 2, both with the field's id 10, the default of Make.
    EXPECT_EQ(dlg.notifications[0], std::make_pair(10u, 1u));
    EXPECT_EQ(dlg.notifications[1], std::make_pair(10u, 2u));
    EXPECT_EQ(host().GetFocusControl(), edit);

    dlg.notifications.clear();
    edit->SetReadOnly(1);
    Click(hwnd, 50, 30);
    EXPECT_TRUE(dlg.notifications.empty());
    EXPECT_TRUE(edit->IsFocused()) << "a read-only field can still be selected in";
}

TEST_F(EditInputTest, ContextMenuStatesAndCommands)
{
    MRichEdit* edit = Make(CRect(10, 10, 210, 110));
    edit->SetTitle(L"alpha beta");

    // Read-only, with a selection: only Copy (and Select all) of the editing items.
    edit->SetReadOnly(1);
    edit->SetSel(0, 5);
    MenuSeen ro = RightClick(50, 50);
    ASSERT_TRUE(ro.shown);
    // Separators are already left out of this count.
    ASSERT_EQ(ro.items.size(), 7u);
    EXPECT_FALSE(Enabled(ro, MRichEdit::MENU_CUT));
    EXPECT_TRUE(Enabled(ro, MRichEdit::MENU_COPY));
    EXPECT_FALSE(Enabled(ro, MRichEdit::MENU_PASTE));
    EXPECT_FALSE(Enabled(ro, MRichEdit::MENU_CLEAR));
    EXPECT_TRUE(Enabled(ro, MRichEdit::MENU_SELECT_ALL));
    EXPECT_FALSE(Enabled(ro, MRichEdit::MENU_UNDO));

    // Password: nothing leaves the field.
    edit->SetReadOnly(0);
    edit->SetPassword(1);
    edit->SetSel(0, 5);
    MenuSeen pw = RightClick(50, 50);
    EXPECT_FALSE(Enabled(pw, MRichEdit::MENU_CUT));
    EXPECT_FALSE(Enabled(pw, MRichEdit::MENU_COPY));
    EXPECT_TRUE(Enabled(pw, MRichEdit::MENU_CLEAR));
    edit->SetPassword(0);

    // Clear from the menu removes the selection only.
    edit->SetSel(0, 6);
    // The states are recorded before the pick, so Cut and Clear appear as they were with the
    // selection in place. Its six characters include the space, which leaves just beta.
    MenuSeen cleared = RightClick(50, 50, L'l');
    EXPECT_TRUE(Enabled(cleared, MRichEdit::MENU_CUT));
    EXPECT_TRUE(Enabled(cleared, MRichEdit::MENU_CLEAR));
    EXPECT_EQ(Narrow(edit->GetTitle()), "beta");

    // Undo is offered now and works from the menu.
    MenuSeen undone = RightClick(50, 50, L'u');
    EXPECT_TRUE(Enabled(undone, MRichEdit::MENU_UNDO));
    // Relies on the Clear made just before being the last step that can be undone.
    EXPECT_EQ(Narrow(edit->GetTitle()), "alpha beta");

    // A right click outside the field shows no menu.
    MenuSeen outside = RightClick(300, 200);
    EXPECT_FALSE(outside.shown);
}

TEST_F(EditInputTest, MenuCommandsFromElsewhereAreIgnored)
{
    MRichEdit* edit = Make(CRect(10, 10, 210, 110));
    host().SetFocusControl(edit);
    edit->SetTitle(L"keep all");
    edit->SetSel(0, 4);
    // Sent straight to the window with no menu open. The loop takes the ids as one range from Undo
    // to Redo, and the selected word makes a stray Cut or Clear visible in the text.
    for (UINT id = MRichEdit::MENU_UNDO; id <= MRichEdit::MENU_REDO; ++id)
        ::SendMessageW(hwnd, WM_COMMAND, id, 0);
    EXPECT_EQ(Narrow(edit->GetTitle()), "keep all");
}

TEST_F(EditInputTest, LongTextShowsTheVerticalBarAndTheWheelScrolls)
{
    MRichEdit* edit = Make(CRect(10, 10, 210, 90));
    CScrollVertical* bar = edit->GetScrollVertical();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->IsVisible());
    const CRect before = edit->GetTextRect();
    host().SetFocusControl(edit);
    // Thirty lines are far more than a field 80 pixels high can show.
    for (int i = 0; i < 30; ++i) {
        Type(L"line");
        Key(VK_RETURN);
    }
    EXPECT_TRUE(bar->IsVisible());
    const CRect after = edit->GetTextRect();
    EXPECT_EQ(bar->GetRect().right, before.right);
    EXPECT_EQ(bar->GetRect().left, before.right - 7);
    // The bar takes 7 pixels and another 10 stay free between it and the text.
    EXPECT_EQ(after.right, before.right - 17) << "the text makes room for the bar";

    // Typing left the view near the end, so it must return to the top before a downward scroll can
    // be measured.
    edit->HomeUp();
    LRESULT first = -1;
    edit->TxSendMessage(EM_GETFIRSTVISIBLELINE, 0, 0, &first);
    EXPECT_EQ(first, 0);
    POINT screen = {100, 50};
    ::ClientToScreen(hwnd, &screen);
    // The wheel message carries screen coordinates while the move takes client ones. A negative
    // delta means a turn towards the user, which scrolls down.
    Move(hwnd, 100, 50);
    ::SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(screen.x, screen.y));
    edit->TxSendMessage(EM_GETFIRSTVISIBLELINE, 0, 0, &first);
    EXPECT_GT(first, 0);

    // Dragging the thumb scrolls the text, and the parent hears of it.
    edit->HomeUp();
    dlg.notifications.clear();
    const CRect thumb = bar->GetThumbRect();
    const int tx = (thumb.left + thumb.right) / 2, ty = (thumb.top + thumb.bottom) / 2;
    Move(hwnd, tx, ty);
    Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, tx, ty);
    Move(hwnd, tx, ty + 20, MK_LBUTTON);
    Send(hwnd, WM_LBUTTONUP, 0, tx, ty + 20);
    edit->TxSendMessage(EM_GETFIRSTVISIBLELINE, 0, 0, &first);
    EXPECT_GT(first, 0);
    // The drag may cause other notifications too, so the list is searched. The scroll one carries
    // id 1 and code 8, not the field's id 10.
    bool heard = false;
    for (auto& note : dlg.notifications)
        heard = heard || (note.first == 1 && note.second == 8);
    EXPECT_TRUE(heard);

    // Emptied, the bar goes again.
    edit->SetTitle(L"");
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_EQ(edit->GetTextRect().right, before.right);
}

TEST_F(EditInputTest, LayeredWindowGetsTheDrawnCaret)
{
    host().SetLayeredWindow(1);
    MRichEdit* edit = Make(CRect(10, 10, 210, 60));
    edit->SetTextColor(Gdiplus::Color(0xFFFFFFFF));
    Focus(edit);
    Type(L"ab");
    EXPECT_EQ(static_cast<MControl*>(host().GetCurrentCaretObject()), edit);
    EXPECT_TRUE(host().IsCaretShown());
    const CRect caret = host().GetCaretRect();
    const CRect text = edit->GetTextRect();
    EXPECT_GT(caret.Height(), 0);
    EXPECT_GE(caret.left, text.left);
    EXPECT_LE(caret.right, text.right);
    EXPECT_GE(caret.top, text.top);
    // A read-only field switches the drawn caret off when the engine shows it.
    edit->SetReadOnly(1);
    // Dropping the focus first makes the next click a real focus change, so the caret is asked for
    // again.
    host().SetFocusControl(nullptr);
    Focus(edit);
    EXPECT_FALSE(host().IsCaretShown());
}

TEST_F(EditInputTest, DragSelectsInsideAContainer)
{
    MPanel* panel = new MPanel(&dlg, 90, CRect(0, 0, 400, 300), 1);
    // The panel puts a container between host and field, so the mouse messages must find their way
    // through it.
    host().GetControls()->push_back(panel);
    panel->SetManager(&host());
    auto* edit = static_cast<MRichEdit*>(panel->CreateControl(L"MRichEdit", 91, CRect(10, 10, 310, 60), L"", 1, 1));
    ASSERT_NE(edit, nullptr);
    edit->SetTitle(L"select these words");
    const CRect text = edit->GetTextRect();
    const int y = text.top + 6;
    // Starting one pixel inside the left edge puts the anchor before the first character, hence
    // the expected start of 0.
    Move(hwnd, text.left + 1, y);
    Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, text.left + 1, y);
    for (int x = text.left + 10; x < text.left + 200; x += 20)
        Move(hwnd, x, y, MK_LBUTTON);
    Send(hwnd, WM_LBUTTONUP, 0, text.left + 200, y);
    EXPECT_TRUE(edit->IsFocused());
    long start = 0, end = 0;
    edit->GetSel(start, end);
    EXPECT_EQ(start, 0);
    // Glyph widths depend on the font, so only a lower bound is checked.
    EXPECT_GT(end, 5) << "the drag selected text";
    // Typing replaces the selection, which begins at 0, so X becomes the first character.
    Type(L"X");
    EXPECT_EQ(Narrow(edit->GetTitle()).substr(0, 1), "X");
}

TEST_F(EditInputTest, CompositionWindowFollowsTheCaret)
{
    MRichEdit* edit = Make(CRect(10, 10, 210, 60));
    Focus(edit);
    Type(L"abc");
    ::SendMessageW(hwnd, WM_IME_COMPOSITION, 0, GCS_COMPSTR);
    POINT caret = {};
    ASSERT_TRUE(::GetCaretPos(&caret));
    // A context obtained this way must be released again, as happens right after the query.
    HIMC imc = ::ImmGetContext(hwnd);
    ASSERT_NE(imc, nullptr);
    COMPOSITIONFORM form = {};
    EXPECT_TRUE(::ImmGetCompositionWindow(imc, &form));
    ::ImmReleaseContext(hwnd, imc);
    EXPECT_EQ(form.dwStyle, static_cast<DWORD>(CFS_POINT));
    // Both positions are in client coordinates, so they can be compared directly.
    EXPECT_EQ(form.ptCurrentPos.x, caret.x);
    EXPECT_EQ(form.ptCurrentPos.y, caret.y);
    // Rules out that the two points agree merely because the caret never left the start.
    EXPECT_GT(caret.x, edit->GetTextRect().left);
}
