/*
 * Walks the control tree for the accessibility objects: children by list or index, lookup by id,
 * hit testing, client positions and labels. Each level is the area list followed by the control
 * list, and a null control stands for the host's top level. Downward walks build on
 * AccessibleChildren or on the count and index pair, upward walks on ParentControl. Hit testing
 * depends on AccessibleClientRect, which corrects a control's rectangle for the offsets its
 * ancestors apply.
 */
#include "AccessibleTree.h"
#include <oleacc.h>
#include "AccessibleObject.h"
#include "SarvUI/host/PaintManager.h"

namespace SarvUI {

namespace {
// Null when the parent object is not an MControl, which is what ends every upward walk at a
// top-level control.
MControl* ParentControl(MControl* control) { return dynamic_cast<MControl*>(control->GetParantObject()); }

void AppendShown(std::vector<MControl*>& out, const std::vector<MControl*>& list)
{
    for (MControl* c : list)
        if (c && !c->IsRemoved())
            out.push_back(c);
}

// The two lists of a control, or of the host for a null control.
bool ListsOf(PaintManager* host, MControl* control, std::vector<MControl*>*& areas, std::vector<MControl*>*& controls)
{
    if (control) {
        areas = control->GetAreas();
        controls = control->GetControls();
        return true;
    }
    if (!host)
        return false;
    areas = host->GetAreas();
    controls = host->GetControls();
    return true;
}

// Depth-first search, a control before its descendants. Removed controls below the starting list
// are skipped with their whole subtree, because AccessibleChildren leaves them out.
MControl* FindIn(const std::vector<MControl*>& list, long childId)
{
    for (MControl* c : list) {
        AccessibleData* data = c->GetAccessibleData(0);
        if (data && data->childId == childId)
            return c;
        if (MControl* found = FindIn(AccessibleChildren(nullptr, c), childId))
            return found;
    }
    return nullptr;
}
} // namespace

// Hidden controls stay in the result; only null and removed entries are dropped.
std::vector<MControl*> AccessibleChildren(PaintManager* host, MControl* control)
{
    std::vector<MControl*> out;
    if (control) {
        AppendShown(out, *control->GetAreas());
        AppendShown(out, control->CopyControls());
    } else if (host) {
        AppendShown(out, *host->GetAreas());
        AppendShown(out, host->CopyControls());
    }
    return out;
}

// Counts raw slots, including null and removed ones, so it can exceed the size of
// AccessibleChildren. Indexes below it fit AccessibleChild, which answers null for such a slot.
size_t AccessibleChildCount(PaintManager* host, MControl* control)
{
    std::vector<MControl*>* areas = nullptr;
    std::vector<MControl*>* controls = nullptr;
    return ListsOf(host, control, areas, controls) ? areas->size() + controls->size() : 0;
}

MControl* AccessibleChild(PaintManager* host, MControl* control, size_t index)
{
    std::vector<MControl*>* areas = nullptr;
    std::vector<MControl*>* controls = nullptr;
    if (!ListsOf(host, control, areas, controls))
        return nullptr;
    MControl* child = nullptr;
    // With 2 areas and 3 controls, index 1 is the second area and index 3 is controls[1]. The
    // subtraction can't wrap, since the second branch is reached only when index is at least the
    // area count.
    if (index < areas->size())
        child = (*areas)[index];
    else if (index - areas->size() < controls->size())
        child = (*controls)[index - areas->size()];
    return child && !child->IsRemoved() ? child : nullptr;
}

// Adds up what every ancestor does to a point. If a parent turns (0,0) into (0,40), the shift is
// (0,-40), and a child whose rectangle starts at 100 appears at 60.
CPoint AccessibleShift(MControl* control)
{
    CPoint shift(0, 0);
    for (MControl* child = control; child;) {
        MControl* parent = ParentControl(child);
        if (!parent)
            break;
        // A container's scroll bars (ids 1 and 2) stay where they are.
        const UINT id = child->GetControlID();
        // Only the offset of the bar's own container is left out; those of ancestors further up
        // still apply.
        if (id != 1 && id != 2) {
            CPoint offset(0, 0);
            parent->OnMousePointChange(offset);
            shift.x -= offset.x;
            shift.y -= offset.y;
        }
        child = parent;
    }
    return shift;
}

CRect AccessibleClientRect(MControl* control)
{
    CRect rect = control->GetRect();
    const CPoint shift = AccessibleShift(control);
    rect.OffsetRect(shift.x, shift.y);
    return rect;
}

bool AccessibleShown(MControl* control)
{
    for (MControl* c = control; c; c = ParentControl(c))
        if (!c->IsVisible() || c->IsRemoved())
            return false;
    return true;
}

MControl* FindAccessibleControl(PaintManager* host, long childId)
{
    // Zero is the childId a record starts with, so searching for it could return a control that
    // was never given an id.
    if (!host || childId >= 0)
        return nullptr;
    return FindIn(AccessibleChildren(host, nullptr), childId);
}

MControl* AccessibleChildAt(PaintManager* host, MControl* control, CPoint point)
{
    // From the last drawn (the topmost) down.
    for (size_t i = AccessibleChildCount(host, control); i-- > 0;) {
        MControl* child = AccessibleChild(host, control, i);
        if (child && child->IsVisible() && AccessibleClientRect(child).PtInRect(point))
            return child;
    }
    return nullptr;
}

MControl* AccessibleControlAt(PaintManager* host, CPoint point)
{
    // Descends one level per pass and keeps the last hit. A child lying outside its parent's
    // rectangle is not found where the parent itself isn't hit.
    MControl* hit = AccessibleChildAt(host, nullptr, point);
    for (MControl* deeper = hit; deeper; deeper = AccessibleChildAt(host, hit, point))
        hit = deeper;
    return hit;
}

CString AccessibleLabelOf(MControl* control)
{
    MControl* parent = ParentControl(control);
    const std::vector<MControl*> siblings = parent ? parent->CopyControls()
                                           : control->GetManager() ? control->GetManager()->CopyControls()
                                                                   : std::vector<MControl*>();
    size_t index = 0;
    while (index < siblings.size() && siblings[index] != control)
        ++index;
    // A control missing from the control list, such as an area, gets no label.
    if (index == siblings.size())
        return CString();
    const CRect rect = control->GetRect();
    while (index-- > 0) {
        MControl* before = siblings[index];
        if (before->IsRemoved())
            continue;
        const long role = before->GetAccessibleRole();
        if (role == ROLE_SYSTEM_GRAPHIC)
            continue;
        const CRect label = before->GetRect();
        // The nearest remaining sibling must be static text sharing some vertical range. For a
        // control spanning 100 to 124, text at 104 to 120 is its label, while text at 70 to 100
        // only touches it and ends the search. Any other role ends it too, so a label isn't taken
        // from beyond another field.
        if (role != ROLE_SYSTEM_STATICTEXT || label.top >= rect.bottom || rect.top >= label.bottom)
            break;
        return before->GetAccessibleName();
    }
    return CString();
}

// A control counts as containing itself; a null control is contained in nothing.
bool AccessibleContains(MControl* ancestor, MControl* control)
{
    for (MControl* c = control; c; c = ParentControl(c))
        if (c == ancestor)
            return true;
    return false;
}

} // namespace SarvUI
