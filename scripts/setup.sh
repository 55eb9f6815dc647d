#!/usr/bin/env bash
# Installs the Debian packages a purpose needs, and for the tests the locales
# they run under; does nothing when everything is present.
#   scripts/setup.sh [run|web|test]...
# run (the default): build and start the window; web: build the web edition;
# test: everything the tests and benchmarks need, both editions' included.
set -euo pipefail

# Every package named once, in the list of the purpose it is for.
# What both editions' builds need: CMake, and the fonts each one carries.
build_packages=(cmake make fonts-liberation2)
run_packages=(
  g++ qt6-base-dev libgl-dev libxcb1-dev qt6-qpa-plugins
  # where there is no display: a virtual X server, the tools that wait for the
  # window on it, and the screenshot of it
  xvfb x11-utils imagemagick
)
web_packages=(emscripten python3-fonttools)
# Debian's nodejs and npm, unless the machine brings its own Node.js with npm
# inside, which must not be replaced.
command -v npm >/dev/null || web_packages+=(nodejs npm)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  # the fuzz harnesses: clang and its libFuzzer and sanitizer runtimes
  clang libclang-rt-14-dev
  # a real X11 window manager, which frames the window a moment after it is shown
  openbox
  at-spi2-core dbus-daemon python3-pyatspi python3-dbus xdotool
  # a real screen reader in the tests: Orca in German, its speech through speech-dispatcher into a file
  orca speech-dispatcher
  # the program on Wayland: the platform plugin and a compositor with a headless backend
  qt6-wayland weston
  locales valgrind desktop-file-utils appstream dpkg-dev file time
  # the browser engines the web edition is tested in
  chromium firefox-esr webkit2gtk-driver
  # the model built and checked for 64-bit ARM and Windows (and WebAssembly, with web's)
  g++-aarch64-linux-gnu qemu-user-static g++-mingw-w64-x86-64-posix wine64
)
locales_needed=(de_DE.UTF-8 en_US.UTF-8)

# Which lists each purpose takes.
purposes=("${@:-run}")
lists=()
for purpose in "${purposes[@]}"; do
  case $purpose in
    run) lists+=(build run) ;;
    web) lists+=(build web) ;;
    test) lists+=(build run web test) ;;
    *) echo "setup: no purpose $purpose: run, web or test" >&2; exit 2 ;;
  esac
done
wants() { [[ " ${lists[*]} " == *" $1 "* ]]; }
packages=()
for list in build run web test; do
  wants "$list" || continue
  declare -n named="${list}_packages"
  packages+=("${named[@]}")
done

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

generate_locales() {
  local have_locales gen=() l norm
  have_locales=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
  for l in "${locales_needed[@]}"; do
    norm=$(echo "$l" | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
    grep -qx "$norm" <<<"$have_locales" || gen+=("$l")
  done
  [ ${#gen[@]} -gt 0 ] || return 0
  echo "setup: generating locales ${gen[*]}"
  for l in "${gen[@]}"; do
    as_root sed -i "s/^# *\(${l} UTF-8\)/\1/" /etc/locale.gen
    grep -q "^${l} UTF-8" /etc/locale.gen || echo "${l} UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
  done
  as_root locale-gen >/dev/null
}
if wants test; then generate_locales; fi

# The web build's minifier and the browser tests' npm packages, exactly as
# locked. puppeteer-core drives Debian's chromium and firefox-esr and never
# downloads a browser; no install scripts run.
here=$(cd "$(dirname "$0")/.." && pwd)
if wants web && ! cmp -s "$here/package-lock.json" "$here/node_modules/.installed-package-lock.json"; then
  echo "setup: installing the npm packages of package-lock.json"
  (cd "$here" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
  cp "$here/package-lock.json" "$here/node_modules/.installed-package-lock.json"
fi
