// Text, selection, typing, undo, limits and zoom through the engine.
#include <climits>
#include "EditFixture.h"

using namespace sarvtest;

TEST_F(EditTest, SetAndGetText)
{
    MRichEdit* edit = Make(CRect(10, 10, 210, 110));
    ASSERT_NE(edit, nullptr);
    // The remaining checks need a working engine, so the test stops here without one.
    ASSERT_TRUE(edit->HasTextHost());
    edit->SetTitle(L"Hello world");
    EXPECT_EQ(Narrow(edit->GetTitle()), "Hello world");
    // The length counts the eleven characters alone, with no terminator or closing paragraph mark.
    EXPECT_EQ(edit->GetTextLength(), 11);
    edit->SetTitle(L"");
    EXPECT_EQ(Narrow(edit->GetTitle()), "");
    EXPECT_EQ(edit->GetTextLength(), 0);
}

// An end of -1 or past the text means the end of the text, so 6 to 500 gives the same "world" as 6
// to 11. A negative start, an empty or reversed range, and a start far past the text all give an
// empty string.
TEST_F(EditTest, TextRangesAreClampedOrRefused)
{
    MRichEdit* edit = Make(CRect(10, 10, 210, 110));
    edit->SetTitle(L"Hello world");
    struct Case {
        long start, end;
        const char* expected;
    } cases[] = {
        {6, 11, "world"}, {6, -1, "world"}, {0, 5, "Hello"}, {6, 500, "world"},
        {5, 2, ""},       {-1, 4, ""},      {3, 3, ""},      {LONG_MAX - 1, LONG_MAX, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Narrow(edit->GetTextRange(c.start, c.end)), c.expected) << c.start << ".." << c.end;
}

TEST_F(EditTest, LinesAreReadWithinTheirBound)
{
    MRichEdit* edit = Make(CRect(10, 10, 210, 110));
    Focus(edit);
    Type(L"first line");
    Key(VK_RETURN);
    Type(L"second");
    EXPECT_EQ(edit->GetLineCount(), 2);
    // The first line has ten characters and its paragraph mark takes one position, so the second
    // line begins at 11. Position 12 is then the "e" of "second".
    EXPECT_EQ(edit->LineIndex(1), 11);
    EXPECT_EQ(edit->LineFromChar(12), 1);
    EXPECT_EQ(Narrow(edit->GetLine(1, 100)), "second");
    // A bound shorter than the line cuts it; none, or a bad line, gives nothing.
    EXPECT_EQ(Narrow(edit->GetLine(0, 5)), "first");
    EXPECT_EQ(Narrow(edit->GetLine(0, 0)), "");
    EXPECT_EQ(Narrow(edit->GetLine(-1, 10)), "");
    // There are two lines, so index 7 is past the last one.
    EXPECT_EQ(Narrow(edit->GetLine(7, 10)), "");
    // Reading lines must not have moved the caret: it is still behind "second", so Backspace
    // removes the "d".
    Key(VK_BACK);
    EXPECT_EQ(Narrow(edit->GetLine(1, 100)), "secon");
}

TEST_F(EditTest, TypingReachesTheFocusedFieldOnly)
{
    MRichEdit* a = Make(CRect(10, 10, 210, 60), L"", L"MRichEdit", 10);
    MRichEdit* b = Make(CRect(10, 80, 210, 130), L"", L"MRichEdit", 11);
    // No field has the focus yet, so these characters must reach neither of them.
    Type(L"lost");
    EXPECT_EQ(Narrow(a->GetTitle()), "");
    Focus(a);
    EXPECT_TRUE(a->IsFocused());
    // The hover state shows although the field has the focus, so the state number alone doesn't
    // tell who gets the keys. IsFocused does.
    EXPECT_EQ(a->GetState(), 1); // released over the field after the press
    Type(L"abc");
    EXPECT_EQ(Narrow(a->GetTitle()), "abc");
    EXPECT_EQ(Narrow(b->GetTitle()), "");
    Focus(b);
    // Focusing the second field has to release the first, or both could take the next keys.
    EXPECT_FALSE(a->IsFocused());
    Type(L"xy");
    EXPECT_EQ(Narrow(a->GetTitle()), "abc");
    EXPECT_EQ(Narrow(b->GetTitle()), "xy");
}

TEST_F(EditTest, UndoAndRedoFollowTyping)
{
    MRichEdit* edit = Make(CRect(10, 10, 210, 60));
    EXPECT_FALSE(edit->CanUndo());
    EXPECT_FALSE(edit->GetModify());
    Focus(edit);
    Type(L"abc");
    EXPECT_TRUE(edit->GetModify());
    ASSERT_TRUE(edit->CanUndo());
    // The three typed letters form one undo step, so a single call empties the field.
    EXPECT_TRUE(edit->Undo());
    EXPECT_EQ(Narrow(edit->GetTitle()), "");
    ASSERT_TRUE(edit->CanRedo());
    EXPECT_TRUE(edit->Redo());
    EXPECT_EQ(Narrow(edit->GetTitle()), "abc");
    // The engine's own shortcuts arrive as keys.
    CtrlKey('Z');
    EXPECT_EQ(Narrow(edit->GetTitle()), "");
    CtrlKey('Y');
    EXPECT_EQ(Narrow(edit->GetTitle()), "abc");
    // Dropping the undo history leaves the text and the modified flag alone, which is why the flag
    // is cleared separately below.
    edit->EmptyUndoBuffer();
    EXPECT_FALSE(edit->CanUndo());
    edit->SetModify(0);
    EXPECT_FALSE(edit->GetModify());
    // A change of colour or font is not an edit.
    edit->SetTextColor(Gdiplus::Color(0xFF0000FF));
    edit->SetTextFont(L"Arial");
    EXPECT_FALSE(edit->GetModify());
    EXPECT_EQ(Narrow(edit->GetTitle()), "abc");
}

TEST_F(EditTest, SelectionOperations)
{
    MRichEdit* edit = Make(CRect(10, 10, 210, 60));
    edit->SetTitle(L"one two three");
    // The end is exclusive: in "one two three", 4 to 7 covers positions 4, 5 and 6, which is
    // "two".
    edit->SetSel(4, 7);
    long start = -1, end = -1;
    edit->GetSel(start, end);
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 7);
    EXPECT_EQ(Narrow(edit->GetSelText()), "two");
    edit->ReplaceSel(L"2", 1);
    EXPECT_EQ(Narrow(edit->GetTitle()), "one 2 three");
    // Inserting goes by the given position and appending by the end of the text, wherever the
    // caret was left by ReplaceSel.
    edit->InsertText(0, L">");
    edit->AppendText(L"!");
    EXPECT_EQ(Narrow(edit->GetTitle()), ">one 2 three!");
    edit->SetSelNone();
    EXPECT_EQ(Narrow(edit->GetSelText()), "");
    edit->SetSelAll();
    // Selecting everything may take in the engine's closing paragraph mark as well, so only the 13
    // characters of the text itself are compared.
    EXPECT_EQ(Narrow(edit->GetSelText()).substr(0, 13), ">one 2 three!");
    // Clear removes the whole text even when only a part is selected.
    edit->SetSel(1, 3);
    edit->Clear();
    EXPECT_EQ(Narrow(edit->GetTitle()), "");
}

