#!/usr/bin/env bash
# Breaking a ciphertext in the window, as a person does it with real key and
# mouse events: pastes a ciphertext into the input, opens "Schlüsselwort
# ermitteln …" from the input's context menu with the mouse, takes the
# keyword over, presses OK, and compares the output with the filter's
# deciphering under that keyword.
#
#   analysis_journey_test.sh QUILLMAR QUILLMAR-CIPHER CLIPBOARD_WAIT DATA-DIR [SCREENSHOT.png]
#
# With a fifth argument it also saves a picture of the analysis window.
set -euo pipefail

app=$(realpath "$1")
filter=$(realpath "$2")
wait_for_copy=$(realpath "$3")
data=$(realpath "$4")
screenshot=${5:+$(realpath -m "$5")}
source "$(dirname "$0")/../../tools/lib/x11.sh"
source "$(dirname "$0")/../../tools/lib/x11_menu.sh"
run_in_xvfb 1280x1100 "$0" "$app" "$filter" "$wait_for_copy" "$data" ${screenshot:+"$screenshot"}

begin_run
start_window_manager
start_program

control_place memo1 Memo1
control_place edit1 Edit1
control_place ok BitBtn1
control_place memo2 Memo2
click=(mousedown 1 sleep 0.05 mouseup 1)
# Copies what the control at the place holds to $work/$3.
copy_from() {
  clipboard_after mousemove --window "$wid" "$1" "$2" "${click[@]}" key ctrl+a ctrl+c >"$work/$3"
}

# German prose, enciphered by the filter as UTF-8 text.
for _ in 1 2 3; do cat "$data/analysis_de.txt"; done >"$work/plain"
"$filter" --text -e -k GEHEIM7 "$work/plain" >"$work/cipher"
offer_file "$work/cipher"
xdotool mousemove --window "$wid" "${memo1[@]}" "${click[@]}" key ctrl+a ctrl+v

# The context menu, and in it the entry, the last one, by the mouse.
menu=$(open_menu "$pid" "$wid" "${memo1[@]}") || fail "no context menu opened"
read -r x y w h <<<"$(window_box "$menu")"
xdotool mousemove $((x + w / 2)) $((y + h - 14)) "${click[@]}"

analysis=$(find_window 'Schlüsselwort ermitteln') || fail "the analysis window did not open"
activate "$analysis"
# Alt+B is pressed once Übernehmen is enabled, and only once: an Alt+B the
# analysis window no longer takes goes on to the main window's keyword
# field, which would take its "b".
wait_until analysis_done "$analysis" || fail "the analysis showed no plaintext"
[ -z "$screenshot" ] || import -window "$analysis" "$screenshot"
xdotool key alt+b
analysis_closed() { ! visible_windows '^Schlüsselwort ermitteln$' >/dev/null; }
wait_until analysis_closed || fail "Übernehmen did not close the analysis window"
activate "$wid"

copy_from "${edit1[@]}" keyword
[ "$(cat "$work/keyword")" = GEHEIM7 ] || fail "the keyword taken over is '$(cat "$work/keyword")'"
xdotool mousemove --window "$wid" "${ok[@]}" "${click[@]}"
copy_from "${memo2[@]}" output
copy_from "${memo1[@]}" input
"$filter" --text -d -k "$(cat "$work/keyword")" "$work/input" >"$work/expected"
cmp -s "$work/output" "$work/expected" || fail "the output differs from the filter's deciphering"
grep -q 'DIE.MEISTE.NACHSICHT' "$work/output" || fail "the output is not the plaintext"
kill -0 "$pid" || fail "the program ended"
echo "ok: broken from the context menu, taken over and deciphered as the filter does"
