#!/usr/bin/env bash
# Runs every benchmark of a release build and prints each figure beside its floor.
set -euo pipefail
build=${1:-build-bench}
status=0
"$build/bench/flow_bench" --benchmark_color=false || status=1
exit $status
