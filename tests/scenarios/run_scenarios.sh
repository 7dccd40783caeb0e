#!/bin/sh
# Runs the scenarios beside this script through `uiproto run SCENARIO.json`.
#   run_scenarios.sh UIPROTO [UIPROTO_FIXTURES]
# With the second program (uiproto built with the test-only prototypes of tests/fixtures/), the
# scenarios of fixtures/ run through it the same way; without it they are skipped.
#   NAME.json with NAME.out: must exit 0 and print exactly NAME.out.
#   malformed/NAME.json with NAME.err: must exit with the status on the .err file's first line,
#   printing one line on stderr that contains the .err file's second line.
# With UPDATE=1 the .out files are rewritten from what runs now (review the diff before keeping).
set -u
UIPROTO="$1"
FIXTURES="${2:-}"
DIR=$(cd "$(dirname "$0")" && pwd)
OUT=$(mktemp) ERR=$(mktemp)
trap 'rm -f "$OUT" "$ERR"' EXIT
fail=0
# run_one PROGRAM SCENARIO LABEL
run_one() {
  expected="${2%.json}.out"
  "$1" run "$2" >"$OUT" 2>"$ERR"
  status=$?
  if [ "${UPDATE:-0}" = 1 ] && [ "$status" = 0 ]; then cp "$OUT" "$expected"; fi
  if [ "$status" != 0 ]; then
    echo "FAIL: $3: exit $status"; cat "$ERR"; fail=1
  elif [ ! -f "$expected" ]; then
    echo "FAIL: $3: no $(basename "$expected") beside it"; fail=1
  elif ! diff -u "$expected" "$OUT"; then
    echo "FAIL: $3: output differs from $(basename "$expected")"; fail=1
  fi
}
for scenario in "$DIR"/*.json; do
  run_one "$UIPROTO" "$scenario" "$(basename "$scenario")"
done
if [ -n "$FIXTURES" ]; then
  found=0
  for scenario in "$DIR"/fixtures/*.json; do
    [ -f "$scenario" ] || continue
    found=1
    run_one "$FIXTURES" "$scenario" "fixtures/$(basename "$scenario")"
  done
  if [ "$found" = 0 ]; then echo "FAIL: no scenarios in fixtures/"; fail=1; fi
fi
for scenario in "$DIR"/malformed/*.json; do
  errfile="${scenario%.json}.err"
  want_status=$(sed -n 1p "$errfile")
  want_text=$(sed -n 2p "$errfile")
  "$UIPROTO" run "$scenario" >"$OUT" 2>"$ERR"
  status=$?
  name="malformed/$(basename "$scenario")"
  if [ "$status" != "$want_status" ]; then
    echo "FAIL: $name: exit $status, want $want_status"; cat "$ERR"; fail=1
  fi
  if [ "$(wc -l <"$ERR")" != 1 ] || ! grep -qF -- "$want_text" "$ERR"; then
    echo "FAIL: $name: stderr is not one line containing: $want_text"; cat "$ERR"; fail=1
  fi
  if [ "$want_status" = 2 ] && [ -s "$OUT" ]; then
    echo "FAIL: $name: a malformed scenario ran and printed:"; cat "$OUT"; fail=1
  fi
done
[ "$fail" = 0 ] && echo "uiproto scenarios passed"
exit $fail
