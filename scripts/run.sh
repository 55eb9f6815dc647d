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

# Pick a free display number for the virtual server.
n=99
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$app" "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done

DISPLAY=":$n" "$program" &
app=$!
title=Zirvel_Utility_Tessaro_Q40_P_V
for _ in $(seq 100); do
  DISPLAY=":$n" xwininfo -name "$title" >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 1  # the start-up timer and the first paint
id=$(DISPLAY=":$n" xwininfo -name "$title" | awk '/Window id:/ {print $4}')
DISPLAY=":$n" import -window "$id" "$shot"
echo "No display here: ran the program on a virtual X server and saved its window as $shot"
