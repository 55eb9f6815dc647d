// Start-up to the first visible chart, as whole processes on the X server the
// caller provides: wall time and peak resident memory of the program against
// its fair floor (the same widgets, texts and a chart-sized image, but no model
// and no chart), and against an empty window for context.
#include "RatioReporter.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>

extern char** environ;

namespace {

// One run of the program, timed from the spawn to its exit; its peak resident
// memory (KiB) is added to `peakKiB`.
bool runOnce(const char* program, double& seconds, long& peakKiB) {
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    peakKiB += usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void startup(benchmark::State& st, const char* program) {
    long peakKiB = 0;
    for (auto _ : st) {
        double seconds = 0;
        if (!runOnce(program, seconds, peakKiB)) {
            st.SkipWithError("the program did not start and end cleanly (is there an X server?)");
            break;
        }
        st.SetIterationTime(seconds);
    }
    st.counters["peak"] =
        benchmark::Counter(static_cast<double>(peakKiB) / 1024, benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(startup, program, ZIRVEL_STARTUP_PROBE)
    ->Name("startup/program")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startup, plainWindow, ZIRVEL_PLAIN_WINDOW)
    ->Name("startup/plainWindow")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startup, emptyWindow, ZIRVEL_EMPTY_WINDOW)
    ->Name("startup/emptyWindow")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return runWithRatios(argc, argv,
                         {{"startup/program", "startup/plainWindow", 1.1},
                          {"startup/program", "startup/plainWindow", 1.1, "peak", "MiB"},
                          {"startup/program", "startup/emptyWindow", 0},
                          {"startup/program", "startup/emptyWindow", 0, "peak", "MiB"}});
}
