/*
 * Interpolates the two curves around a fan level at the given pressure and blends the two flows by
 * the level's distance to each curve. One calculation divides on every call; the other takes the
 * same steps but reads reciprocals and weights from a table built on first use. Both write the
 * clamped level, segments, curve flows and final flow back into the caller's state.
 */
#pragma once

// The same lookup and calculation as the model, carried out in plain double:
// the floor against which the extended-precision version is measured, as it
// stands (every division at run time) and with the same work done once in
// advance as the model does (the segments' reciprocals, the level weights).
// It gets a few sums near a half wrong, which is why the program does not use
// it.

#include "CurveTable.h"
#include "FlowCalculation.h"
#include "LabelWriter.h"
#include "LevelBand.h"
#include "MainWindowState.h"
#include "TextBuilder.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

struct PlainDoubleTables {
    // Entry k belongs to the segment from point k to point k + 1, so eight entries serve curves of
    // up to nine points.
    std::array<std::array<double, 8>, CurveTable::curveCount> spanReciprocals;
    // One row per level, at index level - bottomLevel: the lower curve's weight first, then the
    // upper's. The binding [a, b] further down relies on this order.
    std::array<std::array<double, 2>, CurveTable::topLevel - CurveTable::bottomLevel + 1> levelWeights;
};

inline const PlainDoubleTables& plainDoubleTables() {
    static const PlainDoubleTables tables = [] {
        PlainDoubleTables t{};
        for (std::size_t c = 0; c < CurveTable::curveCount; ++c) {
            const auto& p = CurveTable::curves()[c].points;
            for (std::size_t k = 0; k + 1 < p.size(); ++k)
                t.spanReciprocals[c][k] = 1 / (p[k + 1].pressure - p[k].pressure);
        }
        for (int level = CurveTable::bottomLevel; level <= CurveTable::topLevel; ++level) {
            // Dereferenced unchecked, so LevelBand::of must give a band for every level from
            // bottomLevel to topLevel.
            const auto band = *LevelBand::of(level);
            t.levelWeights[static_cast<std::size_t>(level - CurveTable::bottomLevel)] = {
                (band.upperLevel - level) / double{CurveTable::levelStep},
                (level - band.lowerLevel) / double{CurveTable::levelStep}};
        }
        return t;
    }();
    return tables;
}

inline double plainDoubleCurveFlow(const CharacteristicCurve& curve, double pressure, CurveSegment& seg) {
    const auto& p = curve.points;
    // Walks down from the last segment, so the points must rise in pressure and number at least
    // two. A pressure equal to an inner point takes the segment below it; one outside the curve
    // extends the line of the first or last segment.
    std::size_t k = p.size() - 2;
    while (k > 0 && p[k].pressure >= pressure) --k;
    seg = {p[k].pressure, p[k].flow, p[k + 1].pressure, p[k + 1].flow};
    // For a segment from (100, 500) to (200, 400), pressure 125 gives w = 0.25 and a flow of 0.75
    // * 500 + 0.25 * 400 = 475.
    const double w = (pressure - seg.lowerPressure) * (1 / (seg.upperPressure - seg.lowerPressure));
    return (1 - w) * seg.lowerFlow + w * seg.upperFlow;
}

// Without texts, as the sweep runs it.
inline std::optional<FlowResult> plainDoubleCalculateFlow(MainWindowState& s) {
    const auto band = LevelBand::of(s.FanLevel);
    if (!band) return std::nullopt;
    if (s.FanLevel > CurveTable::topLevel) s.FanLevel = CurveTable::topLevel;
    const auto ui = CurveTable::indexOf(band->upperLevel), li = CurveTable::indexOf(band->lowerLevel);
    const double upper = plainDoubleCurveFlow(CurveTable::curves()[ui], s.Pressure, s.CurveSegments[ui]);
    const double lower = plainDoubleCurveFlow(CurveTable::curves()[li], s.Pressure, s.CurveSegments[li]);
    s.CurveFlow[ui] = upper;
    s.CurveFlow[li] = lower;
    // The weights cross over: the distance to the upper level weighs the lower curve, so a level
    // equal to upperLevel gives a = 0 and takes the upper curve alone.
    const double a = (band->upperLevel - s.FanLevel) / double{CurveTable::levelStep};
    const double b = (s.FanLevel - band->lowerLevel) / double{CurveTable::levelStep};
    // Rounds half to even in the default mode: 2.5 becomes 2 and 3.5 becomes 4.
    s.Flow = static_cast<std::int32_t>(std::nearbyint(a * lower + b * upper));
    return FlowResult{s.Flow, *band, s.FanLevel, lower, upper, s.CurveSegments[li], s.CurveSegments[ui]};
}

inline double precomputedPlainDoubleCurveFlow(std::size_t curveIndex, double pressure, CurveSegment& seg) {
    const auto& p = CurveTable::curves()[curveIndex].points;
    std::size_t k = p.size() - 2;
    while (k > 0 && p[k].pressure >= pressure) --k;
    seg = {p[k].pressure, p[k].flow, p[k + 1].pressure, p[k + 1].flow};
    const double w = (pressure - seg.lowerPressure) * plainDoubleTables().spanReciprocals[curveIndex][k];
    return (1 - w) * seg.lowerFlow + w * seg.upperFlow;
}

inline std::optional<FlowResult> precomputedPlainDoubleCalculateFlow(MainWindowState& s) {
    const auto band = LevelBand::of(s.FanLevel);
    if (!band) return std::nullopt;
    // Has to precede the levelWeights look-up, which a level above topLevel would index past its
    // last row.
    if (s.FanLevel > CurveTable::topLevel) s.FanLevel = CurveTable::topLevel;
    const auto ui = CurveTable::indexOf(band->upperLevel), li = CurveTable::indexOf(band->lowerLevel);
    const double upper = precomputedPlainDoubleCurveFlow(ui, s.Pressure, s.CurveSegments[ui]);
    const double lower = precomputedPlainDoubleCurveFlow(li, s.Pressure, s.CurveSegments[li]);
    s.CurveFlow[ui] = upper;
    s.CurveFlow[li] = lower;
    const auto& [a, b] =
        plainDoubleTables().levelWeights[static_cast<std::size_t>(s.FanLevel - CurveTable::bottomLevel)];
    s.Flow = static_cast<std::int32_t>(std::nearbyint(a * lower + b * upper));
    return FlowResult{s.Flow, *band, s.FanLevel, lower, upper, s.CurveSegments[li], s.CurveSegments[ui]};
}
