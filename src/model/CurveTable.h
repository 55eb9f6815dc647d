#pragma once

#include "CharacteristicCurve.h"

#include <array>
#include <cstddef>

// The unit's nine built-in characteristics, from 95 % down to 15 %.
class CurveTable {
public:
    static constexpr std::size_t curveCount = 9;
    static constexpr int topLevel = 95;
    static constexpr int bottomLevel = 15;
    static constexpr int levelStep = 10;

    static const std::array<CharacteristicCurve, curveCount>& curves();

    // Position of a curve in the table; the level must be one of 95, 85, …, 15.
    static constexpr std::size_t indexOf(int fanLevel) {
        return static_cast<std::size_t>((topLevel - fanLevel) / levelStep);
    }
    static constexpr bool hasCurve(int fanLevel) {
        return fanLevel >= bottomLevel && fanLevel <= topLevel && (fanLevel - bottomLevel) % levelStep == 0;
    }

    static const CharacteristicCurve& curve(int fanLevel) { return curves()[indexOf(fanLevel)]; }
};
