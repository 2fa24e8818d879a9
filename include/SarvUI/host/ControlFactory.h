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

// Where a class name is known: the window host's table, the container's
// table (MPanel::CreateControl), the host program's registrations.
enum ControlClassSource : unsigned {
    CONTROL_CLASS_HOST = 1,
    CONTROL_CLASS_CONTAINER = 2,
    CONTROL_CLASS_REGISTERED = 4,
};

// Receives one class name with the OR of the sources that know it; a zero
// result ends the walk.
typedef int (*ControlClassVisitor)(const wchar_t* className, unsigned sources, void* context);

// Visits every class name the factories accept, once each: the built-in
// names in table order (the host's, then those only the container knows),
// then the registered names that no table has, in name order. A registered
// name that a table also has is reported with the table's sources and
// CONTROL_CLASS_REGISTERED (the table's row is the one that builds it). No
// lock is held while the visitor runs. Returns the number of names visited;
// with a null visitor, the number there are.
SARVUI_API int EnumControlClassNames(ControlClassVisitor visitor, void* context);

} // namespace SarvUI
