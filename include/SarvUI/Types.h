/*
 * Gives the Win32 point, size and rectangle structures constructors, comparison and simple
 * arithmetic. The classes add no data of their own, so they can be passed straight to calls that
 * take the plain structures. Coordinates are not checked or reordered: a rectangle may have its
 * edges swapped, and then counts as empty.
 */
#pragma once
#include <windows.h>
#include "Export.h"

namespace SarvUI {

// Two signed 32-bit coordinates.
class SARVUI_API CPoint : public POINT {
public:
    CPoint() { x = 0; y = 0; }
    CPoint(int px, int py) { x = px; y = py; }
    CPoint(const POINT& p) { x = p.x; y = p.y; }
    bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const CPoint& o) const { return !(*this == o); }
};

class SARVUI_API CSize : public SIZE {
public:
    CSize() { cx = 0; cy = 0; }
    CSize(int w, int h) { cx = w; cy = h; }
    bool operator==(const CSize& o) const { return cx == o.cx && cy == o.cy; }
};

// Rectangle with the right and bottom edges outside.
class SARVUI_API CRect : public RECT {
public:
    CRect() { left = top = right = bottom = 0; }
    CRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    CRect(const RECT& r) { left = r.left; top = r.top; right = r.right; bottom = r.bottom; }

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    // The halves are whole numbers, so an odd width rounds down: edges 10 and 15 give 12.
    CPoint CenterPoint() const { return CPoint(left + Width() / 2, top + Height() / 2); }

    // Empty when it has no area.
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    // Stricter than being empty: (5, 5, 5, 9) has no area but is not null.
    bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    // Rectangles that only touch do not intersect: with edges 0 to 10 and 10 to 20, the test 10 <
    // 10 fails.
    bool Intersects(const RECT& o) const
    {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }

    void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    void SetRectEmpty() { left = top = right = bottom = 0; }
    void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    // Each side moves, so the width grows by twice dx: 10 to 20 inflated by 3 becomes 7 to 23.
    void InflateRect(int dx, int dy) { left -= dx; right += dx; top -= dy; bottom += dy; }
    // Nothing stops the edges from crossing: 0 to 10 deflated by 6 becomes 6 to 4, with a width of
    // -2.
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }

    // Intersection; an empty result is the null rectangle.
    CRect Intersect(const RECT& o) const;
    // Smallest rectangle holding both; an empty side is ignored.
    CRect Union(const RECT& o) const;

    // Compares the edges, not the area, so two empty rectangles can be unequal.
    bool operator==(const RECT& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const RECT& o) const { return !(*this == o); }
};

} // namespace SarvUI
