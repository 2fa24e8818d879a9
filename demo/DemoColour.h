#pragma once
// The Colour page (the colour palette with its HSL field, presets, preview
// and RGB and hex entry, the swatch column and the colour wheel picking the
// backlight colour) and the DPI page (the mouse's stage cards).
#include "DemoStyle.h"

namespace demo {

enum ColourControlId : unsigned {
    kIdPageColour = 1000,
    kIdPageDpi,
    kIdColourPanel = 1010,
    kIdDpiStageFirst = 1100, // five stage cards
    kIdCalibrate = 1120,
    kIdDpiHelp,
};

void BuildColour(ControlSink& sink);
void BuildDpi(ControlSink& sink);

// Registers the Colour page's panel with the factory ("DemoColourPanel").
void RegisterColourPanel();

} // namespace demo
