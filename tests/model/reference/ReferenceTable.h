#pragma once

#include "../ReachableInputs.h"

#include <array>
#include <cstddef>

// The reference table, compiled in so that every platform's check carries it
// (no files to find under an emulator or in a browser's sandbox).
namespace ReferenceTable {

struct LevelFlows {
    int level;
    std::array<int, ReachableInputs::pressures.size()> flow;  // by ReachableInputs::pressures
};

struct CurveFlow {
    int level;
    int pressure;
    double flow;
    const char* flowText;              // with a comma as separator
    const char* segmentFlowsText;      // as Label5 shows the segment
    const char* segmentPressuresText;  // as Label7 shows it
};

inline constexpr LevelFlows flows[] = {
#include "flows.inc"
};

inline constexpr CurveFlow curveFlows[] = {
#include "curve-flows.inc"
};

static_assert(std::size(flows) == ReachableInputs::levelCount);
static_assert(std::size(curveFlows) == 9 * ReachableInputs::pressures.size());

// The row of one curve (by its place in the curve table) at the i-th pressure.
constexpr const CurveFlow& curveFlow(std::size_t curveIndex, std::size_t pressureIndex) {
    return curveFlows[curveIndex * ReachableInputs::pressures.size() + pressureIndex];
}

}  // namespace ReferenceTable
