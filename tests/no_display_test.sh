#!/usr/bin/env bash
# Started where no display can be opened, the program says so in one line on
# standard error and exits with code 1: no abort, no core dump. --help and
# --version answer there all the same, on standard output, with status 0,
# and a write that fails is told as any.
set -uo pipefail
source "$(dirname "$0")/../tools/lib/testing.sh"
app=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No display of any kind.
run() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$app" "$@" >"$work/out" 2>"$work/err"; }

run
code=$?
echo "exit code $code, standard error: $(cat "$work/err")"
[ "$code" -eq 1 ] || fail "expected exit code 1"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "expected one line, got $(wc -l <"$work/err")"
grep -q "^quillmar: cannot open a window: " "$work/err" || fail "the line does not say what went wrong"
ok "no display: one line and status 1"

run --help
code=$?
[ "$code" -eq 0 ] && [ ! -s "$work/err" ] || fail "--help: status $code, $(cat "$work/err")"
head -1 "$work/out" | grep -q '^Usage: quillmar' || fail "--help says: $(head -1 "$work/out")"
grep -q 'quillmar-cipher(1)' "$work/out" || fail "--help does not name the filter's manual"
ok "--help without a display"

run --version
code=$?
[ "$code" -eq 0 ] && [ ! -s "$work/err" ] || fail "--version: status $code, $(cat "$work/err")"
grep -qx 'quillmar [0-9][0-9.]*' "$work/out" || fail "--version says: $(cat "$work/out")"
ok "--version without a display"

env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$app" --help >/dev/full 2>"$work/err"
code=$?
[ "$code" -eq 1 ] && [ "$(cat "$work/err")" = "quillmar: write error: No space left on device" ] ||
  fail "--help to a full disk: status $code, $(cat "$work/err")"
ok "--help to a full disk: one line and status 1"
echo "$passed passed, 0 failed"
