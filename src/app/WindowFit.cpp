/*
 * Works out the scale and place at which the window fits its screen. place() takes the frame off
 * the outer design size, has scaleFor() choose the scale, rounds the client area and then moves
 * the framed window into the available area.
 */
#include "WindowFit.h"

#include "DesignFit.h"

#include <algorithm>
#include <cmath>

namespace WindowFit {

double scaleFor(QSize design, QSize frame, QSize available) {
    if (design.isEmpty() || available.isEmpty()) return 1;
    const QSize room = available - frame;
    const double fit = DesignFit::fitted(design.width(), design.height(), room.width(), room.height());
    return std::clamp(fit, 0.1, DesignFit::largestScale);  // a screen too small for any scale gets a tenth
}

int scaled(int designPixels, double scale) {
    return static_cast<int>(std::lround(designPixels * scale));
}

QRect scaled(const QRect& design, double scale) {
    // The size comes from the rounded edges: at 0.5, left 1 and width 3 give edges 1 and 2, so
    // width 1. Rounding the width by itself would give 2 and overlap a neighbour starting at 4.
    const int left = scaled(design.left(), scale), top = scaled(design.top(), scale);
    return {left, top, scaled(design.left() + design.width(), scale) - left,
            scaled(design.top() + design.height(), scale) - top};
}

Placement place(QSize outerDesign, QMargins frame, const QRect& available, QPoint frameTopLeft) {
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize design = outerDesign - frameSize;
    const double scale = scaleFor(design, frameSize, available.size());
    const QSize client = scaled(QRect(QPoint(), design), scale).size();
    const QSize outer = client + frameSize;
    // Where even a tenth of the design is too large, the title bar stays on the screen.
    auto within = [](int at, int low, int high) { return std::max(low, std::min(at, high)); };
    QPoint topLeft = frameTopLeft;
    // QRect's right() is the last pixel inside, hence the + 1: on pixels 0 to 1919, a window 1000
    // wide standing at 1500 moves to 920.
    if (!available.contains(QRect(topLeft, outer)))
        topLeft = {within(topLeft.x(), available.left(), available.right() + 1 - outer.width()),
                   within(topLeft.y(), available.top(), available.bottom() + 1 - outer.height())};
    return {scale, QRect(topLeft + QPoint(frame.left(), frame.top()), client)};
}

}  // namespace WindowFit
