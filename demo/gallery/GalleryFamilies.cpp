// The prose of the reference page, one row per family of controls. The
// generated parts of each section (pictures, factory tables, states, skin
// layouts) come from the entries and the library; this is what cannot.
#include "Gallery.h"
#include <cstring>

namespace gallery {

namespace {

// Holds the hand-written text of the controls page and hands it out whole or looked up by key. The
// rows sit in one constant table, which both functions read and neither changes. GalleryFamilies
// gives the page writer the full table: it walks the rows once for the summary table and again for
// the sections, so the order here is the order on the page. FindGalleryFamily returns a single
// row, or null when no key matches. The pointers and references given out refer to the table
// itself, so callers do not free them.
const std::vector<GalleryFamily> kFamilies = {
    {"display", "Text and areas",
     "Passive controls that show text or colour and send no notifications. `MText` is created disabled, so it never "
     "takes the pointer; `CArea` draws a translucent fade or an opaque framed fill and is the usual separator line "
     "(a one-pixel-high area). `CTextArea` (an opaque area with centred text) is constructed directly, not by the "
     "factory, and is not shown here.",
     R"(auto* label = static_cast<MText*>(CreateControl(L"MText", 10, CRect(20, 20, 260, 46),
                                                   L"Polling rate: 1000 Hz", 1, 1));   // text, visible
label->SetFont(Manager::GetFontName(), 15, Gdiplus::FontStyleRegular);
label->SetAlignment(0, 4);                          // near, vertically centred
label->SetMarkText(L"1000 Hz", Gdiplus::Color(0xFFE4263A), 0);

auto* line = static_cast<CArea*>(CreateControl(L"CArea", 11, CRect(20, 50, 260, 51), nullptr, 1, 1));
line->SetTransparent(0, 0, RGB(30, 39, 53));        // opaque fill)",
     ""},
    {"pictures", "Pictures and animations",
     "Controls that show an image. `MPicture` owns one picture and shows it in one of six show modes "
     "(`SetShowMode`: natural size placed by the alignments, tiled, stretched, a nine-grid with one border, a "
     "nine-grid with four margins (`SetShowModeMID`) or a chosen source rectangle stretched (`SetCustomRect`)). "
     "`CPhotoFrame` is a clickable picture (`SetPhotoFrame`) under a frame overlay whose three cells are its normal, "
     "hover and pressed looks. `CSliderPicture` reveals its picture by a slide from the left, the top or the right "
     "over a light grey cover, one hundredth of its length per tick, and hides itself when the slide is over. "
     "`CGifPicture` plays an animated GIF from the window's image cache, one frame every five ticks, optionally only "
     "while the pointer is over it. Ticks reach the animated ones through the host's multimedia timer "
     "(`SetMTimer` on the host, `AddMTimer` on the control).",
     R"(auto* logo = static_cast<MPicture*>(CreateControl(L"MPicture", 70, CRect(20, 20, 160, 90), nullptr, 1, 1));
logo->SetImage(L"img_logo.png", 1);
logo->SetShowMode(SHOW_MODE_TILE, 0);

auto* sync = static_cast<CGifPicture*>(CreateControl(L"CGifPicture", 71, CRect(20, 100, 116, 156), nullptr, 1, 1));
sync->SetImage(L"device\\sync.gif", 1);
sync->SetRunState(1, 0);                            // play from the first frame
GetPaintManager()->SetMTimer(20);                   // the host's tick, once per window
sync->AddMTimer();)",
     "| 1 | 0 | 0 | photo frame: the left button went down on the enabled control |\n"
     "| 2 | 0 | 0 | photo frame: the left button came up on it after going down on it (a click) |\n"},
    {"values", "Progress bars, sliders and level bars",
     "Controls that show a value in a range. `MProgress` draws a track and a fill image with round ends "
     "(`SetBackGroundImage`, `SetForeGroundImage`), its own two-cell skin, or a plain line, with an optional label of "
     "its caption and the percentage; running (`SetRun`), every third tick advances it by one and it starts again at "
     "the end. `MSlider` has a two-row track skin (filled part above, the rest below) and a four-cell thumb "
     "(normal, hover, dragging, disabled); dragging, a click on the track and the wheel change its value. "
     "`MLevelCtrl` is a row of equal blocks, one per level, filled up to the current level; a click picks a block's "
     "level. Setters change the value without a notification.",
     R"(auto* dpi = static_cast<MSlider*>(CreateControl(L"MSlider", 80, CRect(20, 20, 320, 78), nullptr, 1, 1));
dpi->SetImage(L"device\\slider_track.png", 1);
dpi->SetThumbImage(L"device\\slider_thumb.png");
dpi->SetMinProgress(400);
dpi->SetMaxProgress(3200);
dpi->SetProgress(1600);
dpi->SetTitle(L"DPI ");                             // the label reads "DPI 1600"

auto* bar = static_cast<MProgress*>(CreateControl(L"MProgress", 81, CRect(20, 90, 240, 98), nullptr, 1, 1));
bar->SetBackGroundImage(L"device\\progress_back.png");
bar->SetForeGroundImage(L"device\\progress_fore.png");
bar->SetProgress(45);)",
     "| 8 | the new value | 0 | slider: the value changed by dragging or by a click on the track |\n"
     "| 2 | 0 | 0 | slider: the left button came up after a press on it, or a wheel notch changed the value |\n"
     "| 2 | the new level | 0 | level bar: a click on a block changed the level |\n"},
    {"devices", "Battery gauge and device list",
     "Controls of a device configuration tool. `BatteryCtrl` draws an outline picture, the fill picture cut to the "
     "charge level and the level as text (\"55%\"), or a charging bolt beside the outline while charging; the three "
     "pictures come from the skin folder and are owned by the control. Only the window host's factory builds it. "
     "`CDeviceCtrl` lists the host's devices as stacked rows from a two-cell row skin (offline, connected): connected "
     "devices first, then the known but offline ones in grey; hidden devices take no row and a list without a "
     "connected device draws nothing. Hovering a row shows the hand cursor and changes nothing else; a press makes "
     "the row's device the current one. Device states may change from another thread.",
     R"(auto* devices = static_cast<CDeviceCtrl*>(CreateControl(L"CDeviceCtrl", 90, CRect(20, 20, 280, 160),
                                                       nullptr, 1, 1));
