#!/usr/bin/env bash
# The window on Wayland: weston's headless backend, started and stopped here
# for each screen size, and the program on Qt's Wayland plugin, which draws the
# window's title bar itself. Its protocol log shows the window made a toplevel
# with its title and the desktop entry's id (by which the compositor finds the
# icon) and its first frame drawn, the window with its title bar as designed
# on a large screen and as large as fits on small ones; the program stays up.
# Usage: wayland-check.sh PROGRAM
set -u
program=$1
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
weston=
program_pid=
stop() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$weston" ] && kill "$weston" 2>/dev/null
  wait 2>/dev/null
  program_pid= weston=
}
trap 'stop; rm -rf "$XDG_RUNTIME_DIR"' EXIT

status=0
fail() { echo "$size: $*"; status=1; }

for size in 1280x800 1024x600 800x600; do
  width=${size%x*} height=${size#*x}
  socket=zirvel-test-$size
  weston --backend=headless-backend.so --socket="$socket" --width="$width" --height="$height" --idle-time=0 \
    >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
  weston=$!
  for _ in $(seq 300); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
  if [ ! -S "$XDG_RUNTIME_DIR/$socket" ]; then
    fail "weston did not start:"; cat "$XDG_RUNTIME_DIR/weston.log"; stop; continue
  fi

  log=$XDG_RUNTIME_DIR/program-$size.log
  env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" 2>"$log" &
  program_pid=$!
  # The first frame: a buffer attached to a surface after the toplevel was configured.
  for _ in $(seq 600); do
    grep -A1000 'ack_configure' "$log" | grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' && break
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  sleep 1  # anything that would end it soon after its first frame
  for expected in 'xdg_toplevel@[0-9]*\.set_title("Zirvel_Utility_Tessaro_Q40_P_V")' \
                  'xdg_toplevel@[0-9]*\.set_app_id("de.zirvel.TessaroQ40")' 'wl_surface@[0-9]*\.attach(wl_buffer'; do
    grep -q -- "$expected" "$log" || fail "not in the protocol log: $expected"
  done
  # The window with its title bar: as designed where it fits, else touching the screen's edge.
  read -r w h < <(grep -o 'set_window_geometry([0-9, ]*)' "$log" | tail -1 | tr -dc '0-9,' | awk -F, '{print $3, $4}')
  if [ -z "${w:-}" ]; then
    fail "no window geometry"
  elif [ "$width" -ge 957 ] && [ "$height" -ge 657 ]; then
    [ "$w" -eq 957 ] && [ "$h" -eq 657 ] || fail "the window is $w x $h, not 957 x 657 as designed"
  elif [ "$w" -gt "$width" ] || [ "$h" -gt "$height" ] || { [ "$w" -lt $((width - 1)) ] && [ "$h" -lt $((height - 1)) ]; }; then
    fail "the window is $w x $h: not the largest that fits"
  fi
  echo "$size: window $w x $h"
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended under weston"
  others=$(grep -v '^\[[ 0-9.]*\] \|^ *$' "$log")
  [ -z "$others" ] || { fail "the program said:"; printf '%s\n' "$others"; }
  stop
done
[ "$status" -eq 0 ] && echo "ok"
exit "$status"
