#pragma once

#include "CurvePoint.h"

#include <span>

// One fan level's characteristic: pressures rise strictly, the first point is
// at 0 Pa and the last one has flow 0.
struct CharacteristicCurve {
    int fanLevel;
    std::span<const CurvePoint> points;
};
