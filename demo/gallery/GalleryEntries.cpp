// The gallery's rows: one per control class.
//
// ADDING A CLASS is one row in kEntries below:
//
//     {L"MSlider", "values", SetupSlider, {kNormal, kHover, kPressed, kDisabled},
//      L"A horizontal slider whose thumb follows the pointer."},
//
//   - the class name as the factory knows it (EnumControlClassNames), or the
//     class a container owns (scroll bars);
//   - the key of its family in GalleryFamilies.cpp (add a family row there
//     for a new kind of control: its purpose, a short creation example and
//     its notification codes);
//   - a setup function: create the control through the site
//     (site.Create(className, rect, text) picks the host's or the
//     container's factory by itself), give it skins, text and size, and
//     return the control the states act on; set site.SetTarget() when hover
//     and press should aim elsewhere than its centre;
//   - its states, in the order shown: the shared ones (kNormal, kHover,
//     kPressed, kDisabled, kChecked...) or one of its own, {label, driver},
//     whose driver reaches the state by real messages (site.MoveTo, Press,
//     Release, Click, Wheel) or by the class's public setters;
//   - one sentence for the reference page.
//
// Then run scripts/gallery.sh and commit docs/ (the pictures and the two
// pages it writes). The gallery test fails when a class the factories know
// has no row, when a row's family has no prose, when two states of a row
// paint the same picture or a state paints nothing, and when the committed
// docs/ are not what the gallery writes now. A new fixed skin name in
// SkinNames.h needs its row in Skins::kSkinLayouts as well.
#include "Gallery.h"
#include "DemoStyle.h"
#include "GalleryScrollArea.h"
#include "GallerySite.h"
#include "KeyboardLayout.h"
#include "ScrollingList.h"

