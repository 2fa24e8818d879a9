/*
 * Buckets the positions of a control list by the grid cells their rectangles touch, so that a
 * point or rectangle query reads a few buckets instead of the whole list. Build takes a snapshot:
 * the list's size, buffer and ends, each rectangle, a map from control to position, and the
 * buckets. Filling and querying both go through CellX and CellY, so they agree on the cell of a
 * coordinate. Results are positions, which mean something only against the list that Build saw.
 */
#include "HitGrid.h"
#include <algorithm>
#include "SarvUI/model/MControl.h"

namespace SarvUI {

namespace {
// The grid covers the controls' bounds up to this many cells each way;
// larger layouts get coarser cells.
const int kMaxCellsPerSide = 64;
} // namespace

bool HitGrid::IsCurrent(const std::vector<MControl*>& list) const
{
    // Constant-time test of size, buffer and both ends. Exchanging two inner controls changes none
    // of these, so such a change shows only through MarkStale.
    return !m_bStale && list.size() == m_size && static_cast<const void*>(list.data()) == m_data &&
           (list.empty() || (list.front() == m_front && list.back() == m_back));
}

int HitGrid::CellX(int x) const
{
    // Widened before multiplying, so large coordinates cannot overflow. With left 0, width 100 and
    // 4 columns, x = 50 gives 50 * 4 / 100 = cell 2.
    long long cell = (static_cast<long long>(x) - m_bounds.left) * m_cols / std::max(1, m_bounds.Width());
    return static_cast<int>(std::min<long long>(std::max<long long>(cell, 0), m_cols - 1));
}

int HitGrid::CellY(int y) const
{
    long long cell = (static_cast<long long>(y) - m_bounds.top) * m_rows / std::max(1, m_bounds.Height());
    return static_cast<int>(std::min<long long>(std::max<long long>(cell, 0), m_rows - 1));
}

void HitGrid::Build(const std::vector<MControl*>& list)
{
    m_bStale = false;
    m_size = list.size();
    m_data = list.data();
    m_front = list.empty() ? nullptr : list.front();
    m_back = list.empty() ? nullptr : list.back();
    m_rects.resize(list.size());
    m_positions.clear();
    m_positions.reserve(list.size());
    CRect bounds;
    bool any = false;
    for (size_t i = 0; i < list.size(); ++i) {
        m_rects[i] = list[i]->GetRect();
        m_positions[list[i]] = i;
        // An empty rectangle enters no bucket but stays in m_rects and m_positions, so Moved
        // notices when the control gains an area.
        if (m_rects[i].IsRectEmpty())
            continue;
        bounds = any ? bounds.Union(m_rects[i]) : m_rects[i];
        any = true;
    }
    m_bounds = any ? bounds : CRect(0, 0, 1, 1);
    auto side = [](int length) {
        // Rounds up: length 100 gives 131 / 32 = 4 cells; 5000 gives 157, capped at 64.
        long long cells = (static_cast<long long>(length) + kCellSize - 1) / kCellSize;
        return static_cast<int>(std::min<long long>(std::max<long long>(cells, 1), kMaxCellsPerSide));
    };
    m_cols = side(m_bounds.Width());
    m_rows = side(m_bounds.Height());
    m_cells.assign(static_cast<size_t>(m_cols) * static_cast<size_t>(m_rows), std::vector<size_t>());
    for (size_t i = 0; i < list.size(); ++i) {
        const CRect& rc = m_rects[i];
        if (rc.IsRectEmpty())
            continue;
        // Right and bottom are exclusive; without the -1 a rectangle ending on a cell border would
        // also enter the next cell.
        int x0 = CellX(rc.left), x1 = CellX(rc.right - 1);
        int y0 = CellY(rc.top), y1 = CellY(rc.bottom - 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                m_cells[static_cast<size_t>(y) * m_cols + x].push_back(i);
    }
}

bool HitGrid::Moved(MControl* control) const
{
    auto found = m_positions.find(control);
    return found != m_positions.end() && !(m_rects[found->second] == control->GetRect());
}

long long HitGrid::PositionOf(MControl* control) const
{
    auto found = m_positions.find(control);
    return found == m_positions.end() ? -1 : static_cast<long long>(found->second);
}

void HitGrid::Candidates(CPoint point, std::vector<size_t>& out) const
{
    out.clear();
    if (m_cells.empty() || !m_bounds.PtInRect(point))
        return;
    for (size_t i : m_cells[static_cast<size_t>(CellY(point.y)) * m_cols + CellX(point.x)])
        if (m_rects[i].PtInRect(point))
            out.push_back(i);
}

} // namespace SarvUI

namespace SarvUI {

bool HitGrid::Overlapping(const CRect& rect, std::vector<size_t>& out) const
{
    out.clear();
    CRect part = rect.Intersect(m_bounds);
    if (m_cells.empty() || part.IsRectEmpty())
        return true;
    int x0 = CellX(part.left), x1 = CellX(part.right - 1);
    int y0 = CellY(part.top), y1 = CellY(part.bottom - 1);
    long long cells = static_cast<long long>(x1 - x0 + 1) * (y1 - y0 + 1);
    // Refuses above a quarter of the grid: of 64 cells, 16 are walked and 20 are not.
    if (cells * 4 > static_cast<long long>(m_cells.size()))
        return false;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            for (size_t i : m_cells[static_cast<size_t>(y) * m_cols + x])
                if (m_rects[i].Intersects(rect))
                    out.push_back(i);
    // A control spanning several visited cells was pushed once for each of them.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return true;
}

} // namespace SarvUI
