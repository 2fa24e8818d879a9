#pragma once
#include "../model/MControl.h"

namespace SarvUI {

// Builds a control of one class from the factory's arguments.
typedef MControl* (*ControlCreator)(MObject* parent, UINT id, CRect rect, const wchar_t* text, int a, int b);

// Registers a host program's own control class by name. Both the window
// host's and the container's factories look registered classes up after
// their built-in rows. Registering a name again replaces its creator.
// Returns 0 for an empty name or a null creator.
SARVUI_API int RegisterControlClass(const wchar_t* className, ControlCreator creator);
// Removes a registered class; 1 when it was registered.
SARVUI_API int UnregisterControlClass(const wchar_t* className);

} // namespace SarvUI
