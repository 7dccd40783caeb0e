#!/bin/sh
# Builds and runs every test: the GoogleTest suite (as a release and as a debug host) and the
# command-line checks.
set -e
cd "$(dirname "$0")/.."
./scripts/build.sh
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j"${JOBS:-$(nproc)}"
