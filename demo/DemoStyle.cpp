/*
 * Creates the demo's controls by class name through a ControlSink and gives them their fonts,
 * colours, skins and starting state. A factory answers null when the control could not be created,
 * so callers check before using the result. The class name string and the type in the static_cast
 * must agree, since nothing verifies the match at run time.
 */
#include "DemoStyle.h"

namespace demo {

MControl* ControlSink::Create(const wchar_t* className, UINT id, CRect rect, const wchar_t* text, int visible,
                              int enabled)
{
    // Each constructor sets one of the two pointers and leaves the other null; a sink made from a
    // null pointer creates nothing and answers null.
    if (m_panel)
        return m_panel->CreateControl(className, id, rect, text, visible, enabled);
    if (m_dialog)
        return m_dialog->CreateControl(className, id, rect, text, visible, enabled);
    return nullptr;
}

namespace {

struct TextLook {
    int size;
    Gdiplus::FontStyle style;
    DWORD color;
};

TextLook LookOf(TextRole role)
{
    switch (role) {
    case TextRole::Title: return {16, Gdiplus::FontStyleBold, kTextColor};
    case TextRole::PageTitle: return {18, Gdiplus::FontStyleBold, kTextColor};
    case TextRole::Caption: return {13, Gdiplus::FontStyleRegular, kTextDimColor};
    case TextRole::Section: return {12, Gdiplus::FontStyleBold, kTextMutedColor};
    // Body shares the default, so a role added without its own case still gets regular text of
    // size 14.
    case TextRole::Body:
    default: return {14, Gdiplus::FontStyleRegular, kTextColor};
    }
}

void ApplyText(MControlFont* control, int size, Gdiplus::FontStyle style, DWORD color)
{
    control->SetFont(Manager::GetFontName(), size, style);
    control->SetTextColor(Gdiplus::Color(color));
}

} // namespace

MText* AddText(ControlSink& sink, UINT id, CRect rect, const wchar_t* text, TextRole role, unsigned align)
{
    auto* label = static_cast<MText*>(sink.Create(L"MText", id, rect, text));
    if (!label)
        return nullptr;
    TextLook look = LookOf(role);
    ApplyText(label, look.size, look.style, look.color);
    label->SetAlignment(align, 4);
    return label;
}

MButton* AddButton(ControlSink& sink, UINT id, CRect rect, const wchar_t* caption, bool accent)
{
    auto* button = static_cast<MButton*>(sink.Create(L"MButton", id, rect, caption));
    if (!button)
        return nullptr;
    ApplyText(button, 14, accent ? Gdiplus::FontStyleBold : Gdiplus::FontStyleRegular, 0xFFFFFFFF);
    button->SetImage(accent ? L"btn_accent.png" : L"btn_default.png", 4);
    return button;
}

CImageButton* AddImageButton(ControlSink& sink, UINT id, CRect rect, const wchar_t* skin, const wchar_t* tip)
{
    // The tip goes in as the control's text; null, the declared default, passes none.
    auto* button = static_cast<CImageButton*>(sink.Create(L"CImageButton", id, rect, tip));
    if (button)
        button->SetImage(skin, 4);
    return button;
}

CCheckButton* AddCheck(ControlSink& sink, UINT id, CRect rect, const wchar_t* caption, bool checked)
{
    auto* check = static_cast<CCheckButton*>(sink.Create(L"CCheckButton", id, rect, caption));
    if (!check)
        return nullptr;
    ApplyText(check, 14, Gdiplus::FontStyleRegular, kTextColor);
    check->SetImage(Skins::kCheckBox, Skins::kCheckBoxCells);
    check->SetCheck(checked ? 1 : 0);
    return check;
}

CRadioButton* AddRadio(ControlSink& sink, UINT id, CRect rect, const wchar_t* caption, const wchar_t* group,
                       bool checked)
{
    auto* radio = static_cast<CRadioButton*>(sink.Create(L"CRadioButton", id, rect, caption));
    if (!radio)
        return nullptr;
    ApplyText(radio, 14, Gdiplus::FontStyleRegular, kTextColor);
    radio->SetImage(L"btn_radio.png", 8);
    // The group is named before the radio is checked, so that the check already happens within its
    // group. An unchecked radio keeps the state it was created with.
    radio->SetGroupName(group);
    if (checked)
        radio->SetControlCheck(1);
    return radio;
}

CSwitchButton* AddSwitch(ControlSink& sink, UINT id, CRect rect, bool on)
{
    auto* toggle = static_cast<CSwitchButton*>(sink.Create(L"CSwitchButton", id, rect));
    if (!toggle)
        return nullptr;
    // Unlike the check box, the switch has separate strips for on and off, so a new skin has to
    // replace both.
    toggle->SetImage(L"btn_switch_on.png", L"btn_switch_off.png", 4);
    toggle->SetCheck(on ? 1 : 0);
    return toggle;
}

CArea* AddLine(ControlSink& sink, UINT id, CRect rect)
{
    // The thickness comes from rect alone; a caller wanting one pixel passes a rectangle one pixel
    // high or wide.
    auto* line = static_cast<CArea*>(sink.Create(L"CArea", id, rect));
    if (line)
        line->SetTransparent(0, 0, kLineColor);
    return line;
}

} // namespace demo
