#include "CaptionPlacement.h"

#include <algorithm>
#include <limits>

int captionLeft(int readoutRight, int designCaptionLeft) {
    // A read-out reaching the end of the coordinates leaves the caption at that end.
    constexpr int last = std::numeric_limits<int>::max();
    const int pushed = readoutRight > last - captionGap ? last : readoutRight + captionGap;
    return std::max(designCaptionLeft, pushed);
}
