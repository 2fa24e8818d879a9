#pragma once
#include <vector>
#include "SarvUI/Lock.h"
#include "SarvUI/host/ControlFactory.h"

namespace SarvUI {

// One row of a factory table: a class name and how to build it.
struct FactoryRow {
    const wchar_t* name;
    ControlCreator create;
};

// The window host's rows and the container's rows.
const FactoryRow* HostFactoryRows(size_t& count);
const FactoryRow* ContainerFactoryRows(size_t& count);

// Builds the class named exactly (case-sensitive) by the first matching row,
// then by a class the host program registered. Null for an empty or unknown
// name.
MControl* CreateFromRows(const FactoryRow* rows, size_t count, MObject* parent, const wchar_t* className,
                         UINT id, CRect rect, const wchar_t* text, int a, int b);

// Records a new control in the area list (kind 0) or the control list
// (kind 1), each under its lock; any other kind records nothing.
void RecordByKind(UINT kind, MControl* control, std::vector<MControl*>& areas, CriticalSection& areasLock,
                  std::vector<MControl*>& controls, CriticalSection& controlsLock);

} // namespace SarvUI
