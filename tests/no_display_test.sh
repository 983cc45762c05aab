#!/usr/bin/env bash
# Started where no display can be opened, the program says so in one line on
# standard error and exits with code 1: no abort, no core dump.
set -uo pipefail
app=$1
errors=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$app" 2>&1 >/dev/null)
code=$?
lines=$(printf '%s\n' "$errors" | wc -l)
echo "exit code $code, standard error: $errors"
[ "$code" -eq 1 ] || { echo "FAIL: expected exit code 1"; exit 1; }
[ "$lines" -eq 1 ] || { echo "FAIL: expected one line, got $lines"; exit 1; }
case "$errors" in
  "quillmar: cannot open a window: "*) ;;
  *) echo "FAIL: the line does not say what went wrong"; exit 1 ;;
esac
echo "1 passed, 0 failed"
