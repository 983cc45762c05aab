#!/usr/bin/env bash
# The real window on large texts, against X's own clipboard in the same run:
# under Xvfb with a window manager, driven with real X events as
# window_timing.sh drives it, each step timed from its first key or click
# until the program answers again. For each build given, size (MiB) and kind
# of text (bench/make_text.cpp):
#   paste       Ctrl+V of the text into the input; its floor is xclip reading
#               the same clipboard from xclip
#   OK          the run action, with the peak memory after it (VmHWM)
#   first key   a key typed near the input's start, where an insertion moves
#               the whole text; then a second key, Backspace, Delete, Ctrl+Z
#               and the paste of a word there
#   copy        Ctrl+A Ctrl+C in the output until xclip has read it all, as
#               taking the clipboard and reading it; its floor is xclip -i
#               then xclip -o of the same bytes
#   peak again  the peak memory after the copy, Ctrl+A Ctrl+V of the copied
#               output into the input, ten keys typed, and Ctrl+A Ctrl+V again
# Rounds run the builds in turn, so that the machine's load weighs on each
# alike; the table gives the medians and each against its floor.
#
#   window_large.sh ROUNDS SIZES KINDS BUILD-DIR...
#   e.g. window_large.sh 3 "8 64" "prose letters breaks" build-old build
#
# Each BUILD-DIR holds quillmar, clipboard_wait and control_places; the
# last one bench/make_text as well.
set -euo pipefail

rounds=$1
sizes=$2
kinds=$3
builds=()
for dir in "${@:4}"; do builds+=("$(realpath "$dir")"); done
build=${builds[-1]}
args=("$rounds" "$sizes" "$kinds" "${builds[@]}")
source "$(dirname "$0")/window_driver.sh"
control_place memo2 Memo2

now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN {printf "%.3f", b - a}'; }
peak() { awk '/VmHWM/ {print $2}' "/proc/$pid/status"; }
# Reads the clipboard into FILE; prints the seconds it took, or nothing
# where the transfer stalls (both sides waiting) for two minutes.
read_clipboard() { # FILE
  local begun
  begun=$(now)
  if timeout 120 xclip -o -selection clipboard >"$1"; then since "$begun"; else echo "stalled" >&2; fi
}
at_start() { echo mousemove --window "$wid" "${memo1[@]}" "${click[@]}"; }

printf 'x' >"$work/dummy"
printf 'Wort ' >"$work/word"
results="$work/results"
for size in $sizes; do
  for kind in $kinds; do
    "$build/bench/make_text" "$kind" $((size << 20)) >"$work/$kind-$size"
  done
done

for round in $(seq "$rounds"); do
  for size in $sizes; do
    for kind in $kinds; do
      text=$work/$kind-$size
      bytes=$(stat -c %s "$text")
      for program in "${builds[@]}"; do
        build=$program
        record() {
          [ -n "$2" ] || return 0
          echo "$size $kind $1 $2 $program" | tee -a "$results" >&2
        }
        offer_file "$text"
        record paste-floor "$(read_clipboard "$work/read")"
        start quillmar
        # shellcheck disable=SC2046 # one key a word
        timed mousemove --window "$wid" "${edit1[@]}" "${click[@]}" key --delay 0 $(keys GEHEIM7) >/dev/null
        offer_file "$text"
        record paste "$(timed mousemove --window "$wid" "${memo1[@]}" "${click[@]}" key --delay 0 ctrl+v)"
        offer_file "$work/dummy"
        record OK "$(timed mousemove --window "$wid" "${ok[@]}" "${click[@]}")"
        record peak-OK "$(awk -v k="$(peak)" -v n="$bytes" 'BEGIN {printf "%.2f", k * 1024 / n}')"
        # shellcheck disable=SC2046 # the click's words
        timed $(at_start) key --delay 0 ctrl+Home >/dev/null
        for step in "first-key a" "second-key b" "Backspace BackSpace" "Delete Delete" "undo ctrl+z"; do
          # shellcheck disable=SC2046
          record "${step% *}" "$(timed $(at_start) key --delay 0 "${step#* }")"
        done
        offer_file "$work/word"
        # shellcheck disable=SC2046
        record paste-word "$(timed $(at_start) key --delay 0 ctrl+v)"
        offer_file "$work/dummy"
        begun=$(now)
        "$build/clipboard_wait" xdotool mousemove --window "$wid" "${memo2[@]}" "${click[@]}" \
          key --delay 0 ctrl+a ctrl+c >/dev/null
        record copy-taken "$(since "$begun")"
        read=$(read_clipboard "$work/copied")
        record copy-read "$read"
        [ -n "$read" ] && record copy "$(since "$begun")"
        # shellcheck disable=SC2046
        timed $(at_start) key --delay 0 ctrl+a ctrl+v ctrl+Home $(keys abcdefghij) ctrl+a ctrl+v >/dev/null
        record peak-again "$(awk -v k="$(peak)" -v n="$bytes" 'BEGIN {printf "%.2f", k * 1024 / n}')"
        stop
        if [ -n "$read" ]; then
          begun=$(now)
          offer_file "$work/copied"
          read=$(read_clipboard /dev/null)
          [ -n "$read" ] && record copy-floor "$(since "$begun")"
        fi
        echo "round $round, $size MiB $kind, $program done; load $(cut -d ' ' -f 1-3 /proc/loadavg)" >&2
      done
    done
  done
done

source "$(dirname "$0")/../tools/lib/median.sh"
value() { awk -v s="$1" -v k="$2" -v o="$3" -v p="$4" \
  '$1 == s && $2 == k && $3 == o && $5 == p {print $4}' "$results" | median; }

header="| size | text | step |"
rule="|---|---|---|"
for program in "${builds[@]}"; do
  header+=" $(basename "$(dirname "$program")")/$(basename "$program") |"
  rule+="---|"
done
echo "$header floor | last against floor |"
echo "$rule---|---|"
for size in $sizes; do
  for kind in $kinds; do
    for op in paste OK first-key second-key Backspace Delete undo paste-word copy-taken copy-read copy \
      peak-OK peak-again; do
      row="| $size MiB | $kind | $op"
      last=""
      for program in "${builds[@]}"; do
        last=$(value "$size" "$kind" "$op" "$program")
        row+=$(awk -v v="$last" 'BEGIN {printf " | %s", v == "" ? "–" : sprintf("%.3f", v)}')
      done
      floor=""
      case $op in
        paste | copy) floor=$(value "$size" "$kind" "$op-floor" "${builds[-1]}") ;;
      esac
      [[ $op == peak-* ]] && row="${row/| $op/| $op (bytes a character)}"
      if [ -n "$floor" ]; then
        row+=$(awk -v f="$floor" -v l="$last" 'BEGIN {printf " | %.3f | %.2f×", f, l / f}')
      else
        row+=" | – | –"
      fi
      echo "$row |"
    done
  done
done
echo
echo "load at the end: $(cut -d ' ' -f 1-3 /proc/loadavg), $(nproc) cores"
