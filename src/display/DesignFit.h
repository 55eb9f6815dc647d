#pragma once

#include <algorithm>

// The design fitted to a screen, in the window and on the page alike.
namespace DesignFit {

// The largest scale at which the whole design shows in the room, its proportions kept.
constexpr double fitted(double width, double height, double roomWidth, double roomHeight) {
    return std::min(roomWidth / width, roomHeight / height);
}

// The largest a design is shown: the desktop's own scale, or browser zoom, enlarges it further.
inline constexpr double largestScale = 1;

}  // namespace DesignFit
