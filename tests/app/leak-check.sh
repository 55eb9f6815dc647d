#!/usr/bin/env bash
# Starts and closes the program under valgrind memcheck on a virtual X server:
# no bytes definitely lost and no memory errors, beyond the libraries' own
# reports listed, with reasons, in the suppression file.
set -euo pipefail
program=$1
suppressions=$2
. "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb
log=$(mktemp)
set +e
QT_QPA_PLATFORM=xcb valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite \
  --show-leak-kinds=definite --error-exitcode=3 --num-callers=40 --suppressions="$suppressions" \
  "$program" >/dev/null 2>"$log"
status=$?
set -e
grep -E "definitely lost:|ERROR SUMMARY|suppressed:" "$log" || true
[ "$status" -eq 0 ] || { cat "$log"; echo "exit status $status"; exit 1; }
rm -f "$log"
