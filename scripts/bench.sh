#!/usr/bin/env bash
# Runs every benchmark of a release build; each program prints its figures
# beside their floors and the ratios (bench/RatioReporter.h). Exits non-zero
# when a target is missed, after all ran.
set -uo pipefail
build=${1:-build-bench}
status=0
echo "== computeFlow against the same lookup in plain double"
"$build/bench/flow_bench" --benchmark_color=false || status=1
echo
echo "== one slider change against plain Qt doing the same visible work (offscreen)"
QT_QPA_PLATFORM=offscreen "$build/bench/slider_bench" --benchmark_color=false || status=1
echo
echo "== start-up to the first visible chart, whole processes on a virtual X server"
. "$(dirname "$0")/xvfb.sh"
start_xvfb
QT_QPA_PLATFORM=xcb "$build/bench/startup_bench" --benchmark_color=false || status=1
exit $status
