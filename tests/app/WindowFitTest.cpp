#include "WindowFixture.h"

#include "WindowFit.h"
#include "WindowLayout.h"

#include <QScreen>

namespace {

// The window on the screen it is on, a fixture of its own so that the runs on other screens select it whole.
class WindowOnScreenFixture : public WindowFixture {};

QRect toQRect(WindowRect r) {
    return {r.left, r.top, r.width, r.height};
}

// Where the window's design is, at the scale the window shows it.
QRect atScale(WindowRect design, double scale) {
    return WindowFit::scaled(toQRect(design), scale);
}

// Run on screens of several sizes and densities (see CMakeLists.txt): the
// window, frame included, lies inside the screen's available area, showing the
// whole design at one scale, as large as fits and never above the design's own.
TEST_F(WindowOnScreenFixture, ShowsTheWholeDesignOnTheScreenItIsOn) {
    const QRect available = window->screen()->availableGeometry();
    const QRect outer = window->frameGeometry();
    EXPECT_TRUE(available.contains(outer)) << available.width() << "x" << available.height();
    const QSize frame = outer.size() - window->size();
    const QSize client = QSize(WindowLayout::outerWidth, WindowLayout::outerHeight) - frame;
    const double scale = window->designScale();
    if (available.width() >= client.width() + frame.width() &&
        available.height() >= client.height() + frame.height()) {
        EXPECT_EQ(scale, 1);  // as designed wherever it fits
        EXPECT_EQ(window->size(), client);
    } else {
        EXPECT_LT(scale, 1);
        EXPECT_TRUE(outer.width() >= available.width() - 1 || outer.height() >= available.height() - 1)
            << "not the largest scale that fits";
        EXPECT_EQ(window->size(), WindowFit::scaled(QRect(QPoint(), client), scale).size());
    }

    // Proportions kept: each control at its design place and size times the scale.
    for (const auto* design : {&WindowLayout::trackBar1, &WindowLayout::trackBar2})
        EXPECT_EQ(slider(design->name.data())->geometry(), atScale(design->rect, scale));
    EXPECT_EQ(window->findChild<QWidget*>("Image1")->geometry(), atScale(WindowLayout::image1, scale));
    for (const auto& design : WindowLayout::labels) {
        QLabel* l = label(design.name.data());
        if (!l->isVisible()) continue;
        EXPECT_NEAR(l->x(), design.rect.left * scale, 1) << design.name;
        if (design.name != WindowLayout::flowCaption) {
            EXPECT_NEAR(l->y(), design.rect.top * scale, 1) << design.name;
        }
        // Whole: the label holds its text in the font it is drawn with.
        EXPECT_GE(l->width(), QFontMetrics(l->font()).horizontalAdvance(l->text())) << design.name;
        EXPECT_NEAR(l->height(), design.rect.height * scale, 3 * scale + 1) << design.name;
    }
    EXPECT_TRUE(wholeAndApart(visibleControls()));

    // The chart drawn sharp at this scale: one device pixel of the image to one of the screen, the
    // operating point where the design puts it.
    const auto& chart = window->chart();
    const qreal ratio = window->devicePixelRatioF();
    EXPECT_EQ(chart.image().devicePixelRatio(), ratio);
    // Within the rounding of the region's edges to whole window pixels.
    EXPECT_NEAR(chart.image().width(), chart.region().width() * ratio, ratio + 0.5);
    EXPECT_NEAR(chart.image().height(), chart.region().height() * ratio, ratio + 0.5);
    EXPECT_EQ(chartPixel(703, 482), QColor(0, 255, 0));
    EXPECT_EQ(chartPixel(400, 300), QColor(192, 192, 192));
    EXPECT_EQ(chartPixel(208, 300), QColor(0, 0, 0));  // the frame's left edge
}

// With two screens (see CMakeLists.txt): on the small one it fits that one,
// back on the large one it is as designed again.
TEST_F(WindowOnScreenFixture, FitsAgainOnAnotherScreen) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2) GTEST_SKIP() << "one screen";
    auto area = [](QScreen* s) { return s->availableGeometry().width() * s->availableGeometry().height(); };
    QScreen* small = *std::min_element(screens.begin(), screens.end(),
                                       [&](auto* a, auto* b) { return area(a) < area(b); });
    QScreen* large = *std::max_element(screens.begin(), screens.end(),
                                       [&](auto* a, auto* b) { return area(a) < area(b); });
    ASSERT_EQ(window->designScale(), 1);
    const QSize designed = window->size();

    window->move(small->availableGeometry().topLeft() + QPoint(10, 10));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window->screen() == small && window->designScale() < 1; }, 2000));
    EXPECT_TRUE(small->availableGeometry().contains(window->frameGeometry()));
    EXPECT_TRUE(wholeAndApart(visibleControls()));
    EXPECT_EQ(chartPixel(703, 482), QColor(0, 255, 0));

    window->move(large->availableGeometry().topLeft() + QPoint(1, 1));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window->screen() == large && window->designScale() == 1; }, 2000));
    EXPECT_EQ(window->size(), designed);
    EXPECT_EQ(slider("TrackBar1")->geometry(), toQRect(WindowLayout::trackBar1.rect));
    EXPECT_EQ(chartPixel(703, 482), QColor(0, 255, 0));
}

