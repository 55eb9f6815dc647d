#pragma once

#include "WindowLayout.h"
#include "WindowRect.h"

#include <string_view>

// The − and + beside each track bar, for a finger: one line step per tap, and
// while held, again after a pause and then at a steady rate. Where the
// window's arrangement shows them: right of the track bar, at its top, the +
// above the −, in window pixels.
namespace StepButtons {

inline constexpr std::string_view lowerText = "\u2212";  // a minus sign
inline constexpr std::string_view raiseText = "+";
inline constexpr int fontPixels = 32;

// 44 CSS pixels, a fingertip, even where the window is shown at 3/4 of its size.
inline constexpr int size = 60;
inline constexpr int gap = 4;  // from the track bar, and between the two

inline constexpr int repeatDelayMs = 400;
inline constexpr int repeatIntervalMs = 100;  // ten steps a second

constexpr WindowRect raiseRect(const WindowRect& trackBar) {
    return {trackBar.right() + gap, trackBar.top + gap, size, size};
}
constexpr WindowRect lowerRect(const WindowRect& trackBar) {
    return {trackBar.right() + gap, raiseRect(trackBar).bottom() + gap, size, size};
}

// Clear of every visible label and of the chart, inside the window.
static_assert([] {
    for (const auto* trackBar : {&WindowLayout::trackBar1, &WindowLayout::trackBar2}) {
        for (const WindowRect r : {raiseRect(trackBar->rect), lowerRect(trackBar->rect)}) {
            if (r.right() > WindowLayout::outerWidth || r.bottom() > WindowLayout::outerHeight) return false;
            if (r.intersects(WindowLayout::image1)) return false;
            for (const auto& label : WindowLayout::labels)
                if (!label.diagnostic && r.intersects(label.rect)) return false;
        }
    }
    return true;
}());

}  // namespace StepButtons
