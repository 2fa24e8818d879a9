#pragma once
#include <vector>
#include "FrameBuffer.h"
#include "HitGrid.h"
#include "LookCache.h"

namespace SarvUI {

class MControl;

// What a window host keeps to make a paint and a move cost what changed:
// the kept frame, the shared button looks, the hit-test grid, the controls
// that take raw window messages, and reusable lists for walks.
struct HostExtras {
    FrameBuffer frame;
    // The rectangle the host itself invalidated in a layered window since
    // its last paint; a paint whose update lies inside it redraws only
    // that part of the kept frame.
    CRect layeredDirty;
    bool frameShown = false; // the kept frame holds a published picture
    // What changed while the window was hidden: invalidated once when it
    // is shown (the platform need not repaint a shown window by itself).
    CRect hiddenDirty;
    // Rectangles invalidated in a shown window since its last paint, and
    // their union: past a few, the union is invalidated instead, so that the
    // platform merges one rectangle into the update region, not thousands.
    int shownChanges = 0;
    CRect shownDirty;

    LookCache looks;

    HitGrid grid;
    std::vector<size_t> candidates;
    std::vector<MControl*> lastUnder; // controls under the pointer at the last routed move

    // Controls of the control list that take raw window messages, and the
    // list's look when they were gathered.
    std::vector<MControl*> rawTargets;
    size_t rawSize = static_cast<size_t>(-1);
    const void* rawData = nullptr;
    const MControl* rawFront = nullptr;
    const MControl* rawBack = nullptr;

    // Lists reused by walks that call out; depth guards against a walk
    // started from inside another.
    std::vector<MControl*> walk;
    std::vector<size_t> paintPositions;
    int walkDepth = 0;
};

} // namespace SarvUI
