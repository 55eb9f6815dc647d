#include "FlowCalculation.h"

#include "CurveLookup.h"
#include "Extended.h"
#include "FlowLabels.h"
#include "LevelBand.h"
#include "TextBuilder.h"
#include "Units.h"

#include <array>
#include <cmath>

namespace {

// The level weights a = (upper level − level) / 10 and b = (level − lower
// level) / 10 for every level a calculation can use (15..95), held as
// doubles, worked out when the program is built.
struct LevelWeights {
    double lowerCurve, upperCurve;
};

constexpr std::array<LevelWeights, CurveTable::topLevel - CurveTable::bottomLevel + 1> levelWeights = [] {
    std::array<LevelWeights, CurveTable::topLevel - CurveTable::bottomLevel + 1> table;
    const Extended step = Extended::fromInteger(CurveTable::levelStep);
    for (int level = CurveTable::bottomLevel; level <= CurveTable::topLevel; ++level) {
        const LevelBand band = *LevelBand::of(level);
        table[static_cast<std::size_t>(level - CurveTable::bottomLevel)] = {
            static_cast<double>(Extended::fromInteger(band.upperLevel - level) / step),
            static_cast<double>(Extended::fromInteger(level - band.lowerLevel) / step)};
    }
    return table;
}();

// a × lower + b × upper to the nearest whole number, halves to even, each
// operation in extended precision. Almost every sum is far from a half: there
// a double estimate, whose error lies far inside the margin in any rounding
// mode, already decides the whole number. Sums near a half (233.5, and the
// twelve within 1e-13 of one that the sliders reach) take the extended path.
std::int32_t wholeFlow(const LevelWeights& w, double lower, double upper) {
    const double a = w.lowerCurve, b = w.upperCurve;
    const double estimate = a * lower + b * upper;
    const double margin = (std::fabs(a * lower) + std::fabs(b * upper)) * 0x1p-48 + 0x1p-1000;
    if (std::fabs(estimate) < 0x1p30) {
        const auto whole = static_cast<std::int32_t>(estimate);  // truncates, in any mode
        const double fraction = std::fabs(estimate - whole);     // exact
        if (fraction < 0.5 - margin) return whole;
        if (fraction > 0.5 + margin) return estimate < 0 ? whole - 1 : whole + 1;
    }
    const Extended sum = Extended(a) * lower + Extended(b) * upper;
    return static_cast<std::int32_t>(static_cast<double>(sum.roundedToWhole()));
}

}  // namespace

std::optional<FlowResult> calculateFlow(MainWindowState& state) {
    const auto band = LevelBand::of(state.FanLevel);
    if (!band) return std::nullopt;
    if (state.FanLevel > CurveTable::topLevel) state.FanLevel = CurveTable::topLevel;

    // The upper curve first.
    const auto upperIndex = CurveTable::indexOf(band->upperLevel);
    const auto lowerIndex = CurveTable::indexOf(band->lowerLevel);
    const auto upper = evaluateCurve(CurveTable::curves()[upperIndex], state.Pressure);
    state.CurveFlow[upperIndex] = upper.flow;
    state.CurveSegments[upperIndex] = upper.segment;
    const auto lower = evaluateCurve(CurveTable::curves()[lowerIndex], state.Pressure);
    state.CurveFlow[lowerIndex] = lower.flow;
    state.CurveSegments[lowerIndex] = lower.segment;

    // The divisor is 10 in every band; in the top band the level is at most 95 by now.
    const auto& w = levelWeights[static_cast<std::size_t>(state.FanLevel - CurveTable::bottomLevel)];
    state.Flow = wholeFlow(w, lower.flow, upper.flow);
    return FlowResult{state.Flow, *band,         state.FanLevel, lower.flow,
                      upper.flow, lower.segment, upper.segment};
}

void computeFlow(MainWindowState& state, LabelWriter& labels, std::string_view decimalSeparator) {
    // The level as it came in, before any lowering.
    labels.setLabelText(FlowLabels::levelAsEntered,
                        TextBuilder().integer(state.FanLevel).text(Units::percent).view());

    if (const auto r = calculateFlow(state)) writeFlowLabels(*r, labels, decimalSeparator);
}

void writeFlowLabels(const FlowResult& r, LabelWriter& labels, std::string_view sep) {
    labels.setLabelText(FlowLabels::flowReadout, TextBuilder().integer(r.flow).text(Units::flow).view());
    if (!r.band.writesDiagnostics) return;

    const auto& seg = r.upperSegment;
    labels.setLabelText(FlowLabels::upperCurveFlow,
                        TextBuilder().real(r.upperFlow, sep).text(Units::flow).view());
    labels.setLabelText(FlowLabels::lowerCurveFlow,
                        TextBuilder().real(r.lowerFlow, sep).text(Units::flow).view());
    // "467 upper  m3/h 495 lower  m3/h": the segment's ends at its upper and lower pressure.
    const auto ends = [&](double upper, double lower, std::string_view unit) {
        return TextBuilder()
            .real(upper, sep)
            .text(" upper  ")
            .text(unit)
            .text(" ")
            .real(lower, sep)
            .text(" lower  ")
            .text(unit);
    };
    labels.setLabelText(FlowLabels::upperSegmentFlows,
                        ends(seg.upperFlow, seg.lowerFlow, Units::flow).view());
    labels.setLabelText(FlowLabels::upperSegmentPressures,
                        ends(seg.upperPressure, seg.lowerPressure, Units::pascal).view());
}
