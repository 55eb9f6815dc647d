#!/usr/bin/env bash
# Runs every benchmark of a release build and prints each figure beside its
# floor and their ratio. Exits non-zero when a target is missed, after all ran.
set -uo pipefail
build=${1:-build-bench}
status=0
echo "== computeFlow against the same lookup in plain double"
"$build/bench/flow_bench" --benchmark_color=false || status=1
echo
echo "== one slider change against the same frame drawn with QPainter (offscreen)"
QT_QPA_PLATFORM=offscreen "$build/bench/slider_bench" --benchmark_color=false || status=1
echo
echo "== start-up"
bash "$(dirname "$0")/bench-startup.sh" "$build" || status=1
exit $status
