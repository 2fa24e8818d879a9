#include "DemoMacros.h"
#include <SarvUI/controls/edit/MEdit.h>
#include <SarvUI/controls/list/CRecordList.h>
#include <SarvUI/controls/list/DListBox.h>
#include "DemoPages.h"

namespace demo {

namespace {

struct RecordedKey {
    const wchar_t* key;
    int action; // 2 down, 3 up
    int delay;
};

const RecordedKey kRecording[] = {
    {L"Left Shift", 2, 24}, {L"B", 2, 35},  {L"B", 3, 62},          {L"U", 2, 41},
    {L"U", 3, 58},          {L"Left Shift", 3, 30}, {L"Enter", 2, 15}, {L"Enter", 3, 120},
};

const wchar_t* const kDevices[] = {L"K7 keyboard", L"M3 mouse", L"H2 headset"};

const int kListLeft = kLeftColumn;
const int kListWidth = 440;
const int kSideLeft = kListLeft + kListWidth + 20;
const int kSideWidth = 864 - kSideLeft;

void StyleFont(MControlFont* control)
{
    control->SetFont(Manager::GetFontName(), 14, Gdiplus::FontStyleRegular);
    control->SetTextColor(Gdiplus::Color(kTextColor));
}

void AddColumnHeads(ControlSink& sink, int y)
{
    struct Head {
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
    int y = kContentTop;
    AddColumnHeads(sink, y);
    y += 24;
    auto* record = static_cast<CRecordList*>(
        sink.Create(L"CRecordList", kIdRecordList, CRect(kListLeft, y, kListLeft + kListWidth, kContentBottom - 40)));
    if (record) {
        StyleFont(record);
        record->SetHoverColor(0xFF5C6778);
        record->SetSelectColor(kAccentColor);
        for (const RecordedKey& k : kRecording)
            record->AddString(CString(k.key), k.action, 0, k.delay);
        record->SetCurSel(static_cast<int>(sizeof(kRecording) / sizeof(kRecording[0])) - 1);
    }
    AddText(sink, kIdMacroEditorDecoration, CRect(kListLeft, kContentBottom - 30, kListLeft + kListWidth, kContentBottom),
            L"Click a delay to change it; an empty delay becomes 10 ms.", TextRole::Caption);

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
    auto* devices = static_cast<DListBox*>(
        sink.Create(L"DListBox", kIdDeviceList, CRect(kSideLeft, y, kSideLeft + kSideWidth, y + 3 * 32 + 8)));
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
}

} // namespace demo
