# Drives the real window and the baseline under Xvfb with the openbox window
# manager, with real X events; sourced by the window benchmarks after they
# have set build (the build directory, with quillmar, clipboard_wait and
# bench/) and args (their own arguments, to start again under Xvfb with).
source "$(dirname "${BASH_SOURCE[0]}")/../tools/lib/x11.sh"
run_in_xvfb 1600x1200 "$0" "${args[@]}"
work=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  kill "$wm" 2>/dev/null
  rm -rf "$work"
}
# The window is activated once and clicks then go straight to it: keys sent
# after a click come after it on a busy machine too.
start_window_manager
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A click as a hand makes it. (Pressed and released at once, the release can
# reach the program after the window manager has moved the pointer on.)
click=(mousedown 1 sleep 0.01 mouseup 1)
# Places in both windows' client areas (the baseline's controls lie where
# Quillmar's do): the input memo, the keyword field, OK.
app=$build/quillmar
control_place memo1 Memo1
control_place edit1 Edit1
control_place ok BitBtn1

start() { # quillmar | baseline
  local title=Quillmar program=$build/quillmar
  if [ "$1" = baseline ]; then
    title=Baseline program=$build/bench/baseline_window
  fi
  "$program" &
  pid=$!
  wid=$(find_window "$title") || fail "no window $title appeared"
  xdotool windowactivate --sync "$wid"
}

stop() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
}

# Runs xdotool with the given commands, then the copy from the keyword
# field, and prints the seconds until the program has taken the clipboard.
timed() {
  "$build/clipboard_wait" xdotool "$@" \
    mousemove --window "$wid" "${edit1[@]}" "${click[@]}" key --delay 0 ctrl+a ctrl+c
}

# The keys that type a word. (xdotool's "type" remaps the keyboard, and the
# keys after it in the same call can go astray.)
keys() { echo "$1" | sed 's/./& /g'; }

# Makes another program the clipboard's owner, holding the given file.
offer() { "$build/clipboard_wait" xclip -selection clipboard -i "$1" >/dev/null; }

# The programs a text is timed in: bare Qt widgets take minutes on the texts
# of many short lines (150 s to paste 8 MiB of line breaks, with a gigabyte
# of memory), so those time Quillmar alone.
programs_for() { # KIND
  case $1 in
    breaks | short) echo quillmar ;;
    *) echo quillmar baseline ;;
  esac
}
