#pragma once

#include <cstdint>

// The sliders' positions as the calculation's inputs (see SliderScale).
double pressureFromPosition(int trackBar2Position);
std::int32_t fanLevelFromPosition(int trackBar1Position);

// The chosen pressure as a whole number, halves to the even one.
std::int32_t wholePressure(double pressure);
