#include "CaptionPlacement.h"

#include <gtest/gtest.h>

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

}  // namespace
