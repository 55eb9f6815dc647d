#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The one ratio reporter of every benchmark program: console output as usual,
// then each measured figure beside its floor as a ratio of medians (the
// machines are shared and noisy; medians of interleaved repetitions are what
// is compared). A figure is a benchmark's time, or one of its counters.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Pair {
        std::string measured, floor;
        double target;             // 0: shown for context, no target
        std::string counter = {};  // empty: the time
        std::string unit = {};     // the counter's
    };
    // Plain text: the figures usually go to a log.
    explicit RatioReporter(std::vector<Pair> pairs) : ConsoleReporter(OO_Tabular), pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs) {
            if (r.run_type != Run::RT_Aggregate || r.aggregate_name != "median") continue;
            auto& figures = medians_[r.run_name.function_name];
            figures[""] = {r.GetAdjustedRealTime(), benchmark::GetTimeUnitString(r.time_unit)};
            for (const auto& [name, counter] : r.counters) figures[name] = {counter.value, {}};
        }
    }

    // Returns whether every target was met.
    bool printRatios() const {
        bool met = true;
        std::printf("\n%-28s %-28s %11s %11s %-8s %7s %7s\n", "figure", "floor", "figure", "floor", "unit",
                    "ratio", "target");
        for (const auto& p : pairs_) {
            const Figure* m = find(p.measured, p.counter);
            const Figure* f = find(p.floor, p.counter);
            if (!m || !f) continue;
            const double ratio = m->value / f->value;
            const std::string name = p.counter.empty() ? p.measured : p.measured + " " + p.counter;
            const std::string& unit = p.counter.empty() ? m->unit : p.unit;
            std::printf("%-28s %-28s %11.1f %11.1f %-8s %6.2fx ", name.c_str(), p.floor.c_str(), m->value,
                        f->value, unit.c_str(), ratio);
            if (p.target > 0) {
                met = met && ratio <= p.target;
                std::printf("%6.2fx %s\n", p.target, ratio <= p.target ? "met" : "MISSED");
            } else {
                std::printf("%7s context\n", "");
            }
        }
        return met;
    }

private:
    struct Figure {
        double value;
        std::string unit;
    };
    const Figure* find(const std::string& benchmark, const std::string& counter) const {
        const auto b = medians_.find(benchmark);
        if (b == medians_.end()) return nullptr;
        const auto c = b->second.find(counter);
        return c == b->second.end() ? nullptr : &c->second;
    }

    std::vector<Pair> pairs_;
    std::map<std::string, std::map<std::string, Figure>> medians_;
};

// Runs the benchmarks as medians of 15 interleaved repetitions and prints the
// ratios; the exit status says whether every target was met.
inline int runWithRatios(int argc, char** argv, std::vector<RatioReporter::Pair> pairs) {
    std::vector<char*> args(argv, argv + argc);
    std::string reps = "--benchmark_repetitions=15",
                interleave = "--benchmark_enable_random_interleaving=true",
                aggregates = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, {reps.data(), interleave.data(), aggregates.data()});
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.printRatios() ? 0 : 1;
}
