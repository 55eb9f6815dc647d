#!/usr/bin/env bash
# Runs the window on the accessibility bus and checks what assistive
# technology reads of it.
# Usage: run.sh PROGRAM [CHECKS.py]   (the checks default to window_check.py)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export PROGRAM=$1 CHECKS=${2:-$here/window_check.py}
exec bash "$here/on-the-bus.sh" bash -c '
  set -u
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$PROGRAM" 2>"$XDG_RUNTIME_DIR/program.log" &
  export PROGRAM_PID=$!
  /usr/bin/python3 "$CHECKS"
  rc=$?
  if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
    echo "the program ended early (DISPLAY=$DISPLAY):"; cat "$XDG_RUNTIME_DIR/program.log"; xdpyinfo | head -3; rc=1
  fi
  kill "$PROGRAM_PID" 2>/dev/null || true
  exit $rc'