devices->SetImage(L"device\\dev_row.png", 2);      // offline, connected
devices->AddDevice(L"K7 Keyboard", 0, 0, 1, true);  // type 1, offline until connected
devices->SetDeviceState(1, CDeviceCtrl::STATE_CONNECTED);

auto* battery = static_cast<BatteryCtrl*>(CreateControl(L"BatteryCtrl", 91, CRect(20, 170, 100, 194),
                                                       nullptr, 1, 1));
battery->SetImage(L"device\\bat_outline.png", 1);
battery->SetBatteryIcon(L"device\\bat_fill.png", L"device\\bat_charging.png");
battery->SetBatteryInfo(55, 0);                     // 55 %, not charging)",
     "| 1 | the index of the device in the list | 0 | device list: the left button went down on a row |\n"},
    {"keyboard", "Keyboard map and function catalogue",
     "The two halves of a key-assignment page. `KeyboardCtrl` lays one rectangle per key, supplied by the host in "
     "the picture's coordinates, over a keyboard picture centred in the control. The pointer hovers a key (an "
     "outline, and with `EnableKBTips` a tip card above it); a left press selects the key under the pointer; with "
     "`EnableFrameSelect` a drag with either button draws a rubber band that checks every key it meets. Five modes: "
     "plain key caps, select (white outlines on the hovered, selected and checked keys, and the band), lighting "
     "(brightness frames from `SetLightModeData`, one frame per few ticks of the host's multimedia timer), per-key "
     "colours (a click turns a key off or back to the custom colour) and music (every key in one colour). `KeyFuncControl` is the "
     "catalogue a host picks a function from: a row of application and media icons and a full keyboard of "
     "labelled caps drawn from a three-cell strip (normal, hover, marked); the host marks the entry a key has "
     "with `SetItemCheckByItemData` and reads the pressed one with `GetCurItemData`.",
     R"(auto* map = static_cast<KeyboardCtrl*>(CreateControl(L"KeyboardCtrl", 100, CRect(20, 20, 531, 172),
                                                nullptr, 1, 1));
