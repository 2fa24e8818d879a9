#include "DemoKeyboard.h"
#include <cmath>
#include <vector>
#include "DemoIds.h"
#include "DemoPages.h"

namespace demo {

namespace {

const int kUnit = 22;   // pixels per key unit, as in the keyboard picture
const int kMargin = 4;  // the picture's border around the keys
const int kPictureWidth = 503, kPictureHeight = 151;
const CRect kMapRect(168, 143, 880, 295);
const CRect kCatalogueRect(165, 299, 883, 535);
const int kFrames = 24;

struct KeySpec {
    float x, y, w, h; // key units
    const wchar_t* name;
    unsigned long usage; // USB HID keyboard usage
};

// A full-size keyboard of 104 keys, row by row (the picture img_keyboard.png
// has a well under each).
std::vector<KeySpec> Layout()
{
    std::vector<KeySpec> keys;
    struct Item {
        float gap, w;
        const wchar_t* name;
        unsigned long usage;
    };
    auto row = [&](float y, std::initializer_list<Item> items) {
        float x = 0;
        for (const Item& i : items) {
            x += i.gap;
            keys.push_back({x, y, i.w, 1, i.name, i.usage});
            x += i.w;
        }
    };
    row(0, {{0, 1, L"Esc", 41},     {1, 1, L"F1", 58},     {0, 1, L"F2", 59},      {0, 1, L"F3", 60},
            {0, 1, L"F4", 61},      {0.5f, 1, L"F5", 62},  {0, 1, L"F6", 63},      {0, 1, L"F7", 64},
            {0, 1, L"F8", 65},      {0.5f, 1, L"F9", 66},  {0, 1, L"F10", 67},     {0, 1, L"F11", 68},
            {0, 1, L"F12", 69},     {0.25f, 1, L"Prt", 70}, {0, 1, L"Scr", 71},    {0, 1, L"Pau", 72}});
    row(1.5f, {{0, 1, L"~", 53},   {0, 1, L"1", 30},      {0, 1, L"2", 31},       {0, 1, L"3", 32},
               {0, 1, L"4", 33},   {0, 1, L"5", 34},      {0, 1, L"6", 35},       {0, 1, L"7", 36},
               {0, 1, L"8", 37},   {0, 1, L"9", 38},      {0, 1, L"0", 39},       {0, 1, L"-", 45},
               {0, 1, L"=", 46},   {0, 2, L"Back", 42},   {0.25f, 1, L"Ins", 73}, {0, 1, L"Hm", 74},
               {0, 1, L"PU", 75},  {0.25f, 1, L"Num", 83}, {0, 1, L"/", 84},      {0, 1, L"*", 85},
               {0, 1, L"-", 86}});
    row(2.5f, {{0, 1.5f, L"Tab", 43}, {0, 1, L"Q", 20},    {0, 1, L"W", 26},      {0, 1, L"E", 8},
               {0, 1, L"R", 21},      {0, 1, L"T", 23},    {0, 1, L"Y", 28},      {0, 1, L"U", 24},
               {0, 1, L"I", 12},      {0, 1, L"O", 18},    {0, 1, L"P", 19},      {0, 1, L"[", 47},
               {0, 1, L"]", 48},      {0, 1.5f, L"\\", 49}, {0.25f, 1, L"Del", 76}, {0, 1, L"End", 77},
               {0, 1, L"PD", 78},     {0.25f, 1, L"7", 95}, {0, 1, L"8", 96},     {0, 1, L"9", 97}});
    keys.push_back({21.5f, 2.5f, 1, 2, L"+", 87});
    row(3.5f, {{0, 1.75f, L"Caps", 57}, {0, 1, L"A", 4},   {0, 1, L"S", 22},      {0, 1, L"D", 7},
               {0, 1, L"F", 9},         {0, 1, L"G", 10},  {0, 1, L"H", 11},      {0, 1, L"J", 13},
               {0, 1, L"K", 14},        {0, 1, L"L", 15},  {0, 1, L";", 51},      {0, 1, L"'", 52},
               {0, 2.25f, L"Enter", 40}, {3.5f, 1, L"4", 92}, {0, 1, L"5", 93},   {0, 1, L"6", 94}});
    row(4.5f, {{0, 2.25f, L"Shift", 225}, {0, 1, L"Z", 29}, {0, 1, L"X", 27},     {0, 1, L"C", 6},
               {0, 1, L"V", 25},          {0, 1, L"B", 5},  {0, 1, L"N", 17},     {0, 1, L"M", 16},
               {0, 1, L",", 54},          {0, 1, L".", 55}, {0, 1, L"/", 56},     {0, 2.75f, L"Shift", 229},
               {1.25f, 1, L"Up", 82},     {1.25f, 1, L"1", 89}, {0, 1, L"2", 90}, {0, 1, L"3", 91}});
    keys.push_back({21.5f, 4.5f, 1, 2, L"Ent", 88});
    row(5.5f, {{0, 1.25f, L"Ctrl", 224}, {0, 1.25f, L"Win", 227}, {0, 1.25f, L"Alt", 226},
               {0, 6.25f, L"Space", 44}, {0, 1.25f, L"Alt", 230},  {0, 1.25f, L"Win", 231},
               {0, 1.25f, L"Menu", 101}, {0, 1.25f, L"Ctrl", 228}, {0.25f, 1, L"Left", 80},
               {0, 1, L"Down", 81},      {0, 1, L"Right", 79},     {0.25f, 2, L"0", 98},
               {0, 1, L".", 99}});
    return keys;
}

KeyboardCtrl* g_map = nullptr;
KeyFuncControl* g_catalogue = nullptr;
unsigned long g_selectedUsage = 0;

// A wave of brightness running across the keyboard from left to right.
std::vector<unsigned char> WaveFrames(const std::vector<KeySpec>& keys)
{
    std::vector<unsigned char> data(keys.size() * kFrames);
    for (int f = 0; f < kFrames; ++f)
        for (size_t k = 0; k < keys.size(); ++k) {
            const double phase = (keys[k].x / 22.5 - static_cast<double>(f) / kFrames) * 2 * 3.14159265;
            data[static_cast<size_t>(f) * keys.size() + k] =
                static_cast<unsigned char>(40 + 215 * (0.5 + 0.5 * std::cos(phase)));
        }
    return data;
}

COLORREF Rainbow(float x)
{
    const double h = x / 22.5 * 6.0;
    const int i = static_cast<int>(h) % 6;
    const double f = h - std::floor(h);
    const BYTE up = static_cast<BYTE>(255 * f), down = static_cast<BYTE>(255 * (1 - f));
    switch (i) {
    case 0: return RGB(255, up, 0);
    case 1: return RGB(down, 255, 0);
    case 2: return RGB(0, 255, up);
    case 3: return RGB(0, down, 255);
    case 4: return RGB(up, 0, 255);
    default: return RGB(255, 0, down);
    }
}

void AddModeButton(ControlSink& sink, UINT id, int x, const wchar_t* caption)
{
    AddButton(sink, id, CRect(x, kCardRect.top + 20, x + 96, kCardRect.top + 48), caption, false);
}

} // namespace

void BuildKeyboard(ControlSink& sink)
{
    AddModeButton(sink, kIdModeLighting, kCardRect.right - 320, L"Lighting");
    AddModeButton(sink, kIdModeColours, kCardRect.right - 216, L"Colours");
    AddModeButton(sink, kIdModeSelect, kCardRect.right - 112, L"Select");

    g_map = static_cast<KeyboardCtrl*>(sink.Create(L"KeyboardCtrl", kIdKeyMap, kMapRect));
    if (g_map) {
        g_map->SetKeyboardImage(CString(L"img_keyboard.png"));
        g_map->SetWidthAndHeight(kPictureWidth, kPictureHeight);
        g_map->SetTitle(L"Click to assign a function");
        std::vector<KeySpec> keys = Layout();
        for (const KeySpec& k : keys) {
            const int x = kMargin + static_cast<int>(k.x * kUnit), y = kMargin + static_cast<int>(k.y * kUnit);
            CRect rect(x, y, x + static_cast<int>(k.w * kUnit) - 2, y + static_cast<int>(k.h * kUnit) - 2);
            g_map->AddKeyItem(k.name, k.name, k.usage, rect, CString());
            g_map->SetKeyColor(k.usage, Rainbow(k.x));
        }
        std::vector<unsigned char> frames = WaveFrames(keys);
        g_map->SetLightModeData(frames.data(), static_cast<int>(frames.size()));
        g_map->SetLightSpeed(2);
        g_map->SetCustomColor(RGB(228, 38, 58));
        g_map->EnableKBTips(true);
        g_map->EnableFrameSelect(1);
        g_map->SetKeyboardCtrlMode(KeyboardCtrl::MODE_LIGHT);
    }
    g_catalogue = static_cast<KeyFuncControl*>(sink.Create(L"KeyFuncControl", kIdKeyCatalogue, kCatalogueRect));
    if (g_catalogue) {
        g_catalogue->SetImage(L"btn_keycap.png", 3);
        g_catalogue->SetFont(Manager::GetFontName(), 11, Gdiplus::FontStyleRegular);
        g_catalogue->SetTextColor(Gdiplus::Color(kTextColor));
        g_catalogue->InitItemInfo();
        const wchar_t* names[] = {L"My computer", L"Calculator", L"E-mail", L"Play / pause", L"Previous track",
                                  L"Next track", L"Volume down", L"Volume up", L"Mute", L"Home page", L"Web search"};
        const int data[] = {249, 242, 240, 238, 237, 239, 233, 234, 235, 241, 247};
        for (size_t i = 0; i < sizeof(data) / sizeof(data[0]); ++i)
            g_catalogue->SetItemDesc(data[i], CString(names[i]));
    }
}

void StartKeyboardPage(MDialog& dialog) { dialog.SetMTimer(30); }

bool OnKeyboardNotification(MDialog&, UINT id, UINT code, UINT, long lParam)
{
    if (!g_map || !g_catalogue)
        return false;
    if (code == 2 && (id == kIdModeLighting || id == kIdModeColours || id == kIdModeSelect)) {
        g_map->SetKeyboardCtrlMode(id == kIdModeLighting  ? KeyboardCtrl::MODE_LIGHT
                                   : id == kIdModeColours ? KeyboardCtrl::MODE_USER_LIGHT
                                                          : KeyboardCtrl::MODE_CUSTOM);
        return true;
    }
    if (id == kIdKeyMap && code == 2) {
        // The selected key's function is marked in the catalogue.
        g_selectedUsage = static_cast<unsigned long>(lParam);
        if (g_selectedUsage)
            g_catalogue->SetItemCheckByItemData(static_cast<int>(g_selectedUsage), 0, 0);
        return true;
    }
    if (id == kIdKeyCatalogue && code == 1) {
        int unused = 0, data = 0, data2 = 0, data3 = 0;
        CString text;
        if (g_selectedUsage && g_catalogue->GetCurItemData(unused, data, data2, data3, text)) {
            if (text.IsEmpty())
                text = L"Function";
            g_map->SetTipKey(g_selectedUsage, CString(L"Assigned"), text);
        }
        return true;
    }
    return false;
}

} // namespace demo
