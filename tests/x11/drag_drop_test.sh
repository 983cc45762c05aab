#!/usr/bin/env bash
# Drag and drop in the real program, as a person does it with the mouse: a
# word of the input moved within it, copied with Ctrl held, moved to the
# output, moved out to another program and back in from it. Each result is
# read back through the X clipboard and compared; a picture of the screen is
# taken at each drop.
#
#   drag_drop_test.sh QUILLMAR DROP_TARGET SHOTS_DIRECTORY
#
# A place is two numbers, split into two arguments on purpose.
# shellcheck disable=SC2046
set -euo pipefail

app=$(realpath "$1")
drop_target=$(realpath "$2")
shots=$(realpath -m "$3")
# shellcheck source=tools/lib/x11.sh
source "$(dirname "$0")/../../tools/lib/x11.sh"
run_in_xvfb 1280x1024 "$0" "$app" "$drop_target" "$shots"

begin_run
start_window_manager
mkdir -p "$shots"

start_program
xdotool windowmove --sync "$wid" 0 0
"$drop_target" 860 100 &
others+=($!)
target=$(find_window "Drop target") || fail "the drop target's window did not appear"
xdotool windowmove --sync "$target" 860 100
sleep 0.5

# The memos' places in the window, from the form description, and where
# character N of the input's first line stands: its left quarter.
control_rect memo1 Memo1
control_rect memo2 Memo2
char_place first_char Memo1 0
char_at() { local at; char_place at Memo1 "$1" 0.25; echo "${at[@]}"; } # N

# Moves the pointer to a place in a window.
point() {
  activate "$1"
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.1
}
double_click() {
  point "$wid" $(char_at "$1")
  xdotool click --repeat 2 --delay 80 1
  sleep 0.5 # longer than a double click takes, so that the next press starts anew
}
# drag FROM_WINDOW X Y TO_WINDOW X Y SHOT [MODIFIER]: presses the left
# button, moves in steps, takes a picture, releases.
drag() {
  point "$1" "$2" "$3"
  xdotool mousedown 1
  sleep 0.1
  local X Y
  eval "$(xdotool getmouselocation --shell | grep '^[XY]=')"
  for i in 1 2 3; do
    xdotool mousemove $((X + i * 4)) $((Y + i))
    sleep 0.1
  done
  [ -n "${8:-}" ] && xdotool keydown "$8"
  for i in 1 2 3 4 5; do
    point "$4" $(($5 - (5 - i) * 3)) $(($6 - (5 - i) * 2))
  done
  point "$4" "$5" "$6"
  import -window root "$shots/$7.png"
  xdotool mouseup 1
  [ -n "${8:-}" ] && xdotool keyup "$8"
  sleep 0.5
}
# The text of a memo: all of it selected and copied, read from the
# clipboard once the program has taken it.
text_of() {
  point "$1" "$2" "$3"
  clipboard_after click 1 key --clearmodifiers ctrl+a ctrl+c
}
expect() {
  local got
  got=$(text_of "${@:2:3}")
  [ "$got" = "$1" ] || fail "$5: expected '$1', got '$got'"
  ok "$5"
}
# expect_nothing WINDOW X Y MESSAGE: the text field there is empty. An empty
# field copies nothing, so there is no copy to wait for: the clipboard is
# emptied first and must stay so.
expect_nothing() {
  xclip -selection clipboard -i /dev/null >/dev/null 2>&1
  point "$1" "$2" "$3"
  xdotool click 1 key --clearmodifiers ctrl+a ctrl+c
  sleep 0.3
  local got
  got=$(xclip -o -selection clipboard 2>/dev/null || true)
  [ -z "$got" ] || fail "$4: expected nothing, got '$got'"
  ok "$4"
}
memo1_text() { echo "$wid" "${memo1[0]}" $((memo1[1] + 200)); }
memo2_text() { echo "$wid" $((memo2[0] + 100)) $((memo2[1] + 200)); }

point "$wid" 100 150
xdotool click 1 type --delay 20 'Alpha Beta Gamma Delta Eta'

double_click 7 # Beta
drag "$wid" $(char_at 7) "$wid" $(char_at 16) move-within
# shellcheck disable=SC2046
expect 'Alpha  GammaBeta Delta Eta' $(memo1_text) "a word moves within the memo"

double_click 19 # Delta
drag "$wid" $(char_at 19) "$wid" $(char_at 0) copy-within ctrl
# shellcheck disable=SC2046
expect 'DeltaAlpha  GammaBeta Delta Eta' $(memo1_text) "Ctrl copies a word within the memo"

double_click 29 # Eta
drag "$wid" $(char_at 29) \
  "$wid" $((memo2[0] + 100)) $((memo2[1] + 100)) to-output
# shellcheck disable=SC2046
expect 'Eta' $(memo2_text) "a word moves to the output"
# shellcheck disable=SC2046
expect 'DeltaAlpha  GammaBeta Delta ' $(memo1_text) "and leaves the input"

double_click 24 # Delta
drag "$wid" $(char_at 24) "$target" 100 100 out
expect 'Delta' "$target" 100 100 "a word moves out to another program"
# shellcheck disable=SC2046
expect 'DeltaAlpha  GammaBeta  ' $(memo1_text) "and leaves the memo"

# The other program's text, all of it selected by the copy above, comes in.
drag "$target" 20 15 "$wid" $(char_at 0) in
# shellcheck disable=SC2046
expect 'DeltaDeltaAlpha  GammaBeta  ' $(memo1_text) "a text comes in from another program"
expect_nothing "$target" 100 100 "and leaves it"
echo "pictures of each drop: $shots"
