/*
 * Combines a colour field, preset swatches, a preview swatch, channel spins and a hexadecimal
 * entry into one panel that edits a single colour. InitControl creates the children and
 * PlaceChildren positions them again for each new rectangle. A change in a child comes back
 * through OnMessage, which copies the colour to the others and reports it with SetSelItemColor; a
 * colour set by the program goes through ShowInFields instead. Colours are COLORREF values,
 * 0x00BBGGRR, with red in the lowest byte. Child pointers can be null, so they are tested before
 * use.
 */
#include "SarvUI/color/CColorPalette.h"
#include <cwchar>
#include "SarvUI/color/MPalette.h"
#include "SarvUI/controls/buttons/CColorButton.h"
#include "SarvUI/controls/display/MText.h"
#include "SarvUI/controls/edit/MEdit.h"
#include "SarvUI/controls/edit/MSpinButton.h"
#include "SarvUI/render/SkinNames.h"

namespace SarvUI {

namespace {

// In COLORREF order: 0x0023A2F9 has red 0xF9, green 0xA2 and blue 0x23, an orange. None of the
// entries is 0, a value that ApplySwatch ignores in a preset.
const COLORREF kPresetColors[CColorPalette::PRESET_COUNT] = {
    0x00001B55, 0x0023A2F9, 0x0031FEFE, 0x0029FF4C, 0x00FEFF50, 0x00FC1517, 0x007F007C, 0x00FC00F7,
};
const wchar_t* const kLabelTexts[CColorPalette::LABEL_COUNT] = {L"R", L"G", L"B", L"#"};
// Names for accessibility clients: the labels are not focusable.
const wchar_t* const kChannelNames[CColorPalette::CHANNEL_COUNT] = {L"Red", L"Green", L"Blue"};
const wchar_t kPresetGroup[] = L"clr_palette_group";
const wchar_t kPreviewGroup[] = L"clr_sel_group";
// ARGB, unlike the COLORREF values nearby: alpha 0xFE, then 5 for each channel.
const DWORD kLabelColor = 0xFE050505;
const unsigned kAlignRight = 2;
const COLORREF kHexBack = 0x00DADADA;
const int kHexFontSize = 12;
const int kHexLength = 6;
const int kHexInset = 4;
const int kHexLineHeight = 18; // a single line at font size 12
const int kChannelMax = 255;

// Codes that OnMessage expects from the children. The panel sends kCodeColour for its own colour
// too, so a host hears the same code from the panel as the panel does from its field.
const UINT kCodePressed = 1;
const UINT kCodeTextChanged = 26;
const UINT kCodeColour = 27;
const UINT kCodeSpin = 28;

// Layout, relative to the panel's left and top edges.
const int kPresetPitch = 25;
// Size 20 at a pitch of 25 leaves gaps of 5 pixels; the swatch at index 7 spans 175 to 195, within
// the field's width of 233.
const int kPresetSize = 20;
const int kPresetTop = 5;
const int kFieldTop = 27;
const int kFieldWidth = 233;
const int kFieldBottomGap = 4;
const int kPaletteHeightInset = 2;
const int kSideLeft = 235;
const int kSideRight = 320;
const int kPreviewBottom = 57;
const int kRowTop = 62;
const int kRowPitch = 28;
const int kRowHeight = 24;
const int kLabelRight = 255;
const int kEntryLeft = 260;
// The row of label index 3: 62 + 3 * 28 = 146. Change it together with kRowTop or kRowPitch, or
// the "#" label and its entry no longer line up.
const int kHexTop = 146;

// Channel 0 is red, 1 green, 2 blue. Channel(0x0023A2F9, 1) shifts by 8 bits and gives 0xA2.
unsigned Channel(unsigned long color, int channel) { return static_cast<unsigned>((color >> (8 * channel)) & 0xFF); }

int HexDigit(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}

// The leading hexadecimal digits of a two-character pair.
unsigned PairValue(const wchar_t* pair)
{
    unsigned value = 0;
    for (int i = 0; i < 2; ++i) {
        const int digit = HexDigit(pair[i]);
        // The first character that is no digit ends the number: "7F" gives 7 * 16 + 15 = 127, "1G"
        // gives 1 and "G1" gives 0.
        if (digit < 0)
            break;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return value;
}

} // namespace

// Leaves all child pointers null; the children need a paint manager and are created in
// InitControl.
CColorPalette::CColorPalette(MObject* parent, UINT id, CRect rect, int visible)
    : MPanel(parent, id, rect, visible), m_pField(nullptr), m_pPreview(nullptr), m_pPresets(), m_pLabels(),
      m_pSpins(), m_pHex(nullptr), m_clrColor(0)
{
}

CString CColorPalette::FormatHex(unsigned long color)
{
    // Six digits and the terminator take 7 of the 8 characters, as a channel is at most 0xFF.
    // 0x0023A2F9 becomes "F9A223", red first.
    wchar_t text[8];
    std::swprintf(text, 8, L"%02X%02X%02X", Channel(color, 0), Channel(color, 1), Channel(color, 2));
    return CString(text);
}

long CColorPalette::ParseHex(const wchar_t* text)
{
    // Null or any length other than six gives -1. A parsed colour is at most 0xFFFFFF and so never
    // negative, which keeps -1 distinct.
    if (!text || std::wcslen(text) != static_cast<size_t>(kHexLength))
        return -1;
    const unsigned red = PairValue(text);
    const unsigned green = PairValue(text + 2);
    const unsigned blue = PairValue(text + 4);
    // "FF8000" gives 255 | 128 << 8 | 0 = 0x000080FF.
    return static_cast<long>(red | (green << 8) | (blue << 16));
}

// Null for an index out of range, and also before set-up or after the child has been removed, so
// callers must test the result.
CColorButton* CColorPalette::GetPreset(int index) const
{
    return index >= 0 && index < PRESET_COUNT ? m_pPresets[index] : nullptr;
}

MSpinButton* CColorPalette::GetChannelSpin(int channel) const
{
    return channel >= 0 && channel < CHANNEL_COUNT ? m_pSpins[channel] : nullptr;
}

MText* CColorPalette::GetLabel(int index) const
{
    return index >= 0 && index < LABEL_COUNT ? m_pLabels[index] : nullptr;
}

// --- set-up and layout ------------------------------------------------------------

void CColorPalette::InitControl(PaintManager* manager)
{
    MPanel::InitControl(manager);
    // The field doubles as the mark that set-up is done; without this test a second call would
    // create the children again under the same ids.
    if (!manager || m_pField)
        return;
    CreateChildren();
    PlaceChildren();
    if (m_pField)
        ShowInFields(m_pField->GetSelectColor());
}

void CColorPalette::CreateChildren()
{
    for (int k = 0; k < PRESET_COUNT; ++k) {
        // Created with an empty rectangle, since PlaceChildren runs right after this method. If
        // the cast fails the slot stays null and the panel works without that swatch.
        auto* preset = dynamic_cast<CColorButton*>(CreateControl(L"CColorButton", ID_FIRST_PRESET + k, CRect(), L"", 1, 1));
        if (!preset)
            continue;
        m_pPresets[k] = preset;
        preset->SetGroupName(kPresetGroup);
        preset->SetColor(kPresetColors[k]);
        wchar_t name[16];
        std::swprintf(name, 16, L"Preset %d", k + 1);
        preset->SetAccessibleName(name);
    }
    m_pField = dynamic_cast<MPalette*>(CreateControl(L"MPalette", ID_FIELD, CRect(), L"", 1, 1));
    if (m_pField) {
        m_pField->SetThumbImage(Skins::kPaletteThumb);
        m_pField->SetAccessibleName(L"Hue and lightness");
    }
    m_pPreview = dynamic_cast<CColorButton*>(CreateControl(L"CColorButton", ID_PREVIEW, CRect(), L"", 1, 1));
    if (m_pPreview) {
        m_pPreview->SetGroupName(kPreviewGroup);
        // Checked from the start, because ShowInFields and SetSelItemColor write only to a checked
        // preview.
        m_pPreview->SetControlCheck(1);
        m_pPreview->SetAccessibleName(L"Preview");
    }
    for (int k = 0; k < LABEL_COUNT; ++k) {
        auto* label = dynamic_cast<MText*>(CreateArea(L"MText", ID_FIRST_LABEL + k, CRect(), kLabelTexts[k], 1, 1));
        if (!label)
            continue;
        m_pLabels[k] = label;
        label->SetTextColor(Gdiplus::Color(kLabelColor));
        label->SetAlignment(kAlignRight);
    }
    for (int k = 0; k < CHANNEL_COUNT; ++k) {
        auto* spin = dynamic_cast<MSpinButton*>(CreateControl(L"MSpinButton", ID_FIRST_SPIN + k, CRect(), L"", 1, 1));
        if (!spin)
            continue;
        m_pSpins[k] = spin;
        spin->SetRange(0, kChannelMax);
        // Stands only until InitControl copies the field's colour into the spins.
        spin->SetCurValue(kChannelMax);
        spin->SetAccessibleName(kChannelNames[k]);
    }
    m_pHex = dynamic_cast<MEdit*>(CreateControl(L"MEdit", ID_HEX, CRect(), L"", 1, 1));
    if (m_pHex) {
        m_pHex->SetFontWidth(kHexFontSize);
        m_pHex->SetEditBKColor(kHexBack);
        // Dark text, as the labels have, so that it reads on the light
        // background while the user types.
        m_pHex->SetTextColor(Gdiplus::Color(kLabelColor));
        m_pHex->SetLimitText(kHexLength);
        m_pHex->SetAccessibleName(L"Hexadecimal colour");
    }
    // Passes on a disabled state that was set before the children existed, when SetControlEnabled
    // had no child to reach.
    if (!m_bEnabled)
        SetControlEnabled(0);
}

void CColorPalette::PlaceChildren()
{
    // Children use the same coordinates as the panel, so each offset is added to its left and top.
    // Null children are skipped, which lets this run before set-up.
    const int l = m_rcControl.left;
    const int t = m_rcControl.top;
    for (int k = 0; k < PRESET_COUNT; ++k)
        if (m_pPresets[k])
            m_pPresets[k]->SetControlRect(
                CRect(l + kPresetPitch * k, t + kPresetTop, l + kPresetPitch * k + kPresetSize, t + kPresetTop + kPresetSize));
    if (m_pField) {
        // In a panel 200 pixels high the field runs from 27 to 196, which is 169 pixels, and the
        // palette height becomes 167.
        const CRect field(l, t + kFieldTop, l + kFieldWidth, m_rcControl.bottom - kFieldBottomGap);
        // The field and bar fill the rectangle; a rectangle with no height
        // leaves the field without size (it then ignores the pointer).
        m_pField->SetPalletHeight(field.Height() - kPaletteHeightInset);
        m_pField->SetControlRect(field);
    }
    if (m_pPreview)
        m_pPreview->SetControlRect(CRect(l + kSideLeft, t + kPresetTop, l + kSideRight, t + kPreviewBottom));
    // Runs over the labels, which outnumber the spins: the last row has no spin, and the
    // hexadecimal entry stands there.
    for (int k = 0; k < LABEL_COUNT; ++k) {
        const int top = t + kRowTop + kRowPitch * k;
        if (m_pLabels[k])
            m_pLabels[k]->SetControlRect(CRect(l + kSideLeft, top, l + kLabelRight, top + kRowHeight));
        if (k < CHANNEL_COUNT && m_pSpins[k])
            m_pSpins[k]->SetControlRect(CRect(l + kEntryLeft, top, l + kSideRight, top + kRowHeight));
    }
    if (m_pHex) {
        const CRect hex(l + kEntryLeft, t + kHexTop, l + kSideRight, t + kHexTop + kRowHeight);
        m_pHex->SetControlRect(hex);
        // Narrower margins than an edit field's own, so that six wide
        // digits fit the 60-pixel field.
        const int top = hex.top + (hex.Height() - kHexLineHeight) / 2;
        // The 24-pixel row leaves (24 - 18) / 2 = 3 pixels above the line, and the insets leave 60
        // - 2 * 4 = 52 pixels for the digits.
        m_pHex->SetTextRect(CRect(hex.left + kHexInset, top, hex.right - kHexInset, top + kHexLineHeight));
    }
}

void CColorPalette::SetControlRect(CRect rect)
{
    // Taken before the base call, so that the repaint below can cover the place the panel left as
    // well as the new one.
    const CRect old = m_rcControl;
    MPanel::SetControlRect(rect);
    PlaceChildren();
    if (m_bVisible && !(old == rect))
        UpdateControl(old.Union(rect), 0, 1);
}

void CColorPalette::OnChildRemoved(MControl* child)
{
    MPanel::OnChildRemoved(child);
    // Takes the pointer by reference in order to clear the member itself; a pointer left behind
    // would pass the null tests elsewhere and be used after the child is gone.
    auto forget = [child](auto*& pointer) {
        if (pointer && static_cast<MControl*>(pointer) == child)
            pointer = nullptr;
    };
    forget(m_pField);
    forget(m_pPreview);
    forget(m_pHex);
    for (auto*& preset : m_pPresets)
        forget(preset);
    for (auto*& label : m_pLabels)
        forget(label);
    for (auto*& spin : m_pSpins)
        forget(spin);
}

// --- colour -----------------------------------------------------------------------

unsigned long CColorPalette::GetSelectColor() { return m_pField ? m_pField->GetSelectColor() : 0; }

// Without a field the colour is dropped, not remembered for later. SetSelItemColor is not called,
// so the panel itself sends no kCodeColour for a colour set here.
void CColorPalette::SetSelectColor(unsigned long color)
{
    if (!m_pField)
        return;
    // Clears the top byte: 0xFF112233 is shown as 0x00112233.
    color &= 0x00FFFFFF;
    m_pField->SetSelectColor(color);
    ShowInFields(color);
}

int CColorPalette::SetThumbImage(const wchar_t* file) { return m_pField ? m_pField->SetThumbImage(file) : 0; }

void CColorPalette::ShowInSpins(unsigned long color)
{
    for (int k = 0; k < CHANNEL_COUNT; ++k)
        if (m_pSpins[k])
            m_pSpins[k]->SetCurValue(static_cast<int>(Channel(color, k)));
}

void CColorPalette::ShowHex(unsigned long color)
{
    if (m_pHex)
        m_pHex->SetTitle(FormatHex(color).GetString());
}

void CColorPalette::ShowInFields(unsigned long color)
{
    m_clrColor = color;
    ShowInSpins(color);
    ShowHex(color);
    if (m_pPreview && m_pPreview->GetCheck())
        m_pPreview->SetColor(color);
}

// Last step of each change that OnMessage accepts. The other children already hold the colour when
// the message goes out, so a receiver that reads the panel back gets the new value.
void CColorPalette::SetSelItemColor(unsigned long color)
{
    m_clrColor = color;
    if (m_pPreview && m_pPreview->GetCheck() && m_pPreview->GetColor() != color)
        m_pPreview->SetColor(color);
    SendMessageW(kCodeColour, 0, static_cast<long>(color));
}

// A missing spin counts as 0 and values are held to 0..255. Spins at 255, 128 and 0 give
// 0x000080FF.
unsigned long CColorPalette::SpinColor() const
{
    unsigned long color = 0;
    for (int k = 0; k < CHANNEL_COUNT; ++k) {
        const int value = m_pSpins[k] ? m_pSpins[k]->GetCurValue() : 0;
        const unsigned long byte = static_cast<unsigned long>(value < 0 ? 0 : value > kChannelMax ? kChannelMax : value);
        color |= byte << (8 * k);
    }
    return color;
}

void CColorPalette::ApplySwatch(CColorButton* swatch, bool zeroAllowed)
{
    if (!swatch || !m_pField)
        return;
    const unsigned long color = swatch->GetColor();
    // Black is ignored when it comes from a preset but accepted from the preview, whose caller
    // passes true.
    if (!color && !zeroAllowed)
        return;
    ShowInSpins(color);
    m_pField->SetSelectColor(color);
    ShowHex(color);
    SetSelItemColor(color);
}

// Each branch leaves the child that reported the change as it is and updates the rest. The field's
// branch and a refused hexadecimal text return 0 at once; other messages go on to MPanel.
long CColorPalette::OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam)
{
    if (id == ID_FIELD && code == kCodeColour && m_pField) {
        const unsigned long color = m_pField->GetSelectColor();
        ShowInSpins(color);
        ShowHex(color);
        SetSelItemColor(color);
        return 0;
    }
    if (id >= ID_FIRST_SPIN && id < ID_FIRST_SPIN + CHANNEL_COUNT && code == kCodeSpin && m_pField) {
        const unsigned long color = SpinColor();
        m_pField->SetSelectColor(color);
        ShowHex(color);
        SetSelItemColor(color);
    } else if (id >= ID_FIRST_PRESET && id < ID_FIRST_PRESET + PRESET_COUNT && code == kCodePressed) {
        // The swatch is found by its check, not by the id: the first checked preset is applied,
        // and with none checked the colour stays.
        for (CColorButton* preset : m_pPresets)
            if (preset && preset->GetCheck()) {
                ApplySwatch(preset, false);
                break;
            }
    } else if (id == ID_PREVIEW && code == kCodePressed) {
        ApplySwatch(m_pPreview, true);
    } else if (id == ID_HEX && code == kCodeTextChanged && m_pHex && m_pField) {
        const long parsed = ParseHex(m_pHex->GetEditText().GetString());
        // Reached while the user is still typing: "F9A2" has four characters and changes nothing,
        // and the colour follows once "F9A223" is complete.
        if (parsed < 0)
            return 0;
        const unsigned long color = static_cast<unsigned long>(parsed);
        // ShowHex is left out here, as it would replace the text being typed, for example "f9a223"
        // by "F9A223".
        ShowInSpins(color);
        m_pField->SetSelectColor(color);
        SetSelItemColor(color);
    }
    return MPanel::OnMessage(id, code, wParam, lParam);
}

// --- state and look -----------------------------------------------------------------

void CColorPalette::EnableChild(MControl* child, int enabled)
{
    // Compares the states as true or false, since any nonzero value means enabled, and skips the
    // repaint when nothing changes.
    if (!child || (child->IsEnabled() != 0) == (enabled != 0))
        return;
    child->SetControlEnabled(enabled);
    child->UpdateControl(1);
}

// The labels are not included and keep their look.
void CColorPalette::SetControlEnabled(int enabled)
{
    m_bEnabled = enabled;
    EnableChild(m_pField, enabled);
    for (MSpinButton* spin : m_pSpins)
        EnableChild(spin, enabled);
    EnableChild(m_pHex, enabled);
    EnableChild(m_pPreview, enabled);
    for (CColorButton* preset : m_pPresets)
        EnableChild(preset, enabled);
}

void CColorPalette::SetTextColor(Gdiplus::Color color)
{
    MPanel::SetTextColor(color);
    for (MText* label : m_pLabels)
        if (label)
            label->SetTextColor(color);
    for (MSpinButton* spin : m_pSpins)
        if (spin)
            spin->SetTextColor(color);
    if (m_pHex)
        m_pHex->SetTextColor(color);
    // Repaints only once the field exists; before set-up the children have nothing to show.
    if (m_pField)
        UpdateControlEx(1);
}

// One strip file serves the spins and the hexadecimal entry. The 1 returned means that the request
// was passed on, not that the file could be loaded.
int CColorPalette::SetImage(const wchar_t* file, int count)
{
    if (!m_pField || !file || !*file)
        return 0;
    for (MSpinButton* spin : m_pSpins)
        if (spin)
            spin->SetImage(file, count);
    if (m_pHex)
        m_pHex->SetImage(file, count);
    return 1;
}

// Calls UpdateControl on the panel first and then on its children, passing the same flag to each.
void CColorPalette::UpdateControlEx(int flag)
{
    UpdateControl(flag);
    MControl* children[] = {m_pField, m_pPreview, m_pHex};
    for (MControl* child : children)
        if (child)
            child->UpdateControl(flag);
    for (CColorButton* preset : m_pPresets)
        if (preset)
            preset->UpdateControl(flag);
    for (MText* label : m_pLabels)
        if (label)
            label->UpdateControl(flag);
    for (MSpinButton* spin : m_pSpins)
        if (spin)
            spin->UpdateControl(flag);
}

// Gives the colour last shown or reported as six digits, red first, and an empty string while
// there is no field.
CString CColorPalette::GetAccessibleValue() { return m_pField ? FormatHex(m_clrColor) : CString(); }

void CColorPalette::DrawControl(HDC& dc, CRect paint) { MPanel::DrawControl(dc, paint); }

int CColorPalette::OnControlMouseMove(UINT, CPoint) { return m_bEnabled ? 1 : 0; }
int CColorPalette::OnControlLButtonDown(UINT, CPoint) { return m_bEnabled ? 1 : 0; }
int CColorPalette::OnControlLButtonUp(UINT, CPoint) { return m_bEnabled ? 1 : 0; }
// Unlike the three pointer handlers above, this answers 1 while the panel is disabled too.
int CColorPalette::OnControlScroll(int, UINT, CPoint) { return 1; }

} // namespace SarvUI