namespace gallery {

namespace {

const DWORD kText = demo::kTextColor;
const DWORD kAccent = demo::kAccentColor;

// The colour is ARGB, unlike the COLORREF values from RGB() that several other setters here take.
// The top byte must be 0xFF for opaque text.
void UseFont(MControlFont* control, int size, DWORD color, Gdiplus::FontStyle style = Gdiplus::FontStyleRegular)
{
    control->SetFont(Manager::GetFontName(), size, style);
    control->SetTextColor(Gdiplus::Color(color));
}

// Places a control of the given size with its top left corner at the site's origin. Setups build
// child rectangles from the result, so these are in the same coordinates as the control itself.
CRect At(GallerySite& site, int width, int height)
{
    const CPoint o = site.Origin();
    return CRect(o.x, o.y, o.x + width, o.y + height);
}

// The cast is unchecked: a driver that uses Subject<T> belongs only in rows whose setup returns a
// T or a class derived from it.
template <class T> T* Subject(GallerySite& site) { return static_cast<T*>(site.Subject()); }

// --- shared state drivers -------------------------------------------------

void DriveNormal(GallerySite& site) { site.MoveAway(); }
// The target is the control's centre unless the setup called SetTarget, so one driver serves whole
// controls as well as a single tab, thumb or arrow.
void DriveHover(GallerySite& site) { site.MoveTo(site.Target()); }
// The button is left down, so that the frame shows the held look; there is no matching Release.
void DrivePressed(GallerySite& site) { site.Press(site.Target()); }
// The pointer leaves before the control is disabled, so that no hover look is carried over, and
// comes back afterwards to show that the look does not change.
void DriveDisabled(GallerySite& site)
{
    site.MoveAway();
    site.Subject()->SetEnabled(0);
    site.MoveTo(site.Target()); // a disabled control ignores the pointer
}
// The pointer leaves after the click; otherwise the picture would show the hover look on top of
// the check and match the "checked hover" state.
void DriveChecked(GallerySite& site)
{
    site.Click(site.Target());
    site.MoveAway();
}
// Unlike DriveChecked, this does not move the pointer away, so the control is checked and still
// hovered.
void DriveCheckedHover(GallerySite& site) { site.Click(site.Target()); }
// The first click sets the check and the second press stays down. Releasing it would complete
// another click, which toggles a check box back.
void DriveCheckedPressed(GallerySite& site)
{
    site.Click(site.Target());
    site.Press(site.Target());
}
// The click has to come first: once disabled, the control ignores the pointer and could not be
// checked this way.
void DriveCheckedDisabled(GallerySite& site)
{
    DriveChecked(site);
    site.Subject()->SetEnabled(0);
}

} // namespace

// The unnamed namespace is closed around these eight because Gallery.h declares them extern. That
// declaration is also what gives these const objects external linkage. They stand above kEntries,
// which copies them by value.
const GalleryState kNormal{L"normal", DriveNormal};
const GalleryState kHover{L"hover", DriveHover};
const GalleryState kPressed{L"pressed", DrivePressed};
const GalleryState kDisabled{L"disabled", DriveDisabled};
const GalleryState kChecked{L"checked", DriveChecked};
const GalleryState kCheckedHover{L"checked hover", DriveCheckedHover};
const GalleryState kCheckedPressed{L"checked pressed", DriveCheckedPressed};
const GalleryState kCheckedDisabled{L"checked disabled", DriveCheckedDisabled};

namespace {

// --- display --------------------------------------------------------------

MControl* SetupArea(GallerySite& site) { return site.Create(L"CArea", At(site, 140, 44)); }

// The first two arguments are transparencies in percent for the two ends of the fade. AreaFramed
// passes 0 for both and so gets a solid fill.
void AreaFade(GallerySite& site) { Subject<CArea>(site)->SetTransparent(0, 100, RGB(228, 38, 58)); }
void AreaFramed(GallerySite& site)
{
    Subject<CArea>(site)->SetTransparent(0, 0, RGB(29, 38, 53));
    Subject<CArea>(site)->SetFrame(1, Gdiplus::Color(0xFF687892), 0);
}

// Like the other setups here, it returns null when the creation fails, and that marks the entry as
// failed. Styling is done only on a control that exists.
MControl* SetupText(GallerySite& site)
{
    auto* text = static_cast<MText*>(site.Create(L"MText", At(site, 230, 30), L"Polling rate: 1000 Hz"));
    if (text) {
        UseFont(text, 15, kText);
        text->SetAlignment(0, 4);
    }
    return text;
}

// The marked string has to occur in the caption set by SetupText, "Polling rate: 1000 Hz"; change
// the two together.
void TextMarked(GallerySite& site) { Subject<MText>(site)->SetMarkText(L"1000 Hz", Gdiplus::Color(kAccent), 0); }
void TextBackground(GallerySite& site) { Subject<MText>(site)->EnableTextBack(1, Gdiplus::Color(0xFF1D2635)); }

// --- push buttons -----------------------------------------------------------

MControl* SetupPushButton(GallerySite& site)
{
    auto* button = static_cast<MButton*>(site.Create(L"MButton", At(site, 120, 32), L"Apply"));
    if (button) {
        UseFont(button, 14, 0xFFFFFFFF);
        // The number after a skin name is the count of cells in the strip. Four cells match the
        // four states this row shows: normal, hover, pressed and disabled.
        button->SetImage(L"btn_default.png", 4);
    }
    return button;
}

MControl* SetupImageButton(GallerySite& site)
{
    auto* button = static_cast<CImageButton*>(site.Create(L"CImageButton", At(site, 32, 28), L"Minimise"));
    if (button)
        button->SetImage(L"btn_sys_min.png", 4);
    return button;
}

// No skin is set, because the states of this button show in the colour of its text alone.
MControl* SetupTextButton(GallerySite& site)
{
    auto* button = static_cast<CTextButton*>(site.Create(L"CTextButton", At(site, 150, 24), L"Restore defaults"));
    if (button)
        UseFont(button, 14, 0xFECCCCCC);
    return button;
}

MControl* SetupUpgradeButton(GallerySite& site)
{
    auto* button = static_cast<UpgradeButton*>(site.Create(L"UpgradeButton", At(site, 130, 32), L"Firmware"));
    if (button) {
        UseFont(button, 14, 0xFFFFFFFF);
        button->SetImage(L"btn_default.png", 4);
    }
    return button;
}

// The pointer moves off first, so that the badge is seen over the normal look and not over a hover
// look.
void UpgradeBadge(GallerySite& site)
{
    site.MoveAway();
    Subject<UpgradeButton>(site)->SetUpgradeStatus(1);
}

MControl* SetupDownloadButton(GallerySite& site)
{
    auto* button = static_cast<DownloadButton*>(site.Create(L"DownloadButton", At(site, 130, 32), L"Download"));
    if (button) {
        UseFont(button, 14, 0xFFFFFFFF);
        button->SetImage(L"btn_accent.png", 4);
    }
    return button;
}

// Any progress above 0 turns the button into a bar; 45 leaves both the filled and the empty part
// visible.
void DownloadProgress(GallerySite& site)
{
    site.MoveAway();
    Subject<DownloadButton>(site)->SetDownloadProcess(45);
}

// --- two-state buttons ------------------------------------------------------

MControl* SetupCheckButton(GallerySite& site)
{
    auto* check = static_cast<CCheckButton*>(site.Create(L"CCheckButton", At(site, 150, 24), L"Game mode"));
    if (check) {
        UseFont(check, 14, kText);
        // Skin name and cell count come from Skins as a pair. The eight cells cover four pointer
        // states for each of the two check states, which are the eight states of the row.
        check->SetImage(Skins::kCheckBox, Skins::kCheckBoxCells);
    }
    return check;
}

MControl* SetupRadioButton(GallerySite& site)
{
    auto* radio = static_cast<CRadioButton*>(site.Create(L"CRadioButton", At(site, 150, 24), L"1000 Hz"));
    if (radio) {
        UseFont(radio, 14, kText);
        radio->SetImage(L"btn_radio.png", 8);
        // The group decides which radio buttons a click clears. This one is alone in its group, so
        // its states do not depend on a neighbour.
        radio->SetGroupName(L"polling");
    }
    return radio;
}

MControl* SetupSwitchButton(GallerySite& site)
{
    auto* toggle = static_cast<CSwitchButton*>(site.Create(L"CSwitchButton", At(site, 40, 22)));
    if (toggle)
        toggle->SetImage(L"btn_switch_on.png", L"btn_switch_off.png", 4);
    return toggle;
}

// --- tabs -------------------------------------------------------------------

const int kTabWidth = 110;
const int kTabHeight = 70;

MControl* SetupTabCtrl(GallerySite& site)
{
    // Room for three tabs with one extra pixel each: 3 * (70 + 1) = 213.
    const CRect rect = At(site, 290, 3 * (kTabHeight + 1));
    auto* tabs = static_cast<MTabCtrl*>(site.Create(L"MTabCtrl", rect));
    if (!tabs)
        return nullptr;
    tabs->SetTabType(TAB_TYPE_VERTICAL);
    tabs->SetTabCtrlWidth(kTabWidth);
    tabs->SetTabCtrlHeight(kTabHeight);
    tabs->SetFont(Manager::GetFontName(), 13, Gdiplus::FontStyleRegular);
    const wchar_t* names[] = {L"Keys", L"Lighting", L"Macros"};
    const wchar_t* skins[] = {L"tab_keys.png", L"tab_lighting.png", L"tab_macro.png"};
    // The page starts 12 pixels right of the tab column and takes what is left of the width: 290 -
    // 110 - 12 = 168 pixels.
    const CRect pageRect(rect.left + kTabWidth + 12, rect.top, rect.right, rect.bottom);
    // The number i ties a tab together: its page and its item share the id 20 + i and its title
    // gets 30 + i. Adding a tab means extending names, skins, the loop bound and the height of the
    // control.
    for (int i = 0; i < 3; ++i) {
        auto* page = static_cast<MPanel*>(tabs->CreatePanel(L"MTabLayout", 20 + i, pageRect));
        // A missing page fails the whole setup, since the item needs one; a missing title below is
        // tolerated.
        if (!page)
            return nullptr;
        auto* title = static_cast<MText*>(page->CreateControl(L"MText", 30 + i,
            CRect(pageRect.left + 10, pageRect.top + 10, pageRect.right - 10, pageRect.top + 40), names[i], 1, 1));
        if (title)
            UseFont(title, 18, kText, Gdiplus::FontStyleBold);
        tabs->InsertItem(20 + i, names[i], skins[i], page, 4, kTabWidth);
    }
    tabs->SetSelectItem(0);
    // The first tab is selected, so hover aims at the second and the selecting click at the third.
    // The item lookups are valid here because the loop has inserted all three, or the setup has
    // already returned.
    site.SetTarget(tabs->GetItemInfo(1)->rect.CenterPoint());
    site.SetAlternate(tabs->GetItemInfo(2)->rect.CenterPoint());
    return tabs;
}

// The alternate point is the third tab, so the picture differs from "second tab hovered" in both
// the tab and the page shown.
void TabSelected(GallerySite& site)
{
    site.Click(site.Alternate());
    site.MoveAway();
}

// The page paints nothing itself, so a caption and a button are put on it to give the picture
// content and the pointer something to act on.
MControl* SetupTabLayout(GallerySite& site)
{
    const CRect rect = At(site, 260, 80);
    auto* page = static_cast<MPanel*>(site.Create(L"MTabLayout", rect));
    if (!page)
        return nullptr;
    // Child rectangles are offset from the page's own rectangle, not from zero: the caption takes
    // 8 to 32 and the button 40 to 72 of the page's 80 pixels.
    auto* caption = static_cast<MText*>(site.CreateIn(page, L"MText",
        CRect(rect.left + 10, rect.top + 8, rect.right - 10, rect.top + 32), L"A page of a tab control"));
    if (caption)
        UseFont(caption, 14, demo::kTextDimColor);
    auto* button = static_cast<MButton*>(site.CreateIn(page, L"MButton",
        CRect(rect.left + 10, rect.top + 40, rect.left + 130, rect.top + 72), L"Record new"));
    if (button) {
        UseFont(button, 14, 0xFFFFFFFF);
        button->SetImage(L"btn_default.png", 4);
        // The page takes the mouse only on its children, so the hover state must aim at the button
        // and not at the centre of the page.
        site.SetTarget(button->GetRect().CenterPoint());
    }
    return page;
}

// --- containers and scroll bars ---------------------------------------------

MControl* SetupScrollingList(GallerySite& site)
{
    // The height fits five rows of 30 pixels. The eight rows need 240, so 90 pixels are hidden and
    // the list has something to scroll.
    const CRect rect = At(site, 260, 150);
    auto* list = static_cast<demo::ScrollingList*>(site.Create(L"DemoScrollList", rect));
    if (!list)
        return nullptr;
    const int rowHeight = 30;
    const wchar_t* rows[] = {L"F1   Play / pause", L"F2   Previous track", L"F3   Next track", L"F4   Volume down",
                             L"F5   Volume up",    L"F6   Mute",           L"F7   Calculator", L"F8   E-mail"};
    // Rows are placed in content coordinates, as if the list were tall enough, so the later ones
    // lie below its bottom edge. The list shifts them only while drawing.
    int y = rect.top;
    for (const wchar_t* row : rows) {
        auto* label = static_cast<MText*>(
            site.CreateIn(list, L"MText", CRect(rect.left + 8, y, rect.right - 16, y + rowHeight), row));
        if (label) {
            UseFont(label, 14, kText);
            label->SetAlignment(0, 4);
            label->SetRresponse(0); // the wheel goes to the list
        }
        // A separator one pixel high on the last line of the row, y + 29 for a row of 30. It stops
        // 12 pixels short of the right edge, where the bar is.
        auto* line = static_cast<CArea*>(
            site.CreateIn(list, L"CArea", CRect(rect.left, y + rowHeight - 1, rect.right - 12, y + rowHeight)));
        if (line)
            line->SetTransparent(0, 0, demo::kLineColor);
        // Advanced even when a label or line could not be created, so that the other rows keep
        // their places.
        y += rowHeight;
    }
    // The 8 is the number of entries in rows and has to follow that array. It gives the content
    // height from which the list works out its scroll step.
    list->SetContentHeight(rowHeight * 8, rowHeight);
    // The region is the list plus 14 pixels on each side. It is built from the list's rectangle,
    // because the rows themselves reach 90 pixels below it.
    CRect region = rect;
    region.InflateRect(14, 14);
    site.SetRegion(region);
    // The point is 40 pixels down, inside the second row (30 to 60), and well left of the bar.
    site.SetTarget(CPoint(rect.left + 60, rect.top + 40));
    return list;
}

// One notch moves one row, so three notches move 3 * 30 = 90 pixels, which is the whole hidden
// part: the list ends at its last row.
void ListScrolled(GallerySite& site) { site.Wheel(site.Target(), 3); }

// Builds a scrolling container and returns the bar it owns, so the states act on the bar while the
// container supplies the range. Both scroll bar rows share it; the flag picks the size, the
// content axis and the bar.
MControl* SetupScrollArea(GallerySite& site, bool vertical)
{
    const CRect rect = vertical ? At(site, 120, 190) : At(site, 210, 80);
    GalleryScrollArea* area = GalleryScrollArea::CreateIn(site, rect);
    if (!area)
        return nullptr;
    // The content is far larger than the area on the chosen axis (700 in 190, or 1000 in 210),
    // which makes the bar appear. The other axis gets 0 and needs no bar.
    area->SetContentSize(vertical ? 0 : 1000, vertical ? 700 : 0);
    MScroll* bar = vertical ? static_cast<MScroll*>(area->GetScrollVertical())
                            : static_cast<MScroll*>(area->GetScrollHorizontal());
    // A hidden bar would give an empty picture, so it counts as a failed setup.
    if (!bar || !bar->IsVisible())
        return nullptr;
    // Read after the content size is set, since the thumb's size and place depend on it. The
    // rectangle is used as it is, without adding the position of the bar.
    const CRect thumb = bar->GetThumbRect();
    site.SetTarget(thumb.CenterPoint());
    // The drag ends 70 pixels further along the bar's own axis: down for a vertical bar, to the
    // right for a horizontal one.
    CPoint end = thumb.CenterPoint();
    (vertical ? end.y : end.x) += 70;
    site.SetAlternate(end);
    return bar;
}

MControl* SetupScrollVertical(GallerySite& site) { return SetupScrollArea(site, true); }
MControl* SetupScrollHorizontal(GallerySite& site) { return SetupScrollArea(site, false); }

// Expects the target on a thumb and the alternate point where the drag ends, as SetupScrollArea
// and SetupSlider leave them. MK_LBUTTON tells the control that the button is still held during
// the move. The button is not released.
void ThumbDragging(GallerySite& site)
{
    site.Press(site.Target());
    site.MoveTo(site.Alternate(), MK_LBUTTON);
}

// Completes the drag at the point where it stopped, then moves away, so that the thumb is shown at
// its new place without the hover or pressed look.
void ThumbDragged(GallerySite& site)
{
    ThumbDragging(site);
    site.Release(site.Alternate());
    site.MoveAway();
}

// --- pictures ---------------------------------------------------------------

MControl* SetupPicture(GallerySite& site)
{
    auto* picture = static_cast<MPicture*>(site.Create(L"MPicture", At(site, 140, 70)));
    if (picture)
        picture->SetImage(L"img_logo.png", 1);
    // No show mode is set, so the first state shows the control's default; each of the other
    // states of the row changes the mode itself.
    return picture;
}

void PictureTile(GallerySite& site) { Subject<MPicture>(site)->SetShowMode(SHOW_MODE_TILE, 0); }
void PictureStretch(GallerySite& site) { Subject<MPicture>(site)->SetShowMode(SHOW_MODE_STRETCH, 0); }
// The second argument is the width of the border kept by the frame mode, here 10. The tile and
// stretch modes above pass 0.
void PictureFrame(GallerySite& site) { Subject<MPicture>(site)->SetShowMode(SHOW_MODE_FRAME, 10); }
// Takes a margin for each side in place of the single border width that SHOW_MODE_FRAME uses.
void PictureFrameMid(GallerySite& site) { Subject<MPicture>(site)->SetShowModeMID(4, 12, 4, 12); }
void PictureCustom(GallerySite& site)
{
    auto* picture = Subject<MPicture>(site);
    // The rectangle is in pixels of the picture, not of the control: a 16 by 16 piece fills the
    // 140 by 70 control.
    picture->SetCustomRect(CRect(8, 8, 24, 24)); // the middle of the logo, enlarged
    picture->SetShowMode(SHOW_MODE_CUSTOM, 0);
}

// Two pictures are layered: the photo with a single cell, and over it a frame with three cells for
// normal, hover and pressed. There is no disabled cell, and the row has no disabled state.
MControl* SetupPhotoFrame(GallerySite& site)
{
    auto* frame = static_cast<CPhotoFrame*>(site.Create(L"CPhotoFrame", At(site, 80, 80)));
    if (frame) {
        frame->SetPhotoFrame(L"logo\\logo_loading.png", 1);
        frame->SetImage(L"device\\photo_frame.png", 3);
    }
    return frame;
}

MControl* SetupSliderPicture(GallerySite& site)
{
    auto* slide = static_cast<CSliderPicture*>(site.Create(L"CSliderPicture", At(site, 120, 80)));
    if (slide) {
        slide->SetImage(L"logo\\logo_loading.png", 1);
        // Stretched, so that the picture fills the whole control and the revealed share can be
        // read against its edges.
        slide->SetShowMode(SHOW_MODE_STRETCH, 0);
    }
    return slide;
}

// Starts the slide and gives it the ticks the host's timer would: one step
// of a hundredth of the length per tick.
void Slide(GallerySite& site, SLIDER_MODE mode, int percent)
{
    auto* slide = Subject<CSliderPicture>(site);
    // A paint while it is not sliding hides it; a slide shows it again.
    slide->SetControlVisible(1);
    // The slide has to be started before the ticks below, which then move it on from the edge
    // named by the mode.
    slide->SetRun(1, mode);
    // The ticks are called directly, so the result does not depend on the speed of the machine.
    // With percent = 30 the picture is revealed to 30 hundredths. Keep the value below 100, as the
    // picture hides once it is fully revealed.
    for (int i = 0; i < percent; ++i)
        slide->OnControlTimer();
}

void SlideLeftThird(GallerySite& site) { Slide(site, SLIDER_MODE_LEFT, 30); }
// Stops at 75 and not at the end, so that part of the grey cover is still in the picture.
void SlideLeftMost(GallerySite& site) { Slide(site, SLIDER_MODE_LEFT, 75); }
void SlideTopHalf(GallerySite& site) { Slide(site, SLIDER_MODE_TOP, 50); }
void SlideRightHalf(GallerySite& site) { Slide(site, SLIDER_MODE_RIGHT, 50); }

MControl* SetupGifPicture(GallerySite& site)
{
    auto* gif = static_cast<CGifPicture*>(site.Create(L"CGifPicture", At(site, 96, 56)));
    // A GIF that cannot be loaded fails the setup. When the creation itself failed, the test is
    // skipped and the null pointer is returned below.
    if (gif && !gif->SetImage(L"device\\sync.gif", 1))
        return nullptr;
    return gif;
}

// Holds one frame: the 0 stops the animation and the frame number counts from zero, so GifFourth
// passes 3 for the state labelled "frame 4". Without the stop, the picture would depend on the
// moment of the capture.
void GifFrame(GallerySite& site, int frame) { Subject<CGifPicture>(site)->SetRunState(0, frame); }
void GifFirst(GallerySite& site) { GifFrame(site, 0); }
void GifSecond(GallerySite& site) { GifFrame(site, 1); }
void GifFourth(GallerySite& site) { GifFrame(site, 3); }

// --- values -----------------------------------------------------------------

MControl* SetupProgress(GallerySite& site)
{
    auto* bar = static_cast<MProgress*>(site.Create(L"MProgress", At(site, 220, 30)));
    if (!bar)
        return nullptr;
    bar->SetBackGroundImage(L"device\\progress_back.png");
    bar->SetForeGroundImage(L"device\\progress_fore.png");
    UseFont(bar, 12, kText);
    bar->EnableShowText(1);
    // The first state of the row is labelled "0 %" and only moves the pointer, so the value has to
    // be set here.
    bar->SetProgress(0);
    return bar;
}

void ProgressAt45(GallerySite& site) { Subject<MProgress>(site)->SetProgress(45); }
void ProgressFull(GallerySite& site) { Subject<MProgress>(site)->SetProgress(100); }
// Running from 70: every third tick of the host's timer advances it by one.
void ProgressRunning(GallerySite& site)
{
    auto* bar = Subject<MProgress>(site);
    bar->SetRunTimer(1);
    bar->SetRun(1, 70);
    // Three ticks per step and twelve steps: the bar ends at 70 + 12 = 82. Calling the ticks
    // directly gives the same value on every run.
    for (int i = 0; i < 3 * 12; ++i)
        bar->OnControlTimer();
}

MControl* SetupSlider(GallerySite& site)
{
    auto* slider = static_cast<MSlider*>(site.Create(L"MSlider", At(site, 300, 58)));
    if (!slider)
        return nullptr;
    slider->SetImage(L"device\\slider_track.png", 1);
    slider->SetThumbImage(L"device\\slider_thumb.png");
    slider->SetMinProgress(400);
    slider->SetMaxProgress(3200);
    // Within the range set just above: 1200 is 800 of 2800 steps, a little over a quarter of the
    // track. That leaves room to drag to the right and to wheel down.
    slider->SetProgress(1200);
    slider->SetTitle(L"DPI ");
    UseFont(slider, 13, demo::kTextDimColor);
    // Read after range and value are set, because the thumb stands where the value puts it. Moving
    // this up would aim the pointer at a stale place.
    const CPoint thumb = slider->GetThumbRect().CenterPoint();
    site.SetTarget(thumb);
    // The end of the drag, 110 pixels to the right at the same height, for ThumbDragging and
    // ThumbDragged.
    site.SetAlternate(CPoint(thumb.x + 110, thumb.y));
    return slider;
}

void SliderDragged(GallerySite& site) { ThumbDragged(site); }
// Turns the wheel over the thumb and leaves the pointer there, so the thumb may be shown away from
// the point it was aimed at.
void SliderWheeled(GallerySite& site) { site.Wheel(site.Target(), 3); }

MControl* SetupLevel(GallerySite& site)
{
    auto* level = static_cast<MLevelCtrl*>(site.Create(L"MLevelCtrl", At(site, 300, 34)));
    if (!level)
        return nullptr;
    level->SetRangeValue(0, 9);
    // The level the first state shows, since DriveNormal leaves the value alone. It differs from
    // the 0, 9 and 7 of the other states, so that no two pictures are alike.
    level->SetLevelValue(3);
    level->SetTitle(L"Level ");
    UseFont(level, 13, demo::kTextDimColor);
    const CRect block = level->GetBlockRect(7);
    const CRect rect = level->GetRect();
    // Block rectangles are relative to the control, unlike the thumb rectangle of the slider, so
    // the control's corner is added. Without it the click would miss the block.
    site.SetTarget(CPoint(rect.left + block.CenterPoint().x, rect.top + block.CenterPoint().y));
    return level;
}

void LevelEmpty(GallerySite& site) { Subject<MLevelCtrl>(site)->SetLevelValue(0); }
void LevelFull(GallerySite& site) { Subject<MLevelCtrl>(site)->SetLevelValue(9); }
// Reaches the level through the mouse, where LevelEmpty and LevelFull use the setter, so this
// state also exercises the hit test of the blocks.
void LevelClicked(GallerySite& site)
{
    site.Click(site.Target());
    site.MoveAway();
}

// --- devices ----------------------------------------------------------------

MControl* SetupBattery(GallerySite& site)
{
    auto* battery = static_cast<BatteryCtrl*>(site.Create(L"BatteryCtrl", At(site, 80, 24)));
    if (!battery)
        return nullptr;
    battery->SetImage(L"device\\bat_outline.png", 1);
    battery->SetBatteryIcon(L"device\\bat_fill.png", L"device\\bat_charging.png");
    battery->SetTextColor(Gdiplus::Color(0xFFFFFFFF));
    battery->SetFontStyle(Gdiplus::FontStyleBold);
    battery->SetFontWidth(12);
    // Full and not charging, the look of the first state; the others replace both values through
    // BatteryAt.
    battery->SetBatteryInfo(100, 0);
    return battery;
}

// Sets the charging level along with the shown level, so that the fill agrees with the number
// whether or not the battery is charging.
void BatteryAt(GallerySite& site, int level, int charging)
{
    auto* battery = Subject<BatteryCtrl>(site);
    battery->SetChargingLevel(level);
    battery->SetBatteryInfo(level, charging);
}
void BatteryHalf(GallerySite& site) { BatteryAt(site, 55, 0); }
void BatteryLow(GallerySite& site) { BatteryAt(site, 15, 0); }
void BatteryCharging(GallerySite& site) { BatteryAt(site, 40, 1); }

MControl* SetupDeviceList(GallerySite& site)
{
    auto* list = static_cast<CDeviceCtrl*>(site.Create(L"CDeviceCtrl", At(site, 260, 150)));
    if (!list)
        return nullptr;
    list->SetImage(L"device\\dev_row.png", 2);
    UseFont(list, 14, kText);
    // The fourth argument is the number by which SetDeviceState finds a row: 1 is the keyboard, 2
    // the mouse and 3 the headset.
    list->AddDevice(L"K7 Keyboard", 0, 0, 1, true);
    list->AddDevice(L"M3 Wireless Mouse", 0, 0, 2, true);
    list->AddDevice(L"H1 Headset", 0, 0, 3, true);
    list->SetDeviceState(2, CDeviceCtrl::STATE_CONNECTED);
    // The headset is given no state here and stays as it was added, which is the offline row of
    // the first state.
    list->SetDeviceState(1, CDeviceCtrl::STATE_CONNECTED);
    return list;
}

void DevicesAllConnected(GallerySite& site) { Subject<CDeviceCtrl>(site)->SetDeviceState(3, CDeviceCtrl::STATE_CONNECTED); }
// Starting from keyboard and mouse connected, taking the keyboard offline leaves the mouse as the
// one connected row.
void DevicesOneConnected(GallerySite& site) { Subject<CDeviceCtrl>(site)->SetDeviceState(1, CDeviceCtrl::STATE_OFFLINE); }
void DevicesOneHidden(GallerySite& site) { Subject<CDeviceCtrl>(site)->SetDeviceState(3, CDeviceCtrl::STATE_HIDDEN); }

// --- keyboard map and function catalogue ---------------------------------------

// Builds the 104-key map over the keyboard picture, each key in a colour of
// a rainbow running from left to right, with a two-frame brightness wave.
MControl* SetupKeyboardMap(GallerySite& site)
{
    auto* map = static_cast<KeyboardCtrl*>(
        site.Create(L"KeyboardCtrl", At(site, demo::kKeyboardPictureWidth + 8, demo::kKeyboardPictureHeight + 1)));
    if (!map)
        return nullptr;
    map->SetKeyboardImage(CString(L"img_keyboard.png"));
    map->SetWidthAndHeight(demo::kKeyboardPictureWidth, demo::kKeyboardPictureHeight);
    map->SetTitle(L"Click to assign a function");
    // The loop adds the keys in the order of this vector, so an index into it is also the index
    // that GetKeyScreenRect takes below.
    const std::vector<demo::KeySpec> keys = demo::KeyboardLayout();
    const int frames = 4;
    // One brightness byte per key and frame, a whole frame after another: 104 keys * 4 frames =
    // 416 bytes. Key k of frame f is at f * 104 + k, so key 17 of frame 2 is byte 225.
    std::vector<unsigned char> light(keys.size() * frames);
    for (size_t k = 0; k < keys.size(); ++k) {
        const demo::KeySpec& key = keys[k];
        // Converts key units to picture pixels; fractions are cut off. The key "1" at (1, 1.5)
        // gives x = 4 + 22 = 26 and y = 4 + 33 = 37.
        const int x = demo::kKeyMargin + static_cast<int>(key.x * demo::kKeyUnit);
        const int y = demo::kKeyMargin + static_cast<int>(key.y * demo::kKeyUnit);
        // Two pixels are taken off the right and bottom, which leaves a gap between neighbours: a
        // one-unit key is 20 pixels wide on a pitch of 22.
        map->AddKeyItem(key.name, key.name, key.usage,
                        CRect(x, y, x + static_cast<int>(key.w * demo::kKeyUnit) - 2,
                              y + static_cast<int>(key.h * demo::kKeyUnit) - 2),
                        CString());
        // Maps the key's left edge to 0..6 across the keyboard's 22.5 units. The whole part picks
        // one of six colour ramps and the fraction is the place within it. At x = 10 the band is
        // about 2.67: ramp 2, with rise near 170.
        const float band = key.x / 22.5f * 6;
        const int hue = static_cast<int>(band) % 6;
        const BYTE rise = static_cast<BYTE>(255 * (band - static_cast<int>(band)));
        // In each ramp one channel rises or falls while the other two stay fixed, and each ramp
        // ends where the next begins: red, yellow, green, cyan, blue, magenta and back towards
        // red.
        const COLORREF rainbow[] = {RGB(255, rise, 0),       RGB(255 - rise, 255, 0), RGB(0, 255, rise),
                                    RGB(0, 255 - rise, 255), RGB(rise, 0, 255),       RGB(255, 0, 255 - rise)};
        // Colours are assigned by usage code, while the brightness bytes are ordered by key index.
        // The two agree because both are filled from the same key.
        map->SetKeyColor(key.usage, rainbow[hue]);
        // Frame f lights the keys of the f-th quarter of the keyboard.
        for (int f = 0; f < frames; ++f)
            light[static_cast<size_t>(f) * keys.size() + k] =
                static_cast<int>(key.x / 22.5f * frames) == f ? 255 : 40;
    }
    // The byte count must be a whole number of frames of keys.size() bytes, in the order in which
    // the keys were added.
    map->SetLightModeData(light.data(), static_cast<int>(light.size()));
    map->SetLightSpeed(3); // two ticks a frame
    map->SetCustomColor(RGB(228, 38, 58));
    map->EnableFrameSelect(1);
    // The starting mode is the one with per-key colours. The drivers that need selection or the
    // lighting frames switch it themselves.
    map->SetKeyboardCtrlMode(KeyboardCtrl::MODE_USER_LIGHT);
    site.SetTarget(map->GetKeyScreenRect(0).CenterPoint()); // Esc
    // The band runs from above "1" down across "Q W E R" and "A S D F".
    site.SetAlternate(map->GetKeyScreenRect(17).CenterPoint());
    return map;
}

void KeyMapClicked(GallerySite& site)
{
    // In the colour mode a click turns the key off and selects it.
    site.Click(site.Target());
    site.MoveAway();
}

// Hover, selection and the band show in the custom (select) mode only.
void KeyMapHover(GallerySite& site)
{
    Subject<KeyboardCtrl>(site)->SetKeyboardCtrlMode(KeyboardCtrl::MODE_CUSTOM);
    site.MoveTo(site.Alternate());
}

void KeyMapBand(GallerySite& site)
{
    Subject<KeyboardCtrl>(site)->SetKeyboardCtrlMode(KeyboardCtrl::MODE_CUSTOM);
    // Eight pixels up and left of the centre of the key "1", so the band begins near that key's
    // corner.
    const CPoint start(site.Alternate().x - 8, site.Alternate().y - 8);
    site.Press(start);
    site.MoveTo(CPoint(start.x + 40, start.y + 20), MK_LBUTTON);
    // The second move stretches the band to 90 by 58 pixels. With rows 22 pixels apart, it reaches
    // from the number row down into the row of "A".
    site.MoveTo(CPoint(start.x + 90, start.y + 58), MK_LBUTTON); // held: the band is drawn over the checked keys
}

// The same click as in KeyMapClicked, but in the select mode, where it selects Esc and leaves its
// colour alone.
void KeyMapCustom(GallerySite& site)
{
    Subject<KeyboardCtrl>(site)->SetKeyboardCtrlMode(KeyboardCtrl::MODE_CUSTOM);
    site.Click(site.Target());
    site.MoveAway();
}

void KeyMapLighting(GallerySite& site)
{
    auto* map = Subject<KeyboardCtrl>(site);
    // The mode changes before the ticks, so that they advance the lighting frames. At two ticks a
    // frame, four ticks lead from frame 0 to frame 2, which lights the third quarter of the
    // keyboard.
    map->SetKeyboardCtrlMode(KeyboardCtrl::MODE_LIGHT);
    // Four ticks of the host's timer: the wave stands on its third frame.
    for (int tick = 0; tick < 4; ++tick)
        map->OnControlTimer();
    site.MoveAway();
}

MControl* SetupKeyCatalogue(GallerySite& site)
{
    auto* catalogue = static_cast<KeyFuncControl*>(site.Create(L"KeyFuncControl", At(site, 904, 237)));
    if (!catalogue)
        return nullptr;
    catalogue->SetImage(L"btn_keycap.png", 3);
    UseFont(catalogue, 11, kText);
    // Builds the items that the calls below name and look up, so it has to come before SetItemDesc
    // and GetItem.
    catalogue->InitItemInfo();
    const wchar_t* names[] = {L"My computer", L"Calculator", L"E-mail", L"Play / pause", L"Volume up", L"Mute"};
    // The item data by which the catalogue finds each entry, paired with names by position. The
    // loop runs over the length of this array, so names must have at least as many entries.
    const int data[] = {249, 242, 240, 238, 234, 235};
    for (size_t i = 0; i < sizeof(data) / sizeof(data[0]); ++i)
        catalogue->SetItemDesc(data[i], CString(names[i]));
    CString text;
    int itemData = 0;
    CRect entry, other;
    // Item rectangles are relative to the catalogue, so its corner is added to get a point the
    // pointer can aim at. If a lookup fails, the site keeps the point it had.
    const CRect box = catalogue->GetRect();
    // Hover and press aim at the first icon, the alternate at a key cap.
    if (catalogue->GetItem(0, text, itemData, entry))
        site.SetTarget(CPoint(box.left + entry.CenterPoint().x, box.top + entry.CenterPoint().y));
    if (catalogue->GetItem(30, text, itemData, other))
        site.SetAlternate(CPoint(box.left + other.CenterPoint().x, box.top + other.CenterPoint().y));
    return catalogue;
}

// Clicks the key cap at the alternate point. The target is an icon, which the hover and pressed
// states use.
void CatalogueSelected(GallerySite& site)
{
    site.Click(site.Alternate());
    site.MoveAway();
}

void CatalogueMarked(GallerySite& site)
{
    // The host marks the function the selected key has (here "A", usage 4).
    Subject<KeyFuncControl>(site)->SetItemCheckByItemData(4, 0, 0);
    site.MoveAway();
}

// --- colour picker panel -----------------------------------------------------

MControl* SetupColorPalette(GallerySite& site)
{
    auto* picker = static_cast<CColorPalette*>(site.Create(L"CColorPalette", At(site, 320, 215)));
    if (!picker)
        return nullptr;
    picker->SetTextColor(Gdiplus::Color(kText));
    picker->SetImage(L"edit_frame.png", 4);
    if (MEdit* hex = picker->GetHexEdit())
        hex->SetEditBKColor(RGB(21, 28, 40));
    // The starting colour is set from code, which is the first state of the row; the preset and
    // the field then replace it by mouse.
    picker->SetSelectColor(RGB(228, 38, 58));
    if (CColorButton* preset = picker->GetPreset(3))
        site.SetTarget(preset->GetRect().CenterPoint());
    // A point 60 pixels right and 50 down inside the colour field. The field's rectangle is used
    // as it is, without adding the picker's corner.
    if (MPalette* field = picker->GetColorField())
        site.SetAlternate(CPoint(field->GetFieldRect().left + 60, field->GetFieldRect().top + 50));
    return picker;
}

// Picks a colour through the preset at the target; the pointer then leaves, so the picture shows
// the new colour without the preset's hover look.
void ColorPresetPicked(GallerySite& site)
{
    site.Click(site.Target());
    site.MoveAway();
}

void ColorFieldPressed(GallerySite& site)
{
    site.Click(site.Alternate());
    site.MoveAway();
}

// --- icon, colour, timer and help buttons, colour pickers, DPI stages -------

// Two icon buttons of one group; the first is the subject, the second shows
// where the selection goes. A selected button keeps the hover cell and a
// checked one the disabled cell, so those looks are shown beside the other.
MControl* SetupIconButton(GallerySite& site)
{
    const CRect first = At(site, 92, 40);
    auto* keys = static_cast<CIconButton*>(site.Create(L"CIconButton", first, L"Keys"));
    // The second button stands 8 pixels right of the first with the same width of 92, so its right
    // edge is first.right + 100.
    auto* logo = static_cast<CIconButton*>(
        site.Create(L"CIconButton", CRect(first.right + 8, first.top, first.right + 100, first.bottom), L"Logo"));
    if (!keys || !logo)
        return nullptr;
    for (CIconButton* button : {keys, logo}) {
        UseFont(button, 13, kText);
        button->SetImage(L"btn_icon.png", 4);
        // The shared name makes the two exclusive: a click on one takes the selection from the
        // other.
        button->SetGroupName(L"zone");
    }
    site.SetTarget(keys->GetRect().CenterPoint());
    site.SetAlternate(logo->GetRect().CenterPoint());
    // Covers both buttons with a margin of 14 pixels: the second ends at first.right + 100, hence
    // the 114. A region around the subject alone would cut the second one off.
    site.SetRegion(CRect(first.left - 14, first.top - 14, first.right + 114, first.bottom + 14));
    return keys;
}

// The first is selected by a click, then the second takes the selection.
void IconSelectionMoved(GallerySite& site)
{
    // Both clicks are needed: the first gives the selection to the subject, so that the second has
    // something to take away.
    site.Click(site.Target());
    site.Click(site.Alternate());
    site.MoveAway();
}

// The check is set from code and the selection by a click on the other button, so the two looks
// stand side by side in one picture.
void IconCheckedBesideSelected(GallerySite& site)
{
    Subject<CIconButton>(site)->SetCheck(1);
    site.Click(site.Alternate());
    site.MoveAway();
}

// Two swatches of one group; checked shares the hover look, so the check is
// shown moving to the second.
MControl* SetupColorButton(GallerySite& site)
{
    const CRect first = At(site, 40, 28);
    auto* red = static_cast<CColorButton*>(site.Create(L"CColorButton", first));
    auto* blue = static_cast<CColorButton*>(
        site.Create(L"CColorButton", CRect(first.right + 8, first.top, first.right + 48, first.bottom)));
    if (!red || !blue)
        return nullptr;
    red->SetColor(RGB(228, 38, 58));
    blue->SetColor(RGB(40, 140, 255));
    // Both swatches need the same group name; without it the second click in SwatchCheckMoved
    // would not clear the first.
    red->SetGroupName(L"stage");
    blue->SetGroupName(L"stage");
    site.SetTarget(red->GetRect().CenterPoint());
    site.SetAlternate(blue->GetRect().CenterPoint());
    // The second swatch ends 8 + 40 = 48 pixels right of the first; 14 more make the 62.
    site.SetRegion(CRect(first.left - 14, first.top - 14, first.right + 62, first.bottom + 14));
    return red;
}

void SwatchCheckMoved(GallerySite& site)
{
    site.Click(site.Target());
    site.Click(site.Alternate());
    site.MoveAway();
}

MControl* SetupTimerButton(GallerySite& site)
{
    auto* button = static_cast<CTimerButton*>(site.Create(L"CTimerButton", At(site, 180, 32), L"Calibrate"));
    if (button) {
        UseFont(button, 14, 0xFFFFFFFF, Gdiplus::FontStyleBold);
        button->SetImage(L"btn_accent.png", 4);
        button->SetFrameSize(10);
    }
    return button;
}

// Starts the countdown from code, with the pointer away, so that the button is not shown hovered
// as it would be after a click.
void TimerRunning(GallerySite& site)
{
    site.MoveAway();
    Subject<CTimerButton>(site)->SetRun(1);
}

// The caption is the text of the balloon tip and not drawn on the picture, so a control of 18 by
// 18 pixels is enough for a long sentence.
MControl* SetupHelpButton(GallerySite& site)
{
    auto* help = static_cast<CHelpButton*>(
        site.Create(L"CHelpButton", At(site, 18, 18), L"Keep the mouse still while the countdown runs"));
    if (help)
        help->SetImage(L"btn_help.png", 1);
    return help;
}

MControl* SetupPalette(GallerySite& site)
{
    auto* field = static_cast<MPalette*>(site.Create(L"MPalette", At(site, 233, 160)));
    if (!field)
        return nullptr;
    field->SetThumbImage(Skins::kPaletteThumb);
    // Sets the starting colour that the first state shows; the clicks of the other two states move
    // away from it.
    field->SetSelectColor(RGB(228, 38, 58));
    const CRect area = field->GetFieldRect();
    const CRect bar = field->GetBarRect();
    // The target is in the middle of the field and a third of the way down, the alternate three
    // quarters down the saturation bar. Both are taken from the control's own rectangles, so they
    // follow a change of its size.
    site.SetTarget(CPoint(area.left + area.Width() / 2, area.top + area.Height() / 3));
    site.SetAlternate(CPoint(bar.CenterPoint().x, bar.top + bar.Height() * 3 / 4));
    return field;
}

void PalettePicked(GallerySite& site)
{
    site.Click(site.Target());
    site.MoveAway();
}

// The alternate point lies on the bar beside the field, so this changes the saturation of the
// starting colour and does not pick a new one from the field.
void PaletteSaturation(GallerySite& site)
{
    site.Click(site.Alternate());
    site.MoveAway();
}

MControl* SetupColorSelect(GallerySite& site)
{
    auto* swatches = static_cast<CColorSelect*>(site.Create(L"CColorSelect", At(site, 30, 180)));
    // Swatches count from 0, so index 6 is the last of the seven; asking for it makes sure the
    // column was filled before the points are taken from it.
    if (!swatches || !swatches->GetSwatch(1) || !swatches->GetSwatch(6))
        return nullptr;
    site.SetTarget(swatches->GetSwatch(1)->GetRect().CenterPoint());
    // Hover uses the second swatch and the check the first, so the two states differ in place as
    // well as in look.
    site.SetAlternate(swatches->GetSwatch(0)->GetRect().CenterPoint());
    return swatches;
}

void SelectFirstChecked(GallerySite& site)
{
    site.Click(site.Alternate());
    site.MoveAway();
}

MControl* SetupCirclePalette(GallerySite& site)
{
    // Created with an empty rectangle, then given its picture, and only then its real size. The
    // thumb is read after SetRect, because its place depends on the size of the wheel.
    auto* wheel = static_cast<CirclePalette*>(site.Create(L"CirclePalette", CRect()));
    if (!wheel)
        return nullptr;
    wheel->SetImage(L"img_color_wheel.png", 1);
    const CRect rect = At(site, 140, 140);
    wheel->SetRect(rect);
    const CPoint centre = rect.CenterPoint();
    site.SetTarget(wheel->GetThumbRect().CenterPoint());
    // About 53 pixels from the centre (35 left and 40 down), inside the wheel's radius of 70, so
    // the click lands on a colour.
    site.SetAlternate(CPoint(centre.x - 35, centre.y + 40));
    site.SetRegion(CRect(rect.left - 14, rect.top - 14, rect.right + 14, rect.bottom + 14));
    return wheel;
}

void WheelPicked(GallerySite& site)
{
    site.Click(site.Alternate());
    site.MoveAway();
}

// A drag starts on the thumb and carries it along.
void WheelDragging(GallerySite& site)
{
    const CPoint centre = Subject<CirclePalette>(site)->GetRect().CenterPoint();
    site.Press(site.Target());
    // Both moves stay within the radius of 70, at 25 and about 54 pixels from the centre. The
    // button is never released, so the frame shows the drag in progress.
    site.MoveTo(CPoint(centre.x - 20, centre.y - 15), MK_LBUTTON);
    site.MoveTo(CPoint(centre.x - 45, centre.y - 30), MK_LBUTTON);
}

MControl* SetupDpiCard(GallerySite& site)
{
    auto* card = static_cast<DPIControl*>(site.Create(L"DPIControl", At(site, 124, 100)));
    if (!card)
        return nullptr;
    card->SetImage(L"img_dpi_card.png", 2);
    card->SetFont(Manager::GetFontName(), 15, Gdiplus::FontStyleBold);
    card->SetTextColor(Gdiplus::Color(kText));
    card->SetTitle(L"Stage 2");
    card->SetDPIValue(800);
    card->SetColor(RGB(255, 160, 30));
    // The alternate point is the enable box, while the target stays the centre of the card. A
    // click on the card activates it and a click on the box switches the stage off.
    if (CCheckButton* box = card->GetEnableBox())
        site.SetAlternate(box->GetRect().CenterPoint());
    return card;
}

void DpiActive(GallerySite& site)
{
    site.Click(site.Target());
    site.MoveAway();
}

void DpiSwitchedOff(GallerySite& site)
{
    site.Click(site.Alternate());
    site.MoveAway();
}

// --- text fields, spin boxes, lists, combo boxes and menus -------------------

const DWORD kFieldBack = 0xFF151C28;

// Types into the window, which hands the characters to its focused
// control. (An MEdit types into a native edit that takes the window's
// activation, which the gallery must leave to the programs beside it.)
void TypeText(GallerySite& site, const wchar_t* text)
{
    // One WM_CHAR for each UTF-16 unit, with a repeat count of 1. SendMessageW returns after the
    // window has handled the character, so the text is complete when the loop ends. The control
    // must have the focus first; RichTyped clicks it for that.
    for (const wchar_t* p = text; *p; ++p)
        ::SendMessageW(site.Host().GetPaintWnd(), WM_CHAR, *p, 1);
}

// A press on the empty corner of the window ends the editing.
void ClickAway(GallerySite& site)
{
    // Three pixels in from the bottom right corner of the window, away from the controls, which
    // are laid out from the site's origin.
    const CPoint away(GalleryWindow::kWidth - 3, GalleryWindow::kHeight - 3);
    site.Click(away);
}

MControl* SetupEdit(GallerySite& site)
{
    auto* edit = static_cast<MEdit*>(site.Create(L"MEdit", At(site, 240, 32), L"Name this profile"));
    if (edit) {
        UseFont(edit, 14, kText);
        edit->SetImage(L"img_edit.png", 4);
        edit->SetEditBKColor(RGB(21, 28, 40));
        edit->SetLimitText(32);
    }
    return edit;
}

// The text is set from code, not typed, so no native edit is opened over the field.
void EditText(GallerySite& site)
{
    site.MoveAway();
    Subject<MEdit>(site)->SetTitle(L"Build order");
}

// Password display is switched on before the text is set, so the text never stands in the field in
// readable form.
void EditPassword(GallerySite& site)
{
    site.MoveAway();
    Subject<MEdit>(site)->EnablePassWord(1);
    Subject<MEdit>(site)->SetTitle(L"hunter22");
}

// Shared by the two rich edit fields, which take the same calls. A null field is passed through,
// so a setup can wrap its Create call directly and test the result once.
template <class Field> Field* StyleField(Field* field, int size)
{
    if (!field)
        return nullptr;
    field->SetFont(Manager::GetFontName(), size, Gdiplus::FontStyleRegular);
    field->SetFont();
    field->SetTextColor(Gdiplus::Color(kText));
    field->SetImage(L"edit_frame.png", 4);
    return field;
}

MControl* SetupRichEdit(GallerySite& site)
{
    auto* notes = StyleField(static_cast<MRichEdit*>(site.Create(L"MRichEdit", At(site, 280, 100),
                                                                 L"What is this profile for?")), 14);
    if (notes) {
        notes->SetLimitText(2000);
        notes->SetTextPadding(RECT{10, 8, 6, 8});
        // The rectangle is the field's own, so nothing moves; the call follows SetTextPadding so
        // that the layout is done with the new padding.
        notes->SetRect(notes->GetRect());
    }
    return notes;
}

void RichText(GallerySite& site)
{
    site.MoveAway();
    Subject<MRichEdit>(site)->SetTitle(L"Strategy games:\r\nthe side keys switch control groups.");
}

// The order matters: the click gives the field the focus, the characters go to the focused
// control, and the click in the empty corner ends the editing before the pointer leaves.
void RichTyped(GallerySite& site)
{
    site.Click(site.Target());
    TypeText(site, L"Typed: hello");
    ClickAway(site);
    site.MoveAway();
}

void RichSelected(GallerySite& site)
{
    RichText(site);
    site.Click(site.Target());
    // Selects "Strategy games:", the first 15 characters of the text RichText has set. There is no
    // ClickAway here, because the selection is to be shown while the field has the focus.
    Subject<MRichEdit>(site)->SetSel(0, 15);
    site.MoveAway();
}

MControl* SetupEditEx(GallerySite& site)
{
    auto* name = StyleField(static_cast<MEditEx*>(site.Create(L"MEditEx", At(site, 240, 32), L"Name this macro")), 14);
    if (name)
        name->SetLimitText(32);
    return name;
}

void EditExText(GallerySite& site)
{
    site.MoveAway();
    Subject<MEditEx>(site)->SetTitle(L"Build order");
}

// Shared by both spin box classes, which take the same calls; null passes through, as in
// StyleField.
template <class Spin> Spin* StyleSpin(Spin* spin, int minimum, int maximum, int value)
{
    if (!spin)
        return nullptr;
    spin->SetFont(Manager::GetFontName(), 14, Gdiplus::FontStyleRegular);
    spin->SetTextColor(Gdiplus::Color(kText));
    spin->SetImage(L"edit_frame.png", 4);
    // The range is set before the value, since the value is kept within it.
    spin->SetRange(minimum, maximum);
    spin->SetCurValue(value);
    return spin;
}

// Puts the target on the up arrow and the alternate point on the down arrow. It accepts a null
// spin box and then leaves the aim unchanged, so the setups can call it without a test of their
// own.
template <class Spin> void AimAtArrows(GallerySite& site, Spin* spin)
{
    if (spin && spin->GetUpButton() && spin->GetDownButton()) {
        site.SetTarget(spin->GetUpButton()->GetRect().CenterPoint());
        site.SetAlternate(spin->GetDownButton()->GetRect().CenterPoint());
    }
}

MControl* SetupSpinButton(GallerySite& site)
{
    // From 50 there is room in both directions within 0 to 999, so three steps up and one step
    // down both change the number.
    auto* spin = StyleSpin(static_cast<MSpinButton*>(site.Create(L"MSpinButton", At(site, 120, 32))), 0, 999, 50);
    AimAtArrows(site, spin);
    return spin;
}

MControl* SetupCSpinButton(GallerySite& site)
{
    // The value 3 leaves the one step down that SpinStepDown takes above the minimum of 1.
    auto* spin = StyleSpin(static_cast<CSpinButton*>(site.Create(L"CSpinButton", At(site, 120, 32))), 1, 99, 3);
    AimAtArrows(site, spin);
    return spin;
}

// Three complete clicks on the up arrow, so each is a press and a release and counts as a step of
// its own.
void SpinStepUp(GallerySite& site)
{
    for (int i = 0; i < 3; ++i)
        site.Click(site.Target());
    site.MoveAway();
}

void SpinStepDown(GallerySite& site)
{
    site.Click(site.Alternate());
    site.MoveAway();
}

const int kRowHeight = 30;
// Six names for lists that show four rows: 180 pixels of rows in 120, so two rows overflow and the
// scrolled states have somewhere to go.
const wchar_t* const kProfiles[] = {L"Profile 1: Default", L"Profile 2: Strategy", L"Profile 3: Shooter",
                                    L"Profile 4: Office",  L"Profile 5: Travel",   L"Profile 6: Streaming"};

// Hover and press aim at the second row, the alternate point at the third.
void AimAtRows(GallerySite& site, CRect rect, int rowHeight, int left)
{
    // Aims at the middle of a row, counted from the top of the list: with rows of 30 the second is
    // at 30 + 15 = 45 and the third at 60 + 15 = 75. The row height passed must be the one the
    // list uses.
    site.SetTarget(CPoint(rect.left + left, rect.top + rowHeight + rowHeight / 2));
    site.SetAlternate(CPoint(rect.left + left, rect.top + 2 * rowHeight + rowHeight / 2));
}

MControl* SetupListBox(GallerySite& site)
{
    const CRect rect = At(site, 240, 4 * kRowHeight);
    auto* list = static_cast<MListBox*>(site.Create(L"MListBox", rect));
    if (!list)
        return nullptr;
    UseFont(list, 14, kText);
    // The same constant sizes the list, its rows and the aim below; changing one of them alone
    // would put the pointer on another row.
    list->SetItemHeight(kRowHeight);
    list->SetHoverColor(0xFF2A3548);
    list->SetSelectColor(kAccent);
    for (const wchar_t* name : kProfiles)
        list->AddString(name, -1);
    AimAtRows(site, rect, kRowHeight, 80);
    return list;
}

// Clicks the third row, and the pointer leaves so that the hover colour does not cover the
// selection colour.
void RowSelected(GallerySite& site)
{
    site.Click(site.Alternate());
    site.MoveAway();
}

// The row is selected before the list scrolls, so the picture shows that the selection stays with
// its row and not with its place in the list.
void RowsScrolled(GallerySite& site)
{
    RowSelected(site);
    site.Wheel(site.Target(), 2);
    site.MoveAway();
}

// The record list shows its newest rows; the wheel turned up brings the
// first back.
void RowsScrolledUp(GallerySite& site)
{
    HWND hwnd = site.Host().GetPaintWnd();
    site.MoveTo(site.Target());
    // WM_MOUSEWHEEL carries screen coordinates, unlike the other mouse messages, so the client
    // point is converted first.
    POINT screen = {site.Target().x, site.Target().y};
    ::ClientToScreen(hwnd, &screen);
    // A positive WHEEL_DELTA means the wheel is turned away from the user, which scrolls up. Two
    // notches are sent as two messages.
    for (int i = 0; i < 2; ++i)
        ::SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(screen.x, screen.y));
    site.MoveAway();
}

MControl* SetupDListBox(GallerySite& site)
{
    // Three device rows of 32 pixels and 8 to spare: 104. The same 32 is passed to AimAtRows
    // below.
    const CRect rect = At(site, 240, 3 * 32 + 8);
    auto* devices = static_cast<DListBox*>(site.Create(L"DListBox", rect));
    if (!devices)
        return nullptr;
    UseFont(devices, 14, kText);
    devices->SetImage(L"img_device_row.png", 2);
    devices->SetEditImage(L"img_list_edit.png", 4);
    devices->SetHoverColor(0xFF1D2635);
    devices->SetSelectColor(0xFF40161E);
    devices->EnableShowEdit(1);
    for (const wchar_t* device : {L"Keyboard K70", L"Mouse M65", L"Headset H10"})
        devices->AddString(device, -1);
    // Selects the first device from code, since the edit button shows on the selected row and the
    // first state is meant to include it.
    devices->SetCurSel(0);
    AimAtRows(site, rect, 32, 80);
    return devices;
}

MControl* SetupRecordList(GallerySite& site)
{
    const CRect rect = At(site, 430, 4 * kRowHeight);
    auto* record = static_cast<CRecordList*>(site.Create(L"CRecordList", rect));
    if (!record)
        return nullptr;
    UseFont(record, 14, kText);
    record->SetItemHeight(kRowHeight);
    record->SetHoverColor(0xFF5C6778);
    record->SetSelectColor(kAccent);
    // Six events in a list four rows high, so the oldest two are out of sight at first and
    // RowsScrolledUp can bring them back.
    const struct {
        const wchar_t* key;
        int action, delay;
    } events[] = {{L"Ctrl", 2, 40}, {L"C", 2, 55}, {L"C", 3, 30}, {L"Ctrl", 3, 120}, {L"V", 2, 60}, {L"V", 3, 10}};
    for (const auto& e : events)
        record->AddString(CString(e.key), e.action, 0, e.delay);
    AimAtRows(site, rect, kRowHeight, 80); // on the key column, away from the delay cell
    return record;
}

MControl* SetupComboBoxList(GallerySite& site)
{
    const CRect rect = At(site, 230, 4 * kRowHeight);
    auto* list = static_cast<CComboBoxList*>(site.Create(L"CComboBoxList", rect));
    if (!list)
        return nullptr;
    list->SetFont(Manager::GetFontName(), 14, Gdiplus::FontStyleRegular);
    // Each item carries its own text colour here, apart from the colour set for the whole list
    // after the loop.
    for (const wchar_t* name : kProfiles)
        list->AddItem(name, 0, nullptr, Gdiplus::Color(kText));
    list->SetTextColor(Gdiplus::Color(kText));
    AimAtRows(site, rect, kRowHeight, 80);
    return list;
}

// The press on the third row is held, because a release would pick the row and end the state.
void ComboListPressed(GallerySite& site) { site.Press(site.Alternate()); }

// The pointer is moved to the same point again after the wheel, so that the hover falls on the row
// which has scrolled under it.
void ComboListScrolled(GallerySite& site)
{
    site.Wheel(site.Target(), 2);
    site.MoveTo(site.Target());
}

MControl* SetupComboBox(GallerySite& site)
{
    auto* combo = static_cast<MComboBox*>(site.Create(L"MComboBox", At(site, 240, 32)));
    if (!combo)
        return nullptr;
    UseFont(combo, 14, kText);
    combo->SetImage(L"img_combo.png", 4);
    combo->SetBackImage(L"img_combo_drop.png");
    for (const wchar_t* name : kProfiles)
        combo->AddItem(name);
    // An item is selected here so that the box shows a text from the first state on;
    // ComboOtherItem then picks another.
    combo->SetCurSel(1);
    return combo;
}

void ComboOtherItem(GallerySite& site)
{
    site.MoveAway();
    Subject<MComboBox>(site)->SetCurSel(4);
}

// A menu laid out in place as its popup window lays it out: items with an
// icon column, a separator line and two check items, the first checked.
const int kMenuWidth = 250;
const int kMenuIndent = 28;

// Adds one row and moves y past it, so the calls have to be made from top to bottom. A null text
// makes a separator. For check, -1 gives a plain item, while 0 and 1 give a check item that starts
// off or on.
MenuItem* AddMenuRow(GallerySite& site, MPanel* menu, int& y, const wchar_t* text, int check)
{
    const CPoint o = site.Origin();
    const bool separator = !text;
    // A separator is one pixel high and starts right of the icon column; a normal row spans the
    // menu less 2 pixels on each side.
    const CRect rect = separator ? CRect(o.x + kMenuIndent + 1, y + 1, o.x + kMenuWidth - 1, y + 2)
                                 : CRect(o.x + 2, y, o.x + kMenuWidth - 2, y + kRowHeight);
    // A separator uses 5 pixels in all: with y = 62 its line is at 63 and the next row starts at
    // 67.
    y += separator ? 5 : kRowHeight;
    auto* item = static_cast<MenuItem*>(site.CreateIn(menu, L"MenuItem", rect, text ? text : L""));
    if (!item)
        return nullptr;
    UseFont(item, 14, kText);
    item->SetSeparator(separator ? 1 : 0);
    item->SetIconColumnWidth(kMenuIndent);
    item->SetHoverColor(0xFF2A3548);
    if (check >= 0) {
        item->SetCheckable(1);
        item->SetGroupName(CString()); // toggles by itself, not as one of a group
        item->SetControlCheck(check);
    }
    return item;
}

MControl* SetupMenuItem(GallerySite& site)
{
    // The height adds up the rows below: four of 30, one separator of 5 and 2 pixels of margin at
    // the top and at the bottom, 129 in all.
    const CRect rect = At(site, kMenuWidth, 4 * kRowHeight + 5 + 4);
    auto* menu = static_cast<MPanel*>(site.Create(L"MTabLayout", rect));
    if (!menu)
        return nullptr;
    // The background area is created before the items, which are then added over it. The panel
    // draws nothing of its own, so without this area the items would have no backdrop or frame.
    if (auto* back = static_cast<CArea*>(site.CreateIn(menu, L"CArea", rect))) {
        back->SetTransparent(0, 0, RGB(21, 28, 40));
        back->SetFrame(1, Gdiplus::Color(0xFF404E64), 0);
    }
    int y = rect.top + 2;
    AddMenuRow(site, menu, y, L"Insert a delay after this event", -1);
    // The second row is the subject, so it has a row above it and the separator below it in the
    // pictures.
    MenuItem* subject = AddMenuRow(site, menu, y, L"Delete this event", -1);
    AddMenuRow(site, menu, y, nullptr, -1);
    AddMenuRow(site, menu, y, L"Show key-up events", 1);
    MenuItem* unchecked = AddMenuRow(site, menu, y, L"Record delays", 0);
    if (!subject || !unchecked)
        return nullptr;
    site.SetTarget(subject->GetRect().CenterPoint());
    // The alternate point is the check item that starts unchecked, so one click in MenuChecked
    // leaves both check items ticked.
    site.SetAlternate(unchecked->GetRect().CenterPoint());
    return subject;
}

// The pointer stays on the item after the click, so the new check mark is shown together with the
// hover colour.
void MenuChecked(GallerySite& site)
{
    site.Click(site.Alternate());
    site.MoveTo(site.Alternate());
}

// --- the rows ---------------------------------------------------------------

const std::vector<GalleryEntry> kEntries = {
    {L"CArea", "display", SetupArea,
     {{L"default (80 %)", DriveNormal}, {L"fade 0 to 100 %", AreaFade}, {L"opaque with frame", AreaFramed}},
     L"A coloured rectangle: translucent with a top-to-bottom fade, or opaque with a one-pixel frame."},
    {L"MText", "display", SetupText,
     {{L"plain", DriveNormal}, {L"marked part", TextMarked}, {L"text background", TextBackground}},
     L"A text label with alignment, an optional icon, shadow, background and a highlighted part."},
    {L"MPicture", "pictures", SetupPicture,
     {{L"normal (centred)", DriveNormal}, {L"tile", PictureTile}, {L"stretch", PictureStretch},
      {L"frame, border 10", PictureFrame}, {L"frame with margins", PictureFrameMid}, {L"custom source", PictureCustom}},
     L"One picture in one of six show modes: natural size, tiled, stretched, two nine-grids and a stretched part."},
    {L"CPhotoFrame", "pictures", SetupPhotoFrame, {kNormal, kHover, kPressed},
     L"A clickable picture under a three-cell frame overlay (normal, hover, pressed)."},
    {L"CSliderPicture", "pictures", SetupSliderPicture,
     {{L"from the left, 30 %", SlideLeftThird}, {L"from the left, 75 %", SlideLeftMost},
      {L"from the top, 50 %", SlideTopHalf}, {L"from the right, 50 %", SlideRightHalf}},
     L"A picture revealed by a slide from one edge over a grey cover, one step per tick; it hides once revealed."},
    {L"CGifPicture", "pictures", SetupGifPicture,
     {{L"frame 1", GifFirst}, {L"frame 2", GifSecond}, {L"frame 4", GifFourth}},
     L"The frames of an animated GIF, one every five ticks, or one frame held."},
    {L"MProgress", "values", SetupProgress,
     {{L"0 %", DriveNormal}, {L"45 %", ProgressAt45}, {L"100 %", ProgressFull}, {L"running from 70 %", ProgressRunning}},
     L"A progress bar from a track and a fill image with round ends, with an optional caption and percentage."},
    {L"MSlider", "values", SetupSlider,
     {kNormal, {L"thumb hover", DriveHover}, {L"dragging", ThumbDragging}, {L"dragged right", SliderDragged},
      {L"wheel 3 notches down", SliderWheeled}},
     L"A horizontal slider whose thumb follows the pointer, with the value as its label."},
    {L"MLevelCtrl", "values", SetupLevel,
     {{L"level 3", DriveNormal}, {L"level 0", LevelEmpty}, {L"level 9", LevelFull}, {L"block 7 clicked", LevelClicked}},
     L"A row of blocks filled up to the level; a click on a block picks its level."},
    {L"BatteryCtrl", "devices", SetupBattery,
     {{L"100 %", DriveNormal}, {L"55 %", BatteryHalf}, {L"low, 15 %", BatteryLow}, {L"charging, 40 %", BatteryCharging}},
     L"A battery gauge: the outline, the fill cut to the level and the level as text, or a bolt while charging."},
    {L"CDeviceCtrl", "devices", SetupDeviceList,
     {{L"two connected, one offline", DriveNormal}, {L"all connected", DevicesAllConnected},
      {L"two connected, one hidden", DevicesOneHidden}, {L"one connected, two offline", DevicesOneConnected}},
     L"The host's devices as rows: connected ones first, then the known but offline ones in grey."},
    {L"KeyboardCtrl", "keyboard", SetupKeyboardMap,
     {{L"per-key colours", DriveNormal}, {L"Esc clicked (turned off)", KeyMapClicked},
      {L"select mode, key hovered", KeyMapHover}, {L"select mode, Esc selected", KeyMapCustom},
      {L"select mode, rubber band held", KeyMapBand}, {L"lighting, third frame", KeyMapLighting}},
     L"A keyboard picture with one rectangle per key: hovered, selected, banded and coloured per key or by lighting frames."},
    {L"KeyFuncControl", "keyboard", SetupKeyCatalogue,
     {kNormal, {L"icon hovered", DriveHover}, {L"icon pressed", DrivePressed}, {L"key cap selected", CatalogueSelected},
      {L"function marked", CatalogueMarked}},
     L"The catalogue of functions a device button can take: media and application icons and a labelled keyboard."},
    {L"MButton", "push", SetupPushButton, {kNormal, kHover, kPressed, kDisabled},
     L"A push button whose four-state skin strip is stretched to any size as a nine-grid, with a centred caption."},
    {L"CImageButton", "push", SetupImageButton, {kNormal, kHover, kPressed, kDisabled},
     L"A push button drawn from its skin cells at their natural size, with an optional icon and balloon tip."},
    {L"CTextButton", "push", SetupTextButton, {kNormal, kHover, kPressed, kDisabled},
     L"A caption-only button whose text colour follows its state."},
    {L"UpgradeButton", "status", SetupUpgradeButton,
     {kNormal, kHover, kPressed, kDisabled, {L"upgrade badge", UpgradeBadge}},
     L"A push button that carries a red badge while an upgrade status is set."},
    {L"DownloadButton", "status", SetupDownloadButton,
     {kNormal, kHover, kPressed, kDisabled, {L"progress 45 %", DownloadProgress}},
     L"A push button that turns into a progress bar while a download progress above 0 is set."},
    {L"CCheckButton", "toggle", SetupCheckButton,
     {kNormal, kHover, kPressed, kDisabled, kChecked, kCheckedHover, kCheckedPressed, kCheckedDisabled},
     L"A check box: a glyph from an eight-cell strip and the caption beside it; each click toggles it."},
    {L"CRadioButton", "toggle", SetupRadioButton,
     {kNormal, kHover, kPressed, kDisabled, kChecked, kCheckedHover, kCheckedPressed, kCheckedDisabled},
     L"A radio button; a click checks it and clears the others of its group in the same parent."},
    {L"CSwitchButton", "toggle", SetupSwitchButton,
     {{L"off", DriveNormal}, {L"off hover", DriveHover}, {L"off disabled", DriveDisabled},
      {L"on", DriveChecked}, {L"on hover", DriveCheckedHover}, {L"on disabled", DriveCheckedDisabled}},
     L"An on/off switch drawn from two four-cell strips, one for on and one for off."},
    {L"MTabCtrl", "tabs", SetupTabCtrl,
     {{L"first tab selected", DriveNormal}, {L"second tab hovered", DriveHover},
      {L"third tab selected", TabSelected}},
     L"A row or column of skinned tabs, each owning a page; selecting a tab shows its page."},
    {L"MTabLayout", "tabs", SetupTabLayout, {{L"normal", DriveNormal}, {L"child hovered", DriveHover}},
     L"The page of a tab control: a container that draws nothing itself and takes the mouse only on its children."},
    {L"DemoScrollList", "containers", SetupScrollingList,
     {{L"top", DriveNormal}, {L"scrolled 3 notches", ListScrolled}},
     L"The demo's scrolling list: an MPanel whose rows are taller than itself, with its vertical bar."},
    {L"CScrollVertical", "scroll", SetupScrollVertical,
     {{L"normal", DriveNormal}, {L"thumb hover", DriveHover}, {L"dragged down", ThumbDragged}},
     L"The vertical bar a container owns (child 1); drawn from four columns of img_scroll_v.png."},
    {L"CScrollHorizontal", "scroll", SetupScrollHorizontal,
     {{L"normal", DriveNormal}, {L"thumb hover", DriveHover}, {L"dragging", ThumbDragging},
      {L"dragged right", ThumbDragged}},
     L"The horizontal bar a container owns (child 2); drawn from four rows of img_scroll_h.png."},
    {L"CColorPalette", "colourpicker", SetupColorPalette,
     {{L"set from code", DriveNormal}, {L"preset picked", ColorPresetPicked}, {L"field pressed", ColorFieldPressed},
      kDisabled},
     L"A colour picker: HSL field, presets, preview, RGB spin fields and hex entry, all showing one colour."},
    {L"CIconButton", "special-buttons", SetupIconButton,
     {kNormal, kHover, kDisabled, {L"selection moved to the second", IconSelectionMoved},
      {L"checked, second selected", IconCheckedBesideSelected}},
     L"A nine-grid button whose caption grows under the pointer; a click selects it within its group."},
    {L"CTimerButton", "special-buttons", SetupTimerButton,
     {kNormal, kHover, kPressed, kDisabled, {L"counting down", TimerRunning}},
     L"A push button that counts ten seconds down in its caption and clicks itself when they run out."},
    {L"CHelpButton", "special-buttons", SetupHelpButton, {kNormal},
     L"A small picture that shows its caption as a balloon tip while the pointer is over it."},
    {L"CColorButton", "colour-pickers", SetupColorButton,
     {kNormal, kHover, kDisabled, {L"check moved to the second", SwatchCheckMoved}},
     L"A colour swatch that is checked by a press and clears the other swatches of its group."},
    {L"CColorSelect", "colour-pickers", SetupColorSelect,
     {{L"none checked", DriveNormal}, {L"hover green", DriveHover}, {L"red checked", SelectFirstChecked},
      {L"disabled", DriveDisabled}},
     L"A column of seven preset swatches that behave as one radio group and report the pressed colour."},
    {L"MPalette", "colour-pickers", SetupPalette,
     {{L"red set", DriveNormal}, {L"picked in the field", PalettePicked},
      {L"saturation from the bar", PaletteSaturation}},
     L"A hue-lightness field with a saturation bar beside it; a press or drag picks the colour."},
    {L"CirclePalette", "colour-pickers", SetupCirclePalette,
     {{L"normal", DriveNormal}, {L"picked", WheelPicked}, {L"dragging", WheelDragging}},
     L"A colour wheel whose ring thumb follows a press or drag and picks the colour under it."},
    {L"DPIControl", "dpi", SetupDpiCard,
     {{L"inactive", DriveNormal}, {L"active", DpiActive}, {L"switched off", DpiSwitchedOff}},
     L"One DPI stage as a card: title, value, an enable box and the stage colour; a click activates it."},
    {L"MEdit", "edit", SetupEdit,
     {{L"hint (empty)", DriveNormal}, kHover, {L"text", EditText}, {L"password", EditPassword},
      kDisabled},
     L"A one-line text field drawn from a four-state skin; a click opens a native edit over it for typing."},
    {L"MRichEdit", "edit", SetupRichEdit,
     {{L"hint (empty)", DriveNormal}, kHover, {L"text", RichText}, {L"typed", RichTyped},
      {L"focused, part selected", RichSelected}, kDisabled},
     L"A windowless rich edit field with a skinned frame, a hint while empty, undo and a clipboard menu."},
    {L"MEditEx", "edit", SetupEditEx, {{L"hint (empty)", DriveNormal}, kHover, {L"text", EditExText}, kDisabled},
     L"A one-line rich edit field whose frame is drawn from its skin's cells."},
    {L"MSpinButton", "spin", SetupSpinButton,
     {kNormal, {L"up arrow hover", DriveHover}, {L"up arrow pressed", DrivePressed}, {L"stepped up 3", SpinStepUp},
      {L"stepped down 1", SpinStepDown}, kDisabled},
     L"A number field with up and down arrows; the value stays in its range."},
    {L"CSpinButton", "spin", SetupCSpinButton,
     {kNormal, {L"up arrow hover", DriveHover}, {L"up arrow pressed", DrivePressed}, {L"stepped up 3", SpinStepUp},
      {L"stepped down 1", SpinStepDown}, kDisabled},
     L"A rich edit number field with up and down arrows; typed digits are kept in its range."},
    {L"MListBox", "lists", SetupListBox,
     {kNormal, {L"row hover", DriveHover}, {L"row selected", RowSelected}, {L"scrolled 2 notches", RowsScrolled}},
     L"A list of text rows with hover and selection colours and a vertical bar when the rows overflow."},
    {L"DListBox", "lists", SetupDListBox,
     {{L"first row selected", DriveNormal}, {L"row hover", DriveHover}, {L"row selected", RowSelected}},
     L"A device list whose rows are drawn from a two-cell skin, with an edit button on the selected row."},
    {L"CRecordList", "lists", SetupRecordList,
     {{L"newest rows", DriveNormal}, {L"row hover", DriveHover}, {L"row selected", RowSelected},
      {L"scrolled up 2 notches", RowsScrolledUp}},
     L"The recorded events of a macro in three columns: key, action and an editable delay."},
    {L"CComboBoxList", "lists", SetupComboBoxList,
     {kNormal, {L"row hover", DriveHover}, {L"row pressed", ComboListPressed},
      {L"scrolled 2 notches", ComboListScrolled}},
     L"The list inside a combo box's drop-down, shown in place; a released press picks a row."},
    {L"MComboBox", "combo", SetupComboBox,
     {kNormal, kHover, kPressed, {L"other item selected", ComboOtherItem}, kDisabled},
     L"A skinned box showing the selected item; a click opens its drop-down list in a popup window."},
    {L"MenuItem", "menus", SetupMenuItem,
     {kNormal, kHover, kDisabled, {L"second check item checked", MenuChecked}},
     L"One item of a popup menu: a caption with an icon column, a check mark or a separator line."},
};

} // namespace

// Returns the table itself, not a copy; it lives as long as the program. The vector is filled
// during static initialisation, so this must not be called from the initialiser of a global in
// another source file.
const std::vector<GalleryEntry>& GalleryEntries() { return kEntries; }

// Compares the text of the names, not the pointers, and case matters. A null or unknown name gives
// null. The pointer returned refers to an element of the constant table and stays valid until the
// program ends.
const GalleryEntry* FindGalleryEntry(const wchar_t* className)
{
    if (!className)
        return nullptr;
    for (const GalleryEntry& entry : kEntries)
        if (std::wstring(entry.className) == className)
            return &entry;
    return nullptr;
}

// Has to run before SetupScrollingList asks the factory for "DemoScrollList", a class the demo
// registers itself.
void RegisterGalleryClasses() { demo::ScrollingList::Register(); }

} // namespace gallery
