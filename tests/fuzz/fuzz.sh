#!/usr/bin/env bash
# One harness: every input of its committed corpus once, then libFuzzer for
# a bounded time from that corpus and what earlier runs found. Fails on a
# finding (kept in WORK/findings) and on a run that executed nothing.
# Usage: fuzz.sh HARNESS CORPUS WORK SECONDS (FUZZ_SECONDS overrides SECONDS)
set -euo pipefail
harness=$1 seeds=$2 work=$3
seconds=${FUZZ_SECONDS:-$4}
mkdir -p "$work/corpus" "$work/findings"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

mapfile -t inputs < <(find "$seeds" -type f | sort)
if [ ${#inputs[@]} -eq 0 ]; then
  echo "fuzz: no inputs in $seeds" >&2
  exit 1
fi
found() {
  echo "fuzz: $(basename "$harness") found a fault; its input is kept in $work/findings:" >&2
  ls -1 "$work/findings" >&2
  exit 1
}

# The corpus, each input once and on its own; one that fails is copied among the findings.
failed=0
for input in "${inputs[@]}"; do
  log=$work/replay.log
  if ! "$harness" "$input" >"$log" 2>&1 || ! grep -q '^Executed ' "$log"; then
    cat "$log" >&2
    cp "$input" "$work/findings/corpus-$(basename "$input")"
    failed=1
  fi
done
[ $failed -eq 0 ] || found
echo "fuzz: $(basename "$harness") replayed its ${#inputs[@]} inputs"

# New inputs go to the work corpus, never into the committed one.
log=$work/run.log
if ! "$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -print_final_stats=1 \
    -artifact_prefix="$work/findings/" "$work/corpus" "$seeds" >"$log" 2>&1; then
  tail -n 60 "$log" >&2
  found
fi
executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
if [ -z "$executed" ] || [ "$executed" -eq 0 ]; then
  tail -n 20 "$log" >&2
  echo "fuzz: the run executed nothing" >&2
  exit 1
fi
grep -E '^#[0-9]+ +DONE' "$log" | tail -n 1 || true
grep '^stat::' "$log"
