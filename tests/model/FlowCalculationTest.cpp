/*
 * Runs computeFlow on chosen levels and pressures and checks both of its outputs: the values left
 * in MainWindowState and the texts collected by RecordingLabels. A level within 15..99 yields a
 * whole-number flow, the results of the two curves around it and the readout labels, while other
 * levels touch only Label3. The level and pressure go in through the same state that receives the
 * results, and a level above 95 is overwritten there. A test that calls twice must therefore mind
 * what the first call left behind.
 */
#include "CurveLookup.h"
#include "FlowCalculation.h"
#include "RecordingLabels.h"

#include <gtest/gtest.h>

namespace {

// level is the value before any lowering, which is why rows with 99 and 95 at 145 Pa expect the
// same flow.
struct FlowCase {
    int level;
    double pressure;
    int flow;
};

// GoogleTest finds this operator through the argument's namespace and prints a failing case in
// readable form.
std::ostream& operator<<(std::ostream& os, const FlowCase& c) {
    return os << c.level << " % at " << c.pressure << " Pa -> " << c.flow;
}

class FlowCases : public testing::TestWithParam<FlowCase> {};

TEST_P(FlowCases, GivesTheWholeNumberFlowAndItsReadout) {
    const auto& c = GetParam();
    MainWindowState state;
    state.FanLevel = c.level;
    state.Pressure = c.pressure;
    RecordingLabels labels;
    computeFlow(state, labels, ",");
    EXPECT_EQ(state.Flow, c.flow);
    EXPECT_EQ(labels.texts["Label9"], std::to_string(c.flow) + "m3/h");
    // Compared with the level passed in, not with state.FanLevel, which is 95 after the call when
    // the case began at 99.
    EXPECT_EQ(labels.texts["Label3"], std::to_string(c.level) + "%");
}

// Negative flows are expected as they are, down to -1932; the result is not cut off at zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlowCases,
    testing::Values(FlowCase{99, 100, 495}, FlowCase{99, 145, 470}, FlowCase{95, 145, 470},  // 470.5 → even
                    FlowCase{65, 150, 234},                                                  // 233.5 → even
                    FlowCase{72, 335, 72}, FlowCase{75, 130, 344}, FlowCase{64, 100, 273},
                    FlowCase{55, 100, 188}, FlowCase{50, 100, 131}, FlowCase{15, 10, 12},
                    FlowCase{20, 10, 41}, FlowCase{15, 20, -15}, FlowCase{15, 715, -1932},
                    FlowCase{90, 715, -72}, FlowCase{95, 715, 14}, FlowCase{99, 20, 541}));

// Sums within about 1e-13 of a half: only the extended sum lands on these.
INSTANTIATE_TEST_SUITE_P(NearlyHalf, FlowCases,
                         testing::Values(FlowCase{25, 75, -72}, FlowCase{25, 135, -202},
                                         FlowCase{25, 195, -332}, FlowCase{25, 435, -852},
                                         FlowCase{25, 495, -982}, FlowCase{25, 675, -1372},
                                         FlowCase{29, 405, -713}, FlowCase{33, 405, -641},
                                         FlowCase{34, 270, -367}, FlowCase{34, 630, -1049},
                                         FlowCase{55, 240, -36}, FlowCase{66, 475, -229}));

TEST(FlowCalculation, LowersLevelsAbove95AndKeepsTheLoweredLevel) {
    MainWindowState state;
    state.FanLevel = 99;
    state.Pressure = 100;
    RecordingLabels labels;
    computeFlow(state, labels, ",");
    EXPECT_EQ(state.FanLevel, 95);
    EXPECT_EQ(labels.texts["Label3"], "99%");  // written before the lowering

    // Only the pressure changes, so the second call starts from the stored 95 and Label3 now reads
    // 95%.
    state.Pressure = 145;
    computeFlow(state, labels, ",");
    EXPECT_EQ(state.FanLevel, 95);
    EXPECT_EQ(labels.texts["Label3"], "95%");
    EXPECT_EQ(state.Flow, 470);
}

