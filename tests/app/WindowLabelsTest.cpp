#include "FittedLabel.h"
#include "WindowLabels.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowLabels, KeepTextsUntilFlushedThenHandThemToTheirLabels) {
    FittedLabel flow(QStringLiteral("Label9"));
    WindowLabels labels;
    labels.attach("Label9", &flow);
    labels.setLabelText("Label9", "495m3/h");
    EXPECT_EQ(flow.text(), "Label9");
    labels.flush();
    EXPECT_EQ(flow.text(), "495m3/h");
}

// A typo in a label name is a fault in the program: in debug and sanitizer
// builds it stops the program at once; in a release build it changes nothing.
TEST(WindowLabelsDeathTest, RefuseANameTheLayoutDoesNotHave) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    FittedLabel flow(QStringLiteral("Label9"));
    WindowLabels labels;
    labels.attach("Label9", &flow);
    EXPECT_DEBUG_DEATH(labels.setLabelText("Lable9", "495m3/h"), "layout does not have");
    EXPECT_DEBUG_DEATH(labels.setLabelText("Label18", "495m3/h"), "layout does not have");
    labels.flush();
    EXPECT_EQ(flow.text(), "Label9");
}

}  // namespace
