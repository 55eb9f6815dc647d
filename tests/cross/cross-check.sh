#!/usr/bin/env bash
# Builds the model and its suite for another platform and runs it there under
# an emulator: aarch64 (qemu-user), windows (wine64) or wasm (node).
#   tests/cross/cross-check.sh <aarch64|windows|wasm> <build directory>
set -euo pipefail
platform=$1
build=$2
here=$(cd "$(dirname "$0")/../.." && pwd)
toolchains=$here/cmake/toolchains

case $platform in
  aarch64)
    toolchain=$toolchains/aarch64-linux-gnu.cmake
    program=(qemu-aarch64-static -L /usr/aarch64-linux-gnu "$build/tests/model_tests") ;;
  windows)
    toolchain=$toolchains/x86_64-w64-mingw32.cmake
    # A prefix of our own, made once per build directory, without the
    # browser and .NET stand-ins that a first start would offer to install.
    export WINEPREFIX=$build/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    program=(/usr/lib/wine/wine64 "$build/tests/model_tests.exe") ;;
  wasm)
    # shellcheck source=../../scripts/emscripten-env.sh
    source "$here/scripts/emscripten-env.sh"
    toolchain=$toolchains/emscripten.cmake
    program=(node "$build/tests/model_tests.js") ;;
  *)
    echo "unknown platform: $platform" >&2
    exit 2 ;;
esac

mkdir -p "$build"
t0=$EPOCHREALTIME
cmake -S "$here" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DZIRVEL_WERROR=ON \
  -DZIRVEL_BUILD_TESTS=ON -DZIRVEL_BUILD_BENCH=OFF >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" --target model_tests -j 2
t1=$EPOCHREALTIME
"${program[@]}" --gtest_color=no
t2=$EPOCHREALTIME
awk -v p="$platform" -v a="$t0" -v b="$t1" -v c="$t2" 'BEGIN { printf "cross-check %s: build %.1f s, run %.1f s\n", p, b - a, c - b }'
