#include "FlowCalculation.h"
#include "OperatingPointWindow.h"
#include "RecordingCanvas.h"
#include "RecordingLabels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Op = RecordingCanvas::Op;

// The window drawing on a canvas that records each call.
struct RecordedWindow {
    RecordingCanvas recorded;
    OperatingPointWindow window{{RasterCanvas::PixelOrder::Rgb32, clWhite, ",", 1, {}}, recorded};

    const std::string& text(std::string_view label) const { return window.view().labels.text(label); }
    // Both sliders there; only the second move's drawing is kept.
    void moveTo(int levelPosition, int pressurePosition) {
        window.moveFanLevel(levelPosition);
        recorded.calls.clear();
        window.movePressure(pressurePosition);
    }
};

struct Point {
    int x, y;
};

struct ChartCase {
    const char* name;
    int levelPosition, pressurePosition;
    const char *level, *pressure, *flow;
    Point start;                     // where the characteristic starts (10 Pa)
    std::optional<Point> last;       // its last drawn point, if any
    std::optional<Point> operating;  // the marked point, if the flow is positive
};

std::ostream& operator<<(std::ostream& os, const ChartCase& c) {
    return os << c.name << ": sliders at " << c.levelPosition << " and " << c.pressurePosition;
}

class ChartCases : public testing::TestWithParam<ChartCase> {};

