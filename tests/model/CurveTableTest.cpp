/*
 * Compares CurveTable with a second copy of its data, curve by curve and point by point, and
 * checks which fan levels are reported as having a curve. The order counts as well: curves run
 * from the highest level down, points from zero pressure up to zero flow.
 */
#include "CurveTable.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<double, double>>;

// The manufacturer's data, written out once more by hand to catch a typo in either copy.
const std::vector<std::pair<int, Points>> expected = {
    {95,
     {{0, 552}, {99.5, 495}, {151.5, 467}, {247, 406}, {352.5, 335.5}, {457, 249}, {551, 153.5}, {731.5, 0}}},
    {85, {{0, 500}, {100.5, 441.5}, {148, 408}, {244, 335}, {341, 254}, {440.5, 131.5}, {565, 0}}},
    {75, {{0, 443}, {101.5, 368.5}, {149, 328.5}, {245.5, 242.5}, {325.5, 130}, {423, 0}}},
    {65, {{0, 367}, {99.5, 282.5}, {150, 233.5}, {219.5, 144.5}, {314, 0}}},
    {55, {{0, 298}, {98, 191}, {152, 109.5}, {218, 0}}},
    {45, {{0, 228}, {75, 123}, {138, 0}}},
    {35, {{0, 151}, {81, 0}}},
    {25, {{0, 91}, {42, 0}}},
    {15, {{0, 40}, {14.5, 0}}},
};

TEST(CurveTable, HoldsTheNineCurvesFromTopToBottomWithEveryValueExact) {
    const auto& curves = CurveTable::curves();
    // Stops the test before the loop indexes curves by the length of the expected list; the point
    // count is guarded likewise further down.
    ASSERT_EQ(curves.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [level, points] = expected[i];
        SCOPED_TRACE(level);
        EXPECT_EQ(curves[i].fanLevel, level);
        // Compares addresses: curve must return a reference to the entry in the table, not to an
        // equal copy.
        EXPECT_EQ(&CurveTable::curve(level), &curves[i]);
        ASSERT_EQ(curves[i].points.size(), points.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            EXPECT_EQ(curves[i].points[k].pressure, points[k].first) << "point " << k;
            EXPECT_EQ(curves[i].points[k].flow, points[k].second) << "point " << k;
        }
    }
}

TEST(CurveTable, KnowsWhichLevelsHaveACurve) {
    // Covers 5 and 105 as well, which end in 5 but lie outside 15 to 95.
    for (int level = 0; level <= 110; ++level)
        EXPECT_EQ(CurveTable::hasCurve(level), level >= 15 && level <= 95 && level % 10 == 5) << level;
}

}  // namespace
