// The composite colour picker through a real window: presses on its field,
// bar, presets and preview, spin steps, hexadecimal typing in the native
// overlay, colours set from outside, painting, enabling, a panel too small
// for its field, and what an accessibility client reads.
#include <oleacc.h>
#include "NoticeLog.h"

namespace sarvtest {
namespace {

// Panel (20, 20)..(340, 200): colour field (20, 47)..(253, 196) with a
// palette height of 147 (field (20, 47)..(215, 194), bar (221, 47)..(253,
// 194)), preview (255, 25)..(340, 77), spins at x 280..340 from y 82 every
// 28 pixels, hexadecimal field (280, 166)..(340, 190).
const CRect kPanel(20, 20, 340, 200);
const UINT kId = 700;

class ColorPaletteTest : public NoticeTest {
public:
    void SetUp() override
    {
        NoticeTest::SetUp();
        panel = Make<CColorPalette>(L"CColorPalette", kId, kPanel);
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->IsSetUp(), 1);
    }
    // What the panel reported as its colour (code 27 under its own id).
    std::vector<long> Reported() const
    {
        std::vector<long> out;
        for (const Notice& n : dlg.From(kId))
            if (n.code == 27) {
                EXPECT_EQ(n.wParam, 0u);
                out.push_back(n.lParam);
            }
        return out;
    }
    std::wstring Hex() { return panel->GetHexEdit()->GetEditText().GetString(); }
    unsigned long Spins()
    {
        unsigned long c = 0;
        for (int k = 0; k < 3; ++k)
            c |= static_cast<unsigned long>(panel->GetChannelSpin(k)->GetCurValue()) << (8 * k);
        return c;
    }
    // The spins, the hexadecimal text and the preview all show the colour.
    void ExpectShown(unsigned long colour)
    {
        EXPECT_EQ(Spins(), colour) << std::hex << colour;
        EXPECT_EQ(Hex(), std::wstring(CColorPalette::FormatHex(colour).GetString()));
        EXPECT_EQ(panel->GetPreview()->GetColor(), colour);
        EXPECT_EQ(std::wstring(panel->GetAccessibleValue().GetString()), Hex());
    }
    // Opens the hexadecimal field's overlay, selects all and types.
    void TypeHex(const wchar_t* text)
    {
        ClickAt(panel->GetHexEdit()->GetRect());
        CEditWnd* overlay = panel->GetHexEdit()->GetEditWindow();
        ASSERT_NE(overlay, nullptr);
        HWND edit = overlay->GetSafeHwnd();
        ::SendMessageW(edit, EM_SETSEL, 0, -1);
        dlg.Clear();
        for (const wchar_t* p = text; *p; ++p)
            ::SendMessageW(edit, WM_CHAR, *p, 1);
    }
    CColorPalette* panel = nullptr;
};

TEST_F(ColorPaletteTest, SetUpShowsTheFieldsColourEverywhere)
{
    EXPECT_STREQ(panel->GetClassNameW(), L"MPanel");
    EXPECT_EQ(panel->GetSelectColor(), 0x00FEFF33u);
    EXPECT_EQ(Hex(), L"33FFFE");
    ExpectShown(0x00FEFF33);
    EXPECT_EQ(panel->GetPreview()->GetCheck(), 1);
    EXPECT_EQ(panel->GetPreview()->GetGroupName(), CString(L"clr_sel_group"));

    const COLORREF presets[] = {0x00001B55, 0x0023A2F9, 0x0031FEFE, 0x0029FF4C,
                                0x00FEFF50, 0x00FC1517, 0x007F007C, 0x00FC00F7};
    for (int k = 0; k < 8; ++k) {
        CColorButton* preset = panel->GetPreset(k);
        ASSERT_NE(preset, nullptr);
        EXPECT_EQ(preset->GetControlID(), 631u + k);
        EXPECT_EQ(preset->GetColor(), presets[k]);
        EXPECT_EQ(preset->GetRect(), CRect(20 + 25 * k, 25, 40 + 25 * k, 45));
        EXPECT_EQ(preset->GetCheck(), 0);
    }
    EXPECT_EQ(panel->GetPreset(8), nullptr);
    EXPECT_EQ(panel->GetPreset(-1), nullptr);

    MPalette* field = panel->GetColorField();
    EXPECT_EQ(field->GetRect(), CRect(20, 47, 253, 196));
    EXPECT_EQ(field->GetPalletHeight(), 147);
    EXPECT_EQ(field->GetBarRect(), CRect(221, 47, 253, 194));
    EXPECT_EQ(panel->GetPreview()->GetRect(), CRect(255, 25, 340, 77));
    const wchar_t* labels[] = {L"R", L"G", L"B", L"#"};
    for (int k = 0; k < 4; ++k) {
        MText* label = panel->GetLabel(k);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetRect(), CRect(255, 82 + 28 * k, 275, 106 + 28 * k));
        EXPECT_EQ(label->GetTitle(), CString(labels[k]));
        unsigned h = 0, v = 0;
        label->GetAlignment(h, v);
        EXPECT_EQ(h, 2u);
    }
    for (int k = 0; k < 3; ++k) {
        MSpinButton* spin = panel->GetChannelSpin(k);
        EXPECT_EQ(spin->GetRect(), CRect(280, 82 + 28 * k, 340, 106 + 28 * k));
        EXPECT_EQ(spin->GetMinValue(), 0);
        EXPECT_EQ(spin->GetMaxValue(), 255);
    }
    MEdit* hex = panel->GetHexEdit();
    EXPECT_EQ(hex->GetRect(), CRect(280, 166, 340, 190));
    EXPECT_EQ(hex->GetLimitText(), 6);
    EXPECT_EQ(hex->GetEditBKColor(), 0x00DADADAu);
    EXPECT_EQ(hex->GetFontWidth(), 12);
    EXPECT_EQ(hex->GetTextRect(), CRect(284, 169, 336, 187));
    // Found by id through the panel, as the host finds children.
    EXPECT_EQ(panel->GetControl(657), hex);
    EXPECT_EQ(panel->GetControl(652), panel->GetLabel(2));

