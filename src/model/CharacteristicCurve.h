#pragma once

#include "CurvePoint.h"
#include "Extended.h"

#include <span>

// One fan level's characteristic: pressures rise strictly, the first point is
// at 0 Pa and the last one has flow 0.
struct CharacteristicCurve {
    int fanLevel;
    std::span<const CurvePoint> points;
    // 1 / (pressure of point k + 1 − pressure of point k) for each segment k,
    // worked out once when the program is built.
    std::span<const Extended> spanReciprocals;
};
