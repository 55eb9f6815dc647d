#pragma once

#include "CurveSegment.h"
#include "CurveTable.h"

#include <array>
#include <cstdint>

// Everything the program knows while it runs; all zero until the window
// sets it. CurveFlow and CurveSegments are indexed as the curve table.
struct MainWindowState {
    std::int32_t FanLevel = 0;  // %
    double Pressure = 0;        // Pa
    std::int32_t Flow = 0;      // m³/h, whole; negative beyond a curve's end
    std::array<double, CurveTable::curveCount> CurveFlow{};
    std::array<CurveSegment, CurveTable::curveCount> CurveSegments{};
};