    // A new rectangle moves every child with the panel.
    panel->SetRect(CRect(40, 30, 360, 250));
    EXPECT_EQ(field->GetRect(), CRect(40, 57, 273, 246));
    EXPECT_EQ(field->GetPalletHeight(), 187);
    EXPECT_EQ(hex->GetRect(), CRect(300, 176, 360, 200));
    EXPECT_EQ(hex->GetTextRect(), CRect(304, 179, 356, 197));
    EXPECT_EQ(panel->GetPreset(7)->GetRect(), CRect(215, 35, 235, 55));
}

TEST_F(ColorPaletteTest, PressesOnTheFieldAndTheBarReachEveryField)
{
    dlg.Clear();
    ClickAt(117, 100); // hue 97 * 360 / 195 = 179, lightness 53 * 180 / 147 + 20 = 84
    const unsigned long picked = MPalette::HslToRgb(179 / 360.0f, 1.0f, 84 / 200.0f);
    EXPECT_EQ(panel->GetSelectColor(), picked);
    ExpectShown(picked);
    EXPECT_EQ(Reported(), std::vector<long>{static_cast<long>(picked)}) << Describe(dlg.notices);
    // The field's own report is consumed: the parent hears the panel only.
    EXPECT_TRUE(dlg.From(620).empty());

    // Each move of a bar drag is reported, changed or not.
    dlg.Clear();
    Press(237, 120); // saturation 73 * 200 / 147 = 99
    EXPECT_EQ(panel->GetColorField()->GetSaturation(), 99);
    const unsigned long greyer = MPalette::HslToRgb(179 / 360.0f, 99 / 200.0f, 84 / 200.0f);
    ExpectShown(greyer);
    MoveTo(237, 10, true); // above the bar: saturation 0, a grey
    MoveTo(237, 5, true);
    Release(237, 5);
    const unsigned long grey = MPalette::HslToRgb(0, 0, 84 / 200.0f);
    ExpectShown(grey);
    EXPECT_EQ(Reported(), (std::vector<long>{static_cast<long>(greyer), static_cast<long>(grey),
                                             static_cast<long>(grey)}))
        << Describe(dlg.notices);
}

