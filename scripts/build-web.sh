#!/usr/bin/env bash
# Builds the web edition: one self-contained page, and site/ in the build
# directory, the same page as an installable site.
#   build-web.sh BUILD_DIR PAGE
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?the build directory}
page=$(realpath -m "${2:?the page to write}")
source "$here/scripts/emscripten-env.sh"
emcmake cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZIRVEL_BUILD_TESTS=OFF -DZIRVEL_WERROR=ON \
  -DZIRVEL_WEB_PAGE="$page" >/dev/null
cmake --build "$build" --target tessaro_page -j "${JOBS:-2}"
