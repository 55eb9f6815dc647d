// computeFlow against the same lookup in plain double, per call and for a
// chart's worth of 77 calls.

#include "FlowCalculation.h"
#include "PlainDoubleFlow.h"
#include "RatioReporter.h"

#include <array>
#include <cmath>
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

template <auto Compute>
void perCall(benchmark::State& st) {
    MainWindowState s;
    KeptLabels labels;
    int level = 15, pressure = 20;
    for (auto _ : st) {
        s.FanLevel = level;
        s.Pressure = pressure;
        Compute(s, labels, ",");
        benchmark::DoNotOptimize(s.Flow);
        if (++level > 99) level = 15;
        if ((pressure += 5) > 715) pressure = 20;
    }
}

// One redraw: 10 Pa, the 75-step sweep, the chosen pressure.
template <auto Compute>
void chartOf77(benchmark::State& st) {
    MainWindowState s;
    KeptLabels labels;
    int level = 99;
    for (auto _ : st) {
        s.FanLevel = level;
        s.Pressure = 10;
        Compute(s, labels, ",");
        for (int i = 1; i <= 75; ++i) {
            s.Pressure = 10 * i;
            Compute(s, labels, ",");
            benchmark::DoNotOptimize(s.Flow);
        }
        s.Pressure = 100;
        Compute(s, labels, ",");
        benchmark::DoNotOptimize(s.Flow);
        if (--level < 15) level = 99;
    }
}

// Context for the choice of rounding: the C library's functions for the
// extended type differ widely in cost.
template <long double (*Round)(long double)>
void rounding(benchmark::State& st) {
    long double x = -1000.5L;
    for (auto _ : st) {
        benchmark::DoNotOptimize(Round(x));
        x += 0.25L;
    }
}
long double viaLrintl(long double x) {
    return static_cast<long double>(std::lrintl(x));
}
long double viaNearbyintl(long double x) {
    return std::nearbyintl(x);
}
long double viaRintl(long double x) {
    return std::rintl(x);
}
BENCHMARK(rounding<viaLrintl>)->Name("round/lrintl");
BENCHMARK(rounding<viaNearbyintl>)->Name("round/nearbyintl");
BENCHMARK(rounding<viaRintl>)->Name("round/rintl");

BENCHMARK(perCall<computeFlow>)->Name("computeFlow/call");
BENCHMARK(perCall<plainDoubleComputeFlow>)->Name("plainDouble/call");
BENCHMARK(chartOf77<computeFlow>)->Name("computeFlow/chart77");
BENCHMARK(chartOf77<plainDoubleComputeFlow>)->Name("plainDouble/chart77");

}  // namespace

int main(int argc, char** argv) {
    return runWithRatios(
        argc, argv,
        {{"computeFlow/call", "plainDouble/call", 1.5}, {"computeFlow/chart77", "plainDouble/chart77", 1.5}});
}
