// The calculation in the program's Extended type against the old x87 long
// double path and the plain-double twin (as it stands, and with the model's
// precomputation), per call and for one chart redraw (76 calculations without
// texts and one with), side by side in one run. And the fan level for a target
// flow, in calculations' worth: proposed at a middle level, and refused after
// every level was tried.

#include "FlowCalculation.h"
#include "FlowProposal.h"
#include "LongDoubleFlow.h"
#include "PlainDoubleFlow.h"
#include "RatioReporter.h"

#include <array>
#include <string>

namespace {

// Keeps each label's text in a reused buffer, as the window does.
class KeptLabels final : public LabelWriter {
public:
    void setLabelText(std::string_view name, std::string_view text) override {
        texts_[static_cast<std::size_t>(name.back() - '0')].assign(text);
    }

private:
    std::array<std::string, 10> texts_;
};

// The same texts after any of the three calculations.
template <auto Calculate>
void computeWith(MainWindowState& s, LabelWriter& labels, std::string_view sep) {
    labels.setLabelText("Label3", TextBuilder().integer(s.FanLevel).text("%").view());
    if (const auto r = Calculate(s)) writeFlowLabels(*r, labels, sep);
}

// Every reachable level and slider pressure in turn.
template <auto Calculate>
void perCall(benchmark::State& st) {
    MainWindowState s;
    int level = 15, pressure = 20;
    for (auto _ : st) {
        s.FanLevel = level;
        s.Pressure = pressure;
        Calculate(s);
        benchmark::DoNotOptimize(s.Flow);
        if (++level > 99) level = 15;
        if ((pressure += 5) > 715) pressure = 20;
    }
}

// One redraw as the program runs it: 10 Pa, the 75-step sweep, then the
// chosen pressure with its texts.
template <auto Calculate>
void chartOf77(benchmark::State& st) {
    MainWindowState s;
    KeptLabels labels;
    int level = 99;
    for (auto _ : st) {
        s.FanLevel = level;
        s.Pressure = 10;
        Calculate(s);
        for (int i = 1; i <= 75; ++i) {
            s.Pressure = 10 * i;
            Calculate(s);
            benchmark::DoNotOptimize(s.Flow);
        }
        s.Pressure = 100;
        computeWith<Calculate>(s, labels, ",");
        benchmark::DoNotOptimize(s.Flow);
        if (--level < 15) level = 99;
    }
}

// From 99 % and 100 Pa (495 m³/h), for a target.
template <int Target>
void propose(benchmark::State& st) {
    const auto at = FlowProposal::measure(99, 100);
    for (auto _ : st) {
        auto r = FlowProposal::propose(at, Target);
        benchmark::DoNotOptimize(r);
    }
}

BENCHMARK(perCall<calculateFlow>)->Name("extended/call");
BENCHMARK(propose<300>)->Name("extended/propose300");
BENCHMARK(propose<600>)->Name("extended/propose600");
BENCHMARK(perCall<longDoubleCalculateFlow>)->Name("longDouble/call");
BENCHMARK(perCall<plainDoubleCalculateFlow>)->Name("plainDouble/call");
BENCHMARK(perCall<precomputedPlainDoubleCalculateFlow>)->Name("plainDoublePrecomputed/call");
BENCHMARK(chartOf77<calculateFlow>)->Name("extended/chart77");
BENCHMARK(chartOf77<longDoubleCalculateFlow>)->Name("longDouble/chart77");
BENCHMARK(chartOf77<plainDoubleCalculateFlow>)->Name("plainDouble/chart77");
BENCHMARK(chartOf77<precomputedPlainDoubleCalculateFlow>)->Name("plainDoublePrecomputed/chart77");

}  // namespace

int main(int argc, char** argv) {
    return runWithRatios(argc, argv,
                         {{"extended/call", "plainDouble/call", 2.0},
                          {"extended/chart77", "plainDouble/chart77", 2.0},
                          {"longDouble/call", "plainDouble/call", 0},
                          {"longDouble/chart77", "plainDouble/chart77", 0},
                          {"extended/call", "longDouble/call", 0},
                          {"extended/call", "plainDoublePrecomputed/call", 0},
                          {"extended/propose300", "extended/call", 0},
                          {"extended/propose600", "extended/call", 600}});
}
