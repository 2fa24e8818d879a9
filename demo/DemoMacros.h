#pragma once
// The macro editor page: a recorded key sequence with editable delays, the
// profile's name and the devices that play it.
#include "DemoStyle.h"

namespace demo {

enum MacroEditorId : unsigned {
    kIdPageMacroEditor = 250,
    kIdRecordList = 1200,
    kIdProfileName,
    kIdMacroDeviceList,
    kIdProfileCombo,
    kIdKeyColour,
    kIdMacroMenuInsert = 1250, // context menu of the record list
    kIdMacroMenuDelete,
    kIdMacroMenuSeparator,
    kIdMacroMenuShowUp,
    kIdMacroMenuDelays,
    kIdMacroEditorDecoration = 1290,
};

void BuildMacroEditor(ControlSink& sink);

} // namespace demo
