#include "FlowCalculation.h"
#include "FlowProposal.h"
#include "ProposalOracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <utility>

namespace FlowProposal {

std::ostream& operator<<(std::ostream& os, const Result& r) {
    const char* what = r.outcome == Outcome::Proposed           ? "proposed"
                       : r.outcome == Outcome::NoOperatingPoint ? "no operating point"
                                                                : "unreachable";
    return os << what << " " << r.point.level << " % " << r.point.pressure << " Pa " << r.point.flow
              << " m3/h";
}

}  // namespace FlowProposal

namespace {

using FlowProposal::Outcome;

int programFlow(int level, int pressure) {
    MainWindowState s;
    s.FanLevel = level;
    s.Pressure = pressure;
    calculateFlow(s);
    return s.Flow;
}

using Oracle = ProposalOracle<int (*)(int, int)>;

const Oracle& oracle() {
    static const auto o = std::make_unique<Oracle>(&programFlow);  // 240 KiB: not on the stack
    return *o;
}

struct ProposalCase {
    int level, pressure;  // the measurement, as the sliders set it
    std::int64_t target;
    Outcome outcome;
    const char* why;
};

std::ostream& operator<<(std::ostream& os, const ProposalCase& c) {
    return os << c.level << " % " << c.pressure << " Pa, target " << c.target << " (" << c.why << ")";
}

class ProposalCases : public testing::TestWithParam<ProposalCase> {};

// Each case against the rule tried at every pressure of every level, and its kind of outcome.
TEST_P(ProposalCases, AgreesWithTheRuleTriedAtEveryPressure) {
    const auto& c = GetParam();
    const auto got = FlowProposal::propose(FlowProposal::measure(c.level, c.pressure), c.target);
    EXPECT_EQ(got, oracle().propose(c.level, c.pressure, c.target));
    EXPECT_EQ(got.outcome, c.outcome) << got;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProposalCases,
    testing::Values(
        ProposalCase{99, 100, 300, Outcome::Proposed, "the design position, a lower flow"},
        ProposalCase{99, 100, 600, Outcome::Unreachable, "beyond the top curve"},
        ProposalCase{99, 100, 495, Outcome::Proposed, "the measured flow, first at 95 %"},
        ProposalCase{99, 100, 496, Outcome::Unreachable, "one above the most"},
        ProposalCase{99, 100, 1, Outcome::Proposed, "the least flow: the lowest level with a point"},
        ProposalCase{15, 100, 100, Outcome::NoOperatingPoint, "a negative flow"},
        ProposalCase{15, 20, 1, Outcome::NoOperatingPoint, "a negative flow at the lowest pressure"},
        ProposalCase{55, 240, 100, Outcome::NoOperatingPoint, "a negative flow near a half"},
        ProposalCase{85, 500, 69, Outcome::Proposed, "met at the measured level"},
        ProposalCase{20, 20, 12, Outcome::Proposed, "met at 15 % below 20 Pa"},
        ProposalCase{99, 20, 100, Outcome::Proposed, "a predicted pressure of 1 Pa"},
        ProposalCase{99, 20, 541, Outcome::Proposed, "the measured flow at 95 %, 20 Pa"},
        ProposalCase{40, 60, 200, Outcome::Proposed, "a higher flow than measured"},
        ProposalCase{97, 715, 10, Outcome::Proposed, "from the top of the pressure range"},
        ProposalCase{96, 300, 300, Outcome::Proposed, "from level 96"},
        ProposalCase{96, 300, 380, Outcome::Unreachable, "from level 96, beyond it"},
        ProposalCase{98, 400, 250, Outcome::Proposed, "from level 98"},
        ProposalCase{99, 715, 15, Outcome::Unreachable, "14 m3/h at 715 Pa is the most"},
        ProposalCase{25, 20, 100, Outcome::Proposed, "a low level on a low-pressure system"},
        ProposalCase{30, 50, 400, Outcome::Unreachable, "a steep system curve"},
        ProposalCase{55, 200, 5000000000LL, Outcome::Unreachable, "beyond 32 bits, most at 94 %"}));

// The measured level itself: its point is the measurement or, where the
// calculation's rounding leaves room, a pressure a little above it.
TEST(FlowProposal, TheMeasuredLevelsPointIsTheMeasurement) {
    for (const auto& [level, pressure] :
         {std::pair{99, 100}, {57, 65}, {60, 200}, {20, 20}, {85, 500}, {97, 715}}) {
        const auto at = FlowProposal::measure(level, pressure);
        ASSERT_GT(at.flow, 0) << level << " % " << pressure << " Pa";
        const auto point = FlowProposal::predictedPoint(level, at);
        ASSERT_TRUE(point);
        EXPECT_GE(point->pressure, pressure);
        EXPECT_EQ(point->flow, at.flow) << level << " % " << pressure << " Pa";
        // The target it measures gives back its own level or a lower one.
        EXPECT_LE(FlowProposal::propose(at, at.flow).point.level, std::min(level, 95));
    }
}

// Every level's point for operating points across the sliders' whole range,
// against the rule tried at every pressure; and the proposal at the targets
// where it changes level: each level's predicted flow and one above it.
TEST(FlowProposal, AgreesWithTheRuleAcrossTheSliders) {
    int compared = 0;
    for (int level0 = 15; level0 <= 99; level0 += 4)
        for (int p0 = 20; p0 <= 715; p0 += 45) {
            const auto at = FlowProposal::measure(level0, p0);
            for (int level = 15; level <= 99; ++level) {
                const auto got = FlowProposal::predictedPoint(level, at);
                const auto want = oracle().point(level, p0, at.flow);
                ASSERT_EQ(got.has_value(), want.has_value())
                    << level0 << " % " << p0 << " Pa, level " << level;
                if (!got) continue;
                ASSERT_EQ(got->pressure, want->pressure) << level0 << " % " << p0 << " Pa, level " << level;
                ASSERT_EQ(got->flow, want->flow);
                if (level % 7 != 0) continue;
                for (const std::int64_t target : {std::int64_t{got->flow}, std::int64_t{got->flow} + 1}) {
                    ASSERT_EQ(FlowProposal::propose(at, target), oracle().propose(level0, p0, target))
                        << level0 << " % " << p0 << " Pa, target " << target;
                    ++compared;
                }
            }
        }
    EXPECT_GT(compared, 1000);
}

// What the halving and the search from a neighbour's crossing rest on: at
// every level the flow never rises with the pressure, so the condition holds
// from 1 Pa up to the crossing and not beyond. Levels 96..99 give the 95 % flow.
TEST(FlowProposal, TheFlowNeverRisesWithThePressure) {
    for (int level = 15; level <= 99; ++level)
        for (int p = 2; p <= 715; ++p) {
            ASSERT_LE(oracle().flow(level, p), oracle().flow(level, p - 1))
                << level << " % at " << p << " Pa";
            if (level > 95) {
                ASSERT_EQ(oracle().flow(level, p), oracle().flow(95, p));
            }
        }
}

// Where no level reaches the target, the most named is the highest level's
// predicted flow, at the lowest level giving it.
TEST(FlowProposal, TheMostDeliveredIsTheHighestLevelsPoint) {
    for (int level0 = 15; level0 <= 99; level0 += 6)
        for (int p0 = 20; p0 <= 715; p0 += 35) {
            const auto at = FlowProposal::measure(level0, p0);
            if (at.flow <= 0) continue;
            const auto most = FlowProposal::propose(at, 100000);
            ASSERT_EQ(most.outcome, Outcome::Unreachable);
            const auto top = FlowProposal::predictedPoint(99, at);
            ASSERT_TRUE(top);
            EXPECT_EQ(most.point.flow, top->flow) << level0 << " % " << p0 << " Pa";
            EXPECT_EQ(FlowProposal::propose(at, most.point.flow),
                      (FlowProposal::Result{Outcome::Proposed, most.point}));
        }
}

}  // namespace
