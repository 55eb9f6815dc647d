#!/usr/bin/env bash
# Runs one test file under node's test runner and fails where none of its tests passed: a file
# whose tests are all skipped, or that defines none, would otherwise report success. Says how
# many tests ran.
#   tests/web/node-test.sh FILE
set -uo pipefail
file=$1
tap=$(mktemp)
trap 'rm -f "$tap"' EXIT
node --test --test-reporter=tap "$file" | tee "$tap"
status=${PIPESTATUS[0]}
count() { sed -n "s/^# $1 \([0-9]*\)\$/\1/p" "$tap" | tail -1; }
tests=$(count tests) passed=$(count pass) skipped=$(count skipped)
echo "node-test: ${passed:-0} of ${tests:-0} tests passed, ${skipped:-0} skipped: $(basename "$file")"
[ "$status" -eq 0 ] || exit "$status"
[ "${passed:-0}" -gt 0 ] || { echo "node-test: no test of $file passed" >&2; exit 1; }
