/*
 * Holds the table of the window's pages and builds five of them: performance, lighting, keys,
 * macros and settings. A caller takes the table from Pages, can write a page's heading with
 * AddPageHeading, and runs the page's builder with a sink. The builders place controls at fixed
 * coordinates, one column after the other, with y as the running top edge. Control ids carry
 * meaning: radio groups and key rows count up from a first id, and ChangeButtonRow turns such an
 * id back into a row.
 */
#include "DemoPages.h"
#include "DemoDevice.h"
#include "DemoColour.h"
#include "DemoIds.h"
#include "DemoMacros.h"
#include "DemoKeyboard.h"
#include "DemoPopups.h"
#include "ScrollingList.h"

namespace demo {

namespace {

struct Assignment {
    const wchar_t* key;
    const wchar_t* action;
};

// The position in this array is the row number that KeyName and ChangeButtonRow use. Each row
// takes three ids from 510 on, so the 16 rows end at 557. Thirty rows would reach 599, and one
// more would run into the macro page's ids at 600.
const Assignment kAssignments[] = {
    {L"F1", L"Media: play / pause"},  {L"F2", L"Media: previous track"},
    {L"F3", L"Media: next track"},    {L"F4", L"Volume down"},
    {L"F5", L"Volume up"},            {L"F6", L"Mute"},
    {L"F7", L"Open calculator"},      {L"F8", L"Open e-mail"},
    {L"F9", L"Macro: build order"},   {L"F10", L"Macro: quick buy"},
    {L"F11", L"Brightness down"},     {L"F12", L"Brightness up"},
    {L"Caps Lock", L"Disabled"},      {L"Right Alt", L"Profile switch"},
    {L"Pause", L"Lighting on / off"}, {L"Scroll Lock", L"Game mode on / off"},
};

const int kRowHeight = 44;  // a labelled switch row
const int kRadioPitch = 30; // one radio or check box line

void AddSection(ControlSink& sink, int x, int y, const wchar_t* text)
{
    AddText(sink, kIdDecoration, CRect(x, y, x + kColumnWidth, y + 18), text, TextRole::Section);
}

// A label at the left, a switch at the right and a line below.
void AddSwitchRow(ControlSink& sink, UINT id, int x, int y, const wchar_t* label, bool on)
{
    // The label stops 60 before the column's right edge and the switch fills the last 40, so long
    // text stays 20 clear of it.
    AddText(sink, kIdDecoration, CRect(x, y, x + kColumnWidth - 60, y + kRowHeight), label, TextRole::Body);
    // The switch is 22 high with 11 above and below it, which centres it in the row of 44.
    AddSwitch(sink, id, CRect(x + kColumnWidth - 40, y + 11, x + kColumnWidth, y + 33), on);
    // The line is the last pixel of the row itself, so rows can follow each other at exactly
    // kRowHeight.
    AddLine(sink, kIdDecoration, CRect(x, y + kRowHeight - 1, x + kColumnWidth, y + kRowHeight));
}

// Buttons get consecutive ids from firstId and share one group name. checked counts from zero, and
// a number outside the labels leaves the whole group unchecked. For the polling rates, firstId 300
// and checked 3 select id 303, "1000 Hz". y is a copy, so the caller has to move its own position
// past the group.
void AddRadioGroup(ControlSink& sink, UINT firstId, int x, int y, const wchar_t* group,
                   std::initializer_list<const wchar_t*> labels, int checked)
{
    int i = 0;
    for (const wchar_t* label : labels) {
        AddRadio(sink, firstId + i, CRect(x, y, x + kColumnWidth, y + 24), label, group, i == checked);
        y += kRadioPitch;
        ++i;
    }
}

// The left column holds two radio groups, the right one switches and check boxes. The steps in y
// contain the number of rows as a literal, here and in the builders below, so adding a row means
// changing the step after it as well.
void BuildPerformance(ControlSink& sink)
{
    int y = kContentTop;
    AddSection(sink, kLeftColumn, y, L"POLLING RATE");
    AddRadioGroup(sink, kIdPollingFirst, kLeftColumn, y + 26, L"polling",
                  {L"125 Hz", L"250 Hz", L"500 Hz", L"1000 Hz"}, 3);
    // 26 for the heading, four lines of 30 and a gap of 20 make 166.
    y += 26 + 4 * kRadioPitch + 20;
    AddSection(sink, kLeftColumn, y, L"KEY RESPONSE");
    AddRadioGroup(sink, kIdDebounceFirst, kLeftColumn, y + 26, L"debounce",
                  {L"Fast  (2 ms debounce)", L"Balanced  (5 ms)", L"Stable  (8 ms)"}, 1);

    y = kContentTop;
    AddSection(sink, kRightColumn, y, L"GAME MODE");
    y += 22;
    AddSwitchRow(sink, kIdGameMode, kRightColumn, y, L"Game mode", true);
    AddSwitchRow(sink, kIdWinKey, kRightColumn, y + kRowHeight, L"Disable Windows key", true);
    AddSwitchRow(sink, kIdAltTab, kRightColumn, y + 2 * kRowHeight, L"Disable Alt+Tab", false);
    AddSwitchRow(sink, kIdRollover, kRightColumn, y + 3 * kRowHeight, L"N-key rollover", true);
    y += 4 * kRowHeight + 18;
    AddCheck(sink, kIdAllProfiles, CRect(kRightColumn, y, kRightColumn + kColumnWidth, y + 24),
             L"Apply to every profile", true);
    CCheckButton* indicator = AddCheck(sink, kIdIndicator, CRect(kRightColumn, y + kRadioPitch,
                                       kRightColumn + kColumnWidth, y + kRadioPitch + 24),
                                       L"Show the on-screen indicator", false);
    // The box stays visible but cannot be used. AddCheck may return null, hence the test.
    if (indicator)
        indicator->SetEnabled(0);
}

void BuildLighting(ControlSink& sink)
{
    int y = kContentTop;
    AddSection(sink, kLeftColumn, y, L"EFFECT");
    AddRadioGroup(sink, kIdEffectFirst, kLeftColumn, y + 26, L"effect",
                  {L"Static colour", L"Breathing", L"Colour wave", L"Reactive keys", L"Off"}, 2);
    // Five lines this time: 26 + 150 + 20 = 196.
    y += 26 + 5 * kRadioPitch + 20;
    AddSection(sink, kLeftColumn, y, L"PRESET COLOUR");
    const wchar_t* presets[] = {L"Crimson", L"Ice", L"Amber"};
    for (int i = 0; i < 3; ++i) {
        // Buttons 96 wide at a pitch of 104 leave gaps of 8, and the third one ends 304 from the
        // column's left edge.
        const int x = kLeftColumn + i * 104;
        AddButton(sink, kIdColourFirst + i, CRect(x, y + 26, x + 96, y + 58), presets[i], i == 0);
    }

    y = kContentTop;
    AddSection(sink, kRightColumn, y, L"BEHAVIOUR");
    y += 22;
    AddSwitchRow(sink, kIdLightingOn, kRightColumn, y, L"Lighting", true);
    AddSwitchRow(sink, kIdSyncDevices, kRightColumn, y + kRowHeight, L"Sync with other devices", false);
    AddSwitchRow(sink, kIdReactToAudio, kRightColumn, y + 2 * kRowHeight, L"React to audio", false);
    y += 3 * kRowHeight + 18;
    AddCheck(sink, kIdIdleOff, CRect(kRightColumn, y, kRightColumn + kColumnWidth, y + 24),
             L"Turn off after 5 minutes idle", true);
}

// Builds one row for each entry of kAssignments inside a scrolling list. Without the list there is
// no parent for the rows, so the page then stays empty below its heading.
void BuildKeys(ControlSink& sink)
{
    const int count = KeyRowCount();
    const CRect area(kLeftColumn, kContentTop, kRightColumn + kColumnWidth, kContentBottom);
    auto* list = static_cast<ScrollingList*>(sink.Create(L"DemoScrollList", kIdKeyList, area));
    if (!list)
        return;
    // A second sink makes the list the parent of the rows. Their rectangles still use the
    // coordinates of the list's own area, not offsets from its corner.
    ControlSink rowsSink(list);
    for (int i = 0; i < count; ++i) {
        // Later rows may lie below the visible area, and scrolling brings them into view.
        const int y = area.top + i * kRowHeight;
        // The key label, the action label and the button take id, id + 1 and id + 2. Row 2 gets
        // 516, 517 and 518. ChangeButtonRow relies on this order.
        const UINT id = kIdKeyRowFirst + 3 * i;
        MText* key = AddText(rowsSink, id, CRect(area.left + 8, y, area.left + 140, y + kRowHeight),
                             kAssignments[i].key, TextRole::Body);
        MText* action = AddText(rowsSink, id + 1, CRect(area.left + 150, y, area.right - 140, y + kRowHeight),
                                kAssignments[i].action, TextRole::Caption);
        // Labels leave the wheel to the list.
        if (key)
            key->SetRresponse(0);
        if (action)
            action->SetRresponse(0);
        AddButton(rowsSink, id + 2, CRect(area.right - 120, y + 7, area.right - 20, y + kRowHeight - 7), L"Change",
                  false);
        // The last row has no line, as nothing follows it.
        if (i + 1 < count)
            AddLine(rowsSink, kIdDecoration, CRect(area.left, y + kRowHeight - 1, area.right - 12, y + kRowHeight));
    }
    // The total comes from the same count as the loop, so the scroll range matches the rows: 16
    // rows of 44 make 704.
    list->SetContentHeight(count * kRowHeight, kRowHeight);
}

void BuildMacros(ControlSink& sink)
{
    int y = kContentTop;
    AddSection(sink, kLeftColumn, y, L"MACROS");
    AddRadioGroup(sink, kIdMacroFirst, kLeftColumn, y + 26, L"macro",
                  {L"Build order", L"Quick buy", L"Crouch jump", L"Chat: good game"}, 0);
    // Four lines of 30, with 26 for the heading and a gap of 16, make 162.
    y += 26 + 4 * kRadioPitch + 16;
    // The three buttons stand 12 apart. The last one stretches to the column's right edge, so it
    // takes up any change in the column width.
    AddButton(sink, kIdRecord, CRect(kLeftColumn, y, kLeftColumn + 150, y + 32), L"Record new", true);
    AddButton(sink, kIdMacroEdit, CRect(kLeftColumn + 162, y, kLeftColumn + 246, y + 32), L"Edit", false);
    AddButton(sink, kIdMacroDelete, CRect(kLeftColumn + 258, y, kLeftColumn + kColumnWidth, y + 32), L"Delete",
              false);

    y = kContentTop;
    AddSection(sink, kRightColumn, y, L"PLAYBACK");
    y += 22;
    AddSwitchRow(sink, kIdRepeat, kRightColumn, y, L"Repeat while held", false);
    AddSwitchRow(sink, kIdDelays, kRightColumn, y + kRowHeight, L"Record delays", true);
    y += 2 * kRowHeight + 20;
    AddSection(sink, kRightColumn, y, L"DELAY BETWEEN KEYS");
    AddRadioGroup(sink, kIdDelayFirst, kRightColumn, y + 26, L"delay",
                  {L"As recorded", L"Fixed  (20 ms)", L"None"}, 0);
}

// Switches and the update channel go to the left, settings of the device to the right.
void BuildSettings(ControlSink& sink)
{
    int y = kContentTop;
    AddSection(sink, kLeftColumn, y, L"APPLICATION");
    y += 22;
    AddSwitchRow(sink, kIdStartup, kLeftColumn, y, L"Start with Windows", true);
    AddSwitchRow(sink, kIdUpdates, kLeftColumn, y + kRowHeight, L"Check for firmware updates", true);
    AddSwitchRow(sink, kIdSound, kLeftColumn, y + 2 * kRowHeight, L"Sound feedback", false);
    y += 3 * kRowHeight + 20;
    AddSection(sink, kLeftColumn, y, L"UPDATE CHANNEL");
    AddRadioGroup(sink, kIdChannelFirst, kLeftColumn, y + 26, L"channel", {L"Stable", L"Beta"}, 0);

    y = kContentTop;
    AddSection(sink, kRightColumn, y, L"DEVICE");
    y += 22;
    AddSwitchRow(sink, kIdSleep, kRightColumn, y, L"Sleep when the PC sleeps", true);
    y += kRowHeight + 16;
    AddCheck(sink, kIdLockFn, CRect(kRightColumn, y, kRightColumn + kColumnWidth, y + 24),
             L"Lock the Fn layer", false);
    AddCheck(sink, kIdSaveOnDevice, CRect(kRightColumn, y + kRadioPitch, kRightColumn + kColumnWidth,
             y + kRadioPitch + 24), L"Keep profiles on the keyboard", true);
    // Two check box lines of 30 and a gap of 20.
    y += 2 * kRadioPitch + 20;
    AddButton(sink, kIdExport, CRect(kRightColumn, y, kRightColumn + 154, y + 32), L"Export profile", false);
    AddButton(sink, kIdReset, CRect(kRightColumn + 166, y, kRightColumn + kColumnWidth, y + 32), L"Factory reset",
              false);
}

// Pages hands the entries out in this order. The table stands below the builders because it stores
// their addresses, and five of them are local to this file. A new page needs its own id and a
// builder that takes a ControlSink. Pictures may be shared between entries.
const PageSpec kPageSpecs[] = {
    {kIdPagePerformance, L"Performance", L"tab_performance.png", L"Performance",
     L"Polling rate, key response and game mode of the K7.", BuildPerformance},
    {kIdPageLighting, L"Lighting", L"tab_lighting.png", L"Lighting",
     L"Effects and colours of the per-key backlight.", BuildLighting},
    {kIdPageKeys, L"Keys", L"tab_keys.png", L"Key assignments",
     L"What each programmable key does in this profile.", BuildKeys},
    {kIdPageMacros, L"Macros", L"tab_macro.png", L"Macros",
     L"Recorded key sequences that a single key can play.", BuildMacros},
    {kIdPageSettings, L"Settings", L"tab_settings.png", L"Settings",
     L"How the application and the keyboard behave.", BuildSettings},
    {kIdPageDevices, L"Devices", L"tab_mouse.png", L"Devices",
     L"The devices paired with the receiver, their batteries and sensors.", BuildDevices},
    {kIdPageColour, L"Colour", L"tab_lighting.png", L"Backlight colour",
     L"Pick the colour of the keys, the logo and the side strip.", BuildColour},
    {kIdPageDpi, L"DPI", L"tab_mouse.png", L"DPI stages",
     L"Sensitivity stages of the mouse; click a card to make it the active stage.", BuildDpi},
    {kIdPageMacroEditor, L"Editor", L"tab_macro.png", L"Macro editor",
     L"Key events, delays and the devices that play them.", BuildMacroEditor},
    {kIdPageNotes, L"Notes", L"tab_macro.png", L"Notes",
     L"Macro names, the profile's description, the account and repeat settings.", BuildNotes},
    {kIdPageKeyboard, L"Keyboard", L"tab_keys.png", L"Keyboard",
     L"Hover a key for its tip; click it, then pick its function below.", BuildKeyboard},
    {kIdPageNotifications, L"Alerts", L"tab_settings.png", L"Notifications",
     L"Balloon tips, the loading screen and dropped pictures.", BuildNotifications},
};

} // namespace

// Derived from the table, so the rows, the id range and the scroll height all follow when an entry
// is added.
int KeyRowCount() { return static_cast<int>(sizeof(kAssignments) / sizeof(kAssignments[0])); }

// An unknown row, such as the -1 from ChangeButtonRow, gives an empty string and not null, so the
// result can be used without a test.
const wchar_t* KeyName(int row) { return row >= 0 && row < KeyRowCount() ? kAssignments[row].key : L""; }

// Finds the row whose Change button has this id, or returns -1 for any other control, including
// the two labels of a row.
int ChangeButtonRow(unsigned id)
{
    // This test must come before the subtraction below: the ids are unsigned, so 500 - 510 would
    // wrap to a huge number.
    if (id < kIdKeyRowFirst || id >= kIdKeyRowFirst + 3u * static_cast<unsigned>(KeyRowCount()))
        return -1;
    // The button is the third id of its row. 512 gives row 0 and 515 gives row 1, while 516 is the
    // key label of row 2 and gives -1.
    return (id - kIdKeyRowFirst) % 3 == 2 ? static_cast<int>((id - kIdKeyRowFirst) / 3) : -1;
}

// Returns the table itself and its length through count. The table is static, so the pointer stays
// valid and must not be freed.
const PageSpec* Pages(int& count)
{
    count = static_cast<int>(sizeof(kPageSpecs) / sizeof(kPageSpecs[0]));
    return kPageSpecs;
}

// The title takes 26 pixels and the caption the 20 right below it, both 20 in from the card's
// sides. The ids are the same for every page, so code that looks them up does not need to know
// which page is shown.
void AddPageHeading(ControlSink& sink, const PageSpec& page)
{
    const int x = kCardRect.left + 20;
    AddText(sink, kIdPageTitle, CRect(x, kCardRect.top + 12, kCardRect.right - 20, kCardRect.top + 38), page.title,
            TextRole::PageTitle);
    AddText(sink, kIdPageCaption, CRect(x, kCardRect.top + 38, kCardRect.right - 20, kCardRect.top + 58),
            page.caption, TextRole::Caption);
}

} // namespace demo
