#include "WindowFit.h"

#include <algorithm>
#include <cmath>

namespace WindowFit {

double scaleFor(QSize design, QSize frame, QSize available) {
    if (design.isEmpty() || available.isEmpty()) return 1;
    const QSize room = available - frame;
    const double across = static_cast<double>(room.width()) / design.width();
    const double down = static_cast<double>(room.height()) / design.height();
    return std::clamp(std::min(across, down), 0.1, 1.0);  // a screen too small for any scale gets a tenth
}

int scaled(int designPixels, double scale) {
    return static_cast<int>(std::lround(designPixels * scale));
}

QRect scaled(const QRect& design, double scale) {
    const int left = scaled(design.left(), scale), top = scaled(design.top(), scale);
    return {left, top, scaled(design.left() + design.width(), scale) - left,
            scaled(design.top() + design.height(), scale) - top};
}

}  // namespace WindowFit
