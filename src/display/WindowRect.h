#pragma once

// A rectangle in window pixels (client-area coordinates at the design's 96 dpi):
// its left and top edge, width and height. right() and bottom() are the first
// column and row outside it.
struct WindowRect {
    int left = 0, top = 0, width = 0, height = 0;

    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool intersects(const WindowRect& o) const {
        return !isEmpty() && !o.isEmpty() && left < o.right() && o.left < right() && top < o.bottom() &&
               o.top < bottom();
    }
    // The rectangle with `margin` pixels more on every side.
    constexpr WindowRect grownBy(int margin) const {
        return {left - margin, top - margin, width + 2 * margin, height + 2 * margin};
    }

    friend constexpr bool operator==(const WindowRect&, const WindowRect&) = default;
};
