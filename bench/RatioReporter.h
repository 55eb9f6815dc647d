#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Console output as usual, then each measured figure beside its floor as a
// ratio of medians (the machines are shared and noisy; medians of
// interleaved repetitions are what we compare).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Pair {
        std::string measured, floor;
        double target;
    };
    explicit RatioReporter(std::vector<Pair> pairs) : pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medians_[r.run_name.function_name] = r.GetAdjustedRealTime();
    }

    // Returns whether every target was met.
    bool printRatios() const {
        bool met = true;
        std::printf("\n%-34s %-34s %10s %10s %7s %7s\n", "figure", "floor", "figure", "floor", "ratio",
                    "target");
        for (const auto& p : pairs_) {
            const auto m = medians_.find(p.measured), f = medians_.find(p.floor);
            if (m == medians_.end() || f == medians_.end()) continue;
            const double ratio = m->second / f->second;
            met = met && ratio <= p.target;
            std::printf("%-34s %-34s %10.1f %10.1f %6.2fx %6.2fx %s\n", p.measured.c_str(), p.floor.c_str(),
                        m->second, f->second, ratio, p.target, ratio <= p.target ? "met" : "MISSED");
        }
        return met;
    }

private:
    std::vector<Pair> pairs_;
    std::map<std::string, double> medians_;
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
