#!/usr/bin/env bash
# The real window on a loaded machine: pastes texts of 8 MiB that are one
# line of spaces and nothing but line breaks, runs the cipher (OK), copies the
# output and reads it back, each step timed from its first key or click until
# the program answers, as window_timing.sh times it, with the load average
# and the program's peak memory after it. A step that gets no answer within
# WATCH seconds leaves a record of where everyone waits (the program's and
# the waiting reader's threads, the clipboard's owner, the program's state,
# a screenshot) in the log folder, and is waited for on up to ten minutes,
# so that the record tells a program that never answers from one that is
# only slow.
#
#   window_load.sh BUILD-DIR [RUNS] [STRESS]
#
# RUNS rounds (3 by default) of both texts; STRESS "stress" adds two busy
# processes (stress-ng) beside the window for the whole run. WATCH (60 s by
# default), LIMIT (the longest wait on a step, 600 s by default) and LOG (a
# new folder under /tmp) come from the environment.
set -euo pipefail

build=$(realpath "$1")
runs=${2:-3}
stress=${3:-}
args=("$build" "$runs" "$stress")
watch=${WATCH:-60}
limit=${LIMIT:-600}
texts=${TEXTS:-spaces breaks}
log=${LOG:-$(mktemp -d /tmp/window_load.XXXXXX)}
mkdir -p "$log"
source "$(dirname "$0")/window_driver.sh"
control_place memo2 Memo2

if [ "$stress" = stress ]; then
  stress-ng --cpu 2 --timeout 3h --quiet &
  others+=($!)
fi

now() { date +%T; }
load() { cut -d ' ' -f 1 /proc/loadavg; }
peak() { awk '/VmHWM/ {printf "%.0f", $2 / 1024}' "/proc/$pid/status"; }

# What a step that gets no answer waits on: the threads of the program and
# of the processes that wait for it, who owns the clipboard and whether it
# answers there, the program's state and memory, and the screen.
record() { # STEP WAITER-PID
  local at
  at="$log/$1-$(date +%H%M%S)"
  mkdir -p "$at"
  uptime >"$at/uptime"
  grep -E '^(State|VmHWM|VmRSS)' "/proc/$pid/status" >"$at/status" 2>&1 || true
  gdb -p "$pid" -batch -ex 'thread apply all bt' >"$at/quillmar.bt" 2>&1 || true
  local waiters=("$2") i=0
  while [ "$i" -lt "${#waiters[@]}" ]; do
    mapfile -t -O "${#waiters[@]}" waiters < <(pgrep -P "${waiters[$i]}" || true)
    i=$((i + 1))
  done
  for child in "${waiters[@]}"; do
    { tr '\0' ' ' <"/proc/$child/cmdline" && echo; } >"$at/waiter-$child.bt" 2>&1 || true
    gdb -p "$child" -batch -ex 'thread apply all bt' >>"$at/waiter-$child.bt" 2>&1 || true
  done
  # The owner's targets: a Qt program offers its own, xclip UTF8_STRING and a few.
  timeout 10 xclip -o -selection clipboard -t TARGETS >"$at/targets" 2>&1 ||
    echo "no answer from the clipboard's owner within 10 s" >>"$at/targets"
  import -window root "$at/screen.png" 2>/dev/null || true
  echo "$(now) $1: no answer within $watch s; record in $at" >&2
}

# Runs a command in the background and waits for it, up to ten minutes;
# leaves a record where it takes longer than WATCH seconds. Its output goes
# to $work/out; fails where it fails or does not end.
watched() { # STEP COMMAND...
  local step=$1 waited=0
  shift
  timeout "$limit" "$@" >"$work/out" 2>"$work/err" &
  local waiter=$!
  while kill -0 "$waiter" 2>/dev/null; do
    sleep 1
    waited=$((waited + 1))
    [ "$waited" = "$watch" ] && record "$step" "$waiter"
  done
  wait "$waiter"
}

