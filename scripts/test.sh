#!/bin/sh
# Builds and runs every test in two trees, built side by side: with g++ in build/ (or $BUILD_DIR;
# RelWithDebInfo; the GoogleTest suite as a release and as a debug host, the scenarios and the
# command-line checks), and with clang in build-clang/ (or $CLANG_BUILD_DIR; Debug, every target
# under AddressSanitizer and UndefinedBehaviorSanitizer), which then runs each fuzz target for
# $FUZZ_SECONDS (20) from its corpus. Warnings are errors in both.
set -e
cd "$(dirname "$0")/.."
./scripts/deps.sh
JOBS="${JOBS:-$(nproc)}"
BUILD_DIR="${BUILD_DIR:-build}"
CLANG_BUILD_DIR="${CLANG_BUILD_DIR:-build-clang}"
# Each build takes two thirds of the jobs: while one links or runs its tests, the other keeps
# the cores busy.
gcc_jobs=$((JOBS * 2 / 3))
[ "$gcc_jobs" -ge 1 ] || gcc_jobs=1
clang_jobs=$gcc_jobs

mkdir -p "$CLANG_BUILD_DIR"
clang_log="$CLANG_BUILD_DIR/test.log"
(
  BUILD_DIR="$CLANG_BUILD_DIR" BUILD_TYPE=Debug CXX_COMPILER=clang++-16 UI_WERROR=ON \
    JOBS="$clang_jobs" \
    CMAKE_ARGS="-DUI_SANITIZE=address,undefined -DUI_FUZZ=ON -DUI_SANITIZED_FUZZ=OFF
                -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON" ./scripts/build.sh &&
    ctest --test-dir "$CLANG_BUILD_DIR" --output-on-failure -j"$clang_jobs" &&
    ./scripts/fuzz.sh "${FUZZ_SECONDS:-20}" "$CLANG_BUILD_DIR"
) >"$clang_log" 2>&1 &
clang_pid=$!

gcc_status=0
{ UI_WERROR=ON JOBS="$gcc_jobs" ./scripts/build.sh &&
  ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$gcc_jobs"; } || gcc_status=$?
clang_status=0
wait "$clang_pid" || clang_status=$?
echo "== clang, sanitized ($CLANG_BUILD_DIR)"
cat "$clang_log"
[ "$gcc_status" -eq 0 ] || { echo "test.sh: the g++ build or its tests failed"; exit 1; }
[ "$clang_status" -eq 0 ] || { echo "test.sh: the clang build, its tests or a fuzz run failed"; exit 1; }
