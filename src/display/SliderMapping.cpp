#include "SliderMapping.h"

#include <cmath>

double pressureFromPosition(int trackBar2Position) {
    return (141 - trackBar2Position) * 5 + 15;
}

std::int32_t fanLevelFromPosition(int trackBar1Position) {
    return 114 - trackBar1Position;
}

std::int32_t wholePressure(double pressure) {
    return static_cast<std::int32_t>(std::nearbyint(pressure));  // default rounding: ties to even
}
