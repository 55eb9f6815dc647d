#pragma once

#include "Units.h"

#include <string_view>

// What a slider's positions stand for: positions minimum..maximum from the top
// down, each worth `step` units less than the one above it. The one owner of
// the sliders' ranges, their design positions and the values at their ends,
// for the window, its spoken texts and every other front-end alike.
struct SliderScale {
    int minimum, maximum;  // positions; the minimum is at the top
    int designPosition;    // where the slider stands when the program starts
    int valueAtZero;       // the value position 0 would have
    int step;              // units per position
    std::string_view unit;

    constexpr int valueAt(int position) const { return valueAtZero - step * position; }
    // The position showing `value`, for a value on the scale.
    constexpr int positionOf(int value) const { return (valueAtZero - value) / step; }
    constexpr bool shows(int value) const {
        return (valueAtZero - value) % step == 0 && positionOf(value) >= minimum &&
               positionOf(value) <= maximum;
    }
    // The position whose value lies nearest to `value`, halfway between two to
    // the higher one, held to the range: the one rule for a typed value, a
    // value set by assistive technology and a proposal alike. Counted in half
    // units, so a value exactly halfway is never lost to a rounding error.
    constexpr int nearestPosition(double value) const {
        if (!(value > bottomValue())) return maximum;  // below, or not a number
        if (value >= topValue()) return minimum;
        // Whole half units, rounded down (doubling is exact): from here on only whole numbers.
        long long halves = static_cast<long long>(2 * value);
        if (static_cast<double>(halves) > 2 * value) --halves;  // below zero the cast rounds up
        const long long above = halves - 2LL * bottomValue();
        const long long stepHalves = 2LL * step;
        const long long steps = above / stepHalves + (above % stepHalves >= step ? 1 : 0);
        return positionOf(bottomValue() + static_cast<int>(steps) * step);
    }
    constexpr int topValue() const { return valueAt(minimum); }
    constexpr int bottomValue() const { return valueAt(maximum); }
    // The value the program starts with (99 %, 100 Pa).
    constexpr int designValue() const { return valueAt(designPosition); }
};

// The fan-level slider TrackBar1: 99 % at the top down to 15 % at the bottom.
inline constexpr SliderScale fanLevelScale{15, 99, 15, 114, 1, Units::percent};

// The pressure slider TrackBar2: 715 Pa at the top down to 20 Pa at the bottom
// in 5 Pa steps; the design position 124 is 100 Pa.
inline constexpr SliderScale pressureScale{1, 140, 124, 720, 5, Units::pascal};
