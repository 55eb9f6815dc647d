#include "TrackBar.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class TrackBarEvents : public testing::Test {
protected:
    void SetUp() override {
        bar.setRange(1, 140);
        bar.setValue(124);
        bar.resize(45, 393);
        bar.OnChange = [this] { ++changes; };
    }
    TrackBar bar{nullptr};
    int changes = 0;
};

TEST_F(TrackBarEvents, AKeyPressFiresOnItsChangeAndOnceMoreWhenItEnds) {
    QTest::keyClick(&bar, Qt::Key_Down);
    EXPECT_EQ(bar.value(), 125);
    EXPECT_EQ(changes, 2);
    QTest::keyClick(&bar, Qt::Key_Home);
    EXPECT_EQ(bar.value(), 1);
    EXPECT_EQ(changes, 4);
    QTest::keyClick(&bar, Qt::Key_Up);  // already at the top: only the end
    EXPECT_EQ(bar.value(), 1);
    EXPECT_EQ(changes, 5);
    QTest::keyClick(&bar, Qt::Key_A);  // not a slider key
    EXPECT_EQ(changes, 5);
}

TEST_F(TrackBarEvents, ADragFiresOnEveryStepAndOnceMoreWhenItEnds) {
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    bar.setValue(1);
    changes = 0;
    const QPoint handle = bar.rect().center();
    bar.setSliderDown(false);
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(handle.x(), 10));
    const int pressed = changes;
    for (int y = 20; y <= 60; y += 10) QTest::mouseMove(&bar, QPoint(handle.x(), y));
    const int moved = changes;
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(handle.x(), 60));
    EXPECT_GT(bar.value(), 1);
    EXPECT_GE(moved - pressed, 1);  // the drag's steps
    EXPECT_EQ(changes, moved + 1);  // and its end
}

}  // namespace
