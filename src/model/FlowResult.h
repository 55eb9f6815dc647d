#pragma once

#include "CurveSegment.h"
#include "LevelBand.h"

#include <cstdint>

// What one calculation yields.
struct FlowResult {
    std::int32_t flow;  // m³/h, whole
    LevelBand band;
    int fanLevel;  // as used: 96..99 count as 95
    double lowerFlow, upperFlow;
    CurveSegment lowerSegment, upperSegment;
};
