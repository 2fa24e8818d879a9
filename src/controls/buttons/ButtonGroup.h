#pragma once
// Siblings of a grouped button: the parent's child list, or the window
// host's control list when the parent is the frame dialog. Walks that call
// out to siblings take a copy of the list and check before touching each
// sibling that it is still in the list.
#include <vector>
#include "SarvUI/model/MControl.h"

namespace SarvUI {

class PaintManager;

class ButtonGroup {
public:
    explicit ButtonGroup(MControl& member);

    // False without a parent, or with one that holds no control list.
    bool HasList() const { return m_pParentControl || m_pHost; }
    // A copy of the sibling list, this button included.
    std::vector<MControl*> Copy() const;
    // Whether the sibling is still in the list (it may have been removed
    // while the walk called out).
    bool StillThere(MControl* sibling) const;

private:
    MControl* m_pParentControl;
    PaintManager* m_pHost;
};

} // namespace SarvUI
