/*
 * Pins both slider mappings, where a higher position gives a lower value, and the rounding of a
 * pressure to a whole number.
 */
#include "SliderMapping.h"

#include <gtest/gtest.h>

namespace {

TEST(SliderMapping, PressureSliderRunsFrom715AtTheTopTo20AtTheBottom) {
    EXPECT_EQ(pressureFromPosition(1), 715);
    EXPECT_EQ(pressureFromPosition(115), 145);
    EXPECT_EQ(pressureFromPosition(124), 100);
    EXPECT_EQ(pressureFromPosition(140), 20);
    // The 139 steps of 5 add up to the 695 between 715 and 20.
    for (int p = 1; p < 140; ++p) EXPECT_EQ(pressureFromPosition(p) - pressureFromPosition(p + 1), 5);
}

TEST(SliderMapping, FanLevelSliderRunsFrom99AtTheTopTo15AtTheBottom) {
    EXPECT_EQ(fanLevelFromPosition(15), 99);
    EXPECT_EQ(fanLevelFromPosition(99), 15);
    EXPECT_EQ(fanLevelFromPosition(49), 65);
}

TEST(SliderMapping, WholePressureRoundsHalvesToEven) {
    EXPECT_EQ(wholePressure(100), 100);
    // Both neighbours are equally near, and 100 is the even one; rounding halves up would give
    // 101.
    EXPECT_EQ(wholePressure(100.5), 100);
    EXPECT_EQ(wholePressure(101.5), 102);
    EXPECT_EQ(wholePressure(99.49), 99);
}

}  // namespace
