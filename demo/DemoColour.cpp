/*
 * Builds the content of two demo pages, one for picking a backlight colour and one with DPI stage
 * cards. The colour page is a single panel control, made by the factory under a registered name,
 * which creates its own children when it is initialised. Colours picked in the swatches or on the
 * wheel come back to the panel as messages, and it passes them to the palette. The DPI page has no
 * panel and places its controls directly into the sink. RegisterColourPanel has to run before
 * BuildColour, which asks for the class by name.
 */
#include "DemoColour.h"
#include "DemoIds.h"
#include "DemoPages.h"

namespace demo {

namespace {

// Children of the colour panel.
enum : UINT {
    // These numbers are used for the panel's own children; OnMessage tells the sources of a colour
    // apart by them. The zone buttons take 20 to 22.
    kIdPalette = 1,
    kIdSwatches,
    kIdWheel,
    kIdWheelHelp,
    kIdZoneFirst = 20, // three zone buttons
    kIdLabel = 90,
};

// The headings share one id, so they cannot be told apart by it.
void Section(ControlSink& sink, int x, int y, const wchar_t* text)
{
    AddText(sink, kIdLabel, CRect(x, y, x + kColumnWidth, y + 18), text, TextRole::Section);
}

// The backlight colour picked three ways: the colour palette (HSL field,
// presets, preview, RGB and hex entry), the swatch column and the wheel.
// Each reports with code 27; the panel shows the colour in the palette.
class ColourPanel : public MPanel {
public:
    ColourPanel(MObject* parent, UINT id, CRect rect, int visible) : MPanel(parent, id, rect, visible) {}

    void InitControl(PaintManager* manager) override
    {
        MPanel::InitControl(manager);
        // The children are built once: a palette that exists marks the work as done, and a second
        // call would otherwise create everything again. Without a manager nothing is built, and a
        // later call with one can still do it.
        if (m_palette || !manager)
            return;
        ControlSink sink(this);
        // The children are placed from the panel's own rectangle, so moving the panel in
        // BuildColour moves its initial layout too.
        const int left = m_rcControl.left;
        const int top = m_rcControl.top;
        Section(sink, left, top, L"BACKLIGHT COLOUR");
        m_palette = static_cast<CColorPalette*>(
            sink.Create(L"CColorPalette", kIdPalette, CRect(left, top + 21, left + 320, top + 236)));
        if (m_palette) {
            m_palette->SetTextColor(Gdiplus::Color(kTextColor));
            m_palette->SetImage(L"edit_frame.png", 4);
            if (MEdit* hex = m_palette->GetHexEdit())
                hex->SetEditBKColor(RGB(21, 28, 40)); // the frame's own fill while typing
            m_palette->SetSelectColor(RGB(228, 38, 58));
        }
        Section(sink, left, top + 256, L"ZONE");
        const wchar_t* zones[] = {L"Keys", L"Logo", L"Side strip"};
        // The buttons are 92 wide and start every 100, which leaves 8 between them: they begin at
        // 0, 100 and 200 from the left edge.
        for (int i = 0; i < 3; ++i) {
            auto* zone = static_cast<CIconButton*>(sink.Create(L"CIconButton", kIdZoneFirst + i,
                                                                CRect(left + i * 100, top + 280, left + i * 100 + 92,
                                                                      top + 320),
                                                                zones[i]));
            if (!zone)
                continue;
            zone->SetImage(L"btn_icon.png", 4);
            zone->SetFont(Manager::GetFontName(), 13, Gdiplus::FontStyleRegular);
            zone->SetTextColor(Gdiplus::Color(kTextColor));
            // The three buttons carry the same group name, and the first one starts checked.
            zone->SetGroupName(L"zone");
            if (i == 0)
                zone->SetControlCheck(1);
        }

        // The distance between the page's two columns, added to the panel's left edge. The result
        // meets the page's right column only while the panel itself starts at kLeftColumn.
        const int right = left + kRightColumn - kLeftColumn;
        Section(sink, right, top, L"COLOUR WHEEL");
        // Created with an empty rectangle; the 140 by 140 place is given after the image has been
        // set.
        m_wheel = static_cast<CirclePalette*>(sink.Create(L"CirclePalette", kIdWheel, CRect()));
        if (m_wheel) {
            m_wheel->SetImage(L"img_color_wheel.png", 1);
            m_wheel->SetAccessibleName(L"Colour wheel");
            m_wheel->SetRect(CRect(right, top + 26, right + 140, top + 166));
        }
        auto* help = static_cast<CHelpButton*>(
            sink.Create(L"CHelpButton", kIdWheelHelp, CRect(right + 150, top + 28, right + 168, top + 46),
                        L"Press or drag on the wheel to pick its colour"));
        if (help)
            help->SetImage(L"btn_help.png", 1);
        // No pointer is kept, since OnMessage recognises the swatches by their id.
        sink.Create(L"CColorSelect", kIdSwatches, CRect(right + 200, top + 21, right + 230, top + 201));
    }

