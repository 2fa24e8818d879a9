/*
 * Settles once, in the constructor, whether a button's siblings come from its parent control or
 * from a window host. Copy and StillThere then ask that source afresh on each call, so a walk can
 * notice siblings removed since its copy was taken.
 */
#include "ButtonGroup.h"
#include <cwchar>
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/runtime/MDialog.h"

namespace SarvUI {

ButtonGroup::ButtonGroup(MControl& member) : m_pParentControl(nullptr), m_pHost(nullptr)
{
    MObject* parent = member.GetParantObject();
    if (!parent)
        return;
    const wchar_t* cls = parent->GetClassNameW();
    if (cls && std::wcscmp(cls, L"MDialog") == 0) {
        // The class name alone picks this branch; if the cast fails, the member's own manager
        // stands in.
        MDialog* dialog = dynamic_cast<MDialog*>(parent);
        m_pHost = dialog ? dialog->GetPaintManager() : member.GetManager();
        return;
    }
    m_pParentControl = dynamic_cast<MControl*>(parent);
    // Controls of a popup or a menu window belong to that window's host.
    if (!m_pParentControl)
        m_pHost = member.GetManager();
}

std::vector<MControl*> ButtonGroup::Copy() const
{
    if (m_pParentControl)
        return m_pParentControl->CopyControls();
    if (m_pHost)
        return m_pHost->CopyControls();
    return {};
}

bool ButtonGroup::StillThere(MControl* sibling) const
{
    if (m_pParentControl)
        return m_pParentControl->HasControl(sibling) != 0;
    if (m_pHost)
        return m_pHost->HasControl(sibling) != 0;
    return false;
}

} // namespace SarvUI