# Runs xdotool with the given commands, then the copy given (from the
# keyword field unless one is), and prints the seconds until the program
# has taken the clipboard, or "none".
timed_step() { # STEP XDOTOOL-COMMANDS...
  local step=$1
  shift
  if watched "$step" "$build/clipboard_wait" xdotool "$@"; then cat "$work/out"; else echo none; fi
}
copy_keyword() { echo mousemove --window "$wid" "${edit1[@]}" "${click[@]}" key --delay 0 ctrl+a ctrl+c; }

# Reads the clipboard after a copy: prints the seconds and the bytes read,
# and whether they are those of FILE where one is given; or "none".
read_back() { # [FILE]
  local begun same=""
  begun=$(date +%s.%N)
  if watched read-back xclip -o -selection clipboard; then
    if [ -n "${1:-}" ]; then
      same=", differs"
      cmp -s "$work/out" "$1" && same=", same"
    fi
    awk -v a="$begun" -v b="$(date +%s.%N)" -v n="$(stat -c %s "$work/out")" -v same="$same" \
      'BEGIN {printf "%.2f, %d%s", b - a, n, same}'
  else
    echo none
  fi
}

printf 'x' >"$work/dummy"
for kind in $texts; do
  "$build/bench/make_text" "$kind" $((8 << 20)) >"$work/$kind"
  # As the memo gives it back: a line break as LF.
  tr -d '\r' <"$work/$kind" >"$work/$kind.shown"
done

echo "log: $log; load $(load) at the start, $(nproc) cores" >&2
printf '| run | text | started | load | paste (s) | input copied (s) | read back (s, bytes) | OK (s) | output copied (s) | read back (s, bytes) | peak (MiB) |\n'
printf '|---|---|---|---|---|---|---|---|---|---|---|\n'
for run in $(seq "$runs"); do
  for kind in $texts; do
    started=$(now)
    start_load=$(load)
    start quillmar
    # shellcheck disable=SC2046 # one key a word
    timed_step keyword mousemove --window "$wid" "${edit1[@]}" "${click[@]}" \
      key --delay 0 $(keys GEHEIM7) $(copy_keyword) >/dev/null
    offer_file "$work/$kind"
    # shellcheck disable=SC2046 # the copy's words
    paste=$(timed_step "paste-$kind" mousemove --window "$wid" "${memo1[@]}" "${click[@]}" \
      key --delay 0 ctrl+v $(copy_keyword))
    echo "$(now) run $run, $kind: pasted in $paste s, load $(load), peak $(peak) MiB" >&2
    # What the input holds now, copied back.
    input=$(timed_step "copy-input-$kind" mousemove --window "$wid" "${memo1[@]}" "${click[@]}" \
      key --delay 0 ctrl+a ctrl+c)
    input_read=$(read_back "$work/$kind.shown")
    echo "$(now) run $run, $kind: input copied in $input s, read back (s, bytes): $input_read" >&2
    offer_file "$work/dummy"
    # shellcheck disable=SC2046
    run_time=$(timed_step "ok-$kind" mousemove --window "$wid" "${ok[@]}" "${click[@]}" $(copy_keyword))
    echo "$(now) run $run, $kind: OK in $run_time s, load $(load), peak $(peak) MiB" >&2
    offer_file "$work/dummy"
    # The copy in the output is the answer itself here.
    copy=$(timed_step "copy-$kind" mousemove --window "$wid" "${memo2[@]}" "${click[@]}" \
      key --delay 0 ctrl+a ctrl+c)
    read=$(read_back)
    echo "$(now) run $run, $kind: output copied in $copy s, read back (s, bytes): $read, load $(load)" >&2
    memory=$(peak)
    kill -0 "$pid" || fail "the program ended"
    stop
    printf '| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n' "$run" "$kind" "$started" \
      "$start_load" "$paste" "$input" "$input_read" "$run_time" "$copy" "$read" "$memory"
  done
done
