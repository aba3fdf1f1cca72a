// Rect.h: a rectangle of four doubles (left, top, right, bottom), empty on construction.
#pragma once

namespace QvCore {

struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    // Empty when it covers no area (a rectangle turned inside out counts as empty).
    bool isEmpty() const { return right <= left || bottom <= top; }

    // Moves the rectangle so that its top left corner is (x, y), keeping its size.
    void moveTo(double x, double y) {
        right = x + width();
        bottom = y + height();
        left = x;
        top = y;
    }
    void moveBy(double dx, double dy) {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }

    bool operator==(const Rect& other) const {
        return left == other.left && top == other.top && right == other.right &&
               bottom == other.bottom;
    }
    bool operator!=(const Rect& other) const { return !(*this == other); }
};

} // namespace QvCore
