/*
 * Runs computeFlow over levels 15 to 99 at the slider and chart pressures and checks properties of
 * the result instead of listed values. Each flow must match its curve at a band edge, stay between
 * the two curves elsewhere, and lie within half a unit of an interpolation worked out separately
 * in double. referenceCurveFlow supplies the curve values for that last check.
 */
#include "FlowCalculation.h"
#include "NullLabels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Every pressure the program asks for: the sliders' 20..715 Pa and the chart's 10..750 Pa.
std::vector<double> reachablePressures() {
    // Pressures found in both ranges stay in twice, giving 140 + 75 entries, the number the final
    // count relies on.
    std::vector<double> p;
    for (int x = 20; x <= 715; x += 5) p.push_back(x);
    for (int x = 10; x <= 750; x += 10) p.push_back(x);
    return p;
}

// The flow on a curve straight from its definition, for comparison.
double referenceCurveFlow(int level, double p) {
    // Needs at least two points in ascending pressure. The search stops at the last segment, so
    // pressures outside the table extend the nearest segment's line.
    const auto& pts = CurveTable::curve(level).points;
    std::size_t k = 0;
    while (k + 2 < pts.size() && pts[k + 1].pressure < p) ++k;
    const double t = (p - pts[k].pressure) / (pts[k + 1].pressure - pts[k].pressure);
    return pts[k].flow + t * (pts[k + 1].flow - pts[k].flow);
}

TEST(FlowSweep, HoldsAcrossEveryReachableInput) {
    NullLabels labels;
    int checked = 0;
    for (int level = 15; level <= 99; ++level) {
        const int used = std::min(level, 95);
        // Integer division finds the band: 60 gives 15 + 45 / 10 * 10 = 55. Without the case for
        // 85 and up, level 95 would start a band of its own instead of closing 85..95.
        const int lower = used >= 85 ? 85 : 15 + (used - 15) / 10 * 10;
        const int upper = lower + 10;
        for (const double p : reachablePressures()) {
            MainWindowState state;
            state.FanLevel = level;
            state.Pressure = p;
            computeFlow(state, labels, ",");
            SCOPED_TRACE(testing::Message() << level << " % at " << p << " Pa");

            ASSERT_EQ(state.FanLevel, used);
            const double lowerFlow = state.CurveFlow[CurveTable::indexOf(lower)];
            const double upperFlow = state.CurveFlow[CurveTable::indexOf(upper)];
            if (used == lower) {  // a band's lower edge
                EXPECT_EQ(state.Flow, std::nearbyint(lowerFlow));
            }
            // Only the last band includes its upper edge; the other upper edges are the lower edge
            // of the next band.
            if (used == 95) {
                EXPECT_EQ(state.Flow, std::nearbyint(upperFlow));
            }
            EXPECT_GE(state.Flow, std::nearbyint(std::min(lowerFlow, upperFlow)));
            EXPECT_LE(state.Flow, std::nearbyint(std::max(lowerFlow, upperFlow)));

            const double exact = ((upper - used) * referenceCurveFlow(lower, p) +
                                  (used - lower) * referenceCurveFlow(upper, p)) /
                                 10;
            // Rounding to a whole number moves the flow by at most 0.5; the 1e-9 allows for
            // rounding in the double calculation.
            EXPECT_LE(std::fabs(state.Flow - exact), 0.5 + 1e-9);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 85 * (140 + 75));
}

}  // namespace
