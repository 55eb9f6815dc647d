/*
 * Checks evaluateCurve, which picks the curve segment around a pressure and interpolates the flow
 * on it. Parameterised cases pin segment and flow inside a segment, on a point and beyond either
 * end. Separate tests then demand exact flows at the curve points and a valid segment for extreme
 * pressures. The curves come from CurveTable, so a changed table value can make these tests fail
 * too.
 */
#include "CurveLookup.h"
#include "CurveTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct LookupCase {
    int level;
    double pressure;
    double lowerPressure, upperPressure;  // the segment expected
    double flow;
    double tolerance;  // 0: exact to the bit
};

// Lets GoogleTest print a failing case readably; it must stay in the namespace of LookupCase to be
// found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& os, const LookupCase& c) {
    return os << c.level << " % at " << c.pressure << " Pa";
}

class CurveLookupCases : public testing::TestWithParam<LookupCase> {};

TEST_P(CurveLookupCases, FindsTheSegmentAndTheFlow) {
    const auto& c = GetParam();
    const auto r = evaluateCurve(CurveTable::curve(c.level), c.pressure);
    EXPECT_EQ(r.segment.lowerPressure, c.lowerPressure);
    EXPECT_EQ(r.segment.upperPressure, c.upperPressure);
    // Zero selects a plain comparison, used where the flow must equal the expected number to the
    // last bit.
    if (c.tolerance == 0)
        EXPECT_EQ(r.flow, c.flow);
    else
        EXPECT_NEAR(r.flow, c.flow, c.tolerance);
}

// First case: 100 Pa lies 0.5 into the 52 Pa from 99.5 to 151.5, over which the flow falls by 28,
// so it is 495 - 28 * 0.5 / 52, about 494.73. For 15 % at -14.5 Pa the first segment is extended
// backwards: 40 + 40 = 80.
INSTANTIATE_TEST_SUITE_P(Cases, CurveLookupCases,
                         testing::Values(LookupCase{95, 100, 99.5, 151.5, 494.7307692307692, 1e-12},
                                         // on a point: the segment that ends there, the point's own flow
                                         LookupCase{95, 99.5, 0, 99.5, 495, 0},
                                         LookupCase{65, 150, 99.5, 150, 233.5, 0},
                                         LookupCase{95, 731.5, 551, 731.5, 0, 0},
                                         // beyond the last point: the last segment extended, negative flow
                                         LookupCase{95, 750, 551, 731.5, -15.732686980609405, 1e-12},
                                         LookupCase{85, 715, 440.5, 565, -158.43373493975903, 1e-12},
                                         LookupCase{15, 20, 0, 14.5, -15.172413793103448, 1e-12},
                                         LookupCase{45, 138, 75, 138, 0, 0}, LookupCase{25, 42, 0, 42, 0, 0},
                                         LookupCase{85, 565, 440.5, 565, 0, 0},
                                         // at or below 0 Pa the search stops at the first segment
                                         LookupCase{95, 0, 0, 99.5, 552, 0}, LookupCase{35, 0, 0, 81, 151, 0},
                                         LookupCase{15, -14.5, 0, 14.5, 80, 0}));

TEST(CurveLookup, ReturnsTheWholeSegmentWithItsFlows) {
    const auto r = evaluateCurve(CurveTable::curve(95), 100);
    EXPECT_EQ(r.segment, (CurveSegment{99.5, 495, 151.5, 467}));
}

TEST(CurveLookup, EndsOfSegmentsComeOutExactWhereDoublesLeaveARemainder) {
    // Plain double arithmetic misses 0 here by about 1e-14; the lookup must not.
    const double w = (565 - 440.5) * (1 / (565 - 440.5));
    const double plainDouble = (1 - w) * 131.5 + w * 0;
    // Guards the test itself: if plain doubles gave 0 here, the exact check below would prove
    // nothing.
    ASSERT_NE(plainDouble, 0.0) << "the case no longer shows the difference";
    EXPECT_EQ(evaluateCurve(CurveTable::curve(85), 565).flow, 0.0);

    // Every point of every curve gives back its own flow exactly.
    for (const auto& curve : CurveTable::curves())
        for (std::size_t k = 1; k < curve.points.size(); ++k)
            EXPECT_EQ(evaluateCurve(curve, curve.points[k].pressure).flow, curve.points[k].flow)
                << curve.fanLevel << " % at " << curve.points[k].pressure << " Pa";
}

TEST(CurveLookup, NeverReadsOutsideTheCurveWhateverThePressure) {
    // Negative zero counts as at or below 0; 1e-300 is the smallest step above it.
    const double extremes[] = {-1e300, -1, -0.0, 1e-300, 1e6, 1e300, std::numeric_limits<double>::infinity()};
    for (const auto& curve : CurveTable::curves())
        for (const double p : extremes) {
            // Just the segment is checked below, since the flow at such pressures is of no use,
            // least of all at infinity.
            const auto r = evaluateCurve(curve, p);
            const bool first = r.segment.lowerPressure == curve.points[0].pressure;
            const bool last = r.segment.upperPressure == curve.points.back().pressure;
            // 731.5 is the highest end point of all the curves, so anything above it lies beyond
            // the last point of each. For pressures in between, the check passes whatever the
            // segment.
            EXPECT_TRUE(p <= 0 ? first : (p > 731.5 ? last : true)) << curve.fanLevel << " % at " << p;
        }
}

}  // namespace