// The limit holds back typed characters beyond it and keeps those already accepted: with a limit
// of 5, ten digits leave "12345". Raising it lets typing go on from there.
TEST_F(EditTest, LimitTextStopsTyping)
{
    MRichEdit* edit = Make(CRect(10, 10, 210, 60));
    EXPECT_EQ(edit->GetLimitText(), 256);
    edit->SetLimitText(5);
    Focus(edit);
    Type(L"1234567890");
    EXPECT_EQ(Narrow(edit->GetTitle()), "12345");
    LRESULT limit = 0;
    // Zero doesn't forbid text. It puts the engine back to a limit of 32767, which is read here by
    // message, directly from the engine.
    edit->SetLimitText(0);
    edit->TxSendMessage(EM_GETLIMITTEXT, 0, 0, &limit);
    EXPECT_EQ(limit, 32767);
    Type(L"678");
    EXPECT_EQ(Narrow(edit->GetTitle()), "12345678");
}

// Both parts must be positive and at most 64: 64/64 is accepted, while 65 in either place is
// refused, and so is a negative part.
TEST_F(EditTest, ZoomStaysWithinItsRange)
{
    MRichEdit* edit = Make(CRect(10, 10, 210, 60));
    struct Case {
        int numerator, denominator, accepted;
    } cases[] = {{2, 1, 1}, {65, 1, 0}, {1, 65, 0}, {-1, 1, 0}, {3, -2, 0}, {64, 64, 1}};
    for (const Case& c : cases) {
        // Each case starts again from 1/1, so a refused value shows up as an unchanged zoom and
        // not as the result of the case before.
        ASSERT_TRUE(edit->SetZoom(1, 1));
        EXPECT_EQ(edit->SetZoom(c.numerator, c.denominator), c.accepted) << c.numerator << "/" << c.denominator;
        int n = 0, d = 0;
        edit->GetZoom(n, d);
        if (c.accepted) {
            EXPECT_EQ(n, c.numerator);
            EXPECT_EQ(d, c.denominator);
        } else {
            EXPECT_EQ(n, 1); // refused: the previous zoom stays
            EXPECT_EQ(d, 1);
        }
    }
    EXPECT_TRUE(edit->SetZoomOff());
}