map->SetKeyboardImage(L"img_keyboard.png");
map->SetWidthAndHeight(503, 151);                   // the picture's size: it is centred
map->AddKeyItem(L"Esc", L"Escape", 41, CRect(4, 4, 24, 24), L"");  // name, tip heading, key value
map->SetKeyColor(41, RGB(255, 0, 0));
map->SetKeyboardCtrlMode(KeyboardCtrl::MODE_USER_LIGHT);

auto* catalogue = static_cast<KeyFuncControl*>(CreateControl(L"KeyFuncControl", 101, CRect(20, 180, 924, 417),
                                                            nullptr, 1, 1));
catalogue->SetImage(L"btn_keycap.png", 3);          // normal, hover, marked
catalogue->InitItemInfo();                          // the built-in icons and key caps
catalogue->SetItemCheckByItemData(41, 0, 0);        // marks "Esc")",
     "| 2 | the selected key's index, or 0xFFFFFFFF | its key value | keyboard map: the left button came up |\n"
     "| 5 | the selected key's index, or 0xFFFFFFFF | its key value | keyboard map: the right button came up |\n"
     "| 24 | 0 | 0 | keyboard map: the right button came up at the end of a rubber band |\n"
     "| 1 | the pressed entry's index, or 0xFFFFFFFF | 0 | catalogue: the left button went down |\n"},
    {"push", "Push buttons",
     "Skinned buttons with the four states normal, hover, pressed and disabled. Each renders its four states once "
     "into its render cache and copies the cell of the current state on every paint, so hovering costs one copy. "
     "`MButton` stretches a four-cell strip to its size as a nine-grid (border `SetFrameSize`, 10 pixels); "
     "`CImageButton` draws the cells at their natural size and can carry an icon (`SetIconImage`) and a balloon "
     "tip with its caption (`SetAlrBladderMode`); `CTextButton` has no skin and changes its text colour "
     "(`SetTextButtonColor`).",
     R"(auto* apply = static_cast<MButton*>(CreateControl(L"MButton", 20, CRect(760, 558, 880, 590),
                                                   L"Apply", 1, 1));                  // caption, visible, enabled
apply->SetFont(Manager::GetFontName(), 14, Gdiplus::FontStyleBold);
apply->SetTextColor(Gdiplus::Color(0xFFFFFFFF));
apply->SetImage(L"btn_accent.png", 4);              // normal, hover, pressed, disabled

// In OnMessage(id, code, wParam, lParam): code 2 from id 20 is the click.)",
     "| 1 | 0 | 0 | the left button went down on the enabled button |\n"
     "| 2 | 0 | 0 | the left button came up on the button after going down on it: a click |\n"},
    {"status", "Download and upgrade buttons",
     "Push buttons with one piece of status each, created by the container's factory only (`MPanel::CreateControl`, "
     "for example on a tab page). `UpgradeButton::SetUpgradeStatus(n)` shows a red badge reading \"1\" while `n` is "
     "not 0; `DownloadButton::SetDownloadProcess(p)` turns the button into a progress bar while `p` is above 0: "
     "cell 0 of the skin is the track, cell 1 the fill, and the percentage replaces the caption. Both still send "
     "their codes while the badge or the progress shows.",
     R"(auto* get = static_cast<DownloadButton*>(page->CreateControl(L"DownloadButton", 30,
                                                            CRect(20, 20, 150, 52), L"Download", 1, 1));
