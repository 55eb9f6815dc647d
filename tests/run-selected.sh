#!/usr/bin/env bash
# Runs the tests of a GoogleTest program that a --gtest_filter selection picks, and fails where the
# selection, or any one of its patterns, picks no test, or where no picked test passed: a run that
# executes nothing would otherwise report success. Says how many tests it ran.
#   tests/run-selected.sh PROGRAM SELECTION
set -euo pipefail
program=$1
selection=$2

listed() { "$program" --gtest_list_tests --gtest_filter="$1" 2>/dev/null | grep -c '^  ' || true; }

# "A:B-C:D" runs what A or B matches, except what C or D matches.
positive=${selection%%-*}
negative=${selection#"$positive"}
negative=${negative#-}
IFS=: read -ra included <<<"${positive:-*}"
IFS=: read -ra excluded <<<"$negative"
for pattern in "${included[@]}"; do
  [ "$(listed "$pattern")" -gt 0 ] || { echo "run-selected: \"$pattern\" matches no test of $program" >&2; exit 1; }
done
for pattern in "${excluded[@]}"; do
  [ "$(listed "$pattern")" -gt 0 ] || { echo "run-selected: \"-$pattern\" leaves out no test of $program" >&2; exit 1; }
done
selected=$(listed "$selection")
[ "$selected" -gt 0 ] || { echo "run-selected: \"$selection\" selects no test of $program" >&2; exit 1; }

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
"$program" --gtest_filter="$selection" --gtest_color=no 2>&1 | tee "$log" || status=$?
passed=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\{0,1\}\..*/\1/p' "$log" | tail -1)
skipped=$(sed -n 's/^\[  SKIPPED \] \([0-9]*\) tests\{0,1\}, listed below:.*/\1/p' "$log" | tail -1)
passed=${passed:-0} skipped=${skipped:-0}
echo "run-selected: $passed of $selected selected tests passed, $skipped skipped: $selection"
[ "$status" -eq 0 ] || exit "$status"
[ "$passed" -gt 0 ] || { echo "run-selected: no selected test passed" >&2; exit 1; }
[ $((passed + skipped)) -eq "$selected" ] || { echo "run-selected: $selected selected, $passed passed and $skipped skipped" >&2; exit 1; }
