/*
 * Finds the other controls of one class under the same parent and hands them to a callback. The
 * list comes from the parent control, or from the paint manager when the parent is the dialog.
 */
#include "GroupSiblings.h"
#include <cwchar>
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/runtime/MDialog.h"

namespace SarvUI {
namespace GroupSiblings {

bool ForEach(MControl& member, const wchar_t* className, const std::function<void(MControl& sibling)>& visit)
{
    MObject* parent = member.GetParantObject();
    if (!parent || !className)
        return false;
    MControl* parentControl = nullptr;
    PaintManager* host = nullptr;
    const wchar_t* parentClass = parent->GetClassNameW();
    if (parentClass && std::wcscmp(parentClass, L"MDialog") == 0) {
        MDialog* dialog = dynamic_cast<MDialog*>(parent);
        // If the cast fails despite the class name, the member's own manager supplies the list.
        host = dialog ? dialog->GetPaintManager() : member.GetManager();
    } else {
        parentControl = dynamic_cast<MControl*>(parent);
    }
    if (!parentControl && !host)
        return false;
    // The loop runs over a copy because visit may change the parent's list.
    const std::vector<MControl*> siblings = parentControl ? parentControl->CopyControls() : host->CopyControls();
    for (MControl* sibling : siblings) {
        if (sibling == &member || sibling->IsRemoved() || !sibling->IsClass(className))
            continue;
        const bool present = parentControl ? parentControl->HasControl(sibling) != 0 : host->HasControl(sibling) != 0;
        if (present)
            visit(*sibling);
    }
    return true;
}

} // namespace GroupSiblings
} // namespace SarvUI