get->SetImage(L"btn_accent.png", 4);
get->SetDownloadProcess(45);                        // shows 45 %; 0 shows the button again)",
     "| 1 | 0 | 0 | the left button went down on the enabled button |\n"
     "| 2 | 0 | 0 | a click, also while the badge or the progress is shown |\n"},
    {"toggle", "Check, radio and switch buttons",
     "Two-state buttons that take part in Tab traversal. Check and radio buttons draw a glyph from an eight-cell "
     "strip (the four button states unchecked, then checked) and the caption beside it; radio buttons of one parent "
     "with the same group name (`SetGroupName`) clear each other. `SetCheck` changes the check without a "
     "notification. The switch has no caption and draws one of two four-cell strips, for on and for off. After a "
     "button-down on a checked box, or `SetControlFocus(1)`, space toggles it; focus has no look of its own.",
     R"(auto* mode = static_cast<CCheckButton*>(CreateControl(L"CCheckButton", 40, CRect(20, 20, 220, 44),
                                                       L"Game mode", 1, 1));
mode->SetImage(Skins::kCheckBox, Skins::kCheckBoxCells);
mode->SetCheck(1);

auto* rate = static_cast<CRadioButton*>(CreateControl(L"CRadioButton", 41, CRect(20, 50, 220, 74),
                                                      L"1000 Hz", 1, 1));
rate->SetImage(L"btn_radio.png", 8);
rate->SetGroupName(L"polling");

auto* sync = static_cast<CSwitchButton*>(CreateControl(L"CSwitchButton", 42, CRect(20, 80, 60, 102),
                                                       nullptr, 1, 1));   // no caption
