#pragma once
#include "SarvUI/CString.h"
#include "SarvUI/Types.h"

namespace SarvUI {

// A COLORREF (0x00BBGGRR) as screen readers are given it: "#RRGGBB".
CString AccessibleColourText(unsigned long colour);

} // namespace SarvUI
