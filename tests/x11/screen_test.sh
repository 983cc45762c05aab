#!/usr/bin/env bash
# Opens the real program on screens of several sizes and scale factors under
# a window manager (openbox) and checks that the whole window, title bar
# and every button, is on the screen, and that where the design fits it
# keeps its size.
#
#   screen_test.sh QUILLMAR [SCREENSHOT-DIR]
#
# With a second argument it saves a picture of each screen there.
set -euo pipefail
source "$(dirname "$0")/../../tools/lib/testing.sh"

app=$(realpath "$1")
shots=${2:+$(realpath -m "$2")}
tools=$(realpath "$(dirname "$0")/../../tools")
lib=$tools/lib/x11.sh
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

check() { # WIDTH HEIGHT SCALE CLIENT-SIZE-OR-DASH
  local width=$1 height=$2 scale=$3 client=$4
  "$tools/xvfb.sh" "${width}x${height}" bash -s "$app" "$width" "$height" "$scale" "$shots" \
    "$lib" "$client" <<'SESSION'
set -euo pipefail
app=$1 width=$2 height=$3 scale=$4 shots=$5 client=$7
source "$6"
start_window_manager
QT_SCALE_FACTOR=$scale "$app" &
pid=$!
trap 'kill $pid $wm 2>/dev/null || true' EXIT
wid=$(find_window Quillmar) || { echo "FAIL: no window appeared"; exit 1; }
sleep 1
eval "$(xdotool getwindowgeometry --shell "$wid")"
# The frame the window manager drew around the client area: left, right, top, bottom.
read -r left right top bottom < <(xprop -id "$wid" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
outer_x=$((X - left)) outer_y=$((Y - top))
outer_right=$((X + WIDTH + right)) outer_bottom=$((Y + HEIGHT + bottom))
echo "${width}x${height} at scale $scale: client ${WIDTH}x${HEIGHT} at $X,$Y; frame $outer_x,$outer_y to $outer_right,$outer_bottom"
if [ -n "$shots" ]; then
  mkdir -p "$shots"
  import -window root "$shots/screen-${width}x${height}-scale${scale}.png"
fi
[ "$outer_x" -ge 0 ] && [ "$outer_y" -ge 0 ] || { echo "FAIL: the title bar is off the screen"; exit 1; }
[ "$outer_right" -le "$width" ] && [ "$outer_bottom" -le "$height" ] ||
  { echo "FAIL: the window reaches past the screen"; exit 1; }
[ "$client" = - ] || [ "${WIDTH}x${HEIGHT}" = "$client" ] ||
  { echo "FAIL: the window is ${WIDTH}x${HEIGHT}, designed as $client"; exit 1; }
SESSION
}

# Where the design fits, it holds to the pixel; where it does not, the whole
# window is laid out smaller, title bar and every button on the screen.
cases=(
  "1920 1200 1 809x705" "1366 768 1 809x705" "2600 2000 2 1618x1410"
  "1024 768 1 -" "800 600 1 -"
  "1366 768 1.5 -" "1280 1024 1.5 -" "1366 768 2 -" "1280 1024 2 -"
)
for row in "${cases[@]}"; do
  # shellcheck disable=SC2086
  set -- $row
  check "$1" "$2" "$3" "$4" || fail "$1x$2 at scale factor $3"
  ok "$1x$2 at scale factor $3"
done
echo "$passed passed, 0 failed"
