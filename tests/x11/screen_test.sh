#!/usr/bin/env bash
# Opens every window of the real program on a screen of one size, under a
# window manager (openbox), at each display scale a desktop may set: Qt's
# scale factor, the dpi of the X resources (Xft.dpi) and a scale factor for
# the screen alone. The windows are the main window, the analysis window
# (opened on a ciphertext with Ctrl+Shift+K) and the report that memory ran
# out (every_window, the main window with that report over it on F12). Each
# must lie whole on the screen, as the window manager's frame measures it,
# title bar included; where the design fits, the main window keeps its
# designed size, and where it fits at its designed place, that place.
# The frame is measured as the window manager's frame window stands on the
# screen (frame_box), not from xdotool, which misreads a framed window's place.
#
#   screen_test.sh WIDTHxHEIGHT QUILLMAR QUILLMAR-CIPHER CLIPBOARD_WAIT \
#                  EVERY_WINDOW DATA-DIR [SCREENSHOT-DIR]
#
# With a screenshot directory it saves there a picture of the screen with
# each window, a file for each case and window. QUILLMAR_SCREEN_CASES=quick
# takes only the size's quick cases (below), =rest only the others; unset,
# every case.
set -euo pipefail

size=$1
app=$(realpath "$2")
filter=$(realpath "$3")
wait_for_copy=$(realpath "$4")
report=$(realpath "$5")
data=$(realpath "$6")
shots=${7:+$(realpath -m "$7")}
source "$(dirname "$0")/../../tools/lib/x11.sh"
source "$(dirname "$0")/../../tools/lib/x11_menu.sh"
run_in_xvfb "$size" "$0" "$@"

