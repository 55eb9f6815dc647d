/*
 * Drives the main window through its sliders, keys and handlers, and checks label texts, stored
 * state and single chart pixels. The fixture's tests start from 99 % and 100 Pa, and their numbers
 * build on that. Expected values are partly fixed and partly taken from the calculation, called
 * directly without the window. Pixel checks rest on the chart's mapping: a flow f lies at x = 208
 * + f, a pressure p at y = 532 - p / 2, rounded.
 */
#include "ChartScale.h"
#include "CurveLookup.h"
#include "FlowCalculation.h"
#include "NullLabels.h"
#include "NumberText.h"
#include "SliderScale.h"
#include "WindowFixture.h"
#include "WindowLayout.h"

#include <QKeySequence>
#include <QLocale>

#include <QTimer>
#include <cstdlib>

namespace {

const QColor black(0, 0, 0), silver(192, 192, 192), lime(0, 255, 0);

std::string sep() {
    return QLocale().decimalPoint().toStdString();
}

TEST(MainWindowStartUp, ReadoutsAreSetBeforeTheWindowShowsAndTheTimerFiresOnceAfter) {
    TZirvel_Utility_Tessaro_Q40_P_V w;
    EXPECT_EQ(w.findChild<QLabel*>("Label2")->text(), "99%");
    EXPECT_EQ(w.findChild<QLabel*>("Label4")->text(), "100Pa");
    EXPECT_EQ(w.findChild<QLabel*>("Label9")->text(), "495m3/h");
    auto* timer = w.findChild<QTimer*>("Timer1");
    EXPECT_EQ(w.timer1Firings(), 0);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1);

    w.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.timer1Firings() > 0; }, 2000));
    // The first wait ends at the first firing; at an interval of 1 ms, another 50 ms would let a
    // repeating timer show itself.
    QTest::qWait(50);
    EXPECT_EQ(w.timer1Firings(), 1);
    EXPECT_FALSE(timer->isActive());
}

TEST_F(WindowFixture, StartsInTheDesignState) {
    EXPECT_EQ(text("Label2"), "99%");
    EXPECT_EQ(text("Label4"), "100Pa");
    EXPECT_EQ(text("Label9"), "495m3/h");
    EXPECT_EQ(window->state().FanLevel, 95);  // lowered by the calculation
    EXPECT_EQ(window->state().Pressure, 100);
    EXPECT_EQ(window->state().Flow, 495);

    // The hidden diagnostics of the last calculation: 95 % at 100 Pa, in the 85..95 band.
    const auto upper = evaluateCurve(CurveTable::curve(95), 100);
    const auto lower = evaluateCurve(CurveTable::curve(85), 100);
    EXPECT_EQ(text("Label1"), "Label1");
    EXPECT_EQ(text("Label3"), "95%");
    EXPECT_EQ(text("Label8"), RealText(upper.flow, sep()) + "m3/h");
    EXPECT_EQ(text("Label6"), RealText(lower.flow, sep()) + "m3/h");
    // Upper and lower here are the ends of the 95 % curve's segment around 100 Pa, not the two
    // curves: 467 at 151.5 Pa and 495 at 99.5 Pa.
    EXPECT_EQ(text("Label5"), "467 upper  m3/h 495 lower  m3/h");
    EXPECT_EQ(text("Label7"), "151" + sep() + "5 upper  Pa 99" + sep() + "5 lower  Pa");
    for (const char* hidden : {"Label1", "Label3", "Label5", "Label6", "Label7", "Label8"}) {
        EXPECT_FALSE(label(hidden)->isVisible()) << hidden;
        EXPECT_FALSE(label(hidden)->isEnabled()) << hidden;
    }
}

// The suite runs under C, de_DE.UTF-8 and en_US.UTF-8 (see CMakeLists.txt).
TEST_F(WindowFixture, HiddenLabelsFollowTheUsersLocaleAndVisibleOnesDoNot) {
    // The first variable that is set and not empty wins, in the C library's order of precedence;
    // with none, the C locale remains.
    std::string locale = "C";
    for (const char* var : {"LC_ALL", "LC_NUMERIC", "LANG"})
        if (const char* v = std::getenv(var); v && *v) {
            locale = v;
            break;
        }
    // Taken from the environment instead of sep(), so the test does not ask Qt for the answer it
    // checks.
    const std::string sep = locale.starts_with("de_DE") ? "," : ".";
    EXPECT_EQ(text("Label7"), "151" + sep + "5 upper  Pa 99" + sep + "5 lower  Pa") << locale;
    EXPECT_EQ(text("Label2"), "99%");
    EXPECT_EQ(text("Label4"), "100Pa");
    EXPECT_EQ(text("Label9"), "495m3/h");
}

