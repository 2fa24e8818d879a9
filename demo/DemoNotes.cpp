// The Notes page: a macro name and a profile description in rich edit
// fields (undo, redo and the context menu come with them), the account
// fields of a logon form, and spin fields for the repeat settings.
#include "DemoIds.h"
#include "DemoPages.h"

namespace demo {

namespace {

// Opaque, in the alpha-first order that Gdiplus::Color takes.
const DWORD kFieldText = 0xFFE8ECF2;

// Headings share the decoration id because no code needs to find them again.
void AddSection(ControlSink& sink, int x, int y, const wchar_t* text)
{
    AddText(sink, kIdDecoration, CRect(x, y, x + kColumnWidth, y + 18), text, TextRole::Section);
}

// The look every text field of the page shares.
template <class Field>
Field* Styled(Field* field, int size)
{
    // Null passes straight through, so the result of a failed Create can be wrapped without a
    // test, and the caller checks once afterwards. The template hands back the caller's own type,
    // which keeps the setters of the derived class within reach.
    if (!field)
        return nullptr;
    field->SetFont(Manager::GetFontName(), size, Gdiplus::FontStyleRegular);
    field->SetFont();
    field->SetTextColor(Gdiplus::Color(kFieldText));
    return field;
}

// The logon field is not one of the factory's classes; the page registers it.
void RegisterLogonEdit()
{
    RegisterControlClass(L"CLogonEdit", [](MObject* parent, UINT id, CRect rect, const wchar_t* hint, int visible,
                                           int enabled) -> MControl* {
        return new CLogonEdit(parent, id, rect, hint, visible, enabled);
    });
}

} // namespace

// Fills the left column and then the right one, with y as the running top edge. Where a control
// could not be created its set-up is skipped, and the rest of the page is still built.
void BuildNotes(ControlSink& sink)
{
    // Has to come before the two logon fields below, which are created by this class name.
    RegisterLogonEdit();
    int y = kContentTop;
    AddSection(sink, kLeftColumn, y, L"MACRO NAME");
    auto* name = Styled(static_cast<MEditEx*>(sink.Create(L"MEditEx", kIdMacroName,
                                                           CRect(kLeftColumn, y + 24, kLeftColumn + kColumnWidth, y + 56),
                                                           L"Name this macro")), 14);
    if (name) {
        name->SetImage(L"edit_frame.png", 4);
        name->SetLimitText(32);
        name->SetTitle(L"Build order");
    }
    // The name field ends at y + 56, so the next heading starts 20 below it.
    y += 76;
    AddSection(sink, kLeftColumn, y, L"PROFILE DESCRIPTION");
    // Takes the height that remains, ending 6 above the caption at the bottom.
    auto* notes = Styled(static_cast<MRichEdit*>(sink.Create(L"MRichEdit", kIdNotes,
                                                              CRect(kLeftColumn, y + 24, kLeftColumn + kColumnWidth, kContentBottom - 30),
                                                              L"What is this profile for?")), 14);
    if (notes) {
        notes->SetImage(L"edit_frame.png", 4);
        notes->SetLimitText(2000);
        notes->SetTextPadding(RECT{10, 8, 6, 8});
        // The rectangle does not change. The call comes after the padding, so whatever the field
        // does when it receives a rectangle already uses the new margins.
        notes->SetRect(notes->GetRect());
    }
    AddText(sink, kIdDecoration, CRect(kLeftColumn, kContentBottom - 24, kLeftColumn + kColumnWidth, kContentBottom),
            L"Right-click for undo, redo and the clipboard.", TextRole::Caption);

    y = kContentTop;
    AddSection(sink, kRightColumn, y, L"CLOUD ACCOUNT");
    if (auto* account = Styled(static_cast<CLogonEdit*>(sink.Create(L"CLogonEdit", kIdAccount,
                                                                    CRect(kRightColumn, y + 20, kRightColumn + kColumnWidth, y + 68),
                                                                    L"E-mail address")), 16))
        account->SetIconImage(Skins::kIconEmail, 1);
    auto* password = Styled(static_cast<CLogonEdit*>(sink.Create(L"CLogonEdit", kIdPassword,
                                                                 CRect(kRightColumn, y + 76, kRightColumn + kColumnWidth, y + 124),
                                                                 L"Password")), 16);
    if (password) {
        // Password mode and the bullet character are set before the text, so the field is already
        // in that mode when the text arrives.
        password->SetPassword(1);
        password->SetPassWordChar(L'\x2022');
        password->SetTitle(L"hunter22");
    }

    // The password field ends at y + 124, which leaves 26 before this heading.
    y += 150;
    AddSection(sink, kRightColumn, y, L"REPEAT");
    AddText(sink, kIdDecoration, CRect(kRightColumn, y + 26, kRightColumn + 180, y + 58), L"Repeat count",
            TextRole::Body);
    if (auto* count = static_cast<CSpinButton*>(sink.Create(L"CSpinButton", kIdRepeatCount,
                                                            CRect(kRightColumn + 200, y + 26, kRightColumn + kColumnWidth, y + 58)))) {
        // The result can be ignored, since count was tested just above.
        Styled(count, 14);
        count->SetImage(L"edit_frame.png", 4);
        // The range is set first, so the value is applied against its final limits.
        count->SetRange(1, 99);
        count->SetCurValue(3);
    }
    AddText(sink, kIdDecoration, CRect(kRightColumn, y + 70, kRightColumn + 180, y + 102),
            L"Delay (ms)", TextRole::Body);
    // Set up by hand rather than through Styled: the font and colour are the same, but the second
    // SetFont call without arguments is left out.
    if (auto* delay = static_cast<MSpinButton*>(sink.Create(L"MSpinButton", kIdRepeatDelay,
                                                            CRect(kRightColumn + 200, y + 70, kRightColumn + kColumnWidth, y + 102)))) {
        delay->SetFont(Manager::GetFontName(), 14, Gdiplus::FontStyleRegular);
        delay->SetTextColor(Gdiplus::Color(kFieldText));
        delay->SetImage(L"edit_frame.png", 4);
        delay->SetRange(0, 999);
        delay->SetCurValue(50);
    }
}

} // namespace demo
