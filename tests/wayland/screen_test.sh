#!/usr/bin/env bash
# The program's windows on Wayland, each under a headless compositor
# (weston) of its own size and scale, without a panel, so that the output is
# the area windows may fill: the main window, and over it the analysis window
# and the report that memory ran out (every_window --now). Each must fit on
# the output, decorations included; the main window asks for no least and
# no largest size, as on X11 (a sizeable window, as designed). Read from the
# program's own requests to the compositor (WAYLAND_DEBUG): on Wayland the
# compositor alone knows where a window stands.
#
#   screen_test.sh EVERY_WINDOW QUILLMAR-CIPHER DATA-DIR [SCREENSHOT-DIR]
#
# With a screenshot directory it saves there the compositor's picture of
# each output with the windows.
set -euo pipefail

every_window=$(realpath "$1")
filter=$(realpath "$2")
data=$(realpath "$3")
shots=${4:+$(realpath -m "$4")}
source "$(dirname "$0")/../../tools/lib/x11.sh" # wait_until, and the verdicts
command -v weston >/dev/null || fail "weston is not installed (bash tools/install-deps.sh test)"

begin_run # the compositor, which manages the windows here, in $wm
"$filter" --text -e -k GEHEIM7 "$data/analysis_de.txt" >"$work/cipher"
printf '[shell]\npanel-position=none\n' >"$work/weston.ini"
[ -z "$shots" ] || mkdir -p "$shots"

# The windows the program asked for, from its log of requests: for each
# toplevel in the order made, "TITLE|MIN-SIZE|MAX-SIZE|WIDTH HEIGHT" with the
# last geometry it gave.
toplevels() {
  awk '
    match($0, /xdg_surface@[0-9]+\.get_toplevel\(new id xdg_toplevel@[0-9]+/) {
      split(substr($0, RSTART, RLENGTH), p, /[@.(]/); surface = p[2]; top = p[length(p)]
      n++; order[n] = top; surface_of[top] = surface
    }
    match($0, /xdg_toplevel@[0-9]+\.set_(title|min_size|max_size)\(.*\)/) {
      call = substr($0, RSTART, RLENGTH); split(call, p, /[@.(]/); top = p[2]
      value = call; sub(/^[^(]*\(/, "", value); sub(/\)$/, "", value)
      if (call ~ /set_title/) title[top] = value
      else if (call ~ /set_min_size/) least[top] = value
      else largest[top] = value
    }
    match($0, /xdg_surface@[0-9]+\.set_window_geometry\([^)]*\)/) {
      call = substr($0, RSTART, RLENGTH); split(call, p, /[@.(]/)
      value = call; sub(/^[^(]*\(/, "", value); sub(/\)$/, "", value); split(value, g, /, /)
      geometry[p[2]] = g[3] " " g[4]
    }
    END {
      for (i = 1; i <= n; i++) {
        t = order[i]
        if (geometry[surface_of[t]] != "") print title[t] "|" least[t] "|" largest[t] "|" geometry[surface_of[t]]
      }
    }' "$work/log"
}

# all_shown: succeeds once the compositor has shown the three windows (has
# answered a frame of each that carried a picture) and each has told the
# compositor its title and size.
all_shown() {
  [ "$(awk '
    match($0, /get_xdg_surface\(new id xdg_surface@[0-9]+, wl_surface@[0-9]+/) {
      split(substr($0, RSTART, RLENGTH), p, /@/); windows[p[3]] = 1
    }
    match($0, /wl_surface@[0-9]+\.attach\(wl_buffer/) {
      split(substr($0, RSTART, RLENGTH), p, /[@.]/); drawn[p[2]] = 1
    }
    match($0, /wl_surface@[0-9]+\.frame\(new id wl_callback@[0-9]+/) {
      split(substr($0, RSTART, RLENGTH), p, /[@.]/); frame[p[length(p)]] = p[2]
    }
    match($0, /wl_callback@[0-9]+\.done/) {
      split(substr($0, RSTART, RLENGTH), p, /[@.]/); s = frame[p[2]]
      if (s != "" && drawn[s] && windows[s]) shown[s] = 1
      delete frame[p[2]]
    }
    END { n = 0; for (s in shown) n++; print n }' "$work/log")" -ge 3 ] &&
    [ "$(toplevels | wc -l)" -ge 3 ]
}

# run_case WIDTH HEIGHT SCALE: an output of WIDTHxHEIGHT of the compositor's
# pixels at that scale, the screen's own pixels being SCALE times as many.
run_case() {
  local width=$1 height=$2 scale=$3 runtime title least largest w h
  case="$((width * scale))x$((height * scale)) at scale $scale"
  runtime=$(mktemp -d "$work/runtime.XXXXXX")
  chmod 700 "$runtime"
  XDG_RUNTIME_DIR=$runtime weston --config="$work/weston.ini" --backend=headless-backend.so \
    --use-pixman --socket=quillmar --width="$width" --height="$height" --scale="$scale" \
    --idle-time=0 --debug >"$work/weston.out" 2>&1 &
  wm=$!
  wait_until test -S "$runtime/quillmar" || fail "$case: the compositor did not start"
  XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=quillmar QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 \
    "$every_window" --now "$work/cipher" >/dev/null 2>"$work/log" &
  pid=$!
  # The report opens last, over the others, once the analysis is done.
  x11_patience=60 wait_until all_shown || fail "$case: the windows did not all show"
  if [ -n "$shots" ]; then
    (cd "$work" && XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=quillmar timeout 20 weston-screenshooter) ||
      fail "$case: no screenshot"
    mv "$work"/wayland-screenshot-*.png "$shots/wayland-${case// /-}.png"
  fi
  while IFS='|' read -r title least largest w h; do
    read -r w h <<<"$w"
    echo "$case: $title asks for $least least, $largest largest, is ${w}x$h"
    [ "$w" -le "$width" ] && [ "$h" -le "$height" ] ||
      fail "$case: $title (${w}x$h) does not fit on the output (${width}x$height)"
  done < <(toplevels)
  IFS='|' read -r title least largest _ < <(toplevels) || fail "$case: no main window told its size"
  [ "$least|$largest" = "0, 0|0, 0" ] ||
    fail "$case: the main window asks for $least least, $largest largest; on X11 for neither"
  kill "$pid" "$wm"
  wait "$pid" "$wm" 2>/dev/null || true
  pid="" wm=""
  ok "$case: every window fits on the output"
}

run_case 1366 768 1
run_case 683 384 2
run_case 1280 1024 1
echo "$passed passed, 0 failed"