TEST_F(ColorPaletteTest, SpinStepsComposeTheColourFromTheThreeValues)
{
    // Red 0x33 up one, then blue 0xFE up twice: 0xFF, then wraps to 0.
    MSpinButton* red = panel->GetChannelSpin(0);
    MSpinButton* blue = panel->GetChannelSpin(2);
    ASSERT_NE(red->GetUpButton(), nullptr);
    dlg.Clear();
    ClickAt(red->GetUpButton()->GetRect());
    EXPECT_EQ(red->GetCurValue(), 0x34);
    ExpectShown(0x00FEFF34);
    EXPECT_LE(RgbDistance(panel->GetSelectColor(), 0x00FEFF34), 4);
    ClickAt(blue->GetUpButton()->GetRect());
    ClickAt(blue->GetUpButton()->GetRect());
    ExpectShown(0x0000FF34);
    EXPECT_EQ(Reported(), (std::vector<long>{0x00FEFF34, 0x00FFFF34, 0x0000FF34})) << Describe(dlg.notices);
    // The spin's own notification goes on to the parent unchanged.
    EXPECT_EQ(dlg.CodesOf(654), std::vector<UINT>({28}));
}

TEST_F(ColorPaletteTest, PresetsAndThePreviewApplyTheirColour)
{
    dlg.Clear();
    ClickAt(panel->GetPreset(2)->GetRect());
    EXPECT_EQ(panel->GetPreset(2)->GetCheck(), 1);
    ExpectShown(0x0031FEFE);
    EXPECT_LE(RgbDistance(panel->GetSelectColor(), 0x0031FEFE), 4);
    EXPECT_EQ(Reported(), std::vector<long>{0x0031FEFE});
    EXPECT_EQ(dlg.CodesOf(633), (std::vector<UINT>{1, 2})); // passed on

    // Another preset takes the check from the first.
    ClickAt(panel->GetPreset(5)->GetRect());
    EXPECT_EQ(panel->GetPreset(2)->GetCheck(), 0);
    ExpectShown(0x00FC1517);

    // A preset whose colour is 0 changes nothing.
    panel->GetPreset(0)->SetColor(0);
    dlg.Clear();
    ClickAt(panel->GetPreset(0)->GetRect());
    ExpectShown(0x00FC1517);
    EXPECT_TRUE(Reported().empty());

    // The preview applies its own colour, 0 included.
    panel->GetPreview()->SetColor(0);
    dlg.Clear();
    ClickAt(panel->GetPreview()->GetRect());
    ExpectShown(0);
    EXPECT_EQ(panel->GetSelectColor(), 0u);
    EXPECT_EQ(Reported(), std::vector<long>{0});
}

TEST_F(ColorPaletteTest, HexEntryOfSixCharactersSetsTheColour)
{
    struct Case {
        const wchar_t* typed;
        unsigned long colour;
    };
    const Case cases[] = {
        {L"12AB7f", 0x007FAB12},
        {L"G1A2B3", 0x00B3A200}, // a pair that starts with a non-digit is 0
        {L"1G0000", 0x00000001}, // its leading digits only
        {L"-1zz80", 0x00800000}, // a sign is not a digit: no channel outside 0..255
        {L"0x0x0x", 0x00000000},
    };
    for (const Case& c : cases) {
        TypeHex(c.typed);
        EXPECT_EQ(Spins(), c.colour) << std::hex << c.colour;
        EXPECT_LE(RgbDistance(panel->GetSelectColor(), c.colour), 4) << std::hex << c.colour;
        EXPECT_EQ(panel->GetPreview()->GetColor(), c.colour);
        EXPECT_EQ(Hex(), c.typed); // what the user typed stays
        EXPECT_EQ(Reported(), std::vector<long>{static_cast<long>(c.colour)}) << Describe(dlg.notices);
        // The last character's text change is passed on.
        ASSERT_FALSE(dlg.CodesOf(657).empty());
        EXPECT_EQ(dlg.CodesOf(657).back(), 26u);
    }
}

