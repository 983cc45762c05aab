# What the scripts that drive the real window share: a virtual X server, a
# window manager, the processes they start and end, finding the window,
# waiting on what the X server shows, and the places of its controls, read
# from the form description. Sourced by tests/x11/ and bench/; their
# verdicts come from tools/lib/testing.sh.

x11_tools=$(realpath "$(dirname "${BASH_SOURCE[0]}")/..")
# shellcheck source=tools/lib/testing.sh
source "$x11_tools/lib/testing.sh"

# How many seconds a wait on the X server goes on before it gives up (more
# where a script runs the program slowly, as under valgrind).
x11_patience=${x11_patience:-30}

# wait_until COMMAND...: runs COMMAND every tenth of a second until it
# succeeds; fails after $x11_patience seconds.
wait_until() {
  local end=$((SECONDS + x11_patience))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# run_in_xvfb WIDTHxHEIGHT SCRIPT ARGS...: runs the calling script again
# within a virtual X server of that size, unless it runs in one already;
# there, the programs meet X11 whatever platform the caller's environment
# names.
run_in_xvfb() {
  if [ -z "${QUILLMAR_IN_XVFB:-}" ]; then
    QUILLMAR_IN_XVFB=1 exec "$x11_tools/xvfb.sh" "$1" "${@:2}"
  fi
  export QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY
}

# begin_run: a scratch folder, $work, and, when the script exits, the end
# of what it started: the program ($pid), other processes it adds to
# $others, the window manager ($wm; on Wayland the compositor); and the
# folder removed. Called once the script runs within its X server.
begin_run() {
  work=$(mktemp -d)
  pid="" wm="" others=()
  trap end_run EXIT
}
end_run() {
  local process
  for process in $pid "${others[@]}" $wm; do kill "$process" 2>/dev/null || true; done
  rm -rf "$work"
}

# Starts the openbox window manager, its process id in $wm, and gives it a
# second to take the screen. It binds nothing to a click within a window
# (scripts activate the window they drive themselves): where it does, it holds
# each such click until it has focused and raised that window, while keys
# pressed meanwhile go on, so that on a busy machine the keys a script sends
# after a click overtake it and reach the control focused before.
start_window_manager() {
  local config
  config=$(mktemp)
  awk '/<context name="Client">/ { print; skip = 1; next }
       skip && /<\/context>/ { skip = 0 }
       !skip' /etc/xdg/openbox/rc.xml >"$config"
  openbox --sm-disable --config-file "$config" >/dev/null 2>&1 &
  wm=$!
  sleep 1
  rm -f "$config"
}

# activate WINDOW: makes the window the active one, where it is not, as a
# click on it would on a desktop.
activate() {
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] ||
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
}

# visible_windows TITLE-PATTERN: prints the ids of the visible windows whose
# title matches. xdotool dies of an X error where a window goes away while it
# looks (a menu closing), so such a search is asked again.
visible_windows() {
  local found errors
  errors=$(mktemp)
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    found=$(xdotool search --onlyvisible --name "$1" 2>"$errors") || true
    grep -q 'X Error' "$errors" || break
    found=""
  done
  rm -f "$errors"
  [ -n "$found" ] && echo "$found"
}

# find_window TITLE: prints the id of the visible window of exactly that
# title, waiting for it as wait_until does; fails where none appears.
find_window() {
  wait_until visible_windows "^$1\$" >/dev/null || return 1
  visible_windows "^$1\$" | head -n 1
}

# window_box WINDOW: prints X Y WIDTH HEIGHT of the window on the screen.
window_box() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

# frame_box WINDOW: prints X Y WIDTH HEIGHT of the frame the window manager
# put around the window, title bar included (the root window's child that
# holds it), on the screen: the window as its user sees it. (xdotool's
# geometry of a framed window is not its place on the screen.)
frame_box() {
  local window=$1 root parent
  root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
  while parent=$(xwininfo -tree -id "$window" | awk '/Parent window id:/ { print $4 }') &&
    [ -n "$parent" ] && [ "$parent" != "$root" ]; do
    window=$parent
  done
  window_box "$window"
}

# framed WINDOW: succeeds once the window manager has framed the window and
# said how (_NET_FRAME_EXTENTS).
framed() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }

