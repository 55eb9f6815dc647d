#pragma once

#include "CharacteristicCurve.h"
#include "CurveSegment.h"
#include "Extended.h"

struct CurveLookup {
    double flow;  // m³/h; negative beyond the curve's last point
    CurveSegment segment;
};

// Flow on one curve at a pressure, by linear interpolation on the segment
// that ends at or above it. Pressures at or below 0 Pa use the first segment.
// Inline: the calculation's two lookups are independent chains of integer
// work, which the processor overlaps when it sees both.
constexpr CurveLookup evaluateCurve(const CharacteristicCurve& curve, double pressure) {
    const auto& p = curve.points;
    // Downward from the last segment: a pressure on a point belongs to the
    // segment ending there, one beyond the end extends the last segment, and
    // k never goes below the first point.
    std::size_t k = p.size() - 2;
    while (k > 0 && p[k].pressure >= pressure) --k;

    const CurveSegment s{p[k].pressure, p[k].flow, p[k + 1].pressure, p[k + 1].flow};

    // Every operation in extended precision; w, 1 − w and the flow are held as
    // doubles. This is what makes 565 Pa on the 85 % curve exactly 0.
    const double w = static_cast<double>((Extended(pressure) - s.lowerPressure) * curve.spanReciprocals[k]);
    const double oneMinusW = static_cast<double>(Extended(1.0) - w);
    const double flow = static_cast<double>(Extended(oneMinusW) * s.lowerFlow + Extended(w) * s.upperFlow);
    return {flow, s};
}