TEST_F(WindowFixture, DrawsTheStartUpChart) {
    // Frame: black outline of 208..757 × 152..531, silver inside.
    for (const QPoint p :
         {QPoint(208, 152), QPoint(757, 152), QPoint(208, 531), QPoint(757, 531), QPoint(500, 152)})
        EXPECT_EQ(chartPixel(p.x(), p.y()), black) << p.x() << "," << p.y();
    EXPECT_EQ(chartPixel(400, 300), silver);
    EXPECT_NE(chartPixel(758, 300), black);
    EXPECT_NE(chartPixel(400, 532), black);
    // The characteristic from (754, 527) at 10 Pa to (209, 167) at 730 Pa.
    EXPECT_EQ(chartPixel(754, 527), black);
    EXPECT_EQ(chartPixel(218, 172), black);       // 720 Pa
    EXPECT_EQ(chartPixel(209, 167), silver);      // a line leaves out its end point
    EXPECT_EQ(chartPixel(208 + 1, 162), silver);  // nothing drawn beyond the last positive flow
    // Guide lines at y = 482 up to x = 703, then down to the bottom edge.
    EXPECT_EQ(chartPixel(209, 482), black);
    EXPECT_EQ(chartPixel(650, 482), black);
    EXPECT_EQ(chartPixel(703, 500), black);
    EXPECT_EQ(chartPixel(703, 530), black);
    // The lime dot on the operating point.
    EXPECT_EQ(chartPixel(703, 482), lime);
    EXPECT_EQ(chartPixel(700, 479), lime);
    EXPECT_EQ(chartPixel(707, 486), lime);
    EXPECT_EQ(chartPixel(699, 485), lime);
    // The dot's wide lime pen must not stay set for what is drawn next.
    EXPECT_EQ(window->chart().canvas().pen.Width, 1);
    EXPECT_EQ(window->chart().canvas().pen.Color, clBlack);
}

TEST_F(WindowFixture, ANegativeFlowDrawsNeitherCharacteristicNorMarker) {
    // Both sliders count downwards: the level is 114 minus the position, the pressure 720 minus
    // five times the position.
    slider("TrackBar1")->setValue(99);   // 15 %
    slider("TrackBar2")->setValue(140);  // 20 Pa
    EXPECT_EQ(text("Label2"), "15%");
    EXPECT_EQ(text("Label4"), "20Pa");
    EXPECT_EQ(text("Label9"), "-15m3/h");
    for (int y = 153; y < 531; ++y)
        for (int x = 209; x < 757; ++x) ASSERT_EQ(chartPixel(x, y), silver) << x << "," << y;
    EXPECT_EQ(window->chart().canvas().pen.Width, 1);
    EXPECT_EQ(window->chart().canvas().pen.Color, clBlack);
}

TEST_F(WindowFixture, TheChartSurvivesRepaintsAndHideShow) {
    slider("TrackBar2")->setValue(1);  // 715 Pa: flow 14, marker at (222, 175)
    EXPECT_EQ(text("Label9"), "14m3/h");
    window->hide();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The grab renders the window itself, so these pixels have been through a paint; it is in
    // device pixels, hence the factor.
    const QImage shown = window->grab().toImage();
    const qreal dpr = shown.devicePixelRatio();
    auto px = [&](int x, int y) { return shown.pixelColor(int(x * dpr), int(y * dpr)); };
    EXPECT_EQ(px(222, 175), lime);
    EXPECT_EQ(px(208, 175), black);
    EXPECT_EQ(px(400, 300), silver);
}