TEST_F(EditTest, ReadOnlyFieldIgnoresTyping)
{
    MRichEdit* edit = Make(CRect(10, 10, 210, 60));
    // The text is set before the field becomes read-only, so the test depends only on how typing
    // is treated.
    edit->SetTitle(L"fixed");
    edit->SetReadOnly(1);
    Focus(edit);
    Type(L"xyz");
    Key(VK_BACK);
    EXPECT_EQ(Narrow(edit->GetTitle()), "fixed");
    edit->SetReadOnly(0);
    // Focus and the ignored keys leave the caret at no particular place. This puts it behind the
    // text, so that "!" lands at the end.
    edit->SetSel(-1, -1);
    Type(L"!");
    EXPECT_EQ(Narrow(edit->GetTitle()), "fixed!");
}

TEST_F(EditTest, PasswordFieldDoesNotCopy)
{
    MRichEdit* edit = Make(CRect(10, 10, 210, 60));
    edit->SetPassword(1);
    edit->SetPassWordChar(L'*');
    edit->SetTitle(L"secret");
    // The clipboard is shared by the whole desktop. It is emptied first, or text left there
    // earlier would look like a copy made by this field.
    ASSERT_TRUE(::OpenClipboard(hwnd));
    ::EmptyClipboard();
    ::CloseClipboard();
    edit->SetSelAll();
    edit->Copy();
    // Cut has to be refused as a whole: nothing on the clipboard, and the text still in the field.
    edit->Cut();
    EXPECT_FALSE(::IsClipboardFormatAvailable(CF_UNICODETEXT));
    EXPECT_EQ(Narrow(edit->GetTitle()), "secret");
    // The same field without the password flag copies.
    edit->SetPassword(0);
    edit->SetSelAll();
    edit->Copy();
    EXPECT_TRUE(::IsClipboardFormatAvailable(CF_UNICODETEXT));
}

TEST_F(EditTest, ColoursReachTheEngineNeverAsZero)
{
    MRichEdit* edit = Make(CRect(10, 10, 210, 60));
    edit->SetTitle(L"abc");
    edit->SetTextColor(Gdiplus::Color(0xFF000000));
    // The field itself reports plain black as 0, while the engine below holds 1. The two differ by
    // one step of red, which can't be seen.
    EXPECT_EQ(edit->GetTextColor(), 0x00000000u);
    CHARFORMAT2W format = {};
    format.dwMask = CFM_COLOR;
    edit->SetSelAll();
    edit->GetSelectionCharFormat(format);
    EXPECT_EQ(format.crTextColor, 0x00000001u);
    edit->SetTextColor(Gdiplus::Color(0xFF102030));
    // The selection made above still covers the whole text, so each later read of the format sees
    // the colour of all of it.
    edit->GetSelectionCharFormat(format);
    // The colour goes in as ARGB, with red in the higher byte, and the engine holds a COLORREF,
    // with red in the lowest. 0xFF102030 therefore has to arrive as 0x00302010.
    EXPECT_EQ(format.crTextColor, RGB(0x10, 0x20, 0x30));
    // Disabled text takes the host's disabled colour, and comes back.
    edit->SetEnabled(0);
    EXPECT_EQ(edit->GetState(), 3);
    edit->GetSelectionCharFormat(format);
    EXPECT_EQ(format.crTextColor, host().GetDefaultEnabledColor());
    // The field keeps its own colour while disabled, so it returns without being set again.
    edit->SetEnabled(1);
    edit->GetSelectionCharFormat(format);
    EXPECT_EQ(format.crTextColor, RGB(0x10, 0x20, 0x30));
}

