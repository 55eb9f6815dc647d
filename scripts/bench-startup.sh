#!/usr/bin/env bash
# Start-up to the first visible chart, as a whole process under Xvfb, against
# an empty window of the same size that quits after its first paint. Runs are
# interleaved; prints medians of wall time and peak memory, and their ratios.
set -euo pipefail
build=${1:-build-bench}
runs=${RUNS:-21}
probe="$build/bench/startup_probe"
floor="$build/bench/empty_window"

. "$(dirname "$0")/xvfb.sh"
start_xvfb 120
export QT_QPA_PLATFORM=xcb
tmp=$(mktemp)

# One run: prints "wall_ms peak_kib".
measure() {
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f '%M' -o "$tmp.rss" "$1" >/dev/null 2>&1
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000 )) $(tail -1 "$tmp.rss")"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

measure "$probe" >/dev/null; measure "$floor" >/dev/null  # warm the caches
: >"$tmp.probe"; : >"$tmp.floor"
for _ in $(seq "$runs"); do
  measure "$probe" >>"$tmp.probe"
  measure "$floor" >>"$tmp.floor"
done
pw=$(cut -d' ' -f1 "$tmp.probe" | median); fw=$(cut -d' ' -f1 "$tmp.floor" | median)
pm=$(cut -d' ' -f2 "$tmp.probe" | median); fm=$(cut -d' ' -f2 "$tmp.floor" | median)
rm -f "$tmp" "$tmp".*

status=0
row() {  # name figure floor unit target
  local ratio verdict
  ratio=$(awk -v a="$2" -v b="$3" 'BEGIN {printf "%.2f", a / b}')
  verdict=$(awk -v r="$ratio" -v t="$5" 'BEGIN {print (r <= t) ? "met" : "MISSED"}')
  [ "$verdict" = met ] || status=1
  printf '%-34s %-34s %10.1f %10.1f %6sx %6.2fx %s (%s)\n' "$1" "empty window" "$2" "$3" "$ratio" "$5" "$verdict" "$4"
}
echo
echo "start-up to the first visible chart, median of $runs interleaved runs under Xvfb"
row "startup/wall" "$(awk -v v="$pw" 'BEGIN {print v / 1000}')" "$(awk -v v="$fw" 'BEGIN {print v / 1000}')" ms 1.2
row "startup/peakMemory" "$(awk -v v="$pm" 'BEGIN {print v / 1024}')" "$(awk -v v="$fm" 'BEGIN {print v / 1024}')" MiB 1.2
exit $status
