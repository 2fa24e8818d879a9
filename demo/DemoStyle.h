#pragma once
// Colours, fonts and small factories that give the demo's controls one look.
#include <SarvUI.h>
#include <SarvUI/model/MPanel.h>
#include <SarvUI/controls/scroll/MTabCtrl.h>
#include <SarvUI/controls/scroll/MTabLayout.h>

namespace demo {

using namespace SarvUI;

// Text colours (ARGB) matching the theme's palette.
const DWORD kTextColor = 0xFFE8ECF2;
const DWORD kTextDimColor = 0xFF8C97A8;
const DWORD kTextMutedColor = 0xFF5C6778;
const DWORD kAccentColor = 0xFFE4263A;
const DWORD kGoodColor = 0xFF4CC38A;
// Separator lines (COLORREF, as CArea takes its fill).
const COLORREF kLineColor = RGB(30, 39, 53);

// Creates controls in the window itself or in a container (a tab page or a
// scrolling panel), so that page builders do not care where they are.
class ControlSink {
public:
    explicit ControlSink(MDialog* dialog) : m_dialog(dialog) {}
    explicit ControlSink(MPanel* panel) : m_panel(panel) {}
    MControl* Create(const wchar_t* className, UINT id, CRect rect, const wchar_t* text = nullptr, int visible = 1,
                     int enabled = 1);

private:
    MDialog* m_dialog = nullptr;
    MPanel* m_panel = nullptr;
};

enum class TextRole { Title, PageTitle, Body, Caption, Section };

MText* AddText(ControlSink& sink, UINT id, CRect rect, const wchar_t* text, TextRole role, unsigned align = 0);
// A push button stretched from a four-state strip, with a centred caption.
MButton* AddButton(ControlSink& sink, UINT id, CRect rect, const wchar_t* caption, bool accent);
// A button drawn from a four-state strip at its natural size.
CImageButton* AddImageButton(ControlSink& sink, UINT id, CRect rect, const wchar_t* skin,
                             const wchar_t* tip = nullptr);
CCheckButton* AddCheck(ControlSink& sink, UINT id, CRect rect, const wchar_t* caption, bool checked);
CRadioButton* AddRadio(ControlSink& sink, UINT id, CRect rect, const wchar_t* caption, const wchar_t* group,
                       bool checked);
CSwitchButton* AddSwitch(ControlSink& sink, UINT id, CRect rect, bool on);
// A one-pixel line.
CArea* AddLine(ControlSink& sink, UINT id, CRect rect);

} // namespace demo