TEST_F(EditTest, DropAcceptFileKeepsChangeNotifications)
{
    MRichEdit* edit = Make(CRect(10, 10, 210, 60), L"hint");
    const DWORD before = edit->GetEventMask();
    EXPECT_TRUE(before & ENM_CHANGE);
    EXPECT_EQ(edit->SetDropAcceptFile(1), 0); // the previous mask was not empty
    // The new flags are added to the mask. Replacing the mask would lose ENM_CHANGE.
    EXPECT_EQ(edit->GetEventMask(), before | ENM_DROPFILES | ENM_LINK);
    // Change notifications still arrive: the title follows typing.
    Focus(edit);
    Type(L"q");
    EXPECT_EQ(Narrow(edit->GetTitle()), "q");
    // The return value tells whether the mask was empty before the call, not whether the call
    // worked. Now that the mask is cleared, the same call gives 1.
    edit->SetEventMask(0);
    EXPECT_EQ(edit->SetDropAcceptFile(1), 1);
}

// A field that never got a window has no engine: every operation reports
// failure or nothing, and nothing is written.
TEST(EditWithoutEngine, EveryOperationFailsOrIsEmpty)
{
    // The field stands on the stack with no dialog and is never given a manager.
    MRichEdit edit(nullptr, 1, CRect(0, 0, 100, 30), L"hint", 1, 1);
    EXPECT_FALSE(edit.HasTextHost());
    LRESULT result = 77;
    EXPECT_EQ(edit.TxSendMessage(EM_GETLINECOUNT, 0, 0, &result), S_FALSE);
    // Text set without an engine isn't stored for later: the title stays empty.
    edit.SetTitle(L"abc");
    EXPECT_EQ(Narrow(edit.GetTitle()), "");
    EXPECT_EQ(edit.GetTextLength(), 0);
    EXPECT_EQ(Narrow(edit.GetTextRange(0, 2)), "");
    EXPECT_EQ(Narrow(edit.GetLine(0, 10)), "");
    EXPECT_EQ(Narrow(edit.GetSelText()), "");
    EXPECT_EQ(edit.InsertText(0, L"x"), 0);
    EXPECT_EQ(edit.SetSel(0, 1), 0);
    EXPECT_EQ(edit.CanUndo(), 0);
    EXPECT_EQ(edit.Undo(), 0);
    EXPECT_EQ(edit.GetModify(), 0);
    EXPECT_EQ(edit.SetZoom(2, 1), 0);
    EXPECT_EQ(edit.SetAutoURLDetect(1), 0);
    EXPECT_EQ(edit.SetDropAcceptFile(1), 0);
    CHARFORMAT2W format = {};
    EXPECT_EQ(edit.SetDefaultCharFormat(format), 0);
    // Failure is -1 here because 0 is a valid character position.
    EXPECT_EQ(edit.LineIndex(0), -1);
    EXPECT_EQ(edit.CharFromPos(CPoint(1, 1)), -1);
    EXPECT_EQ(edit.GetTxDropTarget(), nullptr);
    EDITSTREAM stream = {};
    EXPECT_EQ(edit.StreamOut(SF_RTF, stream), 0);

    wchar_t path[MAX_PATH];
    ::GetTempPathW(MAX_PATH, path);
    // A real file with known content shows that a save without an engine doesn't even open its
    // target for writing. Its size must still be the four bytes of "keep".
    std::wstring file = std::wstring(path) + L"sarv_noengine.rtf";
    HANDLE h = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ::WriteFile(h, "keep", 4, &written, nullptr);
    ::CloseHandle(h);
    EXPECT_EQ(edit.SaveRtf(file.c_str()), 0);
    EXPECT_EQ(edit.LoadRtf(file.c_str()), 0);
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    ASSERT_TRUE(::GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data));
    EXPECT_EQ(data.nFileSizeLow, 4u);
    ::DeleteFileW(file.c_str());
}

