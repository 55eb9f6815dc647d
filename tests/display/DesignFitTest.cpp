#include "DesignFit.h"
#include "PhoneLayout.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The whole design in the room, as large as the narrower side allows.
TEST(DesignFit, FitsTheWholeDesignByItsTighterSide) {
    const struct {
        double width, height, scale;
    } rows[] = {
        {957, 657, 1},
        {390, 844, 390.0 / 957},  // upright: the width limits
        {844, 390, 390.0 / 657},  // on its side: the height
        {1300, 701, 701.0 / 657}, // larger than the design: fitted all the same
        {1001, 999, 1001.0 / 957},
    };
    for (const auto& r : rows)
        EXPECT_EQ(DesignFit::fitted(957, 657, r.width, r.height), r.scale) << r.width << " x " << r.height;
}

// The page's choice: the window fitted to the viewport down to 3/4 of its design size by a mouse, by a
// finger down to where a control or a text would be too small for it, never above its design size;
// below that the hand's arrangement (none).
TEST(PhoneLayout, ShowsTheWindowDownToItsSmallestScaleAndNoLargerThanDesigned) {
    const std::optional<double> hand;
    const struct {
        double width, height;
        std::optional<double> byMouse, byTouch;
    } rows[] = {
        {957, 657, 1, 1},
        {1920, 1080, 1, 1},
        {718, 2000, 718.0 / 957, hand},
        {717, 2000, hand, hand},
        {2000, 493, 493.0 / 657, hand},
        {2000, 492, hand, hand},
        {938, 2000, 938.0 / 957, 938.0 / 957},  // by touch down to 98 %: a 45 px track bar still 44 px
        {937, 2000, 937.0 / 957, hand},
        {2000, 644, 644.0 / 657, 644.0 / 657},
        {2000, 643, 643.0 / 657, hand},
        {768, 1024, 768.0 / 957, hand},  // a tablet upright: the window at 80 % by mouse, the hand's by touch
        {768, 1366, 768.0 / 957, hand},
        {1024, 1366, 1, 1},
        {390, 844, hand, hand},
        {844, 390, hand, hand},
        {0, 0, hand, hand},  // a page not shown yet
    };
    for (const auto& r : rows) {
        EXPECT_EQ(PhoneLayout::windowScale(r.width, r.height, false), r.byMouse) << r.width << " x " << r.height;
        EXPECT_EQ(PhoneLayout::windowScale(r.width, r.height, true), r.byTouch) << r.width << " x " << r.height
                                                                                << " by touch";
    }
}

}  // namespace
