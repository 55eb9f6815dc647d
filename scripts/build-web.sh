#!/usr/bin/env bash
# Builds the web edition: build-web/tessaro-q40.html, one self-contained file,
# and build-web/site/, the same page as an installable site.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-web}
source "$here/scripts/emscripten-env.sh"
emcmake cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZIRVEL_BUILD_TESTS=OFF -DZIRVEL_WERROR=ON >/dev/null
cmake --build "$build" --target tessaro_page tessaro_site -j "${JOBS:-2}"