TEST_F(EditTest, EveryEditClassComesFromBothFactories)
{
    // The panel is the second factory. It joins the host's controls and gets its manager before it
    // is asked for any control.
    MPanel* panel = static_cast<MPanel*>(new MPanel(&dlg, 90, CRect(0, 150, 400, 300), 1));
    host().GetControls()->push_back(panel);
    panel->SetManager(&host());
    // hasEngine also guards the cast below: MSpinButton has no engine to ask for, so it is only
    // checked by class name.
    struct Row {
        const wchar_t* name;
        bool hasEngine;
    } rows[] = {{L"MRichEdit", true}, {L"MEditEx", true}, {L"CSpinButton", true}, {L"MSpinButton", false}};
    UINT id = 100;
    for (const Row& row : rows) {
        for (int container = 0; container < 2; ++container) {
            // Only one branch runs in each pass, so id rises by one per control: four names in two
            // containers use 100 to 107.
            MControl* control = container ? panel->CreateControl(row.name, id++, CRect(10, 160, 150, 190), L"", 1, 1)
                                          : dlg.CreateControl(row.name, id++, CRect(10, 10, 150, 40), L"", 1, 1);
            ASSERT_NE(control, nullptr) << Narrow(row.name) << " " << container;
            EXPECT_TRUE(control->IsClass(row.name));
            if (row.hasEngine)
                EXPECT_TRUE(static_cast<MRichEdit*>(control)->HasTextHost());
        }
    }
    EXPECT_EQ(dlg.CreateControl(L"CLogonEdit", 200, CRect(0, 0, 10, 10), L"", 1, 1), nullptr)
        << "built directly, not by name";
}

TEST_F(EditTest, BadSkinsAndSettingsAreRefused)
{
    MRichEdit* edit = Make(CRect(10, 10, 210, 60), L"hint");
    EXPECT_EQ(edit->SetImage(L"no_such_frame.png", 4), 0);
    EXPECT_EQ(edit->SetIconImage(nullptr, 1), 0);
    EXPECT_EQ(edit->SetIconImage(L"", 1), 0);
    EXPECT_EQ(edit->SetIconImage(L"no_such_icon.png", 1), 0);
    // The skin is one that loads, as the call with 4 shows below, so this refusal is down to the
    // count of 0.
    EXPECT_EQ(edit->SetIconImage(Skins::kSpinUp, 0), 0);
    // None of the refused calls may leave a half-set icon behind.
    EXPECT_EQ(edit->GetIconImage(), nullptr);
    EXPECT_EQ(edit->SetIconImage(Skins::kSpinUp, 4), 1);
    // Negative padding on the left and right is raised to 0, so the text area can't grow past the
    // field's sides.
    edit->SetTextPadding(RECT{-4, 2, -1, 3});
    const RECT padding = edit->GetTextPadding();
    EXPECT_EQ(padding.left, 0);
    EXPECT_EQ(padding.right, 0);
    edit->SetTitle(nullptr);
    edit->ReplaceSel(nullptr);
    EXPECT_EQ(edit->InsertText(0, nullptr), 0);
    edit->SetRect(CRect(10, 10, 10, 10)); // empty: nothing to draw, nothing breaks
    Paint();
    // The field must work again once it has a size, even after being painted empty.
    edit->SetRect(CRect(10, 10, 210, 60));
    Focus(edit);
    Type(L"ok");
    // Exactly "ok" also shows that the null texts passed above left nothing in the field.
    EXPECT_EQ(Narrow(edit->GetTitle()), "ok");
}