    long OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam) override
    {
        // The colour travels in lParam. Only the swatches and the wheel are forwarded; a report
        // from the palette itself is left out, so its colour is not set back into it. Every
        // message, forwarded or not, still goes on to the base class.
        if (code == 27 && m_palette && (id == kIdSwatches || id == kIdWheel))
            m_palette->SetSelectColor(static_cast<unsigned long>(lParam));
        return MPanel::OnMessage(id, code, wParam, lParam);
    }

private:
    // Also serves as the mark that the children exist, see InitControl. It stays null if the
    // palette could not be created, and the code that uses it checks for that.
    CColorPalette* m_palette = nullptr;
    CirclePalette* m_wheel = nullptr;
};

} // namespace

void RegisterColourPanel()
{
    // The factory hands over a text and a last number that the panel has no use for, so the lambda
    // leaves them unnamed and drops them.
    RegisterControlClass(L"DemoColourPanel", [](MObject* parent, UINT id, CRect rect, const wchar_t*, int visible,
                                                int) -> MControl* { return new ColourPanel(parent, id, rect, visible); });
}

void BuildColour(ControlSink& sink)
{
    // Spans both columns, because the panel lays out its palette on the left and its wheel on the
    // right.
    sink.Create(L"DemoColourPanel", kIdColourPanel, CRect(kLeftColumn, kContentTop, kRightColumn + kColumnWidth,
                                                          kContentBottom));
}

void BuildDpi(ControlSink& sink)
{
    AddText(sink, kIdDecoration, CRect(kLeftColumn, kContentTop, kLeftColumn + kColumnWidth, kContentTop + 18),
            L"DPI STAGES", TextRole::Section);
    struct Stage {
        const wchar_t* title;
        int dpi;
        COLORREF colour;
    };
    const Stage stages[] = {{L"Stage 1", 400, RGB(228, 38, 58)},   {L"Stage 2", 800, RGB(255, 160, 30)},
                            {L"Stage 3", 1600, RGB(60, 200, 120)}, {L"Stage 4", 3200, RGB(40, 140, 255)},
                            {L"Stage 5", 6400, RGB(180, 90, 255)}};
    // With the gap, a card starts every 136: the fifth begins 544 from the left column and ends at
    // 668.
    const int width = 124;
    const int gap = 12;
    for (int i = 0; i < 5; ++i) {
        const int x = kLeftColumn + i * (width + gap);
        // The ids follow the stage order, 1100 to 1104, so the index of a card is its id minus
        // kIdDpiStageFirst. A card that cannot be created is skipped and the others keep their
        // places.
        auto* card = static_cast<DPIControl*>(
            sink.Create(L"DPIControl", kIdDpiStageFirst + i, CRect(x, kContentTop + 28, x + width, kContentTop + 128)));
        if (!card)
            continue;
        card->SetImage(L"img_dpi_card.png", 2);
        card->SetFont(Manager::GetFontName(), 15, Gdiplus::FontStyleBold);
        card->SetTextColor(Gdiplus::Color(kTextColor));
        card->SetTitle(stages[i].title);
        card->SetDPIValue(stages[i].dpi);
        card->SetColor(stages[i].colour);
        // The third stage, 1600, starts as the checked one.
        if (i == 2)
            card->SetCheck(1);
        if (i == 4) {
            // The last stage is switched off.
            if (CCheckButton* box = card->GetEnableBox())
                box->SetCheck(0);
        }
    }
    // The cards end 128 below the content top, so this leaves 32 before the next heading.
    const int y = kContentTop + 160;
    AddText(sink, kIdDecoration, CRect(kLeftColumn, y, kLeftColumn + kColumnWidth, y + 18), L"SENSOR",
            TextRole::Section);
    AddText(sink, kIdDecoration, CRect(kLeftColumn, y + 26, kLeftColumn + 420, y + 50),
            L"Lift-off distance is measured on the surface under the mouse.", TextRole::Caption);
    auto* calibrate = static_cast<CTimerButton*>(
        sink.Create(L"CTimerButton", kIdCalibrate, CRect(kLeftColumn, y + 60, kLeftColumn + 180, y + 92),
                    L"Calibrate"));
    if (calibrate) {
        calibrate->SetImage(L"btn_accent.png", 4);
        calibrate->SetFrameSize(10);
        calibrate->SetFont(Manager::GetFontName(), 14, Gdiplus::FontStyleBold);
        calibrate->SetTextColor(Gdiplus::Color(0xFFFFFFFF));
        calibrate->SetRun(1);
    }
    // The icon is 18 high and shares its vertical centre, y + 76, with the button, which runs from
    // y + 60 to y + 92. It stands 10 to the right of it.
    auto* help = static_cast<CHelpButton*>(
        sink.Create(L"CHelpButton", kIdDpiHelp, CRect(kLeftColumn + 190, y + 67, kLeftColumn + 208, y + 85),
                    L"Keep the mouse still while the countdown runs"));
    if (help)
        help->SetImage(L"btn_help.png", 1);
}

} // namespace demo
