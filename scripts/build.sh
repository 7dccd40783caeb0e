#!/bin/sh
# Configures and builds everything into build/ (or $BUILD_DIR), with $JOBS parallel jobs (all cores
# by default). $BUILD_TYPE picks the build type (RelWithDebInfo by default), $CXX_COMPILER the
# compiler, and UI_WERROR=ON makes warnings errors; $CMAKE_ARGS adds further options.
set -e
cd "$(dirname "$0")/.."
./scripts/deps.sh
BUILD_DIR="${BUILD_DIR:-build}"
set -- -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
[ -z "$CXX_COMPILER" ] || set -- "$@" -DCMAKE_CXX_COMPILER="$CXX_COMPILER"
[ -z "$UI_WERROR" ] || set -- "$@" -DUI_WERROR="$UI_WERROR"
# shellcheck disable=SC2086 # the options are words
cmake -S . -B "$BUILD_DIR" "$@" $CMAKE_ARGS >/dev/null
cmake --build "$BUILD_DIR" -j"${JOBS:-$(nproc)}"
