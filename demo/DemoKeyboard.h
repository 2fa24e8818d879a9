#pragma once
// The demo's keyboard page: the key map with per-key colours, a lighting
// preview and tip cards, and the catalogue of functions to assign to the
// selected key.
#include "DemoStyle.h"

namespace demo {

enum KeyboardIds : unsigned {
    kIdPageKeyboard = 270,
    kIdKeyMap = 820,
    kIdModeLighting,
    kIdModeColours,
    kIdModeSelect,
    kIdKeyCatalogue = 830,
};

void BuildKeyboard(ControlSink& sink);
// Starts the host's multimedia timer that drives the lighting preview.
void StartKeyboardPage(MDialog& dialog);
// The page's notifications; true when handled.
bool OnKeyboardNotification(MDialog& dialog, UINT id, UINT code, UINT wParam, long lParam);

} // namespace demo
