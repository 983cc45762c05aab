#!/usr/bin/env bash
# Times the real window as its user feels it, against bare Qt widgets doing
# the same in the same run: under Xvfb with a window manager, driven with
# real X events (xdotool), each operation timed from its first key or click
# until the program answers again, that is until it has copied the keyword
# field's text to the clipboard (Ctrl+A, Ctrl+C), which it does only after
# every earlier event.
#
#   window_timing.sh BUILD-DIR [ROUNDS]
#
# BUILD-DIR holds quillmar, clipboard_wait (tests/x11/) and bench/ with
# baseline_window and make_text. Prints one table row per size, kind of text, keyword and
# operation: the medians of ROUNDS runs (3 by default), their ratio, and how
# each grew from 1 MiB to 8 MiB; then the peak memory of each program while
# enciphering 8 MiB.
set -euo pipefail

build=$(realpath "$1")
rounds=${2:-3}
args=("$build" "$rounds")
source "$(dirname "$0")/window_driver.sh"
# The texts (bench/make_text.cpp): prose, letters only, and the most lines a
# text can have: line breaks only, and lines of one letter.
kinds=(prose letters breaks short)

printf 'x' >"$work/dummy"
for size in 1 8; do
  for kind in "${kinds[@]}"; do
    "$build/bench/make_text" "$kind" $((size << 20)) >"$work/$kind-$size"
  done
done

results="$work/results"
for round in $(seq "$rounds"); do
  for size in 1 8; do
    for kind in "${kinds[@]}"; do
      for keyword in K GEHEIM7; do
        for program in $(programs_for "$kind"); do
          start "$program"
          # shellcheck disable=SC2046 # one key a word
          timed mousemove --window "$wid" "${edit1[@]}" "${click[@]}" key --delay 0 $(keys "$keyword") >/dev/null
          offer_file "$work/$kind-$size"
          paste=$(timed mousemove --window "$wid" "${memo1[@]}" "${click[@]}" key --delay 0 ctrl+v)
          offer_file "$work/dummy"
          run=$(timed mousemove --window "$wid" "${ok[@]}" "${click[@]}")
          memory=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
          offer_file "$work/dummy"
          # shellcheck disable=SC2046
          typing=$(timed mousemove --window "$wid" "${memo1[@]}" "${click[@]}" key --delay 0 ctrl+End \
            key --delay 0 $(keys abcdefghij))
          stop
          for entry in "paste $paste" "OK $run" "typing $typing" "memory $memory"; do
            echo "$size $kind $keyword $entry $program" >>"$results"
          done
          echo "round $round: $size MiB $kind under $keyword, $program:" \
            "paste $paste s, OK $run s, typing $typing s, peak $memory KiB" >&2
        done
      done
    done
  done
done

# Medians per row, then the table.
source "$(dirname "$0")/../tools/lib/median.sh"
value() { awk -v s="$1" -v k="$2" -v w="$3" -v o="$4" -v p="$5" \
  '$1 == s && $2 == k && $3 == w && $4 == o && $6 == p {print $5}' "$results" | median; }

# A figure, or "–" where it does not exist (the baseline does not time
# every text); a ratio, or "–" where either side does not exist.
awk_figures='
  function figure(format, v) { return v == "" ? "–" : sprintf(format, v) }
  function ratio(format, a, b) { return (a == "" || b == "" || b == 0) ? "–" : sprintf(format, a / b) }'

printf '| size | text | keyword | operation | Quillmar (s) | baseline (s) | ratio | growth 1→8 MiB, Quillmar / baseline |\n'
printf '|---|---|---|---|---|---|---|---|\n'
for size in 1 8; do
  for kind in "${kinds[@]}"; do
    for keyword in K GEHEIM7; do
      for op in paste OK typing; do
        q=$(value "$size" "$kind" "$keyword" "$op" quillmar)
        b=$(value "$size" "$kind" "$keyword" "$op" baseline)
        q1="" b1=""
        if [ "$size" = 8 ]; then
          q1=$(value 1 "$kind" "$keyword" "$op" quillmar)
          b1=$(value 1 "$kind" "$keyword" "$op" baseline)
        fi
        awk -v s="$size" -v k="$kind" -v w="$keyword" -v o="$op" -v q="$q" -v b="$b" -v q1="$q1" -v b1="$b1" \
          "$awk_figures"'
          BEGIN {
            growth = s == 1 ? "–" : ratio("%.1f×", q, q1) " / " ratio("%.1f×", b, b1)
            printf "| %s MiB | %s | %s | %s | %s | %s | %s | %s |\n", s, k, w, o, figure("%.3f", q),
              figure("%.3f", b), ratio("%.2f×", q, b), growth
          }'
      done
    done
  done
done
echo
printf '| text | keyword | peak memory enciphering 8 MiB, Quillmar (MiB) | baseline (MiB) | ratio |\n'
printf '|---|---|---|---|---|\n'
for kind in "${kinds[@]}"; do
  for keyword in K GEHEIM7; do
    q=$(value 8 "$kind" "$keyword" memory quillmar)
    b=$(value 8 "$kind" "$keyword" memory baseline)
    awk -v k="$kind" -v w="$keyword" -v q="$q" -v b="$b" "$awk_figures"'
      BEGIN {
        printf "| %s | %s | %s | %s | %s |\n", k, w, figure("%.0f", q == "" ? "" : q / 1024),
          figure("%.0f", b == "" ? "" : b / 1024), ratio("%.2f×", q, b)
      }'
  done
done