sync->SetImage(L"btn_switch_on.png", L"btn_switch_off.png", 4);)",
     "| 2 | 0 | 0 | check box: a click toggled the check; radio: a click checked it (also when it was checked) |\n"
     "| 2 | 0 | the new check | switch: a click toggled it |\n"
     "| 7 | 0 | the check after the key | check and radio: the hot key, or space while focus is shown |\n"},
    {"tabs", "Tab control and pages",
     "`MTabCtrl` shows a row (`TAB_TYPE_HORIZONTAL`) or a column (`TAB_TYPE_VERTICAL`) of skinned tabs and owns one "
     "page per tab; selecting a tab shows its page and hides the others, optionally with a slide "
     "(`EnableAnimateChangeTab`). A row draws each tab's icon only; a column draws the icon and the tab's text under "
     "it. Pages are `MTabLayout` containers made with `CreatePanel`; they draw nothing themselves and take the mouse "
     "only where they have children. Notifications of the pages' children reach the tab control's parent "
     "unchanged.",
     R"(auto* tabs = static_cast<MTabCtrl*>(CreateControl(L"MTabCtrl", 50, CRect(0, 72, 884, 540), nullptr, 1, 1));
tabs->SetTabType(TAB_TYPE_VERTICAL);
tabs->SetTabCtrlWidth(147);
tabs->SetTabCtrlHeight(84);
auto* page = static_cast<MPanel*>(tabs->CreatePanel(L"MTabLayout", 200, CRect(164, 76, 884, 540)));
page->CreateControl(L"MButton", 201, CRect(184, 160, 304, 192), L"Record", 1, 1);
tabs->InsertItem(200, L"Keys", L"tab_keys.png", page, 4, 147);   // 4 cells, tab width
tabs->SetSelectItem(0);)",
     "| 2 | the new selected index | 0 | the selection changed (by a click or `SetSelectItem`), before the pages "
     "switch |\n"},
    {"containers", "Containers",
     "`MPanel` is the windowless container: it owns children, creates them with its own factory "
     "(`MPanel::CreateControl`, which also knows `UpgradeButton` and `DownloadButton`), passes input and drawing "
     "on to them and can present content larger than itself with its two scroll bars (children 1 and 2). A plain "
     "panel draws nothing of its own; a scrolling container draws its shifted content and its bars. The demo's "
     "`DemoScrollList` is such a container, registered by the host program with `RegisterControlClass`.",
     R"(demo::ScrollingList::Register();   // RegisterControlClass(L"DemoScrollList", its creator)
auto* list = static_cast<demo::ScrollingList*>(CreateControl(L"DemoScrollList", 60, CRect(184, 160, 904, 528),
                                                             nullptr, 1, 1));
list->CreateControl(L"MText", 61, CRect(192, 160, 320, 204), L"F1", 1, 1);   // rows in content coordinates
list->SetContentHeight(16 * 44, 44);                                        // the wheel moves one row)",
     "| any | as sent | as sent | a plain panel passes its children's notifications to its parent unchanged |\n"},
    {"scroll", "Scroll bars",
     "The skinned bars that containers own: `MPanel` creates a `CScrollVertical` (child 1) and a "
     "`CScrollHorizontal` (child 2), 7 pixels thick along its right and bottom edges. A bar is active only while its "
     "page is smaller than its range; the thumb is never shorter than 100 pixels on a bar longer than 150. Dragging "
     "the thumb or clicking the track beside it reports the new position; the wheel is turned into rows by the "
     "container. The bars are not in the factories' tables.",
     R"(panel->SetVirtualHeight(700);          // content taller than the panel
panel->SetControlRect(panel->GetRect()); // lays the bars out; the vertical one shows
MScroll* bar = panel->GetScrollVertical();
bar->SetScrollSize(0, 30);               // derived page, 30 per wheel row)",
     "| 8 | the new position | 0 | the thumb moved by a drag step or by a click on the track |\n"},
    {"colourpicker", "Colour picker panel",
     "`CColorPalette` is a complete colour picker in one container: an HSL colour field (`MPalette`, id 620) with "
     "its saturation bar, eight preset swatches (631 to 638), a large preview swatch (622), spin fields for red, "
     "green and blue (654 to 656) and a six-digit hexadecimal field (657). Whatever the user changes, the others "
     "follow and the panel reports the colour; `SetSelectColor` shows a colour in all of them without a report. "
     "Its children exist once it has a host; `SetTextColor` styles the labels and entries, `SetImage` gives the "
     "entries their frame skin.",
     R"(auto* picker = static_cast<CColorPalette*>(CreateControl(L"CColorPalette", 70, CRect(184, 180, 504, 395),
                                                         nullptr, 1, 1));   // visible
picker->SetTextColor(Gdiplus::Color(0xFFE8ECF2));    // labels, spins and the hex field
picker->SetImage(L"edit_frame.png", 4);              // frame of the spins and the hex field
picker->SetSelectColor(RGB(228, 38, 58));            // shown everywhere, not reported

// In OnMessage(id, code, wParam, lParam): code 27 from id 70 carries the colour in lParam.)",
     "| 27 | 0 | the colour (COLORREF) | the user changed the colour through the field, a preset, the preview, a "
     "spin field or six typed hexadecimal digits |\n"
     "| any | as sent | as sent | the children's other notifications (spin code 28, edit codes 26, 29, 30, swatch "
     "codes 1 and 2), passed on unchanged |\n"},
    {"special-buttons", "Icon, timer and help buttons",
     "Buttons with one special behaviour each. `CIconButton` stretches a four-cell skin as a nine-grid with a "
     "20-pixel border; its caption grows by two pixels under the pointer and while pressed, a click selects it and "
     "clears the other icon buttons of its group (`SetGroupName`), `SetControlCheck` selects it without a click and "
     "`SetCheck(1)` fixes it in skin cell 3. `CTimerButton` is a push button that, once started with `SetRun(1)`, "
     "shows the seconds left in its caption (\"Calibrate(7s)\") and clicks itself when ten seconds have passed; a "
     "click before that stops it. `CHelpButton` draws its one-cell skin stretched and shows its caption as a "
     "balloon tip of the host while the pointer is over it; it sends nothing.",
     R"(auto* zone = static_cast<CIconButton*>(CreateControl(L"CIconButton", 70, CRect(20, 20, 112, 60),
                                                      L"Keys", 1, 1));
