#!/usr/bin/env bash
# Where no window can open, the program says why in one line and exits 1:
# no display server, one that does not answer, a platform plugin that is not
# installed, a platform without a screen.
# Usage: no-display.sh PROGRAM
set -u
program=$1
platforms=$(qtpaths6 -query QT_INSTALL_PLUGINS)/platforms
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime  # as in any session: Wayland's library complains without it
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The program once more, beside a qt.conf whose plugins are X11's alone: a
# Wayland session on a machine without qt6-wayland.
mkdir -p "$work/x11-only/plugins/platforms"
ln -s "$platforms/libqxcb.so" "$work/x11-only/plugins/platforms/"
cp "$program" "$work/x11-only/"
printf '[Paths]\nPlugins=%s\n' "$work/x11-only/plugins" >"$work/x11-only/qt.conf"
x11_only=$work/x11-only/$(basename "$program")

status=0
check() {  # PROGRAM EXPECTED ENVIRONMENT...
  local run=$1 expected=$2
  shift 2
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" "$run" 2>&1 >/dev/null)
  code=$?
  want="zirvel-tessaro-q40: Kein Bildschirm erreichbar - $expected."
  if [ "$code" -ne 1 ] || [ "$err" != "$want" ]; then
    echo "$* $(basename "$(dirname "$run")"): exit $code, wanted exit 1 and"
    echo "  $want"
    echo "got:"
    printf '%s\n' "$err" | sed 's/^/  /'
    status=1
  fi
}

session="das Programm braucht eine grafische Sitzung (DISPLAY oder WAYLAND_DISPLAY)"
check "$program" "$session"
check "$program" "$session" QT_QPA_PLATFORM=xcb DISPLAY=
check "$program" "der X-Server DISPLAY=:7391 antwortet nicht" DISPLAY=:7391
check "$program" "die Plattform linuxfb findet keinen Bildschirm" QT_QPA_PLATFORM=linuxfb:fb=/dev/null
check "$program" 'die Qt-Plattform "nirgends" fehlt' QT_QPA_PLATFORM=nirgends
check "$x11_only" "die Wayland-Unterstützung (qt6-wayland) fehlt, bitte das Paket qt6-wayland installieren" \
  WAYLAND_DISPLAY=wayland-0
check "$x11_only" "die Wayland-Unterstützung (qt6-wayland) fehlt, bitte das Paket qt6-wayland installieren; der X-Server DISPLAY=:7391 antwortet nicht" \
  WAYLAND_DISPLAY=wayland-0 DISPLAY=:7391
if [ -e "$platforms/libqwayland-generic.so" ]; then
  check "$program" "der Wayland-Compositor WAYLAND_DISPLAY=nirgends-0 antwortet nicht" WAYLAND_DISPLAY=nirgends-0
fi
if [ ! -e /dev/dri/card0 ]; then  # with a graphics card eglfs would open a screen
  check "$program" "die Plattform eglfs findet keinen Bildschirm" QT_QPA_PLATFORM=eglfs
fi
[ "$status" -eq 0 ] && echo "ok"
exit "$status"
