/*
 * Builds the keyboard page, a key map above a catalogue of functions, and links the two controls
 * through file-wide state. BuildKeyboard creates and fills both. OnKeyboardNotification then turns
 * a click on a key into a mark in the catalogue, and a pick in the catalogue into tip text on the
 * key. The usage code of the last clicked key ties the two steps together, so a pick has an effect
 * only after a key was clicked.
 */
#include "DemoKeyboard.h"
#include <cmath>
#include <vector>
#include "DemoIds.h"
#include "DemoPages.h"
#include "KeyboardLayout.h"

namespace demo {

namespace {

const int kUnit = kKeyUnit;
const int kMargin = kKeyMargin;
const int kPictureWidth = kKeyboardPictureWidth, kPictureHeight = kKeyboardPictureHeight;
const CRect kMapRect(168, 143, 880, 295);
const CRect kCatalogueRect(165, 299, 883, 535);
const int kFrames = 24;

// Both pointers hold what sink.Create last returned, null if creation failed, and are replaced
// when the page is built again.
KeyboardCtrl* g_map = nullptr;
KeyFuncControl* g_catalogue = nullptr;
// Zero means that no key is selected.
unsigned long g_selectedUsage = 0;

// A wave of brightness running across the keyboard from left to right.
std::vector<unsigned char> WaveFrames(const std::vector<KeySpec>& keys)
{
    // One byte for each key and frame, frame after frame: with 100 keys, key 5 of frame 2 is byte
    // 205.
    std::vector<unsigned char> data(keys.size() * kFrames);
    for (int f = 0; f < kFrames; ++f)
        for (size_t k = 0; k < keys.size(); ++k) {
            // 22.5 key units make one full wave. A key at x = 11.25 has phase pi in frame 0,
            // brightness 40, and phase 0 in frame 12, brightness 255. Twenty-four frames cover
            // exactly one period, so the sequence can repeat without a jump.
            const double phase = (keys[k].x / 22.5 - static_cast<double>(f) / kFrames) * 2 * 3.14159265;
            data[static_cast<size_t>(f) * keys.size() + k] =
                static_cast<unsigned char>(40 + 215 * (0.5 + 0.5 * std::cos(phase)));
        }
    return data;
}

// Spreads the hue circle over 22.5 key units in six sectors, with one channel rising or falling in
// each. x = 11.25 gives h = 3, so sector 3 with f = 0, which is RGB(0, 255, 255). The modulo
// brings x = 22.5 back to the red of x = 0.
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
        std::vector<KeySpec> keys = KeyboardLayout();
        for (const KeySpec& k : keys) {
            const int x = kMargin + static_cast<int>(k.x * kUnit), y = kMargin + static_cast<int>(k.y * kUnit);
            // The 2 pixels taken off the width and height leave a gap between neighbouring keys.
            CRect rect(x, y, x + static_cast<int>(k.w * kUnit) - 2, y + static_cast<int>(k.h * kUnit) - 2);
            g_map->AddKeyItem(k.name, k.name, k.usage, rect, CString());
            g_map->SetKeyColor(k.usage, Rainbow(k.x));
        }
        // The frames carry no key codes. Their bytes follow the order of keys, the same order in
        // which the items were added above.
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
        // Runs parallel to names, and the loop takes its count from here, so both arrays must grow
        // together.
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
        // A usage of 0 clears the selection but leaves the catalogue's mark as it was.
        if (g_selectedUsage)
            g_catalogue->SetItemCheckByItemData(static_cast<int>(g_selectedUsage), 0, 0);
        return true;
    }
    if (id == kIdKeyCatalogue && code == 1) {
        int unused = 0, data = 0, data2 = 0, data3 = 0;
        CString text;
        // With no key selected, the pick changes nothing but still counts as handled.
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
