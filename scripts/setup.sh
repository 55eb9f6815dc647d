#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, and
# the locales the tests run under. Does nothing when everything is present.
set -euo pipefail

packages=(
  g++ cmake make
  qt6-base-dev libgl-dev libxcb1-dev qt6-qpa-plugins fonts-liberation2
  libgtest-dev libgmock-dev libbenchmark-dev
  # the fuzz harnesses: clang and its libFuzzer and sanitizer runtimes
  clang libclang-rt-14-dev
  xvfb xauth x11-utils imagemagick
  # a real X11 window manager, which frames the window a moment after it is shown
  openbox
  at-spi2-core dbus-daemon python3-pyatspi python3-dbus xdotool
  # a real screen reader in the tests: Orca in German, its speech through speech-dispatcher into a file
  orca speech-dispatcher
  # the program on Wayland: the platform plugin and a compositor with a headless backend
  qt6-wayland weston
  locales valgrind desktop-file-utils appstream dpkg-dev file time
  emscripten python3-fonttools
  # the browser engines the web edition is tested in
  chromium firefox-esr webkit2gtk-driver
  # the model built and checked for 64-bit ARM and Windows (and WebAssembly, above)
  g++-aarch64-linux-gnu qemu-user-static g++-mingw-w64-x86-64-posix wine64
)
# Debian's nodejs and npm, unless the machine brings its own Node.js with npm
# inside, which must not be replaced.
command -v npm >/dev/null || packages+=(nodejs npm)
locales_needed=(de_DE.UTF-8 en_US.UTF-8)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; elif command -v sudo >/dev/null; then sudo "$@"; else
    echo "setup: need root (or sudo) to run: $*" >&2; exit 1
  fi
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

have_locales=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
gen=()
for l in "${locales_needed[@]}"; do
  norm=$(echo "$l" | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
  grep -qx "$norm" <<<"$have_locales" || gen+=("$l")
done
if [ ${#gen[@]} -gt 0 ]; then
  echo "setup: generating locales ${gen[*]}"
  for l in "${gen[@]}"; do
    as_root sed -i "s/^# *\(${l} UTF-8\)/\1/" /etc/locale.gen
    grep -q "^${l} UTF-8" /etc/locale.gen || echo "${l} UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
  done
  as_root locale-gen >/dev/null
fi

# The browser tests' npm packages, exactly as locked. puppeteer-core drives
# Debian's chromium and firefox-esr and never downloads a browser; no install
# scripts run.
here=$(cd "$(dirname "$0")/.." && pwd)
if ! cmp -s "$here/package-lock.json" "$here/node_modules/.installed-package-lock.json"; then
  echo "setup: installing the npm packages of package-lock.json"
  (cd "$here" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
  cp "$here/package-lock.json" "$here/node_modules/.installed-package-lock.json"
fi
