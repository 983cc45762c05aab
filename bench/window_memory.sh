#!/usr/bin/env bash
# The peak memory of the real window holding a text of 64 MiB, against bare
# Qt widgets holding the same: each program has the text pasted into its
# input under the keyword GEHEIM7 and copies it to its output (OK), driven
# with real X events under Xvfb as window_timing.sh drives it.
#
#   window_memory.sh BUILD-DIR
set -euo pipefail

build=$(realpath "$1")
args=("$build")
source "$(dirname "$0")/window_driver.sh"

size=64
printf 'x' >"$work/dummy"
printf '| text | size | Quillmar: paste, OK (s) | peak (MiB) | baseline: paste, OK (s) | peak (MiB) | peak ratio |\n'
printf '|---|---|---|---|---|---|---|\n'
for kind in prose letters breaks short; do
  "$build/bench/make_text" "$kind" $((size << 20)) >"$work/text"
  row="| $kind | $size MiB"
  peaks=()
  for program in $(programs_for "$kind"); do
    start "$program"
    # shellcheck disable=SC2046 # one key a word
    timed mousemove --window "$wid" "${edit1[@]}" "${click[@]}" key --delay 0 $(keys GEHEIM7) >/dev/null
    offer_file "$work/text"
    paste=$(timed mousemove --window "$wid" "${memo1[@]}" "${click[@]}" key --delay 0 ctrl+v)
    offer_file "$work/dummy"
    run=$(timed mousemove --window "$wid" "${ok[@]}" "${click[@]}")
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    stop
    peaks+=("$peak")
    row+=$(awk -v p="$paste" -v r="$run" -v m="$peak" 'BEGIN {printf " | %.2f, %.2f | %.0f", p, r, m / 1024}')
  done
  [ "${#peaks[@]}" = 2 ] || row+=" | – | –"
  awk -v row="$row" -v q="${peaks[0]}" -v b="${peaks[1]:-}" \
    'BEGIN {printf "%s | %s |\n", row, b == "" ? "–" : sprintf("%.2f×", q / b)}'
done