TEST_F(ColorPaletteTest, HexEntryOfFiveCharactersChangesNothing)
{
    TypeHex(L"12345");
    EXPECT_EQ(Hex(), L"12345");
    EXPECT_EQ(Spins(), 0x00FEFF33u);
    EXPECT_EQ(panel->GetSelectColor(), 0x00FEFF33u);
    EXPECT_TRUE(Reported().empty());
    for (UINT code : dlg.CodesOf(657))
        EXPECT_NE(code, 26u); // not passed on
    // The field's limit stops a seventh character.
    TypeHex(L"ABCDEF9");
    EXPECT_EQ(Hex(), L"ABCDEF");
    EXPECT_EQ(Spins(), 0x00EFCDABu);
}

TEST_F(ColorPaletteTest, SetSelectColorRoundTripsWithoutAReport)
{
    const unsigned long colours[] = {0x000000FF, 0x0000FF00, 0x00FF0000, 0x00808080,
                                     0x00123456, 0x00FFFFFF, 0x00A0C0E0, 0x00000000};
    for (unsigned long c : colours) {
        dlg.Clear();
        panel->SetSelectColor(c);
        EXPECT_LE(RgbDistance(panel->GetSelectColor(), c), 4) << std::hex << c;
        EXPECT_EQ(panel->GetColorField()->GetLastReportedColor(), c);
        ExpectShown(c);
        EXPECT_TRUE(dlg.notices.empty()) << Describe(dlg.notices);
    }
    // Only the colour bytes count.
    panel->SetSelectColor(0xFF0000FF);
    ExpectShown(0x000000FF);
    // An unchecked preview keeps its colour.
    panel->GetPreview()->SetControlCheck(0);
    panel->SetSelectColor(0x00123456);
    EXPECT_EQ(panel->GetPreview()->GetColor(), 0x000000FFu);
    EXPECT_EQ(Hex(), L"563412");
}

TEST_F(ColorPaletteTest, PaintsTheSwatchesAndThePreviewInTheirColours)
{
    Paint();
    for (int k = 0; k < 8; ++k) {
        const CRect r = panel->GetPreset(k)->GetRect();
        EXPECT_TRUE(Shows(r.left + 10, r.top + 10, Rgb(panel->GetPreset(k)->GetColor()), 4)) << k;
    }
    const CRect preview = panel->GetPreview()->GetRect();
    EXPECT_TRUE(Shows(preview.left + 40, preview.top + 26, Rgb(0x00FEFF33), 4));
    ClickAt(panel->GetPreset(6)->GetRect());
    Flush();
    EXPECT_TRUE(Shows(preview.left + 40, preview.top + 26, Rgb(0x007F007C), 4));
    // The field shows its gradient, not the window background.
    EXPECT_FALSE(Shows(100, 120, Rgb(kWindowBack), 30));
}

TEST_F(ColorPaletteTest, DisabledEveryPartIgnoresThePointer)
{
    Paint();
    const DWORD fieldBefore = PixelAt(100, 120);
    panel->SetEnabled(0);
    MControl* parts[] = {panel->GetColorField(), panel->GetPreview(), panel->GetHexEdit(), panel->GetPreset(0),
                         panel->GetChannelSpin(0), panel->GetChannelSpin(2)};
    for (MControl* part : parts)
        EXPECT_EQ(part->IsEnabled(), 0);
    Paint();
    EXPECT_NE(PixelAt(100, 120), fieldBefore); // under the veil
    dlg.Clear();
    ClickAt(117, 100);
    ClickAt(panel->GetPreset(3)->GetRect());
    ClickAt(panel->GetChannelSpin(0)->GetUpButton()->GetRect());
    EXPECT_EQ(panel->GetSelectColor(), 0x00FEFF33u);
    ExpectShown(0x00FEFF33);
    EXPECT_TRUE(dlg.notices.empty()) << Describe(dlg.notices);

    panel->SetEnabled(1);
    for (MControl* part : parts)
        EXPECT_EQ(part->IsEnabled(), 1);
    ClickAt(panel->GetPreset(3)->GetRect());
    ExpectShown(0x0029FF4C);
}

