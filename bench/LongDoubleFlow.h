#pragma once

// The calculation with every operation in x87 long double (64-bit
// significand on g++ for x86-64). Kept as the comparison for the benchmark
// and as the independent source of the reference table; the program does
// not use it.

#include "CurveTable.h"
#include "FlowCalculation.h"
#include "LevelBand.h"
#include "MainWindowState.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#if !defined(__x86_64__)
#error "the long double comparison needs the x87 extended type of x86-64"
#endif
static_assert(std::numeric_limits<long double>::digits == 64);

inline double longDoubleCurveFlow(const CharacteristicCurve& curve, double pressure, CurveSegment& seg) {
    const auto& p = curve.points;
    std::size_t k = p.size() - 2;
    while (k > 0 && p[k].pressure >= pressure) --k;
    seg = {p[k].pressure, p[k].flow, p[k + 1].pressure, p[k + 1].flow};
    const long double reciprocal = 1.0L / (static_cast<long double>(seg.upperPressure) - seg.lowerPressure);
    const double w =
        static_cast<double>((static_cast<long double>(pressure) - seg.lowerPressure) * reciprocal);
    const double oneMinusW = static_cast<double>(1.0L - w);
    return static_cast<double>(static_cast<long double>(oneMinusW) * seg.lowerFlow +
                               static_cast<long double>(w) * seg.upperFlow);
}

// Without label texts, as the sweep runs it.
inline std::optional<FlowResult> longDoubleCalculateFlow(MainWindowState& s) {
    const auto band = LevelBand::of(s.FanLevel);
    if (!band) return std::nullopt;
    if (s.FanLevel > CurveTable::topLevel) s.FanLevel = CurveTable::topLevel;
    const auto ui = CurveTable::indexOf(band->upperLevel), li = CurveTable::indexOf(band->lowerLevel);
    const double upper = longDoubleCurveFlow(CurveTable::curves()[ui], s.Pressure, s.CurveSegments[ui]);
    const double lower = longDoubleCurveFlow(CurveTable::curves()[li], s.Pressure, s.CurveSegments[li]);
    s.CurveFlow[ui] = upper;
    s.CurveFlow[li] = lower;
    const double a = static_cast<double>(static_cast<long double>(band->upperLevel - s.FanLevel) / 10);
    const double b = static_cast<double>(static_cast<long double>(s.FanLevel - band->lowerLevel) / 10);
    // rintl rounds half to even in the default mode; through double to avoid the x87 mode switch of a cast.
    s.Flow = static_cast<std::int32_t>(static_cast<double>(
        std::rintl(static_cast<long double>(a) * lower + static_cast<long double>(b) * upper)));
    return FlowResult{s.Flow, *band, s.FanLevel, lower, upper, s.CurveSegments[li], s.CurveSegments[ui]};
}
