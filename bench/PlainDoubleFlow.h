#pragma once

// The same lookup and calculation as the model, carried out in plain double:
// the floor against which the extended-precision version is measured. It gets
// a few sums near a half wrong, which is why the program does not use it.

#include "CurveTable.h"
#include "FlowCalculation.h"
#include "LabelWriter.h"
#include "LevelBand.h"
#include "MainWindowState.h"
#include "TextBuilder.h"

#include <cmath>

inline double plainDoubleCurveFlow(const CharacteristicCurve& curve, double pressure, CurveSegment& seg) {
    const auto& p = curve.points;
    std::size_t k = p.size() - 2;
    while (k > 0 && p[k].pressure >= pressure) --k;
    seg = {p[k].pressure, p[k].flow, p[k + 1].pressure, p[k + 1].flow};
    const double w = (pressure - seg.lowerPressure) * (1 / (seg.upperPressure - seg.lowerPressure));
    return (1 - w) * seg.lowerFlow + w * seg.upperFlow;
}

// The same steps, texts included (they are the model's own), in plain double.
inline void plainDoubleComputeFlow(MainWindowState& s, LabelWriter& labels, std::string_view sep) {
    labels.setLabelText("Label3", TextBuilder().integer(s.FanLevel).text("%").view());
    const auto band = LevelBand::of(s.FanLevel);
    if (!band) return;
    if (s.FanLevel > 95) s.FanLevel = 95;
    const auto ui = CurveTable::indexOf(band->upperLevel), li = CurveTable::indexOf(band->lowerLevel);
    const double upper = plainDoubleCurveFlow(CurveTable::curves()[ui], s.Pressure, s.CurveSegments[ui]);
    const double lower = plainDoubleCurveFlow(CurveTable::curves()[li], s.Pressure, s.CurveSegments[li]);
    s.CurveFlow[ui] = upper;
    s.CurveFlow[li] = lower;
    const double a = (band->upperLevel - s.FanLevel) / 10.0, b = (s.FanLevel - band->lowerLevel) / 10.0;
    s.Flow = static_cast<std::int32_t>(std::nearbyint(a * lower + b * upper));
    writeFlowLabels({s.Flow, *band, s.FanLevel, lower, upper, s.CurveSegments[li], s.CurveSegments[ui]},
                    labels, sep);
}
