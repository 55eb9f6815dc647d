#pragma once

#include <cstdint>

// The pressure slider runs 1 (top, 715 Pa) to 140 (bottom, 20 Pa) in 5 Pa steps.
double pressureFromPosition(int trackBar2Position);

// The fan-level slider runs 15 (top, 99 %) to 99 (bottom, 15 %).
std::int32_t fanLevelFromPosition(int trackBar1Position);

// The chosen pressure as a whole number, halves to the even one.
std::int32_t wholePressure(double pressure);
