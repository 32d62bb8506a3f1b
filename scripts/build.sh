#!/usr/bin/env bash
# Configures and builds into build/ (or $KALVAR_BUILD_DIR).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/setup.sh"
build="${KALVAR_BUILD_DIR:-$here/build}"
cmake -S "$here" -B "$build" -G Ninja ${KALVAR_CMAKE_ARGS:-}
cmake --build "$build" -j "${KALVAR_JOBS:-$(nproc)}"
