#!/bin/sh
# Command-line checks of uiproto: exit codes and the output lines scripts rely on.
set -u
UIPROTO="$1"
fail=0
check() {  # description, expected status, command...
  desc="$1"; want="$2"; shift 2
  "$@" >/tmp/uiproto_cli_out.$$ 2>/tmp/uiproto_cli_err.$$
  got=$?
  if [ "$got" != "$want" ]; then
    echo "FAIL: $desc: exit $got, want $want"; cat /tmp/uiproto_cli_err.$$; fail=1
  fi
}
expect_out() {  # description, grep pattern
  if ! grep -q -- "$2" /tmp/uiproto_cli_out.$$; then
    echo "FAIL: $1: output lacks '$2'"; cat /tmp/uiproto_cli_out.$$; fail=1
  fi
}
expect_err_lines() {  # description, expected line count
  n=$(wc -l </tmp/uiproto_cli_err.$$)
  if [ "$n" != "$2" ]; then echo "FAIL: $1: $n stderr lines, want $2"; fail=1; fi
}

check "list" 0 "$UIPROTO" list
expect_out "list" "^client_ext.ui.empty$"
expect_out "list" "^client_ext.ui.invisible$"
check "dump invisible" 0 "$UIPROTO" dump client_ext.ui.invisible
expect_out "dump invisible" "visible: false"
expect_out "dump invisible" 'name: "invisible"'
check "unknown key" 2 "$UIPROTO" dump client_ext.ui.no_such_thing
expect_err_lines "unknown key" 1
check "unknown command" 2 "$UIPROTO" frobnicate
expect_err_lines "unknown command" 1
check "dump without key" 2 "$UIPROTO" dump

# uiproto expr: one result a line as JSON, null for what does not compile; --check exits 1 on a
# line that does not parse and names it.
DATA=/tmp/uiproto_cli_data.$$.json
echo '{"view": {"time": 12.6, "left": 0.5}}' >"$DATA"
printf 'format("{:.0f}", [view.time])\nint(view.time)\nformat("{:.2f}", [view.left * 100])\n' >/tmp/uiproto_cli_in.$$
check "expr with data" 0 sh -c "\"$UIPROTO\" expr --data \"$DATA\" </tmp/uiproto_cli_in.$$"
expect_out "expr with data" '^"13"$'
expect_out "expr with data" '^12$'
expect_out "expr with data" '^"50.00"$'
printf 'a.b\n1 +\n' >/tmp/uiproto_cli_in.$$
check "expr --check" 1 sh -c "\"$UIPROTO\" expr --check </tmp/uiproto_cli_in.$$"
expect_out "expr --check" "^line 2:"
echo '{"view": ' >"$DATA"
check "expr with malformed data" 2 sh -c "\"$UIPROTO\" expr --data \"$DATA\" </dev/null"
expect_err_lines "expr with malformed data" 1
# No text of an expression, nor any data file, ends the program on a signal: long flat chains
# and deep nesting are refused with one line naming the place.
awk 'function chain(first, each, n,  i) { printf "%s", first; for (i = 0; i < n; i++) printf "%s", each; print "" }
     BEGIN { chain("1", "+1", 15000); chain("a", "&&a", 32000); chain("a", "[0]", 15000) }' \
  >/tmp/uiproto_cli_in.$$
check "expr long chains" 1 sh -c "\"$UIPROTO\" expr </tmp/uiproto_cli_in.$$"
check "expr --check long chains" 1 sh -c "\"$UIPROTO\" expr --check </tmp/uiproto_cli_in.$$"
expect_out "expr --check long chains" "nests too deeply"
awk 'BEGIN { printf "{\"a\": "; for (i = 0; i < 100000; i++) printf "["; print "" }' >"$DATA"
check "expr with deep data" 2 sh -c "\"$UIPROTO\" expr --data \"$DATA\" </dev/null"
expect_err_lines "expr with deep data" 1
if ! grep -q "json:1:262: the data nests deeper" /tmp/uiproto_cli_err.$$; then
  echo "FAIL: expr with deep data: no place in"; cat /tmp/uiproto_cli_err.$$; fail=1
fi
echo '{"view": {"time": 1e400}}' >"$DATA"
check "expr with an overflowing number" 2 sh -c "\"$UIPROTO\" expr --data \"$DATA\" </dev/null"
expect_err_lines "expr with an overflowing number" 1
if ! grep -q "json:1:19: the number 1e400 is too large" /tmp/uiproto_cli_err.$$; then
  echo "FAIL: expr with an overflowing number: no place in"; cat /tmp/uiproto_cli_err.$$; fail=1
fi
# What would pass silently is told: an overflow to infinity, a built-in called wrongly, a field
# beside a "$" form.
printf '{"h": 1e308, "hud": {"get_size": {"$callable": "hud.get_size"}}}\n' >"$DATA"
printf 'h * 10\nhud.get_size(1)\nh + 1\n' >/tmp/uiproto_cli_in.$$
check "expr faults told" 1 sh -c "\"$UIPROTO\" expr --data \"$DATA\" </tmp/uiproto_cli_in.$$"
expect_err_lines "expr faults told" 2
if ! grep -q '^line 1: .*the result of 1e+308 \* 10 is too large for a number' /tmp/uiproto_cli_err.$$ ||
   ! grep -q '^line 2: .*callable hud.get_size failed: takes 3 arguments' /tmp/uiproto_cli_err.$$; then
  echo "FAIL: expr faults told:"; cat /tmp/uiproto_cli_err.$$; fail=1
