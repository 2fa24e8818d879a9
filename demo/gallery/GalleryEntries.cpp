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
#include "ScrollingList.h"

namespace gallery {

namespace {

const DWORD kText = demo::kTextColor;
const DWORD kAccent = demo::kAccentColor;

void UseFont(MControlFont* control, int size, DWORD color, Gdiplus::FontStyle style = Gdiplus::FontStyleRegular)
{
    control->SetFont(Manager::GetFontName(), size, style);
    control->SetTextColor(Gdiplus::Color(color));
}

CRect At(GallerySite& site, int width, int height)
{
    const CPoint o = site.Origin();
    return CRect(o.x, o.y, o.x + width, o.y + height);
}

template <class T> T* Subject(GallerySite& site) { return static_cast<T*>(site.Subject()); }

// --- shared state drivers -------------------------------------------------

void DriveNormal(GallerySite& site) { site.MoveAway(); }
void DriveHover(GallerySite& site) { site.MoveTo(site.Target()); }
void DrivePressed(GallerySite& site) { site.Press(site.Target()); }
void DriveDisabled(GallerySite& site)
{
    site.MoveAway();
    site.Subject()->SetEnabled(0);
    site.MoveTo(site.Target()); // a disabled control ignores the pointer
}
void DriveChecked(GallerySite& site)
{
    site.Click(site.Target());
    site.MoveAway();
}
void DriveCheckedHover(GallerySite& site) { site.Click(site.Target()); }
void DriveCheckedPressed(GallerySite& site)
{
    site.Click(site.Target());
    site.Press(site.Target());
}
void DriveCheckedDisabled(GallerySite& site)
{
    DriveChecked(site);
    site.Subject()->SetEnabled(0);
}

} // namespace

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

void AreaFade(GallerySite& site) { Subject<CArea>(site)->SetTransparent(0, 100, RGB(228, 38, 58)); }
void AreaFramed(GallerySite& site)
{
    Subject<CArea>(site)->SetTransparent(0, 0, RGB(29, 38, 53));
    Subject<CArea>(site)->SetFrame(1, Gdiplus::Color(0xFF687892), 0);
}

MControl* SetupText(GallerySite& site)
{
    auto* text = static_cast<MText*>(site.Create(L"MText", At(site, 230, 30), L"Polling rate: 1000 Hz"));
    if (text) {
        UseFont(text, 15, kText);
        text->SetAlignment(0, 4);
    }
    return text;
}

void TextMarked(GallerySite& site) { Subject<MText>(site)->SetMarkText(L"1000 Hz", Gdiplus::Color(kAccent), 0); }
void TextBackground(GallerySite& site) { Subject<MText>(site)->EnableTextBack(1, Gdiplus::Color(0xFF1D2635)); }

// --- push buttons -----------------------------------------------------------

MControl* SetupPushButton(GallerySite& site)
{
    auto* button = static_cast<MButton*>(site.Create(L"MButton", At(site, 120, 32), L"Apply"));
    if (button) {
        UseFont(button, 14, 0xFFFFFFFF);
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
    const CRect pageRect(rect.left + kTabWidth + 12, rect.top, rect.right, rect.bottom);
    for (int i = 0; i < 3; ++i) {
        auto* page = static_cast<MPanel*>(tabs->CreatePanel(L"MTabLayout", 20 + i, pageRect));
        if (!page)
            return nullptr;
        auto* title = static_cast<MText*>(page->CreateControl(L"MText", 30 + i,
            CRect(pageRect.left + 10, pageRect.top + 10, pageRect.right - 10, pageRect.top + 40), names[i], 1, 1));
        if (title)
            UseFont(title, 18, kText, Gdiplus::FontStyleBold);
        tabs->InsertItem(20 + i, names[i], skins[i], page, 4, kTabWidth);
    }
    tabs->SetSelectItem(0);
    site.SetTarget(tabs->GetItemInfo(1)->rect.CenterPoint());
    site.SetAlternate(tabs->GetItemInfo(2)->rect.CenterPoint());
    return tabs;
}

void TabSelected(GallerySite& site)
{
    site.Click(site.Alternate());
    site.MoveAway();
}

MControl* SetupTabLayout(GallerySite& site)
{
    const CRect rect = At(site, 260, 80);
    auto* page = static_cast<MPanel*>(site.Create(L"MTabLayout", rect));
    if (!page)
        return nullptr;
    auto* caption = static_cast<MText*>(site.CreateIn(page, L"MText",
        CRect(rect.left + 10, rect.top + 8, rect.right - 10, rect.top + 32), L"A page of a tab control"));
    if (caption)
        UseFont(caption, 14, demo::kTextDimColor);
    auto* button = static_cast<MButton*>(site.CreateIn(page, L"MButton",
        CRect(rect.left + 10, rect.top + 40, rect.left + 130, rect.top + 72), L"Record new"));
    if (button) {
        UseFont(button, 14, 0xFFFFFFFF);
        button->SetImage(L"btn_default.png", 4);
        site.SetTarget(button->GetRect().CenterPoint());
    }
    return page;
}

// --- containers and scroll bars ---------------------------------------------

MControl* SetupScrollingList(GallerySite& site)
{
    const CRect rect = At(site, 260, 150);
    auto* list = static_cast<demo::ScrollingList*>(site.Create(L"DemoScrollList", rect));
    if (!list)
        return nullptr;
    const int rowHeight = 30;
    const wchar_t* rows[] = {L"F1   Play / pause", L"F2   Previous track", L"F3   Next track", L"F4   Volume down",
                             L"F5   Volume up",    L"F6   Mute",           L"F7   Calculator", L"F8   E-mail"};
    int y = rect.top;
    for (const wchar_t* row : rows) {
        auto* label = static_cast<MText*>(
            site.CreateIn(list, L"MText", CRect(rect.left + 8, y, rect.right - 16, y + rowHeight), row));
        if (label) {
            UseFont(label, 14, kText);
            label->SetAlignment(0, 4);
            label->SetRresponse(0); // the wheel goes to the list
        }
        auto* line = static_cast<CArea*>(
            site.CreateIn(list, L"CArea", CRect(rect.left, y + rowHeight - 1, rect.right - 12, y + rowHeight)));
        if (line)
            line->SetTransparent(0, 0, demo::kLineColor);
        y += rowHeight;
    }
    list->SetContentHeight(rowHeight * 8, rowHeight);
    CRect region = rect;
    region.InflateRect(14, 14);
    site.SetRegion(region);
    site.SetTarget(CPoint(rect.left + 60, rect.top + 40));
    return list;
}

void ListScrolled(GallerySite& site) { site.Wheel(site.Target(), 3); }

MControl* SetupScrollArea(GallerySite& site, bool vertical)
{
    const CRect rect = vertical ? At(site, 120, 190) : At(site, 210, 80);
    GalleryScrollArea* area = GalleryScrollArea::CreateIn(site, rect);
    if (!area)
        return nullptr;
    area->SetContentSize(vertical ? 0 : 1000, vertical ? 700 : 0);
    MScroll* bar = vertical ? static_cast<MScroll*>(area->GetScrollVertical())
                            : static_cast<MScroll*>(area->GetScrollHorizontal());
    if (!bar || !bar->IsVisible())
        return nullptr;
    const CRect thumb = bar->GetThumbRect();
    site.SetTarget(thumb.CenterPoint());
    CPoint end = thumb.CenterPoint();
    (vertical ? end.y : end.x) += 70;
    site.SetAlternate(end);
    return bar;
}

MControl* SetupScrollVertical(GallerySite& site) { return SetupScrollArea(site, true); }
MControl* SetupScrollHorizontal(GallerySite& site) { return SetupScrollArea(site, false); }

void ThumbDragging(GallerySite& site)
{
    site.Press(site.Target());
    site.MoveTo(site.Alternate(), MK_LBUTTON);
}

void ThumbDragged(GallerySite& site)
{
    ThumbDragging(site);
    site.Release(site.Alternate());
    site.MoveAway();
}

// --- text fields, spin boxes, lists, combo boxes and menus -------------------

const DWORD kFieldBack = 0xFF151C28;

// Types into the window, which hands the characters to its focused
// control. (An MEdit types into a native edit that takes the window's
// activation, which the gallery must leave to the programs beside it.)
void TypeText(GallerySite& site, const wchar_t* text)
{
    for (const wchar_t* p = text; *p; ++p)
        ::SendMessageW(site.Host().GetPaintWnd(), WM_CHAR, *p, 1);
}

// A press on the empty corner of the window ends the editing.
void ClickAway(GallerySite& site)
{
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

void EditText(GallerySite& site)
{
    site.MoveAway();
    Subject<MEdit>(site)->SetTitle(L"Build order");
}

void EditPassword(GallerySite& site)
{
    site.MoveAway();
    Subject<MEdit>(site)->EnablePassWord(1);
    Subject<MEdit>(site)->SetTitle(L"hunter22");
}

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
        notes->SetRect(notes->GetRect());
    }
    return notes;
}

void RichText(GallerySite& site)
{
    site.MoveAway();
    Subject<MRichEdit>(site)->SetTitle(L"Strategy games:\r\nthe side keys switch control groups.");
}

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

template <class Spin> Spin* StyleSpin(Spin* spin, int minimum, int maximum, int value)
{
    if (!spin)
        return nullptr;
    spin->SetFont(Manager::GetFontName(), 14, Gdiplus::FontStyleRegular);
    spin->SetTextColor(Gdiplus::Color(kText));
    spin->SetImage(L"edit_frame.png", 4);
    spin->SetRange(minimum, maximum);
    spin->SetCurValue(value);
    return spin;
}

template <class Spin> void AimAtArrows(GallerySite& site, Spin* spin)
{
    if (spin && spin->GetUpButton() && spin->GetDownButton()) {
        site.SetTarget(spin->GetUpButton()->GetRect().CenterPoint());
        site.SetAlternate(spin->GetDownButton()->GetRect().CenterPoint());
    }
}

MControl* SetupSpinButton(GallerySite& site)
{
    auto* spin = StyleSpin(static_cast<MSpinButton*>(site.Create(L"MSpinButton", At(site, 120, 32))), 0, 999, 50);
    AimAtArrows(site, spin);
    return spin;
}

MControl* SetupCSpinButton(GallerySite& site)
{
    auto* spin = StyleSpin(static_cast<CSpinButton*>(site.Create(L"CSpinButton", At(site, 120, 32))), 1, 99, 3);
    AimAtArrows(site, spin);
    return spin;
}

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
const wchar_t* const kProfiles[] = {L"Profile 1: Default", L"Profile 2: Strategy", L"Profile 3: Shooter",
                                    L"Profile 4: Office",  L"Profile 5: Travel",   L"Profile 6: Streaming"};

// Hover and press aim at the second row, the alternate point at the third.
void AimAtRows(GallerySite& site, CRect rect, int rowHeight, int left)
{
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
    list->SetItemHeight(kRowHeight);
    list->SetHoverColor(0xFF2A3548);
    list->SetSelectColor(kAccent);
    for (const wchar_t* name : kProfiles)
        list->AddString(name, -1);
    AimAtRows(site, rect, kRowHeight, 80);
    return list;
}

void RowSelected(GallerySite& site)
{
    site.Click(site.Alternate());
    site.MoveAway();
}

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
    POINT screen = {site.Target().x, site.Target().y};
    ::ClientToScreen(hwnd, &screen);
    for (int i = 0; i < 2; ++i)
        ::SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(screen.x, screen.y));
    site.MoveAway();
}

