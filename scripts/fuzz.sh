#!/bin/sh
# Runs each libFuzzer target (fuzz/, built with -DUI_FUZZ=ON under clang) for SECONDS (20) from its
# seed corpus in fuzz/corpus/NAME, all at once. New inputs go to a scratch directory, never into
# the checked-in corpus; an input that crashes is kept as BUILD_DIR/fuzz/crash-NAME-* and the
# script fails.
#   scripts/fuzz.sh [SECONDS] [BUILD_DIR]      (BUILD_DIR: build-clang)
set -e
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-20}"
BUILD_DIR="${2:-build-clang}"
out="$BUILD_DIR/fuzz"
rm -rf "$out"
mkdir -p "$out"
pids=""
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  target="$BUILD_DIR/fuzz_$name"
  [ -x "$target" ] || { echo "fuzz.sh: no $target (configure with -DUI_FUZZ=ON)"; exit 2; }
  mkdir -p "$out/$name"
  "$target" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -print_final_stats=1 -artifact_prefix="$out/crash-$name-" "$out/$name" "$corpus" \
    >"$out/$name.log" 2>&1 &
  pids="$pids $!:$name"
done
status=0
for entry in $pids; do
  pid=${entry%%:*}
  name=${entry#*:}
  if wait "$pid"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$name.log")
    echo "fuzz $name: ${runs:-?} runs, no crash"
  else
    echo "fuzz $name: FAILED (log $out/$name.log)"
    tail -40 "$out/$name.log"
    status=1
  fi
done
exit "$status"
