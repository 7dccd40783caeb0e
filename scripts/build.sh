#!/bin/sh
# Configures and builds everything into build/ (or $BUILD_DIR), with $JOBS parallel jobs (all cores
# by default).
set -e
cd "$(dirname "$0")/.."
./scripts/deps.sh
BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j"${JOBS:-$(nproc)}"
