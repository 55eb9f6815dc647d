#pragma once

#include "../ReachableInputs.h"
#include "ProposalCases.h"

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

// A proposal for a measured level and pressure and a target flow.
struct Proposal {
    int level, pressure, target;
    int outcome;  // as FlowProposal::Outcome
    int proposedLevel, predictedPressure, predictedFlow;
};

inline constexpr Proposal proposals[] = {
#include "proposals.inc"
};

static_assert(std::size(flows) == ReachableInputs::levelCount);
static_assert(std::size(curveFlows) == 9 * ReachableInputs::pressures.size());
static_assert(std::size(proposals) ==
              ReachableInputs::levelCount * ProposalCases::pressures.size() * ProposalCases::targets.size());

// The row of one curve (by its place in the curve table) at the i-th pressure.
constexpr const CurveFlow& curveFlow(std::size_t curveIndex, std::size_t pressureIndex) {
    return curveFlows[curveIndex * ReachableInputs::pressures.size() + pressureIndex];
}

}  // namespace ReferenceTable
