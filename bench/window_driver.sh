# Drives the real window and the baseline under Xvfb with the openbox window
# manager, with real X events; sourced by the window benchmarks after they
# have set build (the build directory, with quillmar, clipboard_wait and
# bench/) and args (their own arguments, to start again under Xvfb with).
source "$(dirname "${BASH_SOURCE[0]}")/../tools/lib/x11.sh"
run_in_xvfb 1600x1200 "$0" "${args[@]}"
begin_run
# The window is activated once and clicks then go straight to it: keys sent
# after a click come after it on a busy machine too.
start_window_manager

# A click as a hand makes it. (Pressed and released at once, the release can
# reach the program after the window manager has moved the pointer on.)
click=(mousedown 1 sleep 0.01 mouseup 1)
# Places in both windows' client areas (the baseline's controls lie where
# Quillmar's do): the input memo, the keyword field, OK.
app=$build/quillmar
control_place memo1 Memo1
control_place edit1 Edit1
control_place ok BitBtn1

# The baseline's window: the client area's size, and its controls where
# Quillmar has them (X,Y,WIDTH,HEIGHT each).
form=() rect=() baseline_places=()
control_rect form Form1
for control in Memo1 Memo2 Edit1 BitBtn1; do
  control_rect rect "$control"
  baseline_places+=("$(IFS=,; echo "${rect[*]}")")
done

start() { # quillmar | baseline
  local title=Quillmar program=("$build/quillmar")
  if [ "$1" = baseline ]; then
    title=Baseline program=("$build/bench/baseline_window" "${form[2]}" "${form[3]}" "${baseline_places[@]}")
  fi
  "${program[@]}" &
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

# The programs a text is timed in: bare Qt widgets take minutes on the texts
# of many short lines (150 s to paste 8 MiB of line breaks, with a gigabyte
# of memory), so those time Quillmar alone.
programs_for() { # KIND
  case $1 in
    breaks | short) echo quillmar ;;
    *) echo quillmar baseline ;;
  esac
}
