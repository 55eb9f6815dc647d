#include "FlowProposal.h"

#include "FlowCalculation.h"

namespace FlowProposal {

namespace {

int flowAt(int level, int pressure) {
    MainWindowState state;
    state.FanLevel = level;
    state.Pressure = pressure;
    calculateFlow(state);
    return state.Flow;
}

// At or above the system curve p = p0 · (q / q0)², in whole numbers: q² · p0 ≥ p · q0².
// 64 bits: a flow of some hundreds squared times some hundred pascals passes 2³¹ soon enough.
bool reachesTheSystemCurve(int flow, int pressure, const Measurement& at) {
    if (flow <= 0) return false;
    const std::int64_t q = flow, q0 = at.flow;
    return q * q * at.pressure >= std::int64_t{pressure} * q0 * q0;
}

// The characteristic falls as the pressure rises while the system curve
// climbs, so the condition holds from the lowest pressure up to the crossing
// and not beyond it. From a pressure where it holds, the crossing is found by
// strides doubling upwards until one fails, then by halving what lies between:
// the next level's crossing lies a few pascals above this one's, so a handful
// of calculations finds it.
Point crossingFrom(Point known, const Measurement& at) {
    int stride = 1;
    int failing = highestPressure + 1;
    while (known.pressure + stride <= highestPressure) {
        const int pressure = known.pressure + stride;
        const int flow = flowAt(known.level, pressure);
        if (!reachesTheSystemCurve(flow, pressure, at)) {
            failing = pressure;
            break;
        }
        known = {known.level, pressure, flow};
        stride *= 2;
    }
    while (failing - known.pressure > 1) {
        const int pressure = known.pressure + (failing - known.pressure) / 2;
        const int flow = flowAt(known.level, pressure);
        if (reachesTheSystemCurve(flow, pressure, at))
            known = {known.level, pressure, flow};
        else
            failing = pressure;
    }
    return known;
}

// The level's point, searched from `from` where the condition holds there, else from the lowest pressure.
std::optional<Point> pointFrom(int level, const Measurement& at, int from) {
    for (const int pressure : {from, lowestPressure}) {
        const int flow = flowAt(level, pressure);
        if (reachesTheSystemCurve(flow, pressure, at)) return crossingFrom({level, pressure, flow}, at);
        if (pressure == lowestPressure) break;
    }
    return std::nullopt;
}

}  // namespace

Measurement measure(int level, int pressure) {
    return {level, pressure, flowAt(level, pressure)};
}

std::optional<Point> predictedPoint(int level, const Measurement& at) {
    if (at.flow <= 0) return std::nullopt;
    return pointFrom(level, at, lowestPressure);
}

Result propose(const Measurement& at, std::int64_t target) {
    if (at.flow <= 0) return {Outcome::NoOperatingPoint};
    std::optional<Point> most;
    int from = lowestPressure;
    for (int level = lowestLevel; level <= highestLevel; ++level) {
        const auto point = pointFrom(level, at, from);
        if (!point) continue;
        if (point->flow >= target) return {Outcome::Proposed, *point};
        if (!most || point->flow > most->flow) most = point;
        from = point->pressure;
    }
    // Not for a measurement from the sliders: its own level's point lies on the measurement.
    if (!most) return {Outcome::NoOperatingPoint};
    return {Outcome::Unreachable, *most};
}

}  // namespace FlowProposal