zone->SetImage(L"btn_icon.png", 4);
zone->SetGroupName(L"zone");
zone->SetControlCheck(1);                           // selected, no notification

auto* calibrate = static_cast<CTimerButton*>(CreateControl(L"CTimerButton", 71, CRect(20, 70, 200, 102),
                                                           L"Calibrate", 1, 1));
calibrate->SetImage(L"btn_accent.png", 4);
calibrate->SetFrameSize(10);
calibrate->SetRun(1);                               // Calibrate(10s) and down; code 2 after ten seconds

auto* help = static_cast<CHelpButton*>(CreateControl(L"CHelpButton", 72, CRect(210, 77, 228, 95),
                                                     L"Keep the mouse still while the countdown runs", 1, 1));
help->SetImage(L"btn_help.png", 1);)",
     "| 1 | 0 | 0 | icon and timer button: the left button went down on the enabled button |\n"
     "| 2 | 0 | 0 | icon button: a click selected it; timer button: a click, or the countdown ran out |\n"},
    {"colour-pickers", "Colour swatches, palettes and the wheel",
     "Controls that pick a colour; colours are `COLORREF` values (0x00BBGGRR). `CColorButton` is a swatch filled "
     "with its colour (`SetColor`), optionally framed (`SetVisibleBorder`); a press checks it and clears the other "
     "swatches of its group. `CColorSelect` is a column of seven preset swatches (red, green, blue, yellow, "
     "magenta, cyan, white) in one group. `MPalette` is a hue-lightness field with a saturation bar and its arrow "
     "(`SetThumbImage`); `SetSelectColor` moves the marker without a notification. `CirclePalette` is a colour "
     "wheel drawn from its skin; a press or drag within 65 pixels of its centre moves the ring thumb and picks the "
     "colour of the wheel under it.",
     R"(auto* field = static_cast<MPalette*>(CreateControl(L"MPalette", 80, CRect(20, 20, 253, 180), nullptr, 1, 1));
field->SetThumbImage(Skins::kPaletteThumb);
field->SetSelectColor(RGB(228, 38, 58));

auto* presets = static_cast<CColorSelect*>(CreateControl(L"CColorSelect", 81, CRect(270, 15, 300, 195),
                                                         nullptr, 1, 1));
auto* wheel = static_cast<CirclePalette*>(CreateControl(L"CirclePalette", 82, CRect(), nullptr, 1, 1));
wheel->SetImage(L"img_color_wheel.png", 1);         // needs the host: set the image, then the rectangle
wheel->SetRect(CRect(320, 20, 460, 160));

// In OnMessage(id, code, wParam, lParam): code 27 carries the picked colour.)",
     "| 1 | 0 | 0 | swatch: a press checked it |\n"
     "| 2 | 0 | 0 | swatch: the button came up on it after the press |\n"
     "| 27 | the colour, or 0 while the bar is dragged | 0 | palette: a press or drag picked another colour |\n"
     "| 27 | the swatch's position (0..6) | its colour | colour select: a swatch was pressed |\n"
     "| 27 | 0 | the picked colour | wheel: the thumb moved |\n"},
    {"dpi", "DPI stages",
     "`DPIControl` is one DPI stage of a mouse as a card: the title, a framed box with the value "
     "(`SetDPIValue`), a check box on its left edge that switches the stage on or off (`GetEnableBox`) and a swatch "
     "on its right edge in the stage colour (`SetColor`). Cards of one group name act as a radio group: a click "
     "makes a card the active stage, drawn in the second frame of its two-frame skin. Activating sends nothing; "
     "the children's notifications reach the host twice, first under the card's id and then unchanged.",
     R"(auto* stage = static_cast<DPIControl*>(CreateControl(L"DPIControl", 90, CRect(20, 20, 144, 120),
                                                     nullptr, 1, 1));
