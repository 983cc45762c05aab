#!/usr/bin/env bash
# Types into the real program's first memo through an input method, as a
# person with one would, in a virtual X server: the test input method of
# input_method/ shows a preview (preedit) after '#' and commits it on a
# second '#', or when the program asks it to on a click or a change of focus.
# Takes a picture of the preview laid into the text, then reads the text back
# through the clipboard after each way of committing.
#
#   input_method_test.sh QUILLMAR PLUGIN_DIR [SCREENSHOT.png]
#
# PLUGIN_DIR holds platforminputcontexts/ with the test input method.
set -euo pipefail

app=$(realpath "$1")
plugins=$(realpath "$2")
screenshot=${3:+$(realpath -m "$3")}

source "$(dirname "$0")/../../tools/lib/x11.sh"
run_in_xvfb 1280x1100 "$0" "$app" "$plugins" ${screenshot:+"$screenshot"}
export QT_IM_MODULE=quillmartest QT_PLUGIN_PATH="$plugins"

begin_run
start_program
control_place memo1 Memo1
control_place edit1 Edit1

type() { xdotool type --delay 40 "$1"; sleep 0.2; }

# Memo1's text, read through the clipboard; the focus stays in Memo1.
memo1_text() {
  click "${memo1[@]}"
  clipboard_after key ctrl+a ctrl+c
}

expect_text() {
  local got
  got=$(memo1_text)
  [ "$got" = "$1" ] || fail "$2: Memo1 holds '$got', expected '$1'"
  ok "$2"
}

click "${memo1[@]}"
type 'Hallo Welt'
xdotool key Left Left Left Left
type '#neue'
if [ -n "$screenshot" ]; then
  mkdir -p "$(dirname "$screenshot")"
  import -window root "$screenshot"
  echo "saved $screenshot"
fi
# The preview is not yet text: the clipboard would take the text without it,
# and reading it back would commit it. So it is committed first, with '#'.
type '#'
expect_text 'Hallo neueWelt' "a preview committed with the input method's key"

xdotool key End
type '#zwei'
# A click in Memo1 below the text, left of the preview: a click on the
# preview itself would be the input method's, as in Qt's text fields.
click $((memo1[0] - 120)) "${memo1[1]}"
expect_text 'Hallo neueWeltzwei' "a click commits the preview"

xdotool key End
type '#drei'
click "${edit1[@]}"                         # the keyword field takes the focus
expect_text 'Hallo neueWeltzweidrei' "a change of focus commits the preview"

xdotool key End
type '#vier'
xdotool key Escape
type 'x'
expect_text 'Hallo neueWeltzweidreix' "Escape drops the preview"
echo "$passed passed, 0 failed"
