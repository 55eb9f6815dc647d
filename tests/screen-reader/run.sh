#!/usr/bin/env bash
# Runs orca_check.py for the window or the page on a virtual X server of its
# own, with a session bus and an accessibility bus of its own, so that it
# neither hears nor disturbs any other program. Exits 77 (skipped) where Orca
# cannot run here, saying why.
# Usage: run.sh window PROGRAM | run.sh chromium|firefox PAGE [WIDTHxHEIGHT]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mode=$1 target=$2 size=${3:-}

need=(orca speech-dispatcher xdotool openbox Xvfb dbus-run-session)
case $mode in
  chromium) need+=(chromium) ;;
  firefox) need+=(firefox-esr) ;;
esac
for tool in "${need[@]}"; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (scripts/setup.sh installs it)"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "skipped: at-spi2-core is not installed"; exit 77; }
[ -e "$target" ] || { echo "skipped: $target does not exist"; exit 77; }
# Orca refuses to start beside another Orca of the same user (a screen reader
# in use on this desktop), and that one must be left alone.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "skipped: another Orca of this user is running (pid $(pgrep -u "$(id -u)" -x orca | tr '\n' ' '))"
  exit 77
fi

. "$here/../../scripts/xvfb.sh"
start_xvfb 1280x1024
set +e
dbus-run-session -- bash -c '
  export XDG_RUNTIME_DIR=$(mktemp -d)
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  launcher=$!
  /usr/bin/python3 "$0" "$1" "$2" $3
  rc=$?
  kill "$launcher" 2>/dev/null
  rm -rf "$XDG_RUNTIME_DIR"
  exit $rc' "$here/orca_check.py" "$mode" "$target" "$size" 2>&1 | grep -v '^dbus-daemon\['
exit "${PIPESTATUS[0]}"