TEST_F(WindowFixture, ANewChartWipesTheMarkerLeftOutsideTheArea) {
    // A flow of 1 puts the dot half outside the frame's left edge.
    NullLabels ignore;
    // Zero means not found yet, which works because the searched positions start at 15 and 1; a
    // level position other than zero ends both loops.
    int levelPos = 0, pressurePos = 0;
    for (int lp = 15; lp <= 99 && !levelPos; ++lp)
        for (int pp = 1; pp <= 140 && !levelPos; ++pp) {
            // A new state for each pair, because computeFlow can lower FanLevel, as it turns 99
            // into 95 at the start.
            MainWindowState s;
            s.FanLevel = fanLevelScale.valueAt(lp);
            s.Pressure = pressureScale.valueAt(pp);
            computeFlow(s, ignore, ".");
            if (s.Flow == 1) levelPos = lp, pressurePos = pp;
        }
    ASSERT_NE(levelPos, 0);
    slider("TrackBar1")->setValue(levelPos);
    slider("TrackBar2")->setValue(pressurePos);
    ASSERT_EQ(text("Label9"), "1m3/h");
    // The centre lies at x = 209, so 205 is four pixels to its left and outside the edge at 208.
    EXPECT_EQ(chartPixel(205, ChartScale::y(WindowLayout::image1, pressureScale.valueAt(pressurePos))), lime);

    slider("TrackBar2")->setValue(124);
    // The strip is six pixels wide beside the edge, and reaches six above the top row 152 and six
    // below the bottom row 531.
    for (int y = 146; y < 538; ++y)
        for (int x = 202; x < 208; ++x) ASSERT_NE(chartPixel(x, y), lime) << x << "," << y;
}

struct KeyCase {
    const char* slider;
    Qt::Key key;
    const char* label;
    const char* expected;
};

// Spaces go because the result also becomes part of a test name, where GoogleTest accepts letters,
// digits and underscores.
std::string keyName(Qt::Key key) {
    return QKeySequence(key).toString().remove(QLatin1Char(' ')).toStdString();
}

std::ostream& operator<<(std::ostream& os, const KeyCase& c) {
    return os << c.slider << " " << keyName(c.key) << " shows " << c.expected;
}

// WindowFixture already supplies the test base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring a second one.
class SliderKeys : public WindowFixture, public testing::WithParamInterface<KeyCase> {};

TEST_P(SliderKeys, MoveTheReadoutTheWayTheKeyPoints) {
    const auto& c = GetParam();
    // Each case gets a new window: from 100 Pa, Up moves one position to 105 and Page Up two to
    // 110.
    QTest::keyClick(slider(c.slider), c.key);
    EXPECT_EQ(text(c.label), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SliderKeys,
    testing::Values(KeyCase{"TrackBar2", Qt::Key_Up, "Label4", "105Pa"},  // thumb up: higher pressure
                    KeyCase{"TrackBar2", Qt::Key_Down, "Label4", "95Pa"},
                    KeyCase{"TrackBar2", Qt::Key_PageUp, "Label4", "110Pa"},
                    KeyCase{"TrackBar2", Qt::Key_PageDown, "Label4", "90Pa"},
                    KeyCase{"TrackBar2", Qt::Key_Home, "Label4", "715Pa"},
                    KeyCase{"TrackBar2", Qt::Key_End, "Label4", "20Pa"},
                    KeyCase{"TrackBar1", Qt::Key_Up, "Label2", "99%"},  // already at the top
                    KeyCase{"TrackBar1", Qt::Key_Down, "Label2", "98%"},
                    KeyCase{"TrackBar1", Qt::Key_PageDown, "Label2", "97%"},
                    KeyCase{"TrackBar1", Qt::Key_End, "Label2", "15%"},
                    KeyCase{"TrackBar1", Qt::Key_Home, "Label2", "99%"}),
    [](const auto& p) { return std::string(p.param.slider) + "_" + keyName(p.param.key); });

TEST_F(WindowFixture, KeysRedrawTheChartAtOnce) {
    QTest::keyClick(slider("TrackBar2"), Qt::Key_Home);  // 715 Pa
    EXPECT_EQ(text("Label9"), "14m3/h");
    // Checked without waiting for the event loop, so the key's handler itself has to draw.
    EXPECT_EQ(chartPixel(222, 175), lime);
    EXPECT_EQ(chartPixel(699, 485), silver);            // the old marker is gone
    QTest::keyClick(slider("TrackBar1"), Qt::Key_End);  // 15 %
    EXPECT_EQ(text("Label9"), "-1932m3/h");
    EXPECT_EQ(chartPixel(222, 175), silver);
}

TEST_F(WindowFixture, Button1WritesTheFirstPointsOfThe95PercentCurve) {
    EXPECT_FALSE(window->findChild<QWidget*>("Button1")->isVisible());
    window->Button1Click();
    // The text alternates pressure and flow: 0 Pa with 552, 99.5 Pa with 495, 151.5 Pa with 467.
    EXPECT_EQ(text("Label1"), "0 552 99" + sep() + "5 495 151" + sep() + "5 467");
}

}  // namespace
