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
# second to take the screen. With "clicks-through" it binds nothing to a
# click within a window: otherwise it holds each such click until it has
# focused and raised that window, while keys pressed meanwhile go on, so that
# on a busy machine the keys a driver sends after a click overtake it and
# reach the control focused before.
start_window_manager() {
  local config=()
  if [ "${1:-}" = clicks-through ]; then
    config=(--config-file "$(mktemp)")
    awk '/<context name="Client">/ { print; skip = 1; next }
         skip && /<\/context>/ { skip = 0 }
         !skip' /etc/xdg/openbox/rc.xml >"${config[1]}"
  fi
  openbox --sm-disable "${config[@]}" >/dev/null 2>&1 &
  wm=$!
  sleep 1
  [ -z "${config[1]:-}" ] || rm -f "${config[1]}"
}

# find_window TITLE: prints the id of the visible window of exactly that
# title, waiting for it up to 20 seconds; fails where none appears.
find_window() {
  local wid
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
  [ -n "$wid" ] && echo "$wid"
}

# control_place ARRAY NAME: sets ARRAY to (X Y), the middle of the control
# NAME in the window's client area, in the pixels of the form description
# (where the window opens at its designed size): its own place plus its
# parents'. Fails where the description has no such control.
control_place() {
  local -n place=$1
  local middle
  middle=$(awk -v want="$2" '
    $1 == "object" { depth++; name[depth] = $2; sub(/:$/, "", name[depth]); next }
    $1 == "end" && NF == 1 {
      if (name[depth] == want) {
        x = 0; y = 0
        for (i = 2; i <= depth; i++) { x += left[i]; y += top[i] }
        print x + int(width[depth] / 2), y + int(height[depth] / 2)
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
  read -ra place <<<"$middle"
}
