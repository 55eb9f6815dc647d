#!/usr/bin/env bash
# Starts the program; until the window exists this only reports the build.
set -euo pipefail
build=${1:-build}
echo "Built the flow model in $build; the window comes with the next step."
