#!/usr/bin/env bash
# Runs a command on a virtual X server with a session bus and the
# accessibility bus, where Qt's AT-SPI bridge comes up as on a desktop.
# Usage: on-the-bus.sh COMMAND [ARGUMENTS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

. "$here/../../../scripts/xvfb.sh"
start_xvfb
set +e
dbus-run-session -- bash -c '
  set -u
  export XDG_RUNTIME_DIR=$(mktemp -d)
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  launcher=$!
  "$@"
  rc=$?
  kill "$launcher" 2>/dev/null || true
  rm -rf "$XDG_RUNTIME_DIR"
  exit $rc' on-the-bus "$@" 2>&1 | grep -v '^dbus-daemon\['
exit "${PIPESTATUS[0]}"
