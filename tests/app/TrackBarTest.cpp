/*
 * Checks a TrackBar on its own, outside the main window, with two fixtures that give it the same
 * range, value and size. One counts OnChange calls while keys and mouse move the slider: a call
 * for a change of value and one more when the action ends. The other shows the bar and reads its
 * thumb rectangle and grabbed pixels to check how it is drawn.
 */
#include "TrackBar.h"
#include "TrackBarStyle.h"
#include "WindowLayout.h"

#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TrackBarEvents : public testing::Test {
protected:
    void SetUp() override {
        bar.setRange(1, 140);
        bar.setValue(124);
        bar.resize(45, 393);
        // Connected after the value is set, so the count starts at zero whatever the set-up fired.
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
    // The count goes from 4 to 5: the value cannot drop below 1, so no change fires, but the key's
    // end still does.
    QTest::keyClick(&bar, Qt::Key_Up);  // already at the top: only the end
    EXPECT_EQ(bar.value(), 1);
    EXPECT_EQ(changes, 5);
    QTest::keyClick(&bar, Qt::Key_A);  // not a slider key
    EXPECT_EQ(changes, 5);
}

TEST_F(TrackBarEvents, ADragFiresOnEveryStepAndOnceMoreWhenItEnds) {
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    // Puts the thumb at the top, where the press at y = 10 is meant to catch it. The counter is
    // cleared afterwards to leave this move out.
    bar.setValue(1);
    changes = 0;
    const QPoint handle = bar.rect().center();
    bar.setSliderDown(false);
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(handle.x(), 10));
    // Calls made by the press itself are set apart, so the later difference holds only those from
    // the moves.
    const int pressed = changes;
    for (int y = 20; y <= 60; y += 10) QTest::mouseMove(&bar, QPoint(handle.x(), y));
    const int moved = changes;
    // Released where the last move ended, so no further step mixes with the single closing call.
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(handle.x(), 60));
    EXPECT_GT(bar.value(), 1);
    EXPECT_GE(moved - pressed, 1);  // the drag's steps
    EXPECT_EQ(changes, moved + 1);  // and its end
}

// The platform's own track bar: Left and Up move the thumb up, towards the
// minimum, Right and Down move it down; each key press also fires its end.
TEST_F(TrackBarEvents, LeftActsAsUpAndRightAsDown) {
    struct Case {
        Qt::Key key;
        int step;
    };
    for (const Case c :
         {Case{Qt::Key_Up, -1}, Case{Qt::Key_Left, -1}, Case{Qt::Key_Down, 1}, Case{Qt::Key_Right, 1}}) {
        // 100 leaves room both ways, so each key can make its step. Clearing the counter
        // afterwards keeps this call from being counted.
        bar.setValue(100);
        changes = 0;
        QTest::keyClick(&bar, c.key);
        EXPECT_EQ(bar.value(), 100 + c.step) << c.key;
        EXPECT_EQ(changes, 2) << c.key;
    }
}

class TrackBarLook : public testing::Test {
protected:
    void SetUp() override {
        bar.setRange(1, 140);
        bar.setValue(124);
        bar.resize(45, 393);
        bar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    }
    QImage image() { return bar.grab().toImage(); }
    // Asks the style for the thumb's rectangle. The option is filled by hand because QSlider's own
    // initStyleOption is protected; upsideDown has to mirror invertedAppearance as Qt does for a
    // vertical slider, or the thumb would be computed from the wrong end.
    QRect thumb() {
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar.minimum();
        option.maximum = bar.maximum();
        option.sliderPosition = bar.sliderPosition();
        option.sliderValue = bar.value();
        option.upsideDown = !bar.invertedAppearance();
        return bar.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &bar);
    }
    TrackBar bar{nullptr};
};

TEST_F(TrackBarLook, TheThumbHasTheDesignLengthAndTheGrooveHasNoFill) {
    const QRect t = thumb();
    EXPECT_EQ(t.height(), WindowLayout::trackBarThumbLength);
    // (124 - 1) / 139 is about 0.88 of the travel down a bar 393 pixels high.
    EXPECT_GT(t.top(), 300);  // 124 of 1..140, the minimum at the top

    // Above the thumb (towards the minimum) the groove looks as it does below it.
    const QImage im = image();
    const qreal dpr = im.devicePixelRatio();
    // The pixels across the thumb's width at height y, with widget coordinates multiplied by the
    // ratio to reach the image's device pixels.
    auto row = [&](int y) {
        std::vector<QRgb> px;
        for (int x = t.left(); x <= t.right(); ++x) px.push_back(im.pixel(int(x * dpr), int(y * dpr)));
        return px;
    };
    EXPECT_EQ(row(t.top() - 60), row(t.bottom() + 20));
    EXPECT_EQ(row(t.top() - 200), row(t.bottom() + 20));
}

TEST_F(TrackBarLook, TheFocusedSliderIsFramedInTheHighlightColour) {
    const QRgb highlight = bar.palette().color(QPalette::Highlight).rgb();
    // Counts the highlight-coloured pixels in the column at x = 1, one sample per widget row, so
    // the count compares with the bar's height at any pixel density.
    auto framed = [&] {
        const QImage im = image();
        const qreal dpr = im.devicePixelRatio();
        int n = 0;
        for (int y = 0; y < bar.height(); ++y) n += im.pixel(int(1 * dpr), int(y * dpr)) == highlight;
        return n;
    };
    bar.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bar));
    // Activation may already have given the bar the focus, so it is dropped before the unframed
    // look is checked.
    bar.clearFocus();
    EXPECT_EQ(framed(), 0);
    bar.setFocus();
    ASSERT_TRUE(bar.hasFocus());
    // More than 98 of the 393 rows must match; a full count would fail on the gaps between dots.
    EXPECT_GT(framed(), bar.height() / 4);  // dotted
}

}  // namespace