TEST_F(ColorPaletteTest, BeforeSetUpEverySetterDoesNothing)
{
    CColorPalette loose(nullptr, 1, CRect(0, 0, 320, 180), 1);
    loose.InitControl(nullptr); // no host: no children
    EXPECT_EQ(loose.IsSetUp(), 0);
    loose.SetSelectColor(0x00123456);
    EXPECT_EQ(loose.GetSelectColor(), 0u);
    EXPECT_EQ(loose.SetThumbImage(Skins::kPaletteThumb), 0);
    EXPECT_EQ(loose.SetImage(L"edit_frame.png", 4), 0);
    loose.SetTextColor(Gdiplus::Color(0xFFFFFFFF));
    loose.SetControlEnabled(0);
    loose.SetControlRect(CRect(10, 10, 330, 190));
    loose.UpdateControlEx(1);
    EXPECT_EQ(loose.OnMessage(622, 1, 0, 0), 0);
    EXPECT_EQ(loose.OnMessage(657, 26, 0, 0), 0);
    EXPECT_EQ(loose.GetAccessibleValue().GetLength(), 0);
    EXPECT_EQ(loose.GetColorField(), nullptr);
    EXPECT_EQ(loose.GetChannelSpin(0), nullptr);

    // Set up, the frame skin reaches the entries; bad names are refused.
    EXPECT_EQ(panel->SetImage(nullptr, 4), 0);
    EXPECT_EQ(panel->SetImage(L"", 4), 0);
    EXPECT_EQ(panel->SetImage(L"edit_frame.png", 4), 1);
    panel->SetTextColor(Gdiplus::Color(0xFFE0E0E0));
    EXPECT_EQ(panel->GetLabel(0)->GetTextColor().GetValue(), 0xFFE0E0E0u);
    EXPECT_EQ(panel->GetHexEdit()->GetTextColor().GetValue(), 0xFFE0E0E0u);
}

TEST_F(ColorPaletteTest, APanelTooShortForItsFieldIgnoresPressesThere)
{
    // 20 pixels high: the field's rectangle (T + 27 .. B - 4) is empty.
    auto* flat = Make<CColorPalette>(L"CColorPalette", 701, CRect(20, 220, 340, 240));
    ASSERT_NE(flat, nullptr);
    EXPECT_TRUE(flat->GetColorField()->GetRect().IsRectEmpty());
    dlg.Clear();
    ClickAt(42, 236); // between two presets, where the field would be
    EXPECT_EQ(flat->GetSelectColor(), 0x00FEFF33u);
    EXPECT_TRUE(dlg.From(701).empty());
    Paint();
    // The presets still work.
    ClickAt(flat->GetPreset(1)->GetRect());
    EXPECT_EQ(dlg.From(701).back().lParam, 0x0023A2F9);
}

// {618736E0-3C3D-11CF-810C-00AA00389B71}
const IID kIAccessible = {0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

TEST_F(ColorPaletteTest, AccessibilityClientsReadAGroupWithTheHexColour)
{
    IAccessible* root = nullptr;
    ASSERT_EQ(::AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), kIAccessible,
                                           reinterpret_cast<void**>(&root)),
              S_OK);
    ASSERT_NE(root, nullptr);
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = panel->GetAccessibleChildId();
    auto value = [&]() {
        BSTR text = nullptr;
        std::wstring out;
        if (SUCCEEDED(root->get_accValue(self, &text)) && text)
            out = text;
        ::SysFreeString(text);
        return out;
    };
    VARIANT role;
    ::VariantInit(&role);
    ASSERT_EQ(root->get_accRole(self, &role), S_OK);
    EXPECT_EQ(role.vt, VT_I4);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_GROUPING);
    EXPECT_EQ(value(), L"33FFFE");
    ClickAt(panel->GetPreset(4)->GetRect());
    EXPECT_EQ(value(), L"50FFFE");
    // The entries are named after their labels.
    auto name = [&](MControl* part) {
        VARIANT child;
        child.vt = VT_I4;
        child.lVal = part->GetAccessibleChildId();
        BSTR text = nullptr;
        std::wstring out;
        if (SUCCEEDED(root->get_accName(child, &text)) && text)
            out = text;
        ::SysFreeString(text);
        return out;
    };
    EXPECT_EQ(name(panel->GetChannelSpin(1)), L"Green");
    EXPECT_EQ(name(panel->GetHexEdit()), L"Hexadecimal colour");
    EXPECT_EQ(name(panel->GetPreset(7)), L"Preset 8");
    root->Release();
}

} // namespace
} // namespace sarvtest
