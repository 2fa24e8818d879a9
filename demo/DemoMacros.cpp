/*
 * Builds the macro editor page, with a list of key events at the left and the profile's name,
 * devices, target profile and key colour at the right. BuildMacroEditor first registers the two
 * control classes that it then creates by name, and fills the controls with fixed sample values. A
 * right click over a row of the list opens a menu whose commands change that same list directly,
 * without going through the page.
 */
#include "DemoMacros.h"
#include <SarvUI/controls/edit/MEdit.h>
#include <SarvUI/controls/list/CRecordList.h>
#include <SarvUI/controls/list/DListBox.h>
#include <SarvUI/controls/list/MComboBox.h>
#include <SarvUI/popups/MenuItem.h>
#include <SarvUI/popups/MenuWnd.h>
#include "DemoPages.h"

namespace demo {

namespace {

// One event of a recording. A full key press takes two of them, one down and one up.
struct RecordedKey {
    const wchar_t* key;
    int action; // 2 down, 3 up
    // Milliseconds, as the column head on the page says.
    int delay;
};

// Left Shift goes down before B and comes up after U, so the events of different keys may
// interleave.
const RecordedKey kRecording[] = {
    {L"Left Shift", 2, 24}, {L"B", 2, 35},  {L"B", 3, 62},          {L"U", 2, 41},
    {L"U", 3, 58},          {L"Left Shift", 3, 30}, {L"Enter", 2, 15}, {L"Enter", 3, 120},
};

const wchar_t* const kDevices[] = {L"K7 keyboard", L"M3 mouse", L"H2 headset"};

const int kListLeft = kLeftColumn;
const int kListWidth = 440;
const int kSideLeft = kListLeft + kListWidth + 20;
// The side column takes what is left up to x = 864, so a wider list makes it narrower by the same
// amount.
const int kSideWidth = 864 - kSideLeft;

// The record list's context menu acts on the list itself.
class RecordMenu : public MenuWnd {
public:
    // The list is borrowed. It must stay alive for as long as the menu can still deliver a
    // command.
    explicit RecordMenu(CRecordList* list) : MenuWnd(nullptr), m_list(list) {}
    long OnBaseMessage(UINT id, UINT code, UINT wParam, long lParam) override
    {
        // The commands use the list's selection at the moment they arrive, not a row remembered
        // when the menu opened. Inserting is skipped while nothing is selected.
        if (code == 2 && id == kIdMacroMenuDelete)
            m_list->DeleteItem(m_list->GetCurSel());
        else if (code == 2 && id == kIdMacroMenuInsert && m_list->GetCurSel() >= 0)
            m_list->AddString(CString(L"Delay"), 0, 0, 50);
        // The base class sees the message in every case, after the list has been changed.
        return MenuWnd::OnBaseMessage(id, code, wParam, lParam);
    }

private:
    CRecordList* m_list;
};

// A record list with a right-click menu over its rows.
class MenuRecordList : public CRecordList {
public:
    using CRecordList::CRecordList;
    int OnControlRButtonUp(UINT flags, CPoint point) override
    {
        // The base class goes first, so the hover index tested below is the one it leaves behind,
        // and its result is what the caller gets.
        const int result = CRecordList::OnControlRButtonUp(flags, point);
        // A negative index means that no row is under the pointer. The manager is needed because
        // OpenMenu asks it for the window.
        if (m_nHoverIndex >= 0 && m_pManager)
            OpenMenu(point);
        return result;
    }
    bool showKeyUp = true;
    bool recordDelays = true;

private:
    void OpenMenu(CPoint point)
    {
        HWND owner = m_pManager->GetPaintWnd();
        // The click is in client coordinates of the paint window, while the menu is placed on the
        // screen. If the client area starts at (200, 100), a click at (50, 40) becomes (250, 140).
        POINT screen = {point.x, point.y};
        ::ClientToScreen(owner, &screen);
        // Allocated on the heap because the menu stays open after this function returns. This
        // function deletes it only when Create fails.
        auto* menu = new RecordMenu(this);
        menu->AddMenu(CString(L"Insert a delay after this event"), kIdMacroMenuInsert, CString(), 0, 0);
        menu->AddMenu(CString(L"Delete this event"), kIdMacroMenuDelete, CString(), 0, 0);
        menu->AddSeparator(kIdMacroMenuSeparator, CString());
        menu->AddCheckMenu(CString(L"Show key-up events"), kIdMacroMenuShowUp, 1);
        menu->AddCheckMenu(CString(L"Record delays"), kIdMacroMenuDelays, 1);
        if (!menu->Create(owner, CPoint(screen.x, screen.y), WM_APP + 50, CString(L"img_combo_drop.png"), 6, 260,
                          BACK_MODE_FRAME)) {
            delete menu;
            return;
        }
        // The colours are set through the menu's host once Create has succeeded, and before the
        // menu is shown.
        menu->Host().SetBackColor(RGB(15, 21, 30), RGB(64, 78, 100));
        menu->ShowWindow(SW_SHOW);
    }
};

// Must run before the page asks the sink for either name. The factories ignore the text argument,
// and the record list's factory also drops the last number.
void RegisterPageClasses()
{
    RegisterControlClass(L"Demo.RecordList", [](MObject* p, UINT id, CRect r, const wchar_t*, int a, int) -> MControl* {
        return new MenuRecordList(p, id, r, a);
    });
    RegisterControlClass(L"Demo.ColorCombo", [](MObject* p, UINT id, CRect r, const wchar_t*, int a, int b) -> MControl* {
        return new CColorCombo(p, id, r, a, b);
    });
}

// Takes the common font base class, so that lists, edit fields and the combo box can share one
// look. The pointer must not be null; callers test it first.
void StyleFont(MControlFont* control)
{
    control->SetFont(Manager::GetFontName(), 14, Gdiplus::FontStyleRegular);
    control->SetTextColor(Gdiplus::Color(kTextColor));
}

void AddColumnHeads(ControlSink& sink, int y)
{
    struct Head {
        // Offsets from the list's left edge. The heads are separate labels above the list, so a
        // change to its columns does not move them.
        int left, width;
        const wchar_t* text;
    } heads[] = {{0, 160, L"KEY"}, {180, 100, L"ACTION"}, {300, 120, L"DELAY (MS)"}};
    for (const Head& h : heads)
        AddText(sink, kIdMacroEditorDecoration, CRect(kListLeft + h.left, y, kListLeft + h.left + h.width, y + 18),
                h.text, TextRole::Section, 1);
}

} // namespace

void BuildMacroEditor(ControlSink& sink)
{
    RegisterPageClasses();
    int y = kContentTop;
    AddColumnHeads(sink, y);
    y += 24;
    // The list ends 40 above the content's bottom and the hint below starts at 30, which leaves a
    // gap of 10.
    auto* record = static_cast<CRecordList*>(
        sink.Create(L"Demo.RecordList", kIdRecordList, CRect(kListLeft, y, kListLeft + kListWidth, kContentBottom - 40)));
    if (record) {
        StyleFont(record);
        record->SetHoverColor(0xFF5C6778);
        record->SetSelectColor(kAccentColor);
        for (const RecordedKey& k : kRecording)
            record->AddString(CString(k.key), k.action, 0, k.delay);
        // Selects the last event: eight entries give index 7.
        record->SetCurSel(static_cast<int>(sizeof(kRecording) / sizeof(kRecording[0])) - 1);
    }
    AddText(sink, kIdMacroEditorDecoration, CRect(kListLeft, kContentBottom - 30, kListLeft + kListWidth, kContentBottom),
            L"Click a delay to change it (empty: 10 ms); right-click an event for more.", TextRole::Caption);

    // Back to the top for the side column.
    y = kContentTop;
    AddText(sink, kIdMacroEditorDecoration, CRect(kSideLeft, y, kSideLeft + kSideWidth, y + 18), L"PROFILE NAME",
            TextRole::Section);
    y += 24;
    auto* name = static_cast<MEdit*>(sink.Create(L"MEdit", kIdProfileName, CRect(kSideLeft, y, kSideLeft + kSideWidth,
                                                                                 y + 32), L"Name this profile"));
    if (name) {
        StyleFont(name);
        name->SetImage(L"img_edit.png", 4);
        name->SetEditBKColor(RGB(21, 28, 40));
        name->SetLimitText(32);
        name->SetTitle(L"Build order");
    }
    y += 32 + 26;
    AddText(sink, kIdMacroEditorDecoration, CRect(kSideLeft, y, kSideLeft + kSideWidth, y + 18), L"PLAYS ON",
            TextRole::Section);
    y += 24;
    // The height is three rows of 32 plus 8, or 104. It does not follow kDevices, so a fourth
    // device needs a new figure here and in the step below the list.
    auto* devices = static_cast<DListBox*>(
        sink.Create(L"DListBox", kIdMacroDeviceList, CRect(kSideLeft, y, kSideLeft + kSideWidth, y + 3 * 32 + 8)));
    if (devices) {
        StyleFont(devices);
        devices->SetImage(L"img_device_row.png", 2);
        devices->SetEditImage(L"img_list_edit.png", 4);
        devices->SetHoverColor(0xFF1D2635);
        devices->SetSelectColor(0xFF40161E);
        devices->EnableShowEdit(1);
        for (const wchar_t* device : kDevices)
            devices->AddString(device, -1);
        devices->SetCurSel(0);
    }

    // The list's 104 plus a gap of 18.
    y += 3 * 32 + 8 + 18;
    AddText(sink, kIdMacroEditorDecoration, CRect(kSideLeft, y, kSideLeft + kSideWidth, y + 18), L"SAVE TO PROFILE",
            TextRole::Section);
    y += 24;
    auto* profiles = static_cast<MComboBox*>(
        sink.Create(L"MComboBox", kIdProfileCombo, CRect(kSideLeft, y, kSideLeft + kSideWidth, y + 32)));
    if (profiles) {
        StyleFont(profiles);
        profiles->SetImage(L"img_combo.png", 4);
        profiles->SetBackImage(L"img_combo_drop.png");
        for (const wchar_t* name : {L"Profile 1: Default", L"Profile 2: Strategy", L"Profile 3: Shooter",
                                    L"Profile 4: Office", L"Profile 5: Travel", L"Profile 6: Streaming"})
            profiles->AddItem(name);
        // The index counts from zero, so this picks "Profile 2: Strategy".
        profiles->SetCurSel(1);
    }
    y += 32 + 18;
    AddText(sink, kIdMacroEditorDecoration, CRect(kSideLeft, y + 4, kSideLeft + kSideWidth - 60, y + 28),
            L"Key colour while playing", TextRole::Body);
    // The swatch is 48 wide and flush with the column's right edge. Its label stops 60 before that
    // edge, which leaves 12 between them.
    auto* colour = static_cast<CColorCombo*>(
        sink.Create(L"Demo.ColorCombo", kIdKeyColour, CRect(kSideLeft + kSideWidth - 48, y + 2, kSideLeft + kSideWidth,
                                                            y + 30)));
    if (colour)
        colour->SetAreaColor(Gdiplus::Color(kAccentColor));
}

} // namespace demo
