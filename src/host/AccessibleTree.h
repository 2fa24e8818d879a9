#pragma once
// Walks of the control tree as accessibility clients see it: children in
// drawing order, places in window client coordinates, ids to controls.
#include <vector>
#include "SarvUI/CString.h"
#include "SarvUI/Types.h"

namespace SarvUI {

class MControl;
class PaintManager;

// Areas, then controls. A null control stands for the host's own lists.
// (A control taken out of a list leaves it before it is marked removed, so
// the lists hold none.)
std::vector<MControl*> AccessibleChildren(PaintManager* host, MControl* control);
// Their number, and one of them by index (null outside), without a copy.
size_t AccessibleChildCount(PaintManager* host, MControl* control);
MControl* AccessibleChild(PaintManager* host, MControl* control, size_t index);
// How far a control's rectangle is moved on screen by the scrolling of its
// containers: add it to a rectangle in the control's coordinates.
CPoint AccessibleShift(MControl* control);
// The control's rectangle in client coordinates of its window.
CRect AccessibleClientRect(MControl* control);
// Visible: the control and every container above it.
bool AccessibleShown(MControl* control);
// The control of a host's tree with this child id, or null.
MControl* FindAccessibleControl(PaintManager* host, long childId);
// The topmost shown child of control (null: of the host) at a client point.
MControl* AccessibleChildAt(PaintManager* host, MControl* control, CPoint point);
// The deepest shown control at a client point; null when none is there.
MControl* AccessibleControlAt(PaintManager* host, CPoint point);
// The name of the label a control without a name of its own is shown
// beside: the static text just before it among its siblings (pictures in
// between are passed over), when the two share a row. Empty when none.
CString AccessibleLabelOf(MControl* control);
// Whether ancestor is control or one of the containers above it.
bool AccessibleContains(MControl* ancestor, MControl* control);

} // namespace SarvUI
