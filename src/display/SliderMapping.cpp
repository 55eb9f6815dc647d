/*
 * Hands positions to the shared scales without a range check, so one outside minimum..maximum
 * gives a value off the scale.
 */
#include "SliderMapping.h"

#include "SliderScale.h"

#include <cmath>

double pressureFromPosition(int trackBar2Position) {
    // Position 124 gives 720 − 5 × 124 = 100.
    return pressureScale.valueAt(trackBar2Position);
}

std::int32_t fanLevelFromPosition(int trackBar1Position) {
    return fanLevelScale.valueAt(trackBar1Position);
}

std::int32_t wholePressure(double pressure) {
    return static_cast<std::int32_t>(std::nearbyint(pressure));  // default rounding: ties to even
}
