#include "CaptionPlacement.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(CaptionPlacement, TheCaptionMovesOnlyWhenTheTextComesCloserThanTheGap) {
    constexpr int design = 496;
    struct Case {
        int readoutRight, left;
    };
    for (const Case c : {Case{448, design},                             // the design text
                         Case{design - captionGap, design},             // just clear
                         Case{design - captionGap + 1, design + 1},     // one pixel into the gap
                         Case{design + 9, design + 9 + captionGap}}) {  // reaching past its design place
        EXPECT_EQ(captionLeft(c.readoutRight, design), c.left) << c.readoutRight;
    }
}

// Whatever edge a front-end measures, the caption stays right of it or at the last coordinate.
TEST(CaptionPlacement, AReadOutAtTheEndOfTheCoordinatesLeavesTheCaptionThere) {
    constexpr int last = std::numeric_limits<int>::max(), first = std::numeric_limits<int>::min();
    struct Case {
        int readoutRight, designLeft, left;
    };
    for (const Case c : {Case{last, 496, last}, Case{last - captionGap + 1, 496, last},
                         Case{last - captionGap, 496, last}, Case{last - captionGap - 1, 496, last - 1},
                         Case{first, 496, 496}, Case{first, first, first + captionGap},
                         Case{last, last, last}}) {
        EXPECT_EQ(captionLeft(c.readoutRight, c.designLeft), c.left) << c.readoutRight << " " << c.designLeft;
    }
}

}  // namespace
