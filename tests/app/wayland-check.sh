#!/usr/bin/env bash
# The window on Wayland: weston's headless backend, started and stopped here,
# and the program on Qt's Wayland plugin. Its protocol log shows the window
# made a toplevel with its title and the desktop entry's id (by which the
# compositor finds the icon), and its first frame drawn; the program stays up.
# Usage: wayland-check.sh PROGRAM
set -u
program=$1
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
socket=zirvel-test
weston --backend=headless-backend.so --socket="$socket" --width=1280 --height=800 --idle-time=0 \
  >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
weston=$!
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  kill "$weston" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
for _ in $(seq 300); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
if [ ! -S "$XDG_RUNTIME_DIR/$socket" ]; then
  echo "weston did not start:"; cat "$XDG_RUNTIME_DIR/weston.log"; exit 1
fi

log=$XDG_RUNTIME_DIR/program.log
env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" 2>"$log" &
program_pid=$!
# The first frame: a buffer attached to a surface after the toplevel was configured.
for _ in $(seq 600); do
  grep -q 'ack_configure' "$log" && grep -A1000 'ack_configure' "$log" | grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' && break
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
sleep 1  # anything that would end it soon after its first frame
status=0
expect() {
  grep -q -- "$1" "$log" || { echo "not in the protocol log: $1"; status=1; }
}
expect 'xdg_toplevel@[0-9]*\.set_title("Zirvel_Utility_Tessaro_Q40_P_V")'
expect 'xdg_toplevel@[0-9]*\.set_app_id("de.zirvel.TessaroQ40")'
expect 'wl_surface@[0-9]*\.attach(wl_buffer'
if ! kill -0 "$program_pid" 2>/dev/null; then
  echo "the program ended under weston"; status=1
fi
others=$(grep -v '^\[[ 0-9.]*\] \|^ *$' "$log")
if [ -n "$others" ]; then
  echo "the program said:"; printf '%s\n' "$others"; status=1
fi
[ "$status" -eq 0 ] && echo "ok" || tail -20 "$XDG_RUNTIME_DIR/weston.log"
exit "$status"
