# What the scripts that drive the real window share: a virtual X server, a
# window manager, finding the window, and the places of its controls, read
# from the form description. Sourced by tests/x11/ and bench/.

# The form description that places the controls.
x11_form=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../../window/Unit1.dfm")

# run_in_xvfb WIDTHxHEIGHT SCRIPT ARGS...: runs the calling script again
# within a virtual X server of that size, unless it runs in one already;
# there, the programs meet X11 whatever platform the caller's environment
# names.
run_in_xvfb() {
  if [ -z "${QUILLMAR_IN_XVFB:-}" ]; then
    QUILLMAR_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 ${1}x24" "${@:2}"
  fi
  export QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY
}

# Starts the openbox window manager, its process id in $wm, and gives it a
# second to take the screen.
start_window_manager() {
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  sleep 1
}

# find_window TITLE: prints the id of the visible window of exactly that
# title, waiting for it up to 20 seconds; fails where none appears.
find_window() {
  local wid
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
  [ -n "$wid" ] && echo "$wid"
}

# control_rect ARRAY NAME: sets ARRAY to (X Y WIDTH HEIGHT), the place and
# size of the control NAME in the window's client area, in the pixels of the
# form description (where the window opens at its designed size): its own
# place plus its parents'. Fails where the description has no such control.
control_rect() {
  local -n rect=$1
  local found
  found=$(awk -v want="$2" '
    $1 == "object" { depth++; name[depth] = $2; sub(/:$/, "", name[depth]); next }
    $1 == "end" && NF == 1 {
      if (name[depth] == want) {
        x = 0; y = 0
        for (i = 2; i <= depth; i++) { x += left[i]; y += top[i] }
        print x, y, width[depth], height[depth]
        found = 1
        exit
      }
      depth--
      next
    }
    $2 == "=" && $1 == "Left" { left[depth] = $3 }
    $2 == "=" && $1 == "Top" { top[depth] = $3 }
    $2 == "=" && $1 == "Width" { width[depth] = $3 }
    $2 == "=" && $1 == "Height" { height[depth] = $3 }
    END { if (!found) { print "no control " want " in the form description" > "/dev/stderr"; exit 1 } }
  ' "$x11_form") || return 1
  read -ra rect <<<"$found"
}

# control_place ARRAY NAME: sets ARRAY to (X Y), the middle of the control
# NAME in the window's client area, as control_rect finds it.
control_place() {
  local -n place=$1
  local r
  control_rect r "$2" || return 1
  place=($((r[0] + r[2] / 2)) $((r[1] + r[3] / 2)))
}