# control_rect ARRAY NAME: sets ARRAY to (LEFT TOP WIDTH HEIGHT), the place
# of the control NAME in the window's client area, in the pixels of the form
# description (where the window opens at its designed size), as the form
# reader reads it: control_places, which the build puts beside the program
# the script drives ($app), says it. Fails where the description has no such
# control.
control_rect() {
  local -n x11_rect=$1
  local line
  line=$("$(dirname "$app")/control_places" "$2") || return 1
  read -ra x11_rect <<<"$line"
}

# control_place ARRAY NAME: sets ARRAY to (X Y), the middle of the control
# NAME, as control_rect places it.
control_place() {
  local -n x11_place=$1
  local r
  control_rect r "$2" || return 1
  x11_place=($((r[0] + r[2] / 2)) $((r[1] + r[3] / 2)))
}

# char_place ARRAY NAME N [FRACTION]: sets ARRAY to (X Y), a point of
# character N of the first line of the text field NAME: FRACTION of the
# way across it (a half where none is given), on that line's middle; in
# client pixels, as control_places measures the field's text (its fonts are
# of fixed pitch).
declare -A x11_text_metrics
char_place() {
  local -n x11_point=$1
  local x advance y
  [ -n "${x11_text_metrics[$2]:-}" ] ||
    x11_text_metrics[$2]=$("$(dirname "$app")/control_places" --text "$2") || return 1
  read -r x advance y <<<"${x11_text_metrics[$2]}"
  read -ra x11_point <<<"$(awk -v x="$x" -v a="$advance" -v n="$3" -v f="${4:-0.5}" -v y="$y" \
    'BEGIN {printf "%.0f %d", x + (n + f) * a, y}')"
}

# item_place ARRAY NAME N: sets ARRAY to (X Y), the middle of the indicator
# of item N of the radio group NAME, in client pixels.
item_place() {
  local -n x11_item=$1
  read -ra x11_item <<<"$("$(dirname "$app")/control_places" --item "$2" "$3")"
}

# What the tests that drive the program add (their verdicts from
# tools/lib/testing.sh):

# start_program [ARGUMENT...]: starts the program the script drives ($app),
# its process id in $pid, waits for its window, whose id goes to $wid, and
# gives that the keyboard, which no window manager does here.
start_program() {
  "$app" "$@" &
  pid=$!
  wid=$(find_window Quillmar) || fail "no window appeared"
  activate "$wid"
}

# stop_program: ends the program ($pid), and waits until the X server has
# taken its window ($wid) away too, which it does a moment after the
# program has ended: a window of the same title looked for next is then
# not that one.
stop_program() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
  wait_until window_gone "$wid" || fail "the window of the program ended stayed"
}
window_gone() { ! xwininfo -id "$1" >/dev/null 2>&1; }

# click X Y: clicks at a place within the window, given in its client pixels.
click() {
  xdotool mousemove --window "$wid" "$1" "$2" click 1
  sleep 0.2
}

# offer_file FILE [TARGET]: makes another program (xclip) the clipboard's
# owner, holding FILE (as the type TARGET), and waits until it has taken it.
offer_file() {
  timeout 60 "$(dirname "$app")/clipboard_wait" xclip -selection clipboard -i ${2:+-t "$2"} "$1" >/dev/null ||
    fail "the clipboard did not take $1"
}

# clipboard_text: prints what the clipboard hands out, nothing where it has no owner.
clipboard_text() { xclip -o -selection clipboard 2>/dev/null || true; }

# analysis_done WINDOW: succeeds once the analysis window shows the
# plaintext it has found, and with it has enabled Übernehmen: Alt+K reaches
# the plaintext, and its copy takes the clipboard, which nothing else there
# would. Each look is given five seconds and then asked again.
analysis_done() {
  timeout 5 "$(dirname "$app")/clipboard_wait" xdotool key --window "$1" alt+k ctrl+a ctrl+c \
    >/dev/null 2>&1 && [ -n "$(clipboard_text)" ]
}

# clipboard_after XDOTOOL-COMMAND...: runs xdotool with the commands, the
# last of which copies in the program, waits until the program has taken the
# clipboard (clipboard_wait, which the build puts beside the program), and
# prints what it holds.
clipboard_after() {
  timeout 60 "$(dirname "$app")/clipboard_wait" xdotool "$@" >/dev/null ||
    fail "the program did not take the clipboard after $*"
  xclip -o -selection clipboard
}
