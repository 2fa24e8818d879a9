#pragma once
#include <unordered_map>
#include <vector>
#include "SarvUI/Types.h"

namespace SarvUI {

class MControl;

// A grid of buckets over the window that names, for a point, the controls
// of a list whose rectangles contain it, in list order. It indexes each
// control's rectangle (GetRect): a control that answers PtInRect for points
// outside its rectangle is reached only there. It describes
// the list as it was when built: IsCurrent tells whether the list still
// looks the same, Moved whether a control's rectangle changed since.
class HitGrid {
public:
    static const int kCellSize = 32;

    bool IsCurrent(const std::vector<MControl*>& list) const;
    void MarkStale() { m_bStale = true; }
    void Build(const std::vector<MControl*>& list);
    // Whether control is indexed with a rectangle other than its own now.
    bool Moved(MControl* control) const;
    // Positions in the list, ascending, of the controls whose indexed
    // rectangle contains point.
    void Candidates(CPoint point, std::vector<size_t>& out) const;
    // Positions in the list, ascending and each once, of the controls whose
    // indexed rectangle intersects rect; false, with out empty, when rect
    // covers so much of the grid that a walk of the list is cheaper.
    bool Overlapping(const CRect& rect, std::vector<size_t>& out) const;
    // The position of control in the list, or -1.
    long long PositionOf(MControl* control) const;

private:
    int CellX(int x) const;
    int CellY(int y) const;

    bool m_bStale = true;
    size_t m_size = 0;
    const void* m_data = nullptr;
    const MControl* m_front = nullptr;
    const MControl* m_back = nullptr;
    CRect m_bounds;
    int m_cols = 0, m_rows = 0;
    std::vector<std::vector<size_t>> m_cells;
    std::vector<CRect> m_rects;
    std::unordered_map<const MControl*, size_t> m_positions;
};

} // namespace SarvUI
