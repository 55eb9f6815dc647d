#!/usr/bin/env bash
# Without a reachable display the program says so in one line and exits 1.
set -u
program=$1
for display in "" ":7391"; do
  err=$(env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb "$program" 2>&1 >/dev/null)
  status=$?
  lines=$(printf '%s\n' "$err" | grep -c .)
  if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q "Kein Bildschirm" <<<"$err"; then
    echo "DISPLAY='$display': exit $status, $lines line(s) on stderr:"
    printf '%s\n' "$err"
    exit 1
  fi
done
echo "ok"
