#!/usr/bin/env bash
# The window under a real X11 window manager, openbox, which frames the window
# and tells how wide its frame is (_NET_FRAME_EXTENTS) only a moment after the
# window is shown. On a netbook's screen and on SVGA, each a virtual X server
# of its own: ten starts with the manager up and ready, and one where it starts
# only once the window is up. Every time the window ends with its frame inside
# the screen, showing the whole design, title bar included, as large as fits,
# and stays so. The geometry is the X server's: the frame window openbox put
# around the window, the window itself and the extents openbox gives.
# Usage: window-manager-check.sh PROGRAM
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/xvfb.sh"
title=Zirvel_Utility_Tessaro_Q40_P_V
design_width=957 design_height=657  # the design's outer size, its frame included
starts=10

status=0
fail() { echo "$screen $start: $*"; status=1; }

# "x y width height" of a window on the screen, border included.
geometry() {
  xwininfo -id "$1" 2>/dev/null | awk -F: '
    /Absolute upper-left X/ {x = $2} /Absolute upper-left Y/ {y = $2}
    /Width/ {w = $2} /Height/ {h = $2} /Border width/ {b = $2}
    END {if (w != "") print x - b, y - b, w + 2 * b, h + 2 * b}'
}
# The window of the program's title, and the one openbox framed it in: the
# ancestor that is a child of the root window.
client() { xwininfo -name "$title" 2>/dev/null | awk '/Window id:/ {print $4; exit}'; }
frame_of() {
  local window=$1 parent
  while parent=$(xwininfo -children -id "$window" 2>/dev/null | awk '/Parent window id:/ {print $4, $5}') &&
        [ -n "$parent" ] && [ "${parent#* }" != "(the" ]; do
    window=${parent%% *}
  done
  echo "$window"
}

# One line on the window as it stands now; "fitted" where it passes every
# check, else what is wrong.
describe() {
  local id frame extents
  id=$(client)
  [ -n "$id" ] || { echo "no window"; return; }
  frame=$(frame_of "$id")
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '[0-9]*, [0-9]*, [0-9]*, [0-9]*' | tr -d ,)
  [ -n "$extents" ] || { echo "no _NET_FRAME_EXTENTS yet"; return; }
  echo "$(geometry "$frame") $(geometry "$id") $extents" | awk -v W="$width" -v H="$height" \
    -v dw="$design_width" -v dh="$design_height" '
    function round(v) { return int(v + 0.5) }
    {
      fx = $1; fy = $2; fw = $3; fh = $4; x = $5; y = $6; w = $7; h = $8
      l = $9; r = $10; t = $11; b = $12
      line = sprintf("frame %dx%d%+d%+d, extents %d,%d,%d,%d, window %dx%d%+d%+d", fw, fh, fx, fy, l, r, t, b, w, h, x, y)
      wrong = ""
      if (x != fx + l || y != fy + t || fw != w + l + r || fh != h + t + b)
        wrong = wrong "; the frame is not the window and its extents"
      if (fx < 0 || fy < 0 || fx + fw > W || fy + fh > H) wrong = wrong "; the frame reaches past the screen"
      # The whole design at the largest scale that fits, never above its own: its client area,
      # the design less the frame, at that scale.
      cw = dw - l - r; ch = dh - t - b
      s = (W - l - r) / cw; if ((H - t - b) / ch < s) s = (H - t - b) / ch; if (s > 1) s = 1
      if (w < round(cw * s) - 1 || w > round(cw * s) + 1 || h < round(ch * s) - 1 || h > round(ch * s) + 1)
        wrong = wrong sprintf("; not the design at scale %.4f (%dx%d)", s, round(cw * s), round(ch * s))
      print line (wrong == "" ? ": fitted" : wrong)
    }'
}

# Waits until the window is fitted and then looks again a moment later, when
# any late news from the window manager has been dealt with; prints the last look.
# On a busy machine the program may take long to show at all: that is no fault here.
patience=60
settled() {
  local now deadline=$((SECONDS + patience))
  while [ "$SECONDS" -lt "$deadline" ]; do
    now=$(describe)
    case $now in *": fitted") break ;; esac
    sleep 0.1
  done
  sleep 0.5
  describe
}

start_program() {
  QT_QPA_PLATFORM=xcb "$program" 2>"$scratch/program.log" &
  program_pid=$!
}
stop_program() {
  kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  others=$(grep -v '^QStandardPaths: ' "$scratch/program.log")
  [ -z "$others" ] || fail "the program said: $others"
}
start_openbox() {
  XDG_CONFIG_HOME=$scratch XDG_CACHE_HOME=$scratch XDG_DATA_HOME=$scratch \
    openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
  openbox_pid=$!
}
stop_openbox() {
  kill "$openbox_pid" 2>/dev/null
  wait "$openbox_pid" 2>/dev/null
}

# Tells how the started program's window ends, and stops the program.
check_start() {
  result=$(settled)
  echo "$1: $result"
  case $result in *": fitted") ;; *) fail "not fitted" ;; esac
  stop_program
}

check_screen() {
  screen=$1 start=
  width=${screen%x*} height=${screen#*x}
  scratch=$(mktemp -d)
  start_xvfb "$screen"
  program_pid= openbox_pid=
  trap 'kill $program_pid $openbox_pid "$XVFB_PID" 2>/dev/null; rm -rf "$scratch"' EXIT

  # Ready: openbox has set the work area on the root window.
  start_openbox
  for _ in $(seq 100); do xprop -root _NET_WORKAREA 2>/dev/null | grep -q = && break; sleep 0.1; done
  for start in $(seq "$starts"); do
    start_program
    check_start "$screen start $start"
  done
  stop_openbox

  start=late
  start_program
  deadline=$((SECONDS + patience))
  while [ "$SECONDS" -lt "$deadline" ]; do
    id=$(client)
    [ -n "$id" ] && xwininfo -id "$id" | grep -q IsViewable && break
    sleep 0.1
  done
  start_openbox
  check_start "$screen, window manager started after the window"
  stop_openbox
  exit "$status"
}

for screen in 1024x600 800x600; do
  (check_screen "$screen") || status=1
done
[ "$status" -eq 0 ] && echo "ok"
exit "$status"
