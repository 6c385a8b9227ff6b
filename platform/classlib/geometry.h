// Points, sizes and rectangles of the class library.
#pragma once

#include "platform/winapi/types.h"

// Thin value types over the Win32 structures, adding constructors, comparison and rectangle tests
// while still being accepted where the plain structures are. Rectangles are half-open: left and
// top belong to them, right and bottom do not, so width is simply right minus left and neighbours
// can share an edge without overlapping.
class TPoint : public POINT {
  public:
    TPoint() = default;
    TPoint(int x_, int y_) {
        x = x_;
        y = y_;
    }
    bool operator==(const TPoint& o) const { return x == o.x && y == o.y; }
};

class TSize : public SIZE {
  public:
    TSize() = default;
    TSize(int cx_, int cy_) {
        cx = cx_;
        cy = cy_;
    }
    bool operator==(const TSize& o) const { return cx == o.cx && cy == o.cy; }
};

class TRect : public RECT {
  public:
    TRect() = default;
    TRect(int l, int t, int r, int b) {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    TRect(const RECT& r) : RECT(r) {}
    TRect(const TPoint& origin, const TSize& size)
        : TRect(origin.x, origin.y, origin.x + size.cx, origin.y + size.cy) {}
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    TSize Size() const { return TSize(Width(), Height()); }
    TPoint TopLeft() const { return TPoint(left, top); }
    TPoint BottomRight() const { return TPoint(right, bottom); }
    // Reversed edges count as empty too.
    bool IsEmpty() const { return left >= right || top >= bottom; }
    bool Contains(const TPoint& p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    // A shared edge is not contact: spans 0 to 10 and 10 to 20 fail because 10 < 10 is false.
    bool Touches(const TRect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool operator==(const TRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};
