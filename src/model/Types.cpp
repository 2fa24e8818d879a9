/*
 * Intersects and unites rectangles, with an empty one adding nothing to a union.
 */
#include "SarvUI/Types.h"
#include <algorithm>

namespace SarvUI {

CRect CRect::Intersect(const RECT& o) const
{
    CRect r(std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom));
    // Rectangles that don't meet give crossed edges, such as left 10 and right 5, which become
    // zeros.
    if (r.IsRectEmpty())
        r.SetRectEmpty();
    return r;
}

CRect CRect::Union(const RECT& o) const
{
    CRect other(o);
    if (other.IsRectEmpty())
        return *this;
    if (IsRectEmpty())
        return other;
    return CRect(std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom));
}

} // namespace SarvUI
