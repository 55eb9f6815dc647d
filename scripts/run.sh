#!/usr/bin/env bash
# Starts the program. Where there is no display, runs it on a virtual X
# server, saves a screenshot of its window and says where the file is.
set -euo pipefail
build=${1:-build}
program="$build/src/app/zirvel-tessaro-q40"
shot=${SCREENSHOT:-$build/screenshot.png}

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

. "$(dirname "$0")/xvfb.sh"
start_xvfb

"$program" &
app=$!
trap 'kill "$app" "$XVFB_PID" 2>/dev/null || true' EXIT
title=Zirvel_Utility_Tessaro_Q40_P_V
for _ in $(seq 100); do
  xwininfo -name "$title" >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 1  # the start-up timer and the first paint
id=$(xwininfo -name "$title" | awk '/Window id:/ {print $4}')
# SCREENSHOT_KEYS: keys typed into the window before the picture (xdotool's names), e.g. "v 3 0 0 Return".
if [ -n "${SCREENSHOT_KEYS:-}" ]; then
  # shellcheck disable=SC2086  # one name per key
  xdotool key --window "$id" --delay 50 $SCREENSHOT_KEYS
  sleep 0.5
fi
import -window "$id" "$shot"
echo "No display here: ran the program on a virtual X server and saved its window as $shot"