TEST(FlowCalculation, StoresBothCurvesUpperFirstAndLeavesTheOthers) {
    MainWindowState state;
    // -1 marks entries not yet written, so the loop below can tell which curves the call stored.
    state.CurveFlow.fill(-1);
    state.FanLevel = 60;
    state.Pressure = 100;
    RecordingLabels labels;
    computeFlow(state, labels, ",");
    for (std::size_t i = 0; i < CurveTable::curveCount; ++i) {
        const int level = CurveTable::curves()[i].fanLevel;
        if (level == 55 || level == 65) {
            // Level 60 lies between the curves for 55 and 65. Their stored flows must equal
            // evaluateCurve's exactly, with no tolerance.
            EXPECT_EQ(state.CurveFlow[i], evaluateCurve(CurveTable::curve(level), 100).flow);
            EXPECT_EQ(state.CurveSegments[i], evaluateCurve(CurveTable::curve(level), 100).segment);
        } else {
            EXPECT_EQ(state.CurveFlow[i], -1) << level;
            EXPECT_EQ(state.CurveSegments[i], CurveSegment{}) << level;
        }
    }
}

TEST(FlowCalculation, ALevelOutsideEveryBandChangesNothingButLabel3) {
    // 14 and 100 are the nearest levels on either side of the accepted 15..99.
    for (const int level : {14, 100, 0, -5, 1000}) {
        MainWindowState state;
        state.FanLevel = level;
        state.Pressure = 100;
        // The flow, the curve flows and the Label9 text start with recognisable values, so that
        // even a write of zero or of an empty text would show.
        state.Flow = 77;
        state.CurveFlow.fill(3.5);
        const MainWindowState before = state;
        RecordingLabels labels;
        labels.texts["Label9"] = "old";
        computeFlow(state, labels, ",");
        EXPECT_EQ(state.FanLevel, level);
        EXPECT_EQ(state.Flow, 77);
        EXPECT_EQ(state.CurveFlow, before.CurveFlow);
        EXPECT_EQ(state.CurveSegments, before.CurveSegments);
        EXPECT_EQ(labels.texts["Label9"], "old");
        EXPECT_EQ(labels.texts["Label3"], std::to_string(level) + "%");
        // The size counts different label names, not the number of writes. Setting the text of
        // Label9 directly above does not count as one.
        EXPECT_EQ(labels.writes.size(), 1u);  // Label3 only
    }
}

TEST(FlowCalculation, WritesTheDiagnosticLabelsFrom55Up) {
    for (int level = 15; level <= 99; ++level) {
        MainWindowState state;
        state.FanLevel = level;
        state.Pressure = 200;
        RecordingLabels labels;
        computeFlow(state, labels, ",");
        const bool diagnostics = level >= 55;
        // count tells whether the name was written at all and adds no entry for a missing one. The
        // two checks after the loop read the number itself and require exactly one write.
        for (const char* name : {"Label5", "Label6", "Label7", "Label8"})
            EXPECT_EQ(labels.writes.count(name), diagnostics ? 1u : 0u) << name << " at " << level;
        EXPECT_EQ(labels.writes["Label3"], 1);
        EXPECT_EQ(labels.writes["Label9"], 1);
    }
}

TEST(FlowCalculation, DiagnosticTextsUseTheGivenSeparator) {
    MainWindowState state;
    state.FanLevel = 60;
    state.Pressure = 100;
    RecordingLabels comma, point;
    computeFlow(state, comma, ",");
    // computeFlow stores the level it used, so the input is set afresh for the second run.
    state.FanLevel = 60;
    computeFlow(state, point, ".");

    // "upper" means the end of the segment with the higher pressure, here 150 Pa, which has the
    // smaller flow, 233.5. Both ends belong to the 65 % curve.
    EXPECT_EQ(comma.texts["Label5"], "233,5 upper  m3/h 282,5 lower  m3/h");
    EXPECT_EQ(comma.texts["Label7"], "150 upper  Pa 99,5 lower  Pa");
    EXPECT_EQ(point.texts["Label5"], "233.5 upper  m3/h 282.5 lower  m3/h");
    EXPECT_EQ(point.texts["Label7"], "150 upper  Pa 99.5 lower  Pa");
    // 65 % at 100 Pa: 282.5 + 0.5 * (233.5 - 282.5) / 50.5; 55 % at 100 Pa likewise.
    EXPECT_EQ(comma.texts["Label8"], "282,014851485149m3/h");
    EXPECT_EQ(comma.texts["Label6"], "187,981481481481m3/h");
    EXPECT_EQ(point.texts["Label8"], "282.014851485149m3/h");
}

}  // namespace
