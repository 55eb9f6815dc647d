# Sourced: starts a virtual X server on a display the server picks itself (so
# servers started at the same time never race for one), exports DISPLAY once
# it answers, and stops the server when the calling script exits. The server
# does not reset when its last client leaves (the probe, for one): a program
# that connects while it resets finds no server.
# Usage: start_xvfb [WIDTHxHEIGHT]   (1024x768 unless told)
start_xvfb() {
  local displayfile
  displayfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset 3>"$displayfile" >/dev/null 2>&1 &
  XVFB_PID=$!
  trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT
  for _ in $(seq 300); do [ -s "$displayfile" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$displayfile")"
  rm -f "$displayfile"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "start_xvfb: the virtual X server on DISPLAY=$DISPLAY does not answer" >&2
  return 1
}
