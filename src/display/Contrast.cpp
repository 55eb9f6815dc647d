/*
 * Derives a contrast ratio from two colours' luminances, and darkens a colour percent by percent
 * until that ratio is reached.
 */
#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// Undoes the sRGB curve, since the channel weights hold for linear light only.
double linear(std::uint8_t channel) {
    const double s = channel / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

}  // namespace

double Contrast::luminance(CanvasColor c) {
    return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

double Contrast::ratio(CanvasColor a, CanvasColor b) {
    const double la = luminance(a), lb = luminance(b);
    // Lighter over darker, so the arguments' order does not matter: white and black give 1.05 /
    // 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

CanvasColor Contrast::darkenedToReach(CanvasColor c, CanvasColor face, double wanted) {
    // Begins at 100, so a colour that already reaches the ratio comes back unchanged.
    for (int percent = 100; percent > 0; --percent) {
        const auto scaled = [percent](std::uint8_t channel) {
            return static_cast<std::uint8_t>(channel * percent / 100);
        };
        const CanvasColor darker{scaled(c.red), scaled(c.green), scaled(c.blue)};
        if (ratio(darker, face) >= wanted) return darker;
    }
    return clBlack;
}
