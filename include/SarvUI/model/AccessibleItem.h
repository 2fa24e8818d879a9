#pragma once
#include "../CString.h"
#include "../Export.h"
#include "../Types.h"

namespace SarvUI {

// One part of a control that screen readers and automation clients see as a
// child of the control without being a control itself: a tab of a tab strip,
// a row of a list, an item of a menu. Controls that have such parts answer
// them through MControl::GetAccessibleItem.
struct SARVUI_API AccessibleItem {
    long role = 0;   // ROLE_SYSTEM_... (oleacc.h)
    CString name;
    CString value;
    DWORD state = 0; // STATE_SYSTEM_... (oleacc.h)
    CRect rect;      // in the coordinates of the control's own rectangle
    CString action;  // name of the default action; empty when there is none
};

} // namespace SarvUI
