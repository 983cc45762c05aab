#!/usr/bin/env bash
# The analysis window against quillmar-cipher --analyse on the same
# ciphertext of 64 MiB (prose enciphered under GEHEIM7), run in turn:
#
#   offscreen  analysis_window_bench on the file: the input holds its codes,
#              and the time from the command to the keyword, the charts and
#              the whole plaintext shown; the filter on the file with
#              --output /dev/null; each with its peak memory
#   program    the real program under Xvfb with a window manager, driven with
#              real X events as window_timing.sh drives it: the ciphertext
#              is pasted into the input (as --text writes it, so that the
#              input holds the very codes of the file), then Ctrl+Shift+K
#              opens the analysis window, once the program has come to
#              rest. Its memory after the paste, the paste's peak, the
#              seconds from the key until the window's work has ended (its
#              opening included) and the processor time the program used
#              until it came to rest again (which a busy machine does not
#              stretch), and the peak once the window shows its plaintext,
#              counted from what the program held before it.
#
#   analysis_window.sh BUILD-DIR [RUNS]
set -euo pipefail

build=$(realpath "$1")
runs=${2:-3}
args=("$build" "$runs")
source "$(dirname "$0")/window_driver.sh"

"$build/bench/make_text" prose $((64 << 20)) >"$work/plaintext"
"$build/quillmar-cipher" -e -k GEHEIM7 "$work/plaintext" >"$work/ciphertext"
"$build/quillmar-cipher" -e -k GEHEIM7 --text "$work/plaintext" >"$work/ciphertext.txt"
printf 'x' >"$work/dummy"

mib() { awk -v k="$1" 'BEGIN {printf "%.0f", k / 1024}'; }
# Runs a command under /usr/bin/time; prints its seconds and peak KiB.
measured() {
  /usr/bin/time -f '%e %M' -o "$work/time" "$@" >"$work/out" 2>/dev/null
  cat "$work/time"
}

printf '| run | window: time until shown (s) | peak (MiB) | filter: time (s) | peak (MiB) |\n'
printf '|---|---|---|---|---|\n'
for run in $(seq "$runs"); do
  read -r _ window < <(QT_QPA_PLATFORM=offscreen measured "$build/bench/analysis_window_bench" \
    "$work/ciphertext" --benchmark_format=csv)
  shown=$(awk -F, '/^"?OpenToFirstResult/ {printf "%.2f", $3 / 1000}' "$work/out")
  read -r filterTime filter < <(measured "$build/quillmar-cipher" --analyse --output /dev/null \
    "$work/ciphertext")
  printf '| %s | %s | %s | %s | %s |\n' "$run" "$shown" "$(mib "$window")" "$filterTime" \
    "$(mib "$filter")"
done

# A field of the program's /proc status, read without starting a process:
# the waits below ask often, and should take no processor from the program.
status() {
  local field value _
  while read -r field value _; do
    [ "$field" = "$1:" ] && echo "$value" && return
  done <"/proc/$pid/status"
}
# The processor time the program has used, in the system's clock ticks.
hz=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
now() { date +%s.%N; }
# Waits until the program has used no processor time for half a second.
wait_for_rest() {
  local last now
  last=$(ticks)
  while sleep 0.5 && now=$(ticks) && [ "$now" != "$last" ]; do last=$now; done
}
# Waits until the analysis has ended: its thread has come and gone, and the
# program has then used no processor time for half a second (the plaintext
# shown and painted). Prints the seconds from BEGUN until the thread ended.
wait_for_analysis() { # THREADS-BEFORE BEGUN
  local end=$((SECONDS + 300)) ended
  until [ "$(status Threads)" -gt "$1" ]; do
    [ "$SECONDS" -lt "$end" ] || fail "the analysis did not start"
    sleep 0.01
  done
  until [ "$(status Threads)" -le "$1" ]; do
    [ "$SECONDS" -lt "$end" ] || fail "the analysis did not end"
    sleep 0.02
  done
  ended=$(now)
  wait_for_rest
  awk -v a="$2" -v b="$ended" 'BEGIN {printf "%.2f", b - a}'
}

printf '\n| run | program: after the paste (MiB) | peak of the paste (MiB) | analysis (s) | its processor time (s) | peak with the analysis window (MiB) |\n'
printf '|---|---|---|---|---|---|\n'
for run in $(seq "$runs"); do
  start quillmar
  # A keyword to copy, by which each step is seen to have ended (timed).
  # shellcheck disable=SC2046 # one key a word
  timed mousemove --window "$wid" "${edit1[@]}" "${click[@]}" key --delay 0 $(keys GEHEIM7) >/dev/null
  offer_file "$work/ciphertext.txt"
  timed mousemove --window "$wid" "${memo1[@]}" "${click[@]}" key --delay 0 ctrl+v >/dev/null
  offer_file "$work/dummy"
  wait_for_rest
  held=$(status VmRSS)
  pasted=$(status VmHWM)
  threads=$(status Threads)
  # The peak from here on counts what the program holds and what it takes on.
  echo 5 >"/proc/$pid/clear_refs"
  used=$(ticks)
  begun=$(now)
  xdotool mousemove --window "$wid" "${memo1[@]}" "${click[@]}" key --delay 0 ctrl+shift+k
  took=$(wait_for_analysis "$threads" "$begun")
  used=$(awk -v a="$used" -v b="$(ticks)" -v hz="$hz" 'BEGIN {printf "%.2f", (b - a) / hz}')
  analysed=$(status VmHWM)
  stop
  printf '| %s | %s | %s | %s | %s | %s |\n' "$run" "$(mib "$held")" "$(mib "$pasted")" "$took" \
    "$used" "$(mib "$analysed")"
done