MControl* SetupDListBox(GallerySite& site)
{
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
    for (const wchar_t* name : kProfiles)
        list->AddItem(name, 0, nullptr, Gdiplus::Color(kText));
    list->SetTextColor(Gdiplus::Color(kText));
    AimAtRows(site, rect, kRowHeight, 80);
    return list;
}

void ComboListPressed(GallerySite& site) { site.Press(site.Alternate()); }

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

MenuItem* AddMenuRow(GallerySite& site, MPanel* menu, int& y, const wchar_t* text, int check)
{
    const CPoint o = site.Origin();
    const bool separator = !text;
    const CRect rect = separator ? CRect(o.x + kMenuIndent + 1, y + 1, o.x + kMenuWidth - 1, y + 2)
                                 : CRect(o.x + 2, y, o.x + kMenuWidth - 2, y + kRowHeight);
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
    const CRect rect = At(site, kMenuWidth, 4 * kRowHeight + 5 + 4);
    auto* menu = static_cast<MPanel*>(site.Create(L"MTabLayout", rect));
    if (!menu)
        return nullptr;
    if (auto* back = static_cast<CArea*>(site.CreateIn(menu, L"CArea", rect))) {
        back->SetTransparent(0, 0, RGB(21, 28, 40));
        back->SetFrame(1, Gdiplus::Color(0xFF404E64), 0);
    }
    int y = rect.top + 2;
    AddMenuRow(site, menu, y, L"Insert a delay after this event", -1);
    MenuItem* subject = AddMenuRow(site, menu, y, L"Delete this event", -1);
    AddMenuRow(site, menu, y, nullptr, -1);
    AddMenuRow(site, menu, y, L"Show key-up events", 1);
    MenuItem* unchecked = AddMenuRow(site, menu, y, L"Record delays", 0);
    if (!subject || !unchecked)
        return nullptr;
    site.SetTarget(subject->GetRect().CenterPoint());
    site.SetAlternate(unchecked->GetRect().CenterPoint());
    return subject;
}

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

const std::vector<GalleryEntry>& GalleryEntries() { return kEntries; }

const GalleryEntry* FindGalleryEntry(const wchar_t* className)
{
    if (!className)
        return nullptr;
    for (const GalleryEntry& entry : kEntries)
        if (std::wstring(entry.className) == className)
            return &entry;
    return nullptr;
}

void RegisterGalleryClasses() { demo::ScrollingList::Register(); }

} // namespace gallery
