#pragma once
// The accessible role of every control class, from one table keyed by class
// name, so that a new class gets a sensible role without code of its own.
#include <string>
#include <typeinfo>
#include "SarvUI/model/MControl.h"

namespace SarvUI {

class MWindow;

struct AccessibleRoleEntry {
    const wchar_t* className;
    long role;      // ROLE_SYSTEM_...
    int focusable;  // the control can take the keyboard focus
};

// The table's row for a class name, or null.
const AccessibleRoleEntry* FindAccessibleRole(const wchar_t* className);
// The row for a control: looked up by the name of its C++ class first (many
// classes answer the base's "OnduControl" from GetClassNameW), then by
// GetClassNameW. Null when neither is in the table.
const AccessibleRoleEntry* AccessibleRoleOf(MControl& control);
// The role of a window's client area, by the class of its window object.
long AccessibleWindowRole(MWindow* window);
// The unqualified name of an object's dynamic C++ class ("MButton").
std::wstring DynamicClassName(const std::type_info& type);

// The name of the default action a role has ("Press", "Check", ...), given
// the element's state; null when the role has none.
const wchar_t* AccessibleActionFor(long role, DWORD state);

} // namespace SarvUI
