#!/usr/bin/env bash
# Starts and closes the program under valgrind memcheck on a virtual X server:
# no bytes definitely lost and no memory errors, beyond the libraries' own
# reports listed, with reasons, in the suppression file.
set -euo pipefail
program=$1
suppressions=$2
n=140
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
log=$(mktemp)
set +e
DISPLAY=":$n" QT_QPA_PLATFORM=xcb valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite \
  --show-leak-kinds=definite --error-exitcode=3 --num-callers=40 --suppressions="$suppressions" \
  "$program" >/dev/null 2>"$log"
status=$?
set -e
grep -E "definitely lost:|ERROR SUMMARY|suppressed:" "$log" || true
[ "$status" -eq 0 ] || { cat "$log"; echo "exit status $status"; exit 1; }
rm -f "$log"
