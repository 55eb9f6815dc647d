#include "FlowCalculation.h"
#include "OperatingPointDisplay.h"
#include "RecordingCanvas.h"
#include "RecordingLabels.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Op = RecordingCanvas::Op;

class FakeWindow final : public OperatingPointView {
public:
    int levelPosition = 15;
    int pressurePos = 124;
    RecordingCanvas recorded;
    RecordingLabels texts;

    int fanLevelPosition() const override { return levelPosition; }
    int pressurePosition() const override { return pressurePos; }
    ChartArea chartArea() const override { return {208, 152, 550, 380}; }
    Canvas& canvas() override { return recorded; }
    LabelWriter& labels() override { return texts; }
    std::string_view decimalSeparator() const override { return ","; }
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
    FakeWindow w;
    w.levelPosition = c.levelPosition;
    w.pressurePos = c.pressurePosition;
    MainWindowState state;
    applyPressureSlider(state, w);

    EXPECT_EQ(w.texts.texts["Label2"], c.level);
    EXPECT_EQ(w.texts.texts["Label4"], c.pressure);
    EXPECT_EQ(w.texts.texts["Label9"], c.flow);
    // Every label the calculation writes shows what one more calculation at
    // the chosen pressure would write.
    MainWindowState again = state;
    RecordingLabels expected;
    computeFlow(again, expected, ",");
    for (const auto& [name, text] : expected.texts) EXPECT_EQ(w.texts.texts[name], text) << name;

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

TEST(OperatingPointDisplay, TheCharacteristicPassesTheOperatingPointsOfTheSweep) {
    FakeWindow w;
    MainWindowState state;
    applyPressureSlider(state, w);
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

TEST(OperatingPointDisplay, TheFanLevelSliderAloneKeepsThePressure) {
    FakeWindow w;
    MainWindowState state;
    state.Pressure = 145;
    w.levelPosition = 49;  // 65 %
    applyFanLevelSlider(state, w);
    EXPECT_EQ(state.Pressure, 145);
    EXPECT_EQ(w.texts.texts["Label2"], "65%");
    EXPECT_EQ(w.texts.writes.count("Label4"), 0u);
    EXPECT_EQ(state.FanLevel, 65);
}

}  // namespace