fi
expect_out "expr faults told" '^1e+308$'
echo '{"v": {"$vec2": [1, 2], "x": 1}}' >"$DATA"
check "a field beside a \$ form" 2 sh -c "\"$UIPROTO\" expr --data \"$DATA\" </dev/null"
expect_err_lines "a field beside a \$ form" 1
if ! grep -q 'at v: "\$vec2" takes no other field, not "x"' /tmp/uiproto_cli_err.$$; then
  echo "FAIL: a field beside a \$ form:"; cat /tmp/uiproto_cli_err.$$; fail=1
fi
# Every line written is valid UTF-8: an ill-formed byte in a text becomes U+FFFD.
printf '"a\377b"\n' >/tmp/uiproto_cli_in.$$
check "expr with an ill-formed text" 0 sh -c "\"$UIPROTO\" expr </tmp/uiproto_cli_in.$$"
printf '"a\357\277\275b"\n' >/tmp/uiproto_cli_want.$$
if ! cmp -s /tmp/uiproto_cli_out.$$ /tmp/uiproto_cli_want.$$; then
  echo "FAIL: expr with an ill-formed text: not replaced by U+FFFD"; od -c /tmp/uiproto_cli_out.$$
  fail=1
fi
rm -f "$DATA" /tmp/uiproto_cli_in.$$ /tmp/uiproto_cli_want.$$

# Hostile scenarios: each ends in its status with at most one line on stderr naming the place,
# never on a signal, however long or deep it is.
H=/tmp/uiproto_cli_hostile.$$.json
hostile() {  # description, expected status, expected stderr line fragment ("" for none)
  check "$1" "$2" "$UIPROTO" run "$H"
  if [ -z "$3" ]; then
    expect_err_lines "$1" 0
  else
    expect_err_lines "$1" 1
    if ! grep -qF -- "$3" /tmp/uiproto_cli_err.$$; then
      echo "FAIL: $1: stderr lacks '$3'"; cat /tmp/uiproto_cli_err.$$; fail=1
    fi
  fi
}
awk 'BEGIN { printf "{\"open\": \"client_ext.ui.empty\", \"steps\": [{\"set\": \"view_models.v";
             for (i = 0; i < 100000; i++) printf ".a"; print "\", \"value\": 1}]}" }' >"$H"
hostile "a set path of 100,000 steps" 2 \
  "steps[0] (set): the data path has 100002 steps; data nests at most 256 levels"
awk 'BEGIN { printf "{\"open\": \"client_ext.ui.empty\", \"steps\": [{\"set\": \"view_models.v";
             for (i = 0; i < 254; i++) printf ".a"; print "\", \"value\": 1}, {\"show\": \"/\"}]}" }' >"$H"
hostile "a set path of 256 steps" 0 ""
printf '{"open": "client_ext.ui.empty", "steps": [{"show": "/"}]}\n\000garbage' >"$H"
hostile "a NUL byte after the scenario" 2 ":2:1: a NUL byte"
printf '{"open": "client_ext.ui.empty", "steps": [{"show": "/\000"}]}' >"$H"
hostile "a NUL byte in a text" 2 ":1:54: a NUL byte"
# Lobby roots, each injected into the content mountpoint of the one before, reported whole.
awk 'BEGIN { printf "{\"open\": [{\"key\": \"client_ext.ui.lobby.lobby\", \"state\": \"Lobby\"}";
             for (i = 1; i < 250; i++)
               printf ", {\"key\": \"client_ext.ui.lobby.lobby\", \"mountpoint\": \"content_tab_mountpoint\"}";
             print "], \"steps\": [{\"show\": \"/\"}]}" }' >"$H"
check "250 nested lobby roots" 0 "$UIPROTO" run "$H"
expect_out "250 nested lobby roots" '^{"show":{"children":\[{"name":"lobby_root"'
rm -f "$H"

# uiproto render: a PNG for a key; bad input is one line and status 2.
PNG=/tmp/uiproto_cli_render.$$.png
check "render a key" 0 "$UIPROTO" render client_ext.ui.empty -o "$PNG" --width 320 --height 200
if ! head -c 8 "$PNG" | od -An -c | grep -q "P   N   G"; then echo "FAIL: render wrote no PNG"; fail=1; fi
check "render unknown key" 2 "$UIPROTO" render client_ext.ui.no_such_thing -o "$PNG"
expect_err_lines "render unknown key" 1
check "render without output" 2 "$UIPROTO" render client_ext.ui.empty
# The screen's diagnostics go to stderr, one a line, and the picture is still painted.
SCENARIO=/tmp/uiproto_cli_render.$$.json
echo '{"open": "client_ext.ui.lobby.training.title"}' >"$SCENARIO"
check "render with a fault" 0 "$UIPROTO" render "$SCENARIO" -o "$PNG"
expect_err_lines "render with a fault" 1
if ! grep -q 'diagnostic: .*no translation for the key "training_title"' /tmp/uiproto_cli_err.$$; then
  echo "FAIL: render with a fault: stderr lacks the diagnostic"; cat /tmp/uiproto_cli_err.$$; fail=1
fi
echo '{"translations": {"training_title": "Training"}, "open": "client_ext.ui.lobby.training.title"}' >"$SCENARIO"
check "render without a fault" 0 "$UIPROTO" render "$SCENARIO" -o "$PNG"
expect_err_lines "render without a fault" 0
rm -f "$SCENARIO"
rm -f "$PNG"
rm -f /tmp/uiproto_cli_out.$$ /tmp/uiproto_cli_err.$$
[ "$fail" = 0 ] && echo "uiproto CLI checks passed"
exit $fail
