#pragma once

// The two neighbouring points one lookup interpolated between. "Lower" and
// "upper" name the position in the curve's list, so upperFlow <= lowerFlow.
struct CurveSegment {
    double lowerPressure = 0;
    double lowerFlow = 0;
    double upperPressure = 0;
    double upperFlow = 0;

    friend bool operator==(const CurveSegment&, const CurveSegment&) = default;
};
