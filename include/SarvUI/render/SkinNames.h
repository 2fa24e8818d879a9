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

} // namespace Skins
} // namespace SarvUI
