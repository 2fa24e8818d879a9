// What screen readers and automation clients see of a menu item.
#include <oleacc.h>
#include "SarvUI/popups/MenuItem.h"

namespace SarvUI {

long MenuItem::GetAccessibleRole() { return m_bSeparator ? ROLE_SYSTEM_SEPARATOR : MControlFont::GetAccessibleRole(); }

DWORD MenuItem::GetAccessibleState()
{
    DWORD state = MControlFont::GetAccessibleState();
    // A separator can be neither focused nor disabled by the user, so both bits are cleared.
    // Returning here also keeps the checked and popup bits below from being added to one.
    if (m_bSeparator)
        return state & ~(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_UNAVAILABLE);
    if (m_bChecked)
        state |= STATE_SYSTEM_CHECKED;
    if (m_bHasPopup)
        state |= STATE_SYSTEM_HASPOPUP;
    return state;
}

CString MenuItem::GetAccessibleDefaultAction()
{
    return m_bSeparator ? CString() : MControlFont::GetAccessibleDefaultAction();
}

} // namespace SarvUI
