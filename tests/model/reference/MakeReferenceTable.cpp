// Writes the reference table of every reachable input from the x87 long double
// calculation, which owes nothing to the program's own extended type. Run on
// x86-64 only: make -C build reference-table (rewrites the files in place).

#include "../ProposalOracle.h"
#include "../ReachableInputs.h"
#include "LongDoubleFlow.h"
#include "ProposalCases.h"
#include "TextBuilder.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

// The check passes the same separator to computeFlow, so the texts compare equal only as long as
// both stay a comma.
constexpr const char* separator = ",";

// The text is copied into a string because the builder is a temporary, gone at the end of the
// statement, and a view into it would dangle.
std::string realText(double v) {
    return std::string(TextBuilder().real(v, separator).view());
}

// Writes the rows that ReferenceTable.h includes as initialisers of LevelFlows, so a change to
// that struct needs the same change here. Opening with "w" empties the old file at once.
bool writeFlows(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    std::fprintf(f,
                 "// Whole-number flow in m3/h for each level 15..99, one row per level, at the pressures\n"
                 "// 10, 20, 25, ..., 715, 720, 730, 740, 750 Pa in ascending order. Written by\n"
                 "// MakeReferenceTable.cpp from the x87 long double calculation on x86-64.\n");
    // Rows carry no key that is searched for: the check takes row level - firstLevel, so level 17
    // must be the third one written.
    for (int level = ReachableInputs::firstLevel; level <= ReachableInputs::lastLevel; ++level) {
        std::fprintf(f, "{%d, {", level);
        const char* comma = "";
        for (const int p : ReachableInputs::pressures) {
            // A fresh state for each input keeps one calculation from influencing the next.
            MainWindowState s;
            s.FanLevel = level;
            s.Pressure = p;
            longDoubleCalculateFlow(s);
            std::fprintf(f, "%s%d", comma, s.Flow);
            comma = ",";
        }
        std::fprintf(f, "}},\n");
    }
    // fclose writes out what is still buffered, so a failure at that point, such as a full disk,
    // also counts as a failed file.
    return std::fclose(f) == 0;
}

bool writeCurveFlows(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    std::fprintf(f,
                 "// Flow on each curve at each reachable pressure: level, pressure in Pa, the flow as a\n"
                 "// hexadecimal double, its text, and the segment's flows and pressures as the hidden\n"
                 "// labels show them, all with a comma as separator. Written by MakeReferenceTable.cpp\n"
                 "// from the x87 long double calculation on x86-64.\n");
    // Curves outside, pressures inside: ReferenceTable::curveFlow finds a row as curveIndex * 145
    // + pressureIndex, so curve 2 at pressure 3 is row 293.
    for (const auto& curve : CurveTable::curves())
        for (const int p : ReachableInputs::pressures) {
            CurveSegment seg;
            const double flow = longDoubleCurveFlow(curve, p, seg);
            // %a writes the double exactly, which lets the check compare flows with == instead of
            // a tolerance. The wording around the segment's numbers has to match Label5 and Label7
            // to the character, double spaces included.
            std::fprintf(
                f,
                "{%d, %d, %a, \"%s\", \"%s upper  m3/h %s lower  m3/h\", \"%s upper  Pa %s lower  Pa\"},\n",
                curve.fanLevel, p, flow, realText(flow).c_str(), realText(seg.upperFlow).c_str(),
                realText(seg.lowerFlow).c_str(), realText(seg.upperPressure).c_str(),
                realText(seg.lowerPressure).c_str());
        }
    return std::fclose(f) == 0;
}

// A plain function, so that its address fits the oracle's int (*)(int, int).
int longDoubleFlow(int level, int pressure) {
    MainWindowState s;
    s.FanLevel = level;
    s.Pressure = pressure;
    longDoubleCalculateFlow(s);
    return s.Flow;
}

// The proposal for each measurement and target of the table's grid, by the
// rule tried at every pressure on the long double flows.
bool writeProposals(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    std::fprintf(
        f,
        "// The fan level for a target flow: measured level, pressure, target, then the outcome\n"
        "// (0 proposed, 1 no operating point, 2 unreachable) and the level, predicted pressure and\n"
        "// flow. Written by MakeReferenceTable.cpp, every pressure tried at every level, on the\n"
        "// x87 long double calculation on x86-64.\n");
    using Oracle = ProposalOracle<int (*)(int, int)>;
    // The oracle holds a flow for every level and whole pressure inside the object, too much to
    // put on the stack. Its constructor calls longDoubleFlow for all of them, and the proposals
    // below only look flows up.
    const auto oracle = std::make_unique<Oracle>(&longDoubleFlow);
    // 85 levels, 7 pressures and 5 targets make 2975 rows, the number ReferenceTable.h asserts.
    for (int level = ReachableInputs::firstLevel; level <= ReachableInputs::lastLevel; ++level)
        for (const int pressure : ProposalCases::pressures)
            for (const int target : ProposalCases::targets) {
                const auto r = oracle->propose(level, pressure, target);
                // The outcome is stored as its number, so reordering the values of
                // FlowProposal::Outcome makes the written table stale.
                std::fprintf(f, "{%d, %d, %d, %d, %d, %d, %d},\n", level, pressure, target,
                             static_cast<int>(r.outcome), r.point.level, r.point.pressure, r.point.flow);
            }
    return std::fclose(f) == 0;
}

}  // namespace

// Exits with 2 on wrong usage, 1 when a file fails and 0 when all are written. The && stops at the
// first failure, leaving earlier files already replaced. The directory must exist, and the file
// names are those ReferenceTable.h includes.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    return writeFlows(dir + "/flows.inc") && writeCurveFlows(dir + "/curve-flows.inc") &&
                   writeProposals(dir + "/proposals.inc")
               ? 0
               : 1;
}
