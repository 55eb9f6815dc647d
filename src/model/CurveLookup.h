#pragma once

#include "CharacteristicCurve.h"
#include "CurveSegment.h"

struct CurveLookup {
    double flow;  // m³/h; negative beyond the curve's last point
    CurveSegment segment;
};

// Flow on one curve at a pressure, by linear interpolation on the segment
// that ends at or above it. Pressures at or below 0 Pa use the first segment.
CurveLookup evaluateCurve(const CharacteristicCurve& curve, double pressure);
