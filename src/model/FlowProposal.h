#pragma once

#include <cstdint>
#include <optional>

// The fan level for a target flow, from one measured operating point: the
// duct system's curve through that point (pressure rising with the square of
// the flow) meets each level's characteristic somewhere; the lowest level
// whose meeting point delivers the target is the proposal. Whole numbers
// throughout, on the calculation's own flows, so every platform agrees.
namespace FlowProposal {

// The levels a proposal chooses from, and the pressures it predicts within.
inline constexpr int lowestLevel = 15;
inline constexpr int highestLevel = 99;
inline constexpr int lowestPressure = 1;
inline constexpr int highestPressure = 715;

// One level's predicted operating point on the system curve.
struct Point {
    int level;     // %
    int pressure;  // Pa, whole
    int flow;      // m³/h, the calculation's whole-number flow there
    bool operator==(const Point&) const = default;
};

// The system as one measurement gives it: level, pressure and the flow there.
struct Measurement {
    int level;     // %
    int pressure;  // Pa, whole
    int flow;      // m³/h
};

// The measurement at a level and a whole pressure, the flow by the calculation.
Measurement measure(int level, int pressure);

// The highest whole pressure at which the level's characteristic still lies
// at or above the system curve (and its flow above 0); none where it lies
// below already at the lowest pressure. The measurement's flow must be above 0.
std::optional<Point> predictedPoint(int level, const Measurement& at);

enum class Outcome {
    Proposed,          // `point` is the proposal
    NoOperatingPoint,  // the measurement's flow is not above 0: no system curve
    Unreachable,       // no level delivers the target; `point` is the most any does
};

struct Result {
    Outcome outcome;
    Point point{};  // nothing where there is no operating point
    bool operator==(const Result&) const = default;
};

// The lowest level whose predicted flow is at least `target` (m³/h, whole:
// any fraction typed counts as the next whole number). Where none reaches
// it, the point of the largest predicted flow, at the lowest level giving it.
Result propose(const Measurement& at, std::int64_t target);

}  // namespace FlowProposal