stage->SetImage(L"img_dpi_card.png", 2);           // inactive, active
stage->SetTitle(L"Stage 2");
stage->SetDPIValue(800);
stage->SetColor(RGB(255, 160, 30));
stage->SetCheck(1);                                 // the active stage)",
     "| the child's code | 0 | 1 | under the card's id: the enable box (id 30) notified |\n"
     "| the child's code | 0 | 2 | under the card's id: the swatch (id 31) notified |\n"
     "| the child's code | the child's wParam | the child's lParam | then under the child's own id, unchanged |\n"},
    {"edit", "Text fields",
     "Fields the user types into. `MEdit` paints its text itself and opens a native edit control over itself while "
     "it has the focus (a popup overlay on a layered window); the text it paints is the text the overlay ended with. "
     "`MRichEdit` and `MEditEx` host a windowless rich edit engine (Msftedit) drawn into the window's frame, with "
     "undo, a right-click menu for the clipboard, and a hint shown while the field is empty. The text passed at "
     "creation is the hint; `SetTitle` sets the text. A password field paints only its password characters, and "
     "screen readers get no value for it.",
     R"(auto* name = static_cast<MEdit*>(CreateControl(L"MEdit", 30, CRect(20, 60, 260, 92),
                                               L"Name this profile", 1, 1));  // the hint
name->SetFont(Manager::GetFontName(), 14, Gdiplus::FontStyleRegular);
name->SetImage(L"img_edit.png", 4);                  // normal, hover, focused, disabled
name->SetLimitText(32);
name->SetTitle(L"Build order");
// In OnMessage: code 26 from id 30 is a change while typing, 29 the end of the editing.)",
     "| 1 | 0 | 0 | the left button went down on the field |\n"
     "| 2 | 0 | 0 | the button was released over the field |\n"
     "| 26 | 0 | 0 | `MEdit`: the text changed while typing |\n"
     "| 29 | 0 | 0 | `MEdit`: the editing ended (the overlay closed) |\n"
     "| 30 | 0 | 0 | `MEdit`: the editing began (the overlay opened) |\n"
     "| 9 | 0 | 0 | `MEdit`: the left button went down on its icon |\n"
     "| 31 | 0 | 0 | `MEdit`: its icon was clicked |\n"},
    {"spin", "Spin boxes",
     "A number with up and down arrows (`CImageButton` children, `img_spin_up.png` and `img_spin_down.png`). "
     "`MSpinButton` draws the number itself and takes digits while focused; `CSpinButton` is a rich edit field "
     "whose typed text is read back as the number. The value never leaves the range set by `SetRange`.",
     R"(auto* delay = static_cast<MSpinButton*>(CreateControl(L"MSpinButton", 40, CRect(220, 100, 340, 132),
                                                      nullptr, 1, 1));
delay->SetImage(L"edit_frame.png", 4);
delay->SetRange(0, 999);
delay->SetCurValue(50);
int ms = delay->GetCurValue();)",
     "| 28 | 0 | 0 | the value changed (arrow, wheel or typing) |\n"},
    {"lists", "Lists",
     "Rows drawn by the list itself, with a hover and a selection colour and a vertical bar when they overflow; "
     "the wheel scrolls them. `MListBox` holds text rows (an icon each from an image list) and can edit the "
     "selected row's text; `DListBox` draws its rows from a skin and puts an edit button on the selected one; "
     "`CRecordList` shows a macro's recorded events (key, action, delay) and edits a delay in place; "
     "`CComboBoxList` is the list of a combo box's drop-down. Screen readers see the rows as list items.",
     R"(auto* list = static_cast<MListBox*>(CreateControl(L"MListBox", 50, CRect(20, 140, 260, 260),
                                                 nullptr, 1, 1));
