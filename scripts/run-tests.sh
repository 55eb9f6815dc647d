#!/usr/bin/env bash
# Runs the whole suite of one build directory, headless: the one place that
# puts Qt on its offscreen platform for the tests.
set -euo pipefail
build=${1:-build}
export QT_QPA_PLATFORM=offscreen
here=$(cd "$(dirname "$0")/.." && pwd)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/tests/sanitizers/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
