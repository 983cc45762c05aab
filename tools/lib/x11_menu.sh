# What scripts that drive a program as a person does with the mouse share,
# beyond tools/lib/x11.sh: waiting for a program's popup menu and clicking its
# entries where they stand, and putting the X clipboard into a known state.
# Every wait ends on what the X server shows, not on a fixed sleep
# (wait_until of tools/lib/x11.sh).

# popup_of PID MAIN-WINDOW: prints the id of a visible window of process PID
# other than its main window (its open menu); fails where there is none.
popup_of() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    [ "$id" != "$2" ] && echo "$id" && return 0
  done
  return 1
}

# open_menu PID WINDOW X Y: clicks the right button at X Y of WINDOW (in its
# client pixels) and prints the id of the menu that opens.
open_menu() {
  xdotool mousemove --window "$2" "$3" "$4" click 3
  wait_until popup_of "$1" "$2" >/dev/null || return 1
  popup_of "$1" "$2"
}

# menu_closed PID WINDOW: succeeds once the process shows no window but its main one.
menu_closed() { ! popup_of "$1" "$2" >/dev/null; }

# clipboard_holds TEXT: succeeds where the X clipboard hands out exactly TEXT.
clipboard_holds() {
  local held
  held=$(xclip -o -selection clipboard 2>/dev/null && printf x) || return 1
  [ "${held%x}" = "$1" ]
}

# offer_clipboard TEXT: makes xclip, another program, the clipboard's owner,
# holding TEXT, and waits until it hands it out.
offer_clipboard() {
  printf '%s' "$1" | xclip -selection clipboard -i >/dev/null 2>&1
  wait_until clipboard_holds "$1"
}

# empty_clipboard: leaves the clipboard without an owner, as after its owner
# ended: an xclip of our own takes it and ends.
empty_clipboard() {
  xclip -selection clipboard -i -quiet </dev/null >/dev/null 2>&1 &
  local owner=$!
  wait_until clipboard_holds ""
  kill "$owner" 2>/dev/null
  wait "$owner" 2>/dev/null
  wait_until clipboard_unowned
}

# clipboard_unowned: succeeds where no program owns the clipboard.
clipboard_unowned() { ! xclip -o -selection clipboard >/dev/null 2>&1; }
