/*
 * Compares class names by an exact, case-sensitive match, where a null on either side gives 0, and
 * supplies do-nothing base handlers.
 */
#include "SarvUI/model/MObject.h"
#include <cwchar>

namespace SarvUI {

int MObject::IsClass(const wchar_t* name)
{
    const wchar_t* own = GetClassNameW();
    if (!name || !own)
        return 0;
    return std::wcscmp(name, own) == 0 ? 1 : 0;
}

long MObject::OnBaseMessage(UINT, UINT, UINT, long) { return 0; }

long MObject::OnControlUpdate(CRect, int, MControl*) { return 0; }

} // namespace SarvUI