width=${size%x*}
height=${size#*x}
# The design's place of the window's frame (Left, Top), and its client
# area's size.
design_place="361 340"
design=()
control_rect design Form1
# designed_at FACTOR: the client size the design has at that scale, in the
# screen's pixels.
designed_at() { awk -v f="$1" -v w="${design[2]}" -v h="${design[3]}" 'BEGIN {printf "%dx%d", w * f, h * f}'; }

begin_run
start_window_manager
"$filter" --text -e -k GEHEIM7 "$data/analysis_de.txt" >"$work/cipher"

# settle WINDOW: waits until the window manager has framed the window, then
# until it has handled what came before a request of ours (activating the
# window), so that the frame stands where the program last asked.
settle() {
  wait_until framed "$1" || fail "$case: the window manager did not frame window $1"
  activate "$1"
}

# check_whole NAME WINDOW: the window's frame lies on the screen; says where.
check_whole() {
  local x y w h
  read -r x y w h <<<"$(frame_box "$2")"
  echo "$size, $case: $1 frame $x,$y ${w}x$h"
  [ -z "$shots" ] || import -window root "$shots/$size-${case// /-}-$1.png"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$width" ] && [ $((y + h)) -le "$height" ] ||
    fail "$case: the $1 reaches past the screen: frame $x,$y ${w}x$h on $size"
}

# run_case KIND VALUE FACTOR: opens the windows with the display scale set
# so; where a factor is given, the main window has the design's size at it.
run_case() {
  local kind=$1 value=$2 designed=- dpi=96 settings=() x y w h
  [ "$3" = - ] || designed=$(designed_at "$3")
  case="$kind $value"
  case $kind in
    scale) settings=(QT_SCALE_FACTOR="$value") ;;
    dpi) dpi=$value ;;
    screen) settings=(QT_SCREEN_SCALE_FACTORS="$value") ;;
  esac
  echo "Xft.dpi: $dpi" | xrdb -nocpp -merge

  env "${settings[@]}" "$app" &
  pid=$!
  wid=$(find_window Quillmar) || fail "$case: no window appeared"
  settle "$wid"
  # The ciphertext into the input (Tab to it from the keyword field), and
  # copied back: the program has handled all before, its fit to the frame
  # included.
  offer_clipboard "$(cat "$work/cipher")" || fail "$case: the clipboard did not take the ciphertext"
  timeout 60 "$wait_for_copy" xdotool key --window "$wid" Tab Tab ctrl+v ctrl+a ctrl+c >/dev/null ||
    fail "$case: the input did not take the ciphertext"
  settle "$wid"
  check_whole main "$wid"
  if [ "$designed" != - ]; then
    read -r _ _ w h <<<"$(window_box "$wid")"
    [ "${w}x$h" = "$designed" ] || fail "$case: the main window is ${w}x$h, designed $designed"
  fi
  if [ "$case" = "scale 1" ] && [ "$designed" != - ]; then
    read -r x y w h <<<"$(frame_box "$wid")"
    [ $((${design_place#* } + h)) -gt "$height" ] || [ "$x $y" = "$design_place" ] ||
      fail "$case: the main window's frame is at $x,$y, designed at $design_place"
  fi
  # The analysis window, opened from the input, its work done.
  xdotool key --window "$wid" ctrl+shift+k
  analysis=$(find_window 'Schlüsselwort ermitteln') || fail "$case: the analysis window did not open"
  settle "$analysis"
  wait_until analysis_done "$analysis" || fail "$case: the analysis showed no plaintext"
  settle "$analysis"
  check_whole analysis "$analysis"
  stop_program

  # The report that memory ran out, over the main window.
  env "${settings[@]}" "$report" &
  pid=$!
  wid=$(find_window Quillmar) || fail "$case: no window appeared for the report"
  settle "$wid"
  xdotool key --window "$wid" F12
  wait_until popup_of "$pid" "$wid" >/dev/null || fail "$case: the report did not open"
  box=$(popup_of "$pid" "$wid")
  settle "$box"
  check_whole report "$box"
  stop_program
  ok "$size, $case: every window whole on the screen"
}

# The cases for each size: the display scale, and the factor of the design
# where it fits at that scale (its client size then in the screen's
# pixels), else "-". The laptop and desktop sizes at every scale factor of
# Qt's and every dpi a desktop sets (Qt turns a dpi into a factor, but the
# fonts' hinting differs), with a factor for the screen alone; the others
# as they come.
scales=("scale 1.5 -" "scale 1.75 -" "scale 2 -" "scale 3 -")
case $size in
  1366x768) rows=("scale 1 1" "scale 1.25 -" "${scales[@]}" "dpi 120 -" "dpi 144 -" "dpi 192 -"
    "screen 2 -") ;;
  1280x1024) rows=("scale 1 1" "scale 1.25 1.25" "${scales[@]}" "dpi 120 1.25" "dpi 144 -"
    "dpi 192 -" "screen 1.5 -") ;;
  1920x1080) rows=("scale 1 1" "scale 1.25 1.25" "${scales[@]}" "dpi 120 1.25"
    "dpi 144 -" "dpi 192 -" "screen 1.75 -") ;;
  2600x2000) rows=("scale 2 2" "dpi 192 2") ;;
  *) rows=("scale 1 -") ;;
esac
# The quick cases, which the quick run takes: between them every size, every
# way of setting the scale, and each outcome (the design's size and place,
# its size at a larger scale, windows shrunk to the screen).
case $size in
  1366x768) quick=("scale 1" "dpi 144" "screen 2") ;;
  1280x1024) quick=("scale 1.25" "scale 3" "screen 1.5") ;;
  1920x1080) quick=("scale 1" "scale 1.75" "dpi 120") ;;
  2600x2000) quick=("scale 2") ;;
  *) quick=("scale 1") ;;
esac
[ -z "$shots" ] || mkdir -p "$shots"
for row in "${rows[@]}"; do
  is_quick=false
  for name in "${quick[@]}"; do [[ "$row" = "$name "* ]] && is_quick=true; done
  case ${QUILLMAR_SCREEN_CASES:-all} in
    quick) $is_quick || continue ;;
    rest) $is_quick && continue ;;
  esac
  # shellcheck disable=SC2086
  run_case $row
done
echo "$passed passed, 0 failed"