list->SetItemHeight(30);
list->SetSelectColor(0xFFE4263A);
list->AddString(L"Profile 1: Default", -1);
list->AddString(L"Profile 2: Strategy", -1);
list->SetCurSel(0);)",
     "| 1 | the row | 0 | a row was pressed (`MListBox`, `DListBox`, `CRecordList`: selects it) |\n"
     "| 2 | the row | 0 or 19 | `DListBox`: the press was released on a row; `CComboBoxList` (lParam 19): a row was picked |\n"
     "| 3 | the row | 0 | `MListBox`: a row was double-clicked |\n"
     "| 5 | the row | 0 | a row was right-clicked |\n"
     "| 29 | 0 | 1 when changed | the in-place edit of a row ended |\n"},
    {"combo", "Combo boxes",
     "A skinned box that shows the selected item's text; a click opens a drop-down popup window (a "
     "`CComboBoxWnd` holding a `CComboBoxList`) below it, or above it near the bottom of the screen. Picking a row "
     "selects it and closes the drop-down. The drop-down is a window of its own, so the gallery shows its list "
     "in place (`CComboBoxList` under Lists).",
     R"(auto* combo = static_cast<MComboBox*>(CreateControl(L"MComboBox", 60, CRect(20, 300, 260, 332),
                                                   nullptr, 1, 1));
combo->SetImage(L"img_combo.png", 4);
combo->SetBackImage(L"img_combo_drop.png");        // the drop-down's frame
combo->AddItem(L"Profile 1: Default");
combo->SetCurSel(0);)",
     "| 2 | the item | 0 | an item was picked from the drop-down |\n"},
    {"menus", "Menus",
     "A `MenuWnd` is a popup window whose rows are `MenuItem` controls: a caption beside an icon column, a check "
     "mark for check items and a thin line for separators; the hovered row is filled. The gallery lays the items "
     "out in place as the menu does, since the menu is a window of its own.",
     R"(auto* menu = new MenuWnd(nullptr);
menu->AddMenu(CString(L"Delete this event"), 71, CString(), 0, 0);
menu->AddSeparator(72, CString());
menu->AddCheckMenu(CString(L"Record delays"), 73, 1);
menu->Create(owner, screenPoint, WM_APP + 50, CString(L"img_combo_drop.png"), 6, 260, BACK_MODE_FRAME);
menu->ShowWindow(SW_SHOW);)",
     "| 2 | 0 | 0 | an item was clicked |\n"
     "| 7 | 1 when checked | 1 | a check item was toggled |\n"},
};

} // namespace

// Returns a reference to the table rather than a copy, so repeated calls cost nothing and give the
// same elements in the same order. A caller that stores the result by value copies the vector of
// rows, and pointers into that copy are then different from those FindGalleryFamily returns.
const std::vector<GalleryFamily>& GalleryFamilies() { return kFamilies; }

// Looks a row up by its key, not by its title, with an exact, case-sensitive comparison: "tabs"
// finds the row titled "Tab control and pages", while "Tabs" finds nothing. Two keys are easy to
// mix up: "colourpicker" is the complete picker panel, and "colour-pickers" is the swatches,
// palettes and wheel. The result points into the table and stays owned by it.
const GalleryFamily* FindGalleryFamily(const char* key)
{
    // strcmp has undefined behaviour on a null pointer, so this test must come before the loop. A
    // null key gets the same answer as an unknown one.
    if (!key)
        return nullptr;
    // The loop variable has to be a reference: its address is returned, and the address of a
    // per-iteration copy would dangle as soon as the function ends. The search runs from the top
    // and stops at the first match, so if two rows had the same key the later one could not be
    // found here, although the page writer would still print both, each with the same classes. For
    // "spin" it compares and passes over each earlier row, then returns the address of the spin
    // box row.
    for (const GalleryFamily& family : kFamilies)
        if (std::strcmp(family.key, key) == 0)
            return &family;
    // An unknown key is an ordinary outcome reported by null, without an exception or a default
    // row, so callers must test the result before they read a field.
    return nullptr;
}

} // namespace gallery
