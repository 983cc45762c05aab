#!/usr/bin/env bash
# Drives the real program in a virtual X server as a person would, with real
# key and mouse events: types a keyword and a text, enciphers with Enter,
# copies the result from the output to the X clipboard and compares it, then
# closes the window with the mouse and checks the exit code. Two more sessions
# close by keyboard (Alt+C) and as a window manager does (CLOSE_WINDOW sends
# the window WM_DELETE_WINDOW).
#
#   session_test.sh QUILLMAR CLOSE_WINDOW [SCREENSHOT.png]
#
# With a second argument it also saves a picture of the window after enciphering.
set -euo pipefail

app=$(realpath "$1")
close_window=$(realpath "$2")
screenshot=${3:+$(realpath -m "$3")}

source "$(dirname "$0")/../../tools/lib/x11.sh"
run_in_xvfb 1280x1100 "$0" "$app" "$close_window" ${screenshot:+"$screenshot"}

begin_run

# Waits for the process to end and checks its exit code.
expect_exit() {
  local code=0
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "the program did not end ($1)"
  wait "$pid" || code=$?
  pid=""
  [ "$code" -eq 0 ] || fail "exit code $code after $1"
}

# The places of Memo1, Edit1, Memo2 and "Schließen".
control_place memo1 Memo1
control_place edit1 Edit1
control_place memo2 Memo2
control_place close BitBtn2

start_program
# The window tells the desktop which menu entry it belongs to.
entry=$(dirname "$0")/../../data/org.quillmar.quillmar.desktop
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
xprop -id "$wid" WM_CLASS | grep -q "\"$wm_class\"" || fail "WM_CLASS is not '$wm_class'"
ok "the window's class is the menu entry's"
xdotool type --delay 30 'Geheim'            # the keyword field has the focus at start
click "${memo1[@]}"
xdotool type --delay 30 'Hallo Welt'
xdotool key Return
xdotool type --delay 30 'zweite Zeile'
click "${edit1[@]}"
xdotool key Return                          # Enter in the keyword field runs the cipher
if [ -n "$screenshot" ]; then
  sleep 0.3 # for the result to be drawn
  mkdir -p "$(dirname "$screenshot")"
  import -window "$wid" "$screenshot"
  echo "saved $screenshot"
fi
click "${memo2[@]}"

# "Hallo Welt" CR LF "zweite Zeile" under GEHEIM, worked out apart from the
# program: the line break's codes become 22 and 23, shown as their pictures
# U+2416 and U+2417 (in UTF-8 bytes, whatever the locale); select-all takes
# the result alone, nothing after it.
expected=$'OFTQX-DJTY\xe2\x90\x96\xe2\x90\x97GBMNCR\'EMNUR'
copied=$(clipboard_after key ctrl+a ctrl+c; printf x) && copied=${copied%x}
[ "$copied" = "$expected" ] || fail "clipboard holds '$copied', expected '$expected'"
ok "the ciphertext came through the clipboard"

click "${close[@]}"
expect_exit "a click on Schließen"
ok "Schließen ended the program with exit code 0"

start_program
xdotool key alt+c
expect_exit "Alt+C"
ok "Alt+C ended the program with exit code 0"

start_program
"$close_window" "$wid"
expect_exit "the window manager's close"
ok "the window manager's close ended the program with exit code 0"
echo "$passed passed, 0 failed"
