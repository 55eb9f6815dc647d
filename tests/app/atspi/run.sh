#!/usr/bin/env bash
# Runs the window on a virtual X server with a session bus and the
# accessibility bus, and checks what assistive technology reads of it.
# Usage: run.sh PROGRAM [CHECKS.py]   (the checks default to window_check.py)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

. "$here/../../../scripts/xvfb.sh"
start_xvfb
export PROGRAM=$1 CHECKS=${2:-$here/window_check.py}
set +e
dbus-run-session -- bash -c '
  set -u
  export XDG_RUNTIME_DIR=$(mktemp -d)
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  launcher=$!
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$PROGRAM" 2>"$XDG_RUNTIME_DIR/program.log" &
  export PROGRAM_PID=$!
  /usr/bin/python3 "$CHECKS"
  rc=$?
  if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
    echo "the program ended early (DISPLAY=$DISPLAY):"; cat "$XDG_RUNTIME_DIR/program.log"; xdpyinfo | head -3; rc=1
  fi
  kill "$PROGRAM_PID" "$launcher" 2>/dev/null || true
  rm -rf "$XDG_RUNTIME_DIR"
  exit $rc' 2>&1 | grep -v '^dbus-daemon\['
exit "${PIPESTATUS[0]}"
