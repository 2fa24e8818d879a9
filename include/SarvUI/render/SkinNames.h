#pragma once
// The skin files that the library loads by fixed names, with their cell
// layouts, and the numbers of the library's own resources. Every name is a
// bare file name resolved under skins\theme1\ beside the executable
// (Manager::GetSkinPath). Strips hold equal cells side by side unless noted.

namespace SarvUI {
namespace Skins {

// Check box glyph (also the default of the DPI stage's enable box): eight
// cells, unchecked normal/hover/pressed/disabled, then the same checked.
inline constexpr const wchar_t* kCheckBox = L"btn_checkbox.png";
inline constexpr int kCheckBoxCells = 8;
// The DPI stage's colour button asks for the same file with 4 cells; the
// host's image cache keeps the cell count of the first request.
inline constexpr int kCheckBoxCellsShort = 4;

// Vertical scroll bar: four columns, full image height each: 0 track,
// 1 thumb under the pointer, 2 thumb (also while dragging), 3 unused.
// Drawn with the top and bottom 6 pixels kept and the middle stretched.
inline constexpr const wchar_t* kScrollVertical = L"img_scroll_v.png";
inline constexpr int kScrollVerticalColumns = 4;
// Horizontal scroll bar: four rows, of which the left third of the width is
// used: 0 unused, 1 thumb, 2 thumb under the pointer, 3 thumb while dragging.
// Drawn with the left and right 6 pixels kept and the middle stretched.
inline constexpr const wchar_t* kScrollHorizontal = L"img_scroll_h.png";
inline constexpr int kScrollHorizontalRows = 4;
inline constexpr int kScrollHorizontalUsedFraction = 3; // used width = width / 3
// Cell count passed with the skin files (the resources are loaded with 4).
inline constexpr int kScrollFileCells = 1;
inline constexpr int kScrollResourceCells = 4;
// Fixed ends of both scroll skins.
inline constexpr int kScrollCapSize = 6;

// Balloon tip and keyboard tip card background, drawn as a nine-grid with a
// 6-pixel border; the arrows are loaded and kept.
inline constexpr const wchar_t* kTipBack = L"img_tip_bk.png";
inline constexpr int kTipBackBorder = 6;
inline constexpr const wchar_t* kTipArrowLeft = L"img_tip_arrow_left.png";
inline constexpr const wchar_t* kTipArrowRight = L"img_tip_arrow_right.png";
inline constexpr const wchar_t* kTipArrowTop = L"img_tip_arrow_top.png";

// Spin field arrows: four-state strips (normal, hover, pressed, disabled).
inline constexpr const wchar_t* kSpinUp = L"img_spin_up.png";
inline constexpr const wchar_t* kSpinDown = L"img_spin_down.png";
inline constexpr int kSpinCells = 4;

// Colour field saturation arrow: four frames, the first one drawn.
inline constexpr const wchar_t* kPaletteThumb = L"img_palette_thumb.png";
inline constexpr int kPaletteThumbCells = 4;

// Loading screen: close button (four frames normal, hover, pressed,
// disabled), logo and the animation (a GIF drawn at 232 x 58).
inline constexpr const wchar_t* kSysClose = L"img_sys_close.png";
inline constexpr int kSysCloseCells = 4;
inline constexpr const wchar_t* kLoadingLogo = L"logo\\logo_loading.png";
inline constexpr const wchar_t* kLoadingAnimation = L"loading\\loading.gif";
inline constexpr int kLoadingAnimationWidth = 232;
inline constexpr int kLoadingAnimationHeight = 58;

// Key-function catalogue icons (single images, drawn at 20 x 20).
inline constexpr const wchar_t* kIconPc = L"icon//icon_pc.png";
inline constexpr const wchar_t* kIconCalculator = L"icon//icon_cal.png";
inline constexpr const wchar_t* kIconEmail = L"icon//icon_email.png";
inline constexpr const wchar_t* kIconPlayPause = L"icon//icon_playpause.png";
inline constexpr const wchar_t* kIconPrevious = L"icon//icon_pre.png";
inline constexpr const wchar_t* kIconNext = L"icon//icon_next.png";
inline constexpr const wchar_t* kIconVolumeDown = L"icon//icon_vol_down.png";
inline constexpr const wchar_t* kIconVolumeUp = L"icon//icon_vol_up.png";
inline constexpr const wchar_t* kIconVolumeMute = L"icon//icon_vol_mute.png";
inline constexpr const wchar_t* kIconHome = L"icon//icon_home.png";
inline constexpr const wchar_t* kIconWebSearch = L"icon//icon_web_search.png";
inline constexpr int kIconSize = 20;

// Resources of SarvUI.dll: the embedded scroll skins (PNG, same layouts as
// the files above) and the embedded TrueType font (type "ttf").
inline constexpr unsigned kScrollVerticalResource = 102;
inline constexpr unsigned kScrollHorizontalResource = 101;
inline constexpr const wchar_t* kPngResourceType = L"PNG";
inline constexpr unsigned kFontResource = 106;
inline constexpr const wchar_t* kFontResourceType = L"ttf";

// --- Cell layouts, for tools and documentation ------------------------------
// What each cell of a strip shows, in cell order. Every fixed file name above
// has a row in kSkinLayouts (the gallery draws each row as a labelled
// picture, and its test fails when a name has none); strips whose files the
// caller chooses have a row in kStripOrders, with the default theme's file as
// the example.

// How the cells of an image are arranged.
enum SkinArrangement {
    SKIN_CELLS_ACROSS = 0, // equal cells side by side
    SKIN_CELLS_DOWN = 1,   // equal cells stacked from the top
};

struct SkinLayout {
    const wchar_t* file;          // bare file name under skins\theme1\ (or the example file)
    int cells;                    // cell count
    int arrangement;              // SkinArrangement
    const wchar_t* const* states; // `cells` labels, in cell order
    int border;                   // fixed edge in pixels kept when stretched (0: drawn at natural size)
    const wchar_t* users;         // classes that draw it, comma separated
    const wchar_t* note;          // how it is drawn, one sentence
    int usedWidthDivisor = 0;     // n > 1: only the left 1/n of each cell's width is drawn
};

inline constexpr const wchar_t* kPushStates[] = {L"normal", L"hover", L"pressed", L"disabled"};
inline constexpr const wchar_t* kTwoStateStates[] = {
    L"unchecked", L"unchecked hover", L"unchecked pressed", L"unchecked disabled",
    L"checked",   L"checked hover",   L"checked pressed",   L"checked disabled"};
inline constexpr const wchar_t* kSwitchStates[] = {L"normal", L"hover or pressed", L"unused", L"disabled"};
inline constexpr const wchar_t* kTabColumnStates[] = {L"normal", L"hover", L"selected", L"unused"};
inline constexpr const wchar_t* kScrollVerticalStates[] = {L"track", L"thumb hover", L"thumb", L"unused"};
inline constexpr const wchar_t* kScrollHorizontalStates[] = {L"unused", L"thumb", L"thumb hover",
                                                             L"thumb dragging"};
inline constexpr const wchar_t* kFirstFrameStates[] = {L"drawn", L"frame 2", L"frame 3", L"frame 4"};
inline constexpr const wchar_t* kSingleImageStates[] = {L"image"};
inline constexpr const wchar_t* kFrameOverlayStates[] = {L"normal", L"hover", L"pressed"};
inline constexpr const wchar_t* kSliderThumbStates[] = {L"normal", L"hover or dragging", L"unused", L"unused"};
inline constexpr const wchar_t* kSliderTrackStates[] = {L"filled part", L"rest of the track"};
inline constexpr const wchar_t* kDeviceRowStates[] = {L"offline", L"connected"};

inline constexpr SkinLayout kSkinLayouts[] = {
    {kCheckBox, kCheckBoxCells, SKIN_CELLS_ACROSS, kTwoStateStates, 0, L"CCheckButton, DPIControl",
     L"Each cell is drawn at its natural size at the left, centred vertically; the caption follows it. The "
     L"DPI stage's colour button asks for the first four cells only."},
    {kScrollVertical, kScrollVerticalColumns, SKIN_CELLS_ACROSS, kScrollVerticalStates, kScrollCapSize,
     L"CScrollVertical",
     L"Columns of the full image height; the track and the thumb keep their top and bottom 6 pixels and "
     L"stretch the middle to their length. Built into SarvUI.dll as PNG resource 102."},
    {kScrollHorizontal, kScrollHorizontalRows, SKIN_CELLS_DOWN, kScrollHorizontalStates, kScrollCapSize,
     L"CScrollHorizontal",
     L"Rows of which the left third of the width is used; the thumb keeps its left and right 6 pixels and "
     L"stretches the middle. The track is a 1-pixel line, not a skin. Built in as PNG resource 101.",
     kScrollHorizontalUsedFraction},
    {kTipBack, 1, SKIN_CELLS_ACROSS, kSingleImageStates, kTipBackBorder, L"MAirBladder, keyboard tip card",
     L"A nine-grid: the 6-pixel corners are kept and the edges and middle stretched to the tip's size."},
    {kTipArrowLeft, 1, SKIN_CELLS_ACROSS, kSingleImageStates, 0, L"MAirBladder", L"Drawn at its natural size."},
    {kTipArrowRight, 1, SKIN_CELLS_ACROSS, kSingleImageStates, 0, L"MAirBladder", L"Drawn at its natural size."},
    {kTipArrowTop, 1, SKIN_CELLS_ACROSS, kSingleImageStates, 0, L"MAirBladder", L"Drawn at its natural size."},
    {kSpinUp, kSpinCells, SKIN_CELLS_ACROSS, kPushStates, 0, L"MSpinButton, CSpinButton",
     L"Drawn at its natural size."},
    {kSpinDown, kSpinCells, SKIN_CELLS_ACROSS, kPushStates, 0, L"MSpinButton, CSpinButton",
     L"Drawn at its natural size."},
    {kPaletteThumb, kPaletteThumbCells, SKIN_CELLS_ACROSS, kFirstFrameStates, 0, L"MPalette",
     L"Only the first frame is drawn, beside the saturation field."},
    {kSysClose, kSysCloseCells, SKIN_CELLS_ACROSS, kPushStates, 0, L"loading screen",
     L"The loading screen's close button, drawn at its natural size."},
    {kLoadingLogo, 1, SKIN_CELLS_ACROSS, kSingleImageStates, 0, L"loading screen", L"Drawn at its natural size."},
    {kLoadingAnimation, 1, SKIN_CELLS_ACROSS, kSingleImageStates, 0, L"loading screen",
     L"An animated GIF drawn at 232 x 58; its frames follow its own timing."},
    {kIconPc, 1, SKIN_CELLS_ACROSS, kSingleImageStates, 0, L"KeyFuncControl", L"Drawn at 20 x 20."},
    {kIconCalculator, 1, SKIN_CELLS_ACROSS, kSingleImageStates, 0, L"KeyFuncControl", L"Drawn at 20 x 20."},
    {kIconEmail, 1, SKIN_CELLS_ACROSS, kSingleImageStates, 0, L"KeyFuncControl", L"Drawn at 20 x 20."},
    {kIconPlayPause, 1, SKIN_CELLS_ACROSS, kSingleImageStates, 0, L"KeyFuncControl", L"Drawn at 20 x 20."},
    {kIconPrevious, 1, SKIN_CELLS_ACROSS, kSingleImageStates, 0, L"KeyFuncControl", L"Drawn at 20 x 20."},
    {kIconNext, 1, SKIN_CELLS_ACROSS, kSingleImageStates, 0, L"KeyFuncControl", L"Drawn at 20 x 20."},
    {kIconVolumeDown, 1, SKIN_CELLS_ACROSS, kSingleImageStates, 0, L"KeyFuncControl", L"Drawn at 20 x 20."},
    {kIconVolumeUp, 1, SKIN_CELLS_ACROSS, kSingleImageStates, 0, L"KeyFuncControl", L"Drawn at 20 x 20."},
    {kIconVolumeMute, 1, SKIN_CELLS_ACROSS, kSingleImageStates, 0, L"KeyFuncControl", L"Drawn at 20 x 20."},
    {kIconHome, 1, SKIN_CELLS_ACROSS, kSingleImageStates, 0, L"KeyFuncControl", L"Drawn at 20 x 20."},
    {kIconWebSearch, 1, SKIN_CELLS_ACROSS, kSingleImageStates, 0, L"KeyFuncControl", L"Drawn at 20 x 20."},
};

// Strips whose file the caller names (SetImage, InsertItem): the cell order
// the class expects, shown with the default theme's file.
inline constexpr SkinLayout kStripOrders[] = {
    {L"btn_default.png", 4, SKIN_CELLS_ACROSS, kPushStates, 10, L"MButton, UpgradeButton, DownloadButton",
     L"MButton stretches each cell to its size as a nine-grid (SetFrameSize, 10 pixels unless set); "
     L"UpgradeButton and DownloadButton with an 8-pixel border. DownloadButton's progress view draws cell 0 "
     L"as the track and cell 1 as the fill."},
    {L"btn_sys_min.png", 4, SKIN_CELLS_ACROSS, kPushStates, 0, L"CImageButton",
     L"Cells are drawn at their natural size at the button's top-left corner."},
    {L"btn_radio.png", 8, SKIN_CELLS_ACROSS, kTwoStateStates, 0, L"CRadioButton",
     L"As the check box: natural size at the left, centred vertically."},
    {L"btn_switch_on.png", 4, SKIN_CELLS_ACROSS, kSwitchStates, 0, L"CSwitchButton",
     L"Two strips, one shown while on and one while off (here the on strip), drawn at their natural size."},
    {L"btn_switch_off.png", 4, SKIN_CELLS_ACROSS, kSwitchStates, 0, L"CSwitchButton",
     L"The strip shown while the switch is off."},
    {L"tab_keys.png", 4, SKIN_CELLS_ACROSS, kTabColumnStates, 0, L"MTabCtrl",
     L"A tab's icon strip (InsertItem's cell count). A column of tabs draws cells 0, 1 and 2; a row of tabs "
     L"draws cell 0, and cell 1 for the hovered and the selected tab."},
    {L"device\\photo_frame.png", 3, SKIN_CELLS_ACROSS, kFrameOverlayStates, 0, L"CPhotoFrame",
     L"The frame overlay drawn over the picture, stretched to the control; clear where the picture shows."},
    {L"device\\slider_track.png", 2, SKIN_CELLS_DOWN, kSliderTrackStates, 0, L"MSlider",
     L"Two rows: the upper one is drawn left of the thumb, the lower one right of it, across the control."},
    {L"device\\slider_thumb.png", 4, SKIN_CELLS_ACROSS, kSliderThumbStates, 0, L"MSlider",
     L"The cell size becomes the thumb's size (SetThumbImage); cell 1 while the pointer is over the thumb or "
     L"drags it, else cell 0, also while disabled."},
    {L"device\\dev_row.png", 2, SKIN_CELLS_ACROSS, kDeviceRowStates, 12, L"CDeviceCtrl",
     L"Each row of the list is the cell stretched as a nine-grid to the list's width and 38 pixels."},
};

} // namespace Skins
} // namespace SarvUI
