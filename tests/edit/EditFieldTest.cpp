// The edit field through a real window: clicks and keys sent to the host,
// typing sent to the native overlay, painting read back from the frame.
#include <algorithm>
#include "NoteWindow.h"

namespace {

using namespace sarvtest;

// Drives MEdit the way a user would: mouse and key messages go to the host window, while typed
// text goes to the native edit window that a click lays over the field. A typical test makes the
// field with AddField, opens the overlay with ClickField, fetches its handle with Overlay, clears
// the recorded notes and then performs the step it checks. Results are read from the codes the
// dialog received, from the field's title and state, or from pixels after Paint. The later tests
// destroy the overlay, the field and the window in different orders and count what is left over.
const UINT kId = 7;
// 200 pixels wide and 30 high; the overlay, icon and text positions expected below are worked out
// from these edges.
const CRect kField(20, 20, 220, 50);

class EditFieldTest : public SharedWindowTest {
protected:
    MEdit* AddField(const wchar_t* hint = L"", CRect rect = kField)
    {
        // The cast is unchecked and relies on the factory building exactly the class named here.
        // The window owns the field: ClearControls destroys it, so tests do not delete it.
        auto* field = static_cast<MEdit*>(dlg().CreateControl(L"MEdit", kId, rect, hint, 1, 1));
        return field;
    }
    // Null until the field has made its overlay for the first time. Closing only hides that
    // window, so a closed overlay still has a handle and tests ask IsWindowVisible instead.
    HWND Overlay(MEdit* field) { return field->GetEditWindow() ? field->GetEditWindow()->GetSafeHwnd() : nullptr; }
    void ClickField(int x = 60, int y = 35)
    {
        Down(x, y);
        Up(x, y);
    }
    // Pixels of the text rectangle that differ from the window background.
    std::vector<DWORD> TextPixels(const CRect& rect)
    {
        // Collected row by row, so two rectangles of equal size give vectors that can be compared
        // element by element.
        std::vector<DWORD> pixels;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                pixels.push_back(Pixel(x, y));
        return pixels;
    }
    int InkCount(const CRect& rect)
    {
        // 0x0A141E is the window background. The margin of 40 keeps faint blending at glyph edges
        // from counting as ink.
        int n = 0;
        for (DWORD p : TextPixels(rect))
            if (RgbDistance(p, 0x000A141E) > 40)
                ++n;
        return n;
    }
};

TEST_F(EditFieldTest, FactoriesOfHostAndContainerMakeTheField)
{
    MControl* field = dlg().CreateControl(L"MEdit", kId, kField, L"hint", 1, 1);
    ASSERT_NE(field, nullptr);
    EXPECT_STREQ(field->GetClassNameW(), L"MEdit");
    // The list box serves as a container here: its CreateControl is a second factory, separate
    // from the host's, and has to know MEdit as well.
    auto* panel = static_cast<MPanel*>(dlg().CreateControl(L"MListBox", 9, CRect(0, 100, 200, 200), nullptr, 1, 1));
    ASSERT_NE(panel, nullptr);
    MControl* inner = panel->CreateControl(L"MEdit", 3, CRect(0, 100, 100, 130), L"", 1, 1);
    ASSERT_NE(inner, nullptr);
    EXPECT_STREQ(inner->GetClassNameW(), L"MEdit");
}

TEST_F(EditFieldTest, ClickOpensTheOverlayOverTheTextWithCaretAtTheEnd)
{
    MEdit* field = AddField();
    field->SetTitle(L"Profile 1");
    ClickField();
    HWND overlay = Overlay(field);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(ClassOf(overlay), L"OnduEditWindow");
    EXPECT_TRUE(::IsWindowVisible(overlay));
    EXPECT_EQ(::GetFocus(), overlay);
    EXPECT_EQ(WindowText(overlay), L"Profile 1");
    DWORD start = 0, end = 0;
    ::SendMessageW(overlay, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // "Profile 1" has 9 characters, so a selection from 9 to 9 is an empty one behind the last
    // character.
    EXPECT_EQ(start, 9u);
    EXPECT_EQ(end, 9u);
    // Single line of font size 14 centred in the 30-pixel field, 8 pixels in.
    RECT rc = ClientRectOf(overlay);
    // The sides are inset by 8: 20 + 8 = 28 and 220 - 8 = 212. The 14-pixel line is centred in 30
    // pixels: 20 + (30 - 14) / 2 = 28, and 28 + 14 = 42.
    EXPECT_EQ(rc.left, 28);
    EXPECT_EQ(rc.right, 212);
    EXPECT_EQ(rc.top, 28);
    EXPECT_EQ(rc.bottom, 42);
    // Opening the overlay puts code 30 ahead of 1 and 2, the pair that a read-only field sends
    // alone.
    EXPECT_EQ(dlg().Codes(), (std::vector<UINT>{30, 1, 2}));
    EXPECT_TRUE(field->IsEditFocused());
}

TEST_F(EditFieldTest, TypingSendsCode26WithTheTitleAlreadyHoldingTheText)
{
    MEdit* field = AddField();
    ClickField();
    HWND overlay = Overlay(field);
    ASSERT_NE(overlay, nullptr);
    std::vector<std::wstring> seen;
    // Drops the codes sent by the opening click, so that the exact list below holds one 26 for
    // each typed character and nothing else.
    dlg().notes.clear();
    Type(overlay, L"ab");
    EXPECT_EQ(dlg().Codes(), (std::vector<UINT>{26, 26}));
    // GetTitleEx and GetEditText read the text while the edit goes on. GetTitle would end the
    // edit.
    EXPECT_EQ(std::wstring(field->GetTitleEx().GetString()), L"ab");
    EXPECT_EQ(std::wstring(field->GetEditText().GetString()), L"ab");
}

TEST_F(EditFieldTest, WithCharacterMessagesOffTypingChangesNothing)
{
    MEdit* field = AddField();
    field->EnableCharMessage(0);
    ClickField();
    HWND overlay = Overlay(field);
    ASSERT_NE(overlay, nullptr);
    dlg().notes.clear();
    Type(overlay, L"xyz");
    // The characters must not reach the native window either; otherwise the overlay would show
    // text that the field never reported.
    EXPECT_EQ(WindowText(overlay), L"");
    EXPECT_TRUE(dlg().notes.empty());
}

TEST_F(EditFieldTest, GetTitleWhileTypingClosesTheOverlayWithCode29First)
{
    MEdit* field = AddField();
    ClickField();
    HWND overlay = Overlay(field);
    ASSERT_NE(overlay, nullptr);
    Type(overlay, L"new");
    dlg().notes.clear();
    // Unlike GetTitleEx, this call has a side effect: it takes over the typed text, sends code 29
    // and hides the overlay before it returns.
    CString title = field->GetTitle();
    EXPECT_EQ(std::wstring(title.GetString()), L"new");
    ASSERT_FALSE(dlg().notes.empty());
    EXPECT_EQ(dlg().notes.front().code, 29u);
    EXPECT_FALSE(::IsWindowVisible(overlay));
    EXPECT_FALSE(field->IsEditFocused());
    // The overlay is kept for the next edit.
    ClickField();
    // The same handle shows that the overlay was hidden and reused, not destroyed and made again.
    EXPECT_EQ(Overlay(field), overlay);
    EXPECT_TRUE(::IsWindowVisible(overlay));
}

TEST_F(EditFieldTest, PressElsewhereClosesTheOverlayAndKeepsTheText)
{
    MEdit* field = AddField();
    ClickField();
    HWND overlay = Overlay(field);
    ASSERT_NE(overlay, nullptr);
    Type(overlay, L"kept");
    dlg().notes.clear();
    // This point lies outside kField, where the test has placed no control, so closing cannot
    // depend on another control taking the click.
    Down(400, 300);
    Up(400, 300);
    EXPECT_FALSE(::IsWindowVisible(overlay));
    EXPECT_EQ(std::wstring(field->GetTitleEx().GetString()), L"kept");
    std::vector<UINT> codes = dlg().Codes();
    // Only the presence of 29 is required, since the press may bring other codes around it.
    EXPECT_NE(std::find(codes.begin(), codes.end(), 29u), codes.end());
}

TEST_F(EditFieldTest, EnterEndsTheEditWithCode29)
{
    MEdit* field = AddField();
    ClickField();
    HWND overlay = Overlay(field);
    ASSERT_NE(overlay, nullptr);
    Type(overlay, L"done");
    dlg().notes.clear();
    ::SendMessageW(overlay, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_FALSE(::IsWindowVisible(overlay));
    std::vector<UINT> codes = dlg().Codes();
    EXPECT_NE(std::find(codes.begin(), codes.end(), 29u), codes.end());
    EXPECT_EQ(std::wstring(field->GetTitleEx().GetString()), L"done");
    // Ending by key has to reset the state as well, although no mouse message follows to do it.
    EXPECT_EQ(field->GetState(), 0);
}

TEST_F(EditFieldTest, ReadOnlyFieldNeverOpensButStillReportsTheClick)
{
    MEdit* field = AddField();
    field->SetReadOnly(1);
    ClickField();
    EXPECT_EQ(Overlay(field), nullptr);
    EXPECT_EQ(dlg().Codes(), (std::vector<UINT>{1, 2}));
}

TEST_F(EditFieldTest, SpaceOnTheFocusedFieldSendsCodes1Then2)
{
    MEdit* field = AddField();
    // Read-only keeps the click from opening an overlay, which would take the keyboard away from
    // the host window. Clearing and setting the focus afterwards starts the key test from a known
    // focus.
    field->SetReadOnly(1);
    ClickField();
    host().SetFocusControl(nullptr);
    host().SetFocusControl(field);
    dlg().notes.clear();
    ::SendMessageW(hwnd(), WM_KEYDOWN, VK_SPACE, 0);
    // A single WM_KEYDOWN yields both codes; no key release is sent.
    EXPECT_EQ(dlg().Codes(), (std::vector<UINT>{1, 2}));
    // Not focused: Space does nothing.
    host().SetFocusControl(nullptr);
    dlg().notes.clear();
    ::SendMessageW(hwnd(), WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_TRUE(dlg().notes.empty());
}

TEST_F(EditFieldTest, PasswordFieldMasksWithARealBulletAndStaysSingleLine)
{
    MEdit* secret = AddField(L"", CRect(20, 20, 220, 50));
    secret->EnablePassWord(1);
    // Multi-line is switched on after the password mode and must still lose, as the style check on
    // the overlay confirms.
    secret->EnableMultLine(1);
    secret->SetTitle(L"abc");
    // Two reference fields of the same size: one shows three bullets as ordinary text, the other
    // shows "abc" unmasked. The secret field has to match the first pixel for pixel and differ
    // from the second.
    auto* bullets = static_cast<MEdit*>(dlg().CreateControl(L"MEdit", 8, CRect(20, 60, 220, 90), L"", 1, 1));
    bullets->SetTitle(L"\x25CF\x25CF\x25CF");
    auto* plain = static_cast<MEdit*>(dlg().CreateControl(L"MEdit", 9, CRect(20, 100, 220, 130), L"", 1, 1));
    plain->SetTitle(L"abc");
    Paint();
    const CRect text(20, 20, 220, 50);
    std::vector<DWORD> masked = TextPixels(text);
    std::vector<DWORD> expected = TextPixels(CRect(20, 60, 220, 90));
    std::vector<DWORD> clear = TextPixels(CRect(20, 100, 220, 130));
    // Guards the comparison that follows, because two blank rectangles would be equal too.
    EXPECT_GT(InkCount(text), 20);
    EXPECT_EQ(masked, expected);
    EXPECT_NE(masked, clear);

    EXPECT_EQ(secret->GetPassWordChar(), wchar_t(0x25CF));
    ClickField();
    HWND overlay = Overlay(secret);
    ASSERT_NE(overlay, nullptr);
    // Painting and the native window mask the text separately, so the overlay's style and password
    // character are checked on their own.
    LONG style = ::GetWindowLongW(overlay, GWL_STYLE);
    EXPECT_TRUE(style & ES_PASSWORD);
    EXPECT_FALSE(style & ES_MULTILINE);
    EXPECT_EQ(::SendMessageW(overlay, EM_GETPASSWORDCHAR, 0, 0), 0x25CF);
}

TEST_F(EditFieldTest, EmptyFieldShowsTheHintInGreyInEveryState)
{
    MEdit* field = AddField(L"Name");
    const CRect text(28, 28, 212, 42);
    for (int enabled : {1, 0}) {
        field->SetEnabled(enabled);
        Paint();
        // White text also has equal channels, so the limit of 0x90 on red is what tells it from
        // grey; such pixels count as coloured too.
        int ink = 0, coloured = 0;
        for (DWORD p : TextPixels(text)) {
            if (RgbDistance(p, 0x000A141E) <= 40)
                continue;
            ++ink;
            // Grey text blended on the dark background keeps R, G and B close.
            if (std::abs(Red(p) - Blue(p)) > 30 || std::abs(Red(p) - Green(p)) > 30 || Red(p) > 0x90)
                ++coloured;
        }
        EXPECT_GT(ink, 10) << "enabled " << enabled;
        EXPECT_EQ(coloured, 0) << "enabled " << enabled;
    }
    field->SetEnabled(1);
    field->SetTitle(L"Name");
    Paint();
    // The same word as a real title has to come out bright. This shows that the hint's grey is not
    // simply how the field paints all text.
    int white = 0;
    for (DWORD p : TextPixels(text))
        if (Red(p) > 0xC0 && Green(p) > 0xC0)
            ++white;
    EXPECT_GT(white, 5);
}

TEST_F(EditFieldTest, FaceShowsTheCellOfTheState)
{
    // Four cells of 20 by 20, one for each state. The third, 0xFF0000C0, is given a colour of its
    // own so that picking it by mistake would show.
    ASSERT_TRUE(WriteSkin(L"test_edit_face.png", {0xFF102030, 0xFF00A000, 0xFF0000C0, 0xFF606060}, 20, 20));
    MEdit* field = AddField();
    ASSERT_TRUE(field->SetImage(L"test_edit_face.png", 4));
    Paint();
    // Row 22 lies in the field but above the text, which starts at 28, so only the face is
    // sampled. The tolerance of 4 allows for rounding when the cell is drawn.
    EXPECT_LT(RgbDistance(Pixel(120, 22), 0x102030), 4);
    Move(hwnd(), 120, 22);
    Paint();
    EXPECT_LT(RgbDistance(Pixel(120, 22), 0x00A000), 4);
    // The pointer is still over the field, so the disabled cell has to win over the hover cell.
    field->SetEnabled(0);
    Paint();
    EXPECT_LT(RgbDistance(Pixel(120, 22), 0x606060), 4);
}

TEST_F(EditFieldTest, IconReportsPressAndReleaseAndDoesNotOpenTheOverlay)
{
    ASSERT_TRUE(WriteSkin(L"test_edit_icon.png", {0xFFFF0000, 0xFF00FF00, 0xFF0000FF}, 16, 16));
    MEdit* field = AddField();
    // A missing file, zero cells and a null name are all refused, and none of them may spoil the
    // valid call that follows.
    EXPECT_FALSE(field->SetIconImage(L"missing_icon.png", 3));
    EXPECT_FALSE(field->SetIconImage(L"test_edit_icon.png", 0));
    EXPECT_FALSE(field->SetIconImage(nullptr, 3));
    ASSERT_TRUE(field->SetIconImage(L"test_edit_icon.png", 3));
    // The 16-pixel icon ends 9 pixels before the right edge: 220 - 9 = 211 and 211 - 16 = 195.
    // Vertically it is centred: 20 + (30 - 16) / 2 = 27, down to 43.
    EXPECT_EQ(field->GetIconRect(), CRect(195, 27, 211, 43));
    // The text stops before the icon.
    EXPECT_EQ(field->GetTextRect().right, 212 - 16 - 6);
    Down(200, 35);
    EXPECT_EQ(field->GetIconState(), 2);
    Paint();
    EXPECT_LT(RgbDistance(Pixel(203, 35), 0x0000FF), 4);
    Up(200, 35);
    // The icon sends its own pair, 9 and 31, in place of the 30, 1, 2 of a click on the text.
    EXPECT_EQ(dlg().Codes(), (std::vector<UINT>{9, 31}));
    EXPECT_EQ(field->GetEditWindow(), nullptr);
}

TEST_F(EditFieldTest, BadInputChangesNothing)
{
    MEdit* field = AddField();
    field->SetTitle(L"keep");
    field->SetTitle(nullptr);
    field->SetEditText(nullptr);
    EXPECT_EQ(std::wstring(field->GetTitleEx().GetString()), L"keep");
    field->SetLimitText(0);
    field->SetLimitText(-5);
    // Zero and negative limits are ignored, so the initial limit of 120 still stands.
    EXPECT_EQ(field->GetLimitText(), 120);
    // A face longer than a LOGFONT holds is cut, not overrun.
    field->SetEditFont(L"AVeryLongFontFaceNameThatGoesPastThirtyOneCharacters", 14, 1, 0, 0);
    HFONT font = field->GetDefaultFont();
    ASSERT_NE(font, nullptr);
    LOGFONTW lf = {};
    ASSERT_TRUE(::GetObjectW(font, sizeof(lf), &lf));
    // lfFaceName holds 32 characters including the terminator, which leaves 31 for the name.
    EXPECT_EQ(std::wstring(lf.lfFaceName).size(), 31u);
    EXPECT_GT(lf.lfWeight, 700);
}

TEST_F(EditFieldTest, OverlayDestroyedFirstLeavesTheFieldUsable)
{
    MEdit* field = AddField();
    ClickField();
    HWND overlay = Overlay(field);
    ASSERT_NE(overlay, nullptr);
    ::DestroyWindow(overlay);
    // The field must notice that its overlay was destroyed from outside and drop the pointer. The
    // press elsewhere below would otherwise try to close a dead window, and the next click would
    // reuse it instead of making a new one.
    EXPECT_EQ(field->GetEditWindow(), nullptr);
    EXPECT_FALSE(field->IsFocused());
    Down(400, 300);
    Up(400, 300);
    ClickField();
    ASSERT_NE(Overlay(field), nullptr);
    EXPECT_TRUE(::IsWindowVisible(Overlay(field)));
}

TEST_F(EditFieldTest, FieldDestroyedInAnswerToTheOverlaysLossOfFocus)
{
    MEdit* field = AddField();
    ClickField();
    HWND overlay = Overlay(field);
    ASSERT_NE(overlay, nullptr);
    // The callback deletes the field while the overlay is still handling its own loss of focus.
    // Code that sends note 29 must therefore not touch the field or the overlay window object
    // afterwards unless it knows they survived.
    dlg().onNote = [&](const Note& n) {
        if (n.code == 29)
            host().ClearControls();
    };
    ::SetFocus(hwnd()); // WM_KILLFOCUS reaches the overlay directly
    Pump();
    EXPECT_EQ(host().GetControls()->size(), 0u);
    EXPECT_FALSE(::IsWindow(overlay));
}

TEST_F(EditFieldTest, DestroyingTheFieldDestroysItsOverlay)
{
    MEdit* field = AddField();
    ClickField();
    HWND overlay = Overlay(field);
    ASSERT_NE(overlay, nullptr);
    host().ClearControls();
    // Lets posted messages run before the check, so an overlay destroyed a little later also
    // counts as gone.
    Pump();
    EXPECT_FALSE(::IsWindow(overlay));
}

// A second window (slow to destroy once activated, so only this one):
// destroying it with open overlays takes the overlays first, then the
// controls, without a call into anything freed.
TEST_F(EditFieldTest, HostWindowDestroyedWithOpenOverlays)
{
    // Allocated by hand because the dialog object has to outlive its window: the control list is
    // read after DestroyWindow, and only then is the dialog deleted.
    auto* other = new NoteDialog;
    HWND window = other->Open(300, 200, 600, 40);
    ASSERT_NE(window, nullptr);
    auto* field = static_cast<MEdit*>(other->CreateControl(L"MEdit", 1, CRect(10, 10, 200, 40), L"", 1, 1));
    auto* list = static_cast<MListBox*>(other->CreateControl(L"MListBox", 2, CRect(10, 60, 200, 180), nullptr, 1, 1));
    list->AddString(L"one", -1);
    list->EnableShowEdit(1);
    ::InvalidateRect(window, nullptr, FALSE);
    ::UpdateWindow(window);
    Move(window, 50, 25);
    Send(window, WM_LBUTTONDOWN, MK_LBUTTON, 50, 25);
    Send(window, WM_LBUTTONUP, 0, 50, 25);
    HWND fieldOverlay = field->GetEditWindow() ? field->GetEditWindow()->GetSafeHwnd() : nullptr;
    ASSERT_NE(fieldOverlay, nullptr);
    // The list makes its overlay for the selected row, so a row has to be selected first. If this
    // ends the field's edit, that overlay is merely hidden, and both windows still exist when the
    // host goes.
    list->SetCurSel(0);
    list->ShowEdit();
    HWND listOverlay = list->GetEditWindow() ? list->GetEditWindow()->GetSafeHwnd() : nullptr;
    ASSERT_NE(listOverlay, nullptr);
    ::DestroyWindow(window);
    Pump();
    EXPECT_FALSE(::IsWindow(fieldOverlay));
    EXPECT_FALSE(::IsWindow(listOverlay));
    EXPECT_EQ(other->Host().GetControls()->size(), 0u);
    delete other;
}

// Over a layered (per-pixel alpha) window the overlay is an owned popup at
// screen coordinates.
TEST_F(EditFieldTest, OverlayOfALayeredHostIsAPopupAtScreenCoordinates)
{
    auto* other = new NoteDialog;
    // Set before Open, so the window is layered from the start.
    other->Host().SetLayeredWindow(1);
    HWND window = other->Open(300, 200, 620, 300);
    ASSERT_NE(window, nullptr);
    auto* field = static_cast<MEdit*>(other->CreateControl(L"MEdit", 1, CRect(10, 10, 200, 40), L"", 1, 1));
    field->SetTitle(L"abc");
    ::InvalidateRect(window, nullptr, FALSE);
    ::UpdateWindow(window);
    Move(window, 50, 25);
    Send(window, WM_LBUTTONDOWN, MK_LBUTTON, 50, 25);
    Send(window, WM_LBUTTONUP, 0, 50, 25);
    ASSERT_NE(field->GetEditWindow(), nullptr);
    HWND overlay = field->GetEditWindow()->GetSafeHwnd();
    EXPECT_TRUE(::GetWindowLongPtrW(overlay, GWL_STYLE) & WS_POPUP);
    EXPECT_EQ(::GetWindow(overlay, GW_OWNER), window);
    RECT rc = {};
    ::GetWindowRect(overlay, &rc);
    RECT host = {};
    ::GetWindowRect(window, &host);
    // The field starts at 10 and insets its text by 8, giving 18 on the left; at the top 10 + (30
    // - 14) / 2 is also 18. Adding this to the window's corner gives screen coordinates, which a
    // popup needs where a child window would use the parent's client area.
    EXPECT_EQ(rc.left, host.left + 18);
    EXPECT_EQ(rc.top, host.top + 18);
    EXPECT_EQ(WindowText(overlay), L"abc");
    ::DestroyWindow(window);
    Pump();
    EXPECT_FALSE(::IsWindow(overlay));
    delete other;
}

TEST_F(EditFieldTest, OpeningAndClosingManyFieldsLeaksNothing)
{
    auto cycle = [&]() {
        MEdit* field = AddField(L"hint");
        field->SetTitle(L"text");
        ClickField();
        Type(Overlay(field), L"x");
        Paint();
        host().ClearControls();
        Pump();
    };
    // A first round outside the count lets fonts and other objects that are made once come into
    // being, so they are not taken for leaks.
    cycle();
    const int gdi = LiveGdiObjects(), windows = LiveWindows(), handles = LiveKernelHandles();
    // A counter that returned 0 throughout would make the comparisons below pass without testing
    // anything.
    EXPECT_GT(gdi, 0);
    const int cycles = 30;
    for (int i = 0; i < cycles; ++i)
        cycle();
    // Wine 10 makes an object or two of its own late, once; a leak of one
    // object per field shows as at least one per cycle.
    EXPECT_LT(LiveGdiObjects() - gdi, cycles / 2);
    EXPECT_LE(LiveWindows(), windows);
    EXPECT_LE(LiveKernelHandles(), handles + 2);
}

} // namespace
