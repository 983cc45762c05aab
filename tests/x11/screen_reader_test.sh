#!/usr/bin/env bash
# The real program as a screen reader meets it, through the accessibility
# bus (AT-SPI) of a session of its own: every control of the main window is
# named; Tab, in the main window and in the analysis window, leaves one
# object at a time with the focus; the analysis window reads its verdict in
# full, and its plaintext can be read but not changed.
#
#   screen_reader_test.sh QUILLMAR QUILLMAR-CIPHER CLIPBOARD_WAIT DATA-DIR
set -euo pipefail

app=$(realpath "$1")
filter=$(realpath "$2")
wait_for_copy=$(realpath "$3")
data=$(realpath "$4")
reader=$(realpath "$(dirname "$0")/screen_reader.py")
source "$(dirname "$0")/../../tools/lib/x11.sh"
run_in_xvfb 1280x1024 "$0" "$@"
# A session bus of its own, on which the accessibility bus starts.
if [ -z "${QUILLMAR_IN_SESSION:-}" ]; then
  QUILLMAR_IN_SESSION=1 exec dbus-run-session -- "$0" "$@" 2> >(grep -v '^dbus-daemon' >&2)
fi

begin_run

# Debian's own Python, where the accessibility client is installed.
read_as_screen_reader() { /usr/bin/python3 "$reader" "$@" || fail "$*"; }

start_window_manager
# The accessibility bus is started before the program, which looks for it
# once, as it starts; a desktop session has it running already.
/usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0)' 2>/dev/null
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program

read_as_screen_reader named
ok "every control of the main window is named"

tab_round() { # STEPS: presses Tab, and after each press asks who has the focus
  for _ in $(seq "$1"); do
    read_as_screen_reader focus
    xdotool key --clearmodifiers Tab
    sleep 0.2
  done
}
tab_round 12
ok "Tab in the main window: one object at a time has the focus"

for _ in 1 2 3; do cat "$data/analysis_de.txt"; done >"$work/plain"
"$filter" --text -e -k GEHEIM7 "$work/plain" >"$work/cipher"
timeout 60 "$wait_for_copy" xclip -selection clipboard -i "$work/cipher" >/dev/null
control_place memo1 Memo1
click "${memo1[@]}"
xdotool key ctrl+a ctrl+v ctrl+shift+k
analysis=$(find_window 'Schlüsselwort ermitteln') || fail "the analysis window did not open"
activate "$analysis"
read_as_screen_reader verdict "Sicher:"
ok "the verdict is read in full"
read_as_screen_reader read-only Klartext
ok "the plaintext is read-only for a screen reader"
tab_round 12
ok "Tab in the analysis window: one object at a time has the focus"

xdotool key Escape
kill "$pid"
pid=""
echo "$passed passed, 0 failed"