TEST_P(ChartCases, ReadoutsCharacteristicGuidesAndMarker) {
    const auto& c = GetParam();
    RecordedWindow w;
    w.moveTo(c.levelPosition, c.pressurePosition);

    EXPECT_EQ(w.text("Label2"), c.level);
    EXPECT_EQ(w.text("Label4"), c.pressure);
    EXPECT_EQ(w.text("Label9"), c.flow);
    // Every label the calculation writes shows what one more calculation at
    // the chosen pressure would write.
    MainWindowState again = w.window.state();
    RecordingLabels expected;
    computeFlow(again, expected, ",");
    for (const auto& [name, text] : expected.texts) EXPECT_EQ(w.text(name), text) << name;

    const auto& calls = w.recorded.calls;
    ASSERT_GE(calls.size(), 2u);
    // The frame wipes the area first: silver inside a black 1-pixel outline.
    EXPECT_EQ(calls[0].op, Op::Rectangle);
    EXPECT_EQ((std::array{calls[0].a, calls[0].b, calls[0].c, calls[0].d}), (std::array{208, 152, 758, 532}));
    EXPECT_EQ(calls[0].brush.Color, clSilver);
    EXPECT_EQ(calls[0].pen.Width, 1);
    EXPECT_EQ(calls[0].pen.Color, clBlack);
    EXPECT_EQ(calls[1].op, Op::MoveTo);
    EXPECT_EQ((std::array{calls[1].a, calls[1].b}), (std::array{c.start.x, c.start.y}));

    const auto black = w.recorded.linesWith(clBlack, 1);
    const auto lime = w.recorded.linesWith(clLime, 10);
    if (c.operating) {
        const auto [x, y] = *c.operating;
        // The characteristic, then the two guide lines.
        ASSERT_GE(black.size(), 3u);
        const auto& lastSweep = black[black.size() - 3];
        EXPECT_EQ((std::array{lastSweep.a, lastSweep.b}), (std::array{c.last->x, c.last->y}));
        EXPECT_EQ((std::array{black[black.size() - 2].a, black[black.size() - 2].b}), (std::array{x, y}));
        EXPECT_EQ((std::array{black.back().a, black.back().b}), (std::array{x, 532}));
        const auto guideStart = calls[calls.size() - 5];
        EXPECT_EQ(guideStart.op, Op::MoveTo);
        EXPECT_EQ((std::array{guideStart.a, guideStart.b}), (std::array{208, y}));
        ASSERT_EQ(lime.size(), 1u);
        EXPECT_EQ((std::array{lime[0].a, lime[0].b}), (std::array{x + 1, y + 1}));
        const auto markerStart = calls[calls.size() - 2];
        EXPECT_EQ((std::array{markerStart.a, markerStart.b}), (std::array{x, y}));
    } else {
        EXPECT_TRUE(lime.empty());
        if (c.last) {
            EXPECT_EQ((std::array{black.back().a, black.back().b}), (std::array{c.last->x, c.last->y}));
        } else {
            EXPECT_TRUE(black.empty());
        }
    }
    // Whatever happened, the pen ends as a black 1-pixel pen.
    EXPECT_EQ(w.recorded.pen.Width, 1);
    EXPECT_EQ(w.recorded.pen.Color, clBlack);
    EXPECT_EQ(w.recorded.pen.Style, PenStyle::Solid);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChartCases,
    testing::Values(
        // The start-up state: 99 % computed as 95 %, 100 Pa; the sweep ends at 730 Pa (flow 1).
        ChartCase{
            "StartUp", 15, 124, "99%", "100Pa", "495m3/h", {754, 527}, Point{209, 167}, Point{703, 482}},
        // 15 % at 20 Pa: flow −15; the line only repeats its 10 Pa start, so nothing shows.
        ChartCase{
            "NegativeFlow", 99, 140, "15%", "20Pa", "-15m3/h", {220, 527}, Point{220, 527}, std::nullopt},
        // The pressure slider at its top: 715 Pa, flow 14, h = 357.
        ChartCase{"PressureAtTheTop",
                  15,
                  1,
                  "99%",
                  "715Pa",
                  "14m3/h",
                  {754, 527},
                  Point{209, 167},
                  Point{222, 175}},
        ChartCase{
            "At145Pa", 15, 115, "99%", "145Pa", "470m3/h", {754, 527}, Point{209, 167}, Point{678, 460}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(OperatingPointWindow, TheCharacteristicPassesTheOperatingPointsOfTheSweep) {
    RecordedWindow w;
    w.window.movePressure(pressureScale.designPosition);
    const MainWindowState& state = w.window.state();
    const auto black = w.recorded.linesWith(clBlack, 1);
    // 10..730 Pa are positive, 740 and 750 Pa are not: 73 sweep lines and two guide lines.
    ASSERT_EQ(black.size(), 75u);
    EXPECT_EQ((std::array{black[0].a, black[0].b}), (std::array{754, 527}));  // repeats the 10 Pa point
    EXPECT_EQ((std::array{black[9].a, black[9].b}), (std::array{703, 482}));  // 100 Pa
    // The state holds the chosen pressure again, and the level as the calculation used it.
    EXPECT_EQ(state.Pressure, 100);
    EXPECT_EQ(state.FanLevel, 95);
    EXPECT_EQ(state.Flow, 495);
}

TEST(OperatingPointWindow, TheFanLevelSliderAloneKeepsThePressure) {
    RecordedWindow w;
    w.window.movePressure(115);                    // 145 Pa
    const auto& view = w.window.moveFanLevel(49);  // 65 %
    EXPECT_EQ(w.window.state().Pressure, 145);
    EXPECT_EQ(w.text("Label2"), "65%");
    EXPECT_TRUE(view.labels.changed("Label2"));
    EXPECT_FALSE(view.labels.changed("Label4"));
    EXPECT_EQ(w.window.state().FanLevel, 65);
}

// What a front-end shows and speaks besides the chart, after moves to the
// positions given; a position beyond a slider's end is held to that end.
struct ViewCase {
    const char* name;
    int levelPosition, pressurePosition;
    int shownLevelPosition, shownPressurePosition;
    const char *levelText, *pressureText;  // the sliders' values, spoken
    const char *flowReadout, *chart;
};

std::ostream& operator<<(std::ostream& os, const ViewCase& c) {
    return os << c.name;
}

class ViewCases : public testing::TestWithParam<ViewCase> {};

TEST_P(ViewCases, SlidersSpokenTextsAndChartInWords) {
    const auto& c = GetParam();
    OperatingPointWindow window({RasterCanvas::PixelOrder::Rgba8888, clWhite, ",", 1, {}});
    window.start();
    window.moveFanLevel(c.levelPosition);
    const auto& view = window.movePressure(c.pressurePosition);

    EXPECT_EQ(view.fanLevel.name, "TrackBar1");
    EXPECT_EQ(view.fanLevel.position, c.shownLevelPosition);
    EXPECT_EQ(view.fanLevel.valueText, std::string(c.levelText));
    EXPECT_EQ(view.pressure.name, "TrackBar2");
    EXPECT_EQ(view.pressure.position, c.shownPressurePosition);
    EXPECT_EQ(view.pressure.valueText, std::string(c.pressureText));
    EXPECT_EQ(view.spoken.fanLevelReadout, "Lüfterstufe " + std::string(c.levelText));
    EXPECT_EQ(view.spoken.pressureReadout, "Externe Pressung " + std::string(c.pressureText));
    EXPECT_EQ(view.spoken.flowReadout, c.flowReadout);
    EXPECT_EQ(view.spoken.chart, c.chart);
    // A move redraws the whole chart: the area and the marker's reach around it.
    EXPECT_EQ(view.dirty, (WindowRect{202, 146, 562, 392}));
    // Drawn as the page and the window draw it: the same pixels as a fresh start there.
    OperatingPointWindow fresh({RasterCanvas::PixelOrder::Rgba8888, clWhite, ",", 1, {}});
    fresh.start();
    fresh.movePressure(c.shownPressurePosition);
    fresh.moveFanLevel(c.shownLevelPosition);
    EXPECT_TRUE(
        std::equal(window.chart().pixels(),
                   window.chart().pixels() + window.chart().deviceWidth() * window.chart().deviceHeight(),
                   fresh.chart().pixels()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewCases,
    testing::Values(
        ViewCase{"StartUp", 15, 124, 15, 124, "99 Prozent", "100 Pascal",
                 "Volumenstrom 495 Kubikmeter pro Stunde",
                 "Kennlinie bei 99 Prozent, Betriebspunkt 495 Kubikmeter pro Stunde bei 100 Pascal"},
        ViewCase{"NoOperatingPoint", 99, 1, 99, 1, "15 Prozent", "715 Pascal",
                 "Volumenstrom, das Gerät erreicht bei 15 Prozent und 715 Pascal keinen Betriebspunkt",
                 "Kennlinie bei 15 Prozent, kein Betriebspunkt bei 715 Pascal"},
        ViewCase{"BeyondTheTops", 3, -20, 15, 1, "99 Prozent", "715 Pascal",
                 "Volumenstrom 14 Kubikmeter pro Stunde",
                 "Kennlinie bei 99 Prozent, Betriebspunkt 14 Kubikmeter pro Stunde bei 715 Pascal"},
        ViewCase{"BeyondTheBottoms", 100, 141, 99, 140, "15 Prozent", "20 Pascal",
                 "Volumenstrom, das Gerät erreicht bei 15 Prozent und 20 Pascal keinen Betriebspunkt",
                 "Kennlinie bei 15 Prozent, kein Betriebspunkt bei 20 Pascal"}),
    [](const auto& p) { return std::string(p.param.name); });

// Given how wide a text is on screen, the view says where the flow caption
// stands: at its design place while the read-out stays clear of it, else
// pushed right. Without that, the front-end asks with the read-out's edge.
TEST(OperatingPointWindow, TheFlowCaptionGivesWayToALongFlowText) {
    std::string measured;
    OperatingPointWindow window({RasterCanvas::PixelOrder::Rgb32, clWhite, ",", 1,
                                 [&](std::string_view label, std::string_view text) {
                                     measured = label;
                                     return 16 * static_cast<int>(text.size());
                                 }});
    EXPECT_EQ(window.start().flowCaptionLeft, 496);  // "495m3/h": 352 + 112 + 8 < 496
    EXPECT_EQ(measured, "Label9");
    window.moveFanLevel(99);
    EXPECT_EQ(window.movePressure(1).flowCaptionLeft, 504);  // "-1932m3/h": 352 + 144 + 8

    OperatingPointWindow unmeasured({RasterCanvas::PixelOrder::Rgb32, clWhite, ",", 1, {}});
    EXPECT_FALSE(unmeasured.start().flowCaptionLeft);
    EXPECT_EQ(OperatingPointWindow::flowCaptionLeft(352 + 112), 496);
    EXPECT_EQ(OperatingPointWindow::flowCaptionLeft(352 + 144), 504);
}

// Whatever width a front-end measures, the caption's place is a coordinate right of the read-out's
// edge or at the last one.
TEST(OperatingPointWindow, AnyMeasuredWidthGivesTheCaptionAPlace) {
    constexpr int last = std::numeric_limits<int>::max(), first = std::numeric_limits<int>::min();
    for (const auto& [width, left] : {std::pair{last, last}, {last - 352, last}, {first, 496}, {-352, 496}}) {
        OperatingPointWindow window({RasterCanvas::PixelOrder::Rgb32, clWhite, ",", 1,
                                     [w = width](std::string_view, std::string_view) { return w; }});
        EXPECT_EQ(window.start().flowCaptionLeft, left) << width;
    }
}

// Another density: before the start only a fresh background, after it the
// same chart at the new resolution, and the state as it was.
TEST(OperatingPointWindow, ADensityChangeDrawsTheChartAnewOnceStarted) {
    const CanvasColor face{239, 239, 239};
    OperatingPointWindow window({RasterCanvas::PixelOrder::Rgb32, face, ".", 1, {}});
    const auto& before = window.setDeviceRatio(2);
    EXPECT_EQ(before.dirty, OperatingPointWindow::chartRegion);
    EXPECT_EQ(window.chart().deviceWidth(), 2 * OperatingPointWindow::chartRegion.width);
    EXPECT_EQ(window.chart().colourAt(400, 300), face);
    EXPECT_EQ(window.state().Flow, 0);

    window.start();
    window.setDeviceRatio(1);
    const RasterCanvas& c = window.chart();
    EXPECT_EQ(c.colourAt(c.deviceColumn(703), c.deviceRow(482)), clLime);
    EXPECT_EQ(c.colourAt(c.deviceColumn(400), c.deviceRow(300)), clSilver);
    const auto& after = window.setDeviceRatio(2);
    EXPECT_EQ(c.devicePixelRatio(), 2);
    EXPECT_EQ(c.colourAt(c.deviceColumn(703), c.deviceRow(482)), clLime);
    EXPECT_EQ(c.colourAt(c.deviceColumn(208), c.deviceRow(300)), clBlack);
    EXPECT_EQ(c.colourAt(c.deviceColumn(205), c.deviceRow(300)), face);
    EXPECT_EQ(after.labels.text("Label9"), "495m3/h");
    EXPECT_FALSE(after.labels.changed("Label9"));
    EXPECT_EQ(window.state().Flow, 495);
}

// A front-end may pass on an operation before the window's creation: it starts the window first,
// so what is shown, spoken and drawn is what a start and then the operation show.
TEST(OperatingPointWindow, AnOperationBeforeTheStartStartsTheWindowFirst) {
    using Operation = std::function<const OperatingPointWindow::View&(OperatingPointWindow&)>;
    const std::pair<const char*, Operation> operations[] = {
        {"fan level", [](OperatingPointWindow& w) -> const auto& { return w.moveFanLevel(49); }},
        {"fan level at its design place", [](OperatingPointWindow& w) -> const auto& { return w.moveFanLevel(15); }},
        {"pressure", [](OperatingPointWindow& w) -> const auto& { return w.movePressure(115); }},
        {"calculation", [](OperatingPointWindow& w) -> const auto& { return w.calculate(); }},
        {"top curve's start", [](OperatingPointWindow& w) -> const auto& { return w.listTopCurveStart(); }},
    };
    const OperatingPointWindow::Front front{RasterCanvas::PixelOrder::Rgba8888, clWhite, ",", 1.5, {}};
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        OperatingPointWindow early(front), started(front);
        const auto& view = operation(early);
        const auto& startView = started.start();
        std::vector<bool> changedByStart;
        for (std::size_t i = 0; i < WindowLayout::labels.size(); ++i) changedByStart.push_back(startView.labels.changed(i));
        const auto& expected = operation(started);

        EXPECT_EQ(early.state().FanLevel, started.state().FanLevel);
        EXPECT_EQ(early.state().Pressure, started.state().Pressure);
        EXPECT_EQ(early.state().Flow, started.state().Flow);
        for (std::size_t i = 0; i < WindowLayout::labels.size(); ++i) {
            EXPECT_EQ(view.labels.text(i), expected.labels.text(i)) << WindowLayout::labels[i].name;
            // Told as changed: what the start or the operation changed.
            EXPECT_EQ(view.labels.changed(i), changedByStart[i] || expected.labels.changed(i))
                << WindowLayout::labels[i].name;
        }
        EXPECT_EQ(view.fanLevel.position, expected.fanLevel.position);
        EXPECT_EQ(view.pressure.position, expected.pressure.position);
        EXPECT_EQ(view.spoken.flowReadout, expected.spoken.flowReadout);
        EXPECT_EQ(view.spoken.chart, expected.spoken.chart);
        EXPECT_EQ(view.dirty, OperatingPointWindow::chartRegion);
        const RasterCanvas &a = early.chart(), &b = started.chart();
        ASSERT_EQ(a.deviceWidth(), b.deviceWidth());
        EXPECT_TRUE(std::equal(a.pixels(), a.pixels() + a.deviceWidth() * a.deviceHeight(), b.pixels()));
        // Once started, it does not start again.
        EXPECT_EQ(operation(early).dirty, operation(started).dirty);
    }
}

// Whatever density a front-end asks for, the chart's pixels stay within what a screen needs.
TEST(OperatingPointWindow, TheChartsPixelsHaveABound) {
    OperatingPointWindow window({RasterCanvas::PixelOrder::Rgb32, clWhite, ",", 1e10, {}});
    const WindowRect r = OperatingPointWindow::chartRegion;
    EXPECT_EQ(window.chart().deviceWidth(), 8 * r.width);
    window.start();
    for (const double ratio : {100.0, std::numeric_limits<double>::infinity(), 0.01, 0.1}) {
        window.setDeviceRatio(ratio);
        EXPECT_LE(window.chart().deviceWidth(), 8 * r.width) << ratio;
        EXPECT_LE(window.chart().deviceHeight(), 8 * r.height) << ratio;
        EXPECT_GE(window.chart().deviceWidth(), r.width / 4) << ratio;
    }
}

// The two unreachable button handlers: the calculation again changes
// nothing shown; the list of the top curve's first points goes to Label1.
TEST(OperatingPointWindow, TheButtonsHandlersWriteOnlyWhatTheyOwn) {
    OperatingPointWindow window({RasterCanvas::PixelOrder::Rgb32, clWhite, ",", 1, {}});
    window.start();
    const auto& again = window.calculate();
    for (std::size_t i = 0; i < WindowLayout::labels.size(); ++i)
        EXPECT_FALSE(again.labels.changed(i)) << WindowLayout::labels[i].name;
    EXPECT_TRUE(again.dirty.isEmpty());
    EXPECT_EQ(window.state().Flow, 495);

    const auto& listed = window.listTopCurveStart();
    EXPECT_EQ(listed.labels.text("Label1"), "0 552 99,5 495 151,5 467");
    EXPECT_TRUE(listed.labels.changed("Label1"));
    EXPECT_FALSE(listed.labels.changed("Label9"));
}

// A typo in a label name is a fault in the program: in debug and sanitizer
// builds it stops the program at once; in a release build it changes nothing.
TEST(LabelTextsDeathTest, RefuseANameTheLayoutDoesNotHave) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    LabelTexts labels;
    EXPECT_DEBUG_DEATH(labels.setLabelText("Lable9", "495m3/h"), "layout does not have");
    EXPECT_DEBUG_DEATH(labels.setLabelText("Label18", "495m3/h"), "layout does not have");
    EXPECT_EQ(labels.text(WindowLayout::labelIndex("Label9")), "Label9");
    EXPECT_FALSE(labels.changed(WindowLayout::labelIndex("Label9")));
}

}  // namespace
