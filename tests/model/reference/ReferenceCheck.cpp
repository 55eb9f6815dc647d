/*
 * Calculates flows and proposals anew and counts where they depart from the compiled-in reference
 * table. For flows, one helper runs a single input with its own state and labels and gathers every
 * departure into a text, empty when all agrees; the counting function walks the inputs and prints
 * those texts. Proposals are compared field by field, straight from their rows. No state outlives
 * a call, so the counts can be repeated under another rounding mode or on another thread.
 */
#include "ReferenceCheck.h"

#include "CurveTable.h"
#include "FlowCalculation.h"
#include "FlowProposal.h"
#include "ReferenceTable.h"

#include <map>
#include <string>

namespace {

// Keeps the last text per label. Reading a label that was never written yields an empty text,
// which then shows up as a difference.
class Labels final : public LabelWriter {
public:
    void setLabelText(std::string_view name, std::string_view text) override {
        texts[std::string(name)] = std::string(text);
    }
    std::map<std::string, std::string> texts;
};

// What differs for one input, or an empty text.
std::string differences(int level, std::size_t pi) {
    const int pressure = ReachableInputs::pressures[pi];
    // Levels above the top curve are calculated as the top curve's level.
    const int used = level > CurveTable::topLevel ? CurveTable::topLevel : level;
    // The curves stand ten apart from 15, so 47 lies between 45 and 55: 47 - 32 % 10 = 45. From 85
    // up the lower curve stays 85, since 95 would otherwise ask for an upper curve at 105.
    const int lowerLevel = used >= 85 ? 85 : used - (used - 15) % 10;
    const int upperLevel = lowerLevel + 10;
    const auto li = CurveTable::indexOf(lowerLevel), ui = CurveTable::indexOf(upperLevel);
    const auto& lowerRow = ReferenceTable::curveFlow(li, pi);
    const auto& upperRow = ReferenceTable::curveFlow(ui, pi);
    // Indexed by the level asked for, not the capped one: the table has a row of its own for each
    // level up to 99.
    const int flow = ReferenceTable::flows[level - ReachableInputs::firstLevel].flow[pi];

    MainWindowState s;
    s.FanLevel = level;
    s.Pressure = pressure;
    Labels labels;
    computeFlow(s, labels, ",");

    std::string d;
    // Each failed expectation adds a space and its name, so one input can report several.
    auto expect = [&d](bool ok, const std::string& what) {
        if (!ok) d += " " + what;
    };
    // Confirms that the indices hit the intended rows; with the files in another order, the
    // comparisons below would use the wrong input's values.
    expect(lowerRow.level == lowerLevel && lowerRow.pressure == pressure && upperRow.level == upperLevel &&
               upperRow.pressure == pressure,
           "table-order");
    expect(s.Flow == flow, "flow " + std::to_string(s.Flow) + " instead of " + std::to_string(flow));
    expect(s.FanLevel == used, "level");
    expect(s.CurveFlow[li] == lowerRow.flow, "lower-curve-flow");
    expect(s.CurveFlow[ui] == upperRow.flow, "upper-curve-flow");
    // The segment must be two neighbouring points of the upper curve, in table order. Which pair
    // it is shows only in the Label5 and Label7 texts, compared from 55 % up.
    const auto& pts = CurveTable::curves()[ui].points;
    const auto& seg = s.CurveSegments[ui];
    bool onCurve = false;
    for (std::size_t k = 0; k + 1 < pts.size(); ++k)
        onCurve = onCurve ||
                  (seg == CurveSegment{pts[k].pressure, pts[k].flow, pts[k + 1].pressure, pts[k + 1].flow});
    expect(onCurve, "upper-segment");
    expect(labels.texts["Label9"] == std::to_string(flow) + "m3/h", "Label9");
    // Shows the level asked for, even where the calculation went on with the capped one.
    expect(labels.texts["Label3"] == std::to_string(level) + "%", "Label3");
    if (used >= 55) {
        expect(labels.texts["Label8"] == std::string(upperRow.flowText) + "m3/h",
               "Label8 '" + labels.texts["Label8"] + "'");
        expect(labels.texts["Label6"] == std::string(lowerRow.flowText) + "m3/h",
               "Label6 '" + labels.texts["Label6"] + "'");
        // Label5 and Label7 both describe the upper curve's segment, so the lower row's segment
        // texts are not compared.
        expect(labels.texts["Label5"] == upperRow.segmentFlowsText,
               "Label5 '" + labels.texts["Label5"] + "'");
        expect(labels.texts["Label7"] == upperRow.segmentPressuresText,
               "Label7 '" + labels.texts["Label7"] + "'");
    } else {
        // Label9 and Label3 are in the map by now, so a larger size means another label was
        // written.
        expect(labels.texts.size() == 2, "diagnostic labels written below 55 %");
    }
    return d;
}

}  // namespace

// Counts inputs, not differences: one with three departures adds one.
int countReferenceMismatches(std::FILE* out) {
    int mismatches = 0;
    for (int level = ReachableInputs::firstLevel; level <= ReachableInputs::lastLevel; ++level)
        for (std::size_t pi = 0; pi < ReachableInputs::pressures.size(); ++pi) {
            const std::string d = differences(level, pi);
            if (d.empty()) continue;
            // Printing stops after twenty, counting does not.
            if (++mismatches <= 20)
                std::fprintf(out, "%d %% at %d Pa:%s\n", level, ReachableInputs::pressures[pi], d.c_str());
        }
    return mismatches;
}

int countProposalMismatches(std::FILE* out) {
    int mismatches = 0;
    for (const auto& row : ReferenceTable::proposals) {
        // The measurement is made anew too, so a wrong flow at the measured point can surface here
        // as a wrong proposal.
        const auto r = FlowProposal::propose(FlowProposal::measure(row.level, row.pressure), row.target);
        if (static_cast<int>(r.outcome) == row.outcome && r.point.level == row.proposedLevel &&
            r.point.pressure == row.predictedPressure && r.point.flow == row.predictedFlow)
            continue;
        if (++mismatches <= 20)
            std::fprintf(out,
                         "%d %% at %d Pa for %d m3/h: %d, %d %%, %d Pa, %d m3/h instead of %d, %d %%, %d Pa, "
                         "%d m3/h\n",
                         row.level, row.pressure, row.target, static_cast<int>(r.outcome), r.point.level,
                         r.point.pressure, r.point.flow, row.outcome, row.proposedLevel,
                         row.predictedPressure, row.predictedFlow);
    }
    return mismatches;
}