TEST(WindowFit, ScaleIsTheLargestThatFitsAndNeverAboveTheDesign) {
    struct Case {
        QSize design, frame, available;
        double scale;
    } cases[] = {
        {{957, 657}, {0, 0}, {1920, 1080}, 1},
        {{957, 657}, {0, 0}, {957, 657}, 1},
        {{957, 657}, {0, 0}, {1024, 600}, 600.0 / 657},
        {{927, 627}, {30, 30}, {1024, 600}, 570.0 / 627},  // a title bar's room taken from the design's
        {{957, 657}, {0, 0}, {800, 600}, 800.0 / 957},
        {{957, 657}, {0, 0}, {960, 540}, 540.0 / 657},  // 3840 x 2160 at four times the density
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(WindowFit::scaleFor(c.design, c.frame, c.available), c.scale);
}

// The frame counts: a window manager's title bar and borders come off the
// design's room, and the frame, not the window inside it, is kept on the
// screen; a window already inside stays where it is.
TEST(WindowFit, PlacesTheDesignWithItsFrameInsideTheAvailableArea) {
    const QSize outer(957, 657);
    const QMargins openbox(1, 20, 1, 5), none;
    struct Case {
        QMargins frame;
        QRect available;
        QPoint frameTopLeft;
        QRect client;
    } cases[] = {
        {openbox, {0, 0, 1024, 600}, {0, -20}, {1, 20, 869, 575}},  // the title bar above the screen
        {openbox, {0, 0, 800, 600}, {0, -20}, {1, 20, 798, 528}},
        {openbox, {0, 0, 1280, 800}, {1, 1}, {2, 21, 955, 632}},         // room for the design: as it is
        {openbox, {0, 0, 1280, 800}, {600, 400}, {324, 163, 955, 632}},  // moved in only as far as needed
        {openbox, {0, 30, 1024, 570}, {0, 0}, {1, 50, 824, 545}},        // a panel along the top
        {none, {0, 0, 1024, 600}, {1, 1}, {1, 0, 874, 600}},
        {none, {1024, 0, 800, 600}, {1030, 5}, {1024, 5, 800, 549}},  // a second screen to the right
    };
    for (const Case& c : cases) {
        const auto placed = WindowFit::place(outer, c.frame, c.available, c.frameTopLeft);
        EXPECT_EQ(placed.client, c.client) << c.available.width() << "x" << c.available.height();
        const QRect frame = placed.client.marginsAdded(c.frame);
        EXPECT_TRUE(c.available.contains(frame));
        EXPECT_TRUE(frame.width() >= c.available.width() - 1 || frame.height() >= c.available.height() - 1 ||
                    placed.scale == 1);
    }
}

TEST(WindowFit, RectanglesThatMeetInTheDesignStillMeetAtAnyScale) {
    for (const double scale : {0.5, 0.62, 0.8357, 0.913, 1.0}) {
        const QRect left = WindowFit::scaled(QRect(13, 7, 101, 50), scale);
        const QRect right = WindowFit::scaled(QRect(114, 7, 37, 50), scale);
        EXPECT_EQ(left.right() + 1, right.left()) << scale;
        EXPECT_EQ(left.top(), right.top()) << scale;
    }
}

}  // namespace
