/*
 * Writes a COLORREF out as hex text, lowest byte first: 0x000080FF gives "#FF8000".
 */
#include "AccessibleColour.h"
#include <windows.h>

namespace SarvUI {

CString AccessibleColourText(unsigned long colour)
{
    const COLORREF c = static_cast<COLORREF>(colour);
    CString text;
    text.Format(L"#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return text;
}

} // namespace SarvUI
