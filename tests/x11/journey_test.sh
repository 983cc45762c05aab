#!/usr/bin/env bash
# Journeys through the real window as a person makes them with the mouse, in
# a virtual X server with a window manager: every entry of the context menus
# of both memos and of the keyword field, clicked where it stands on the
# screen, with and without a selection, with the clipboard empty, held by the
# program itself or by another program; dragging words between the fields;
# the choice of mode; every button, Schließen last.
#
# Each journey that a bare Qt window can make too (journey_oracle: Qt's own
# text fields at the same places) runs there first, then on the real window;
# afterwards the memos must hold what Qt's text fields hold, the clipboard
# what Qt put on it, and the keyword field what Qt's line edit holds, kept to
# the digits and letters, the small ones made capitals, as typing keeps it.
# The buttons' journeys have their results worked out by hand.
#
# With --memcheck the program runs under valgrind's memcheck, through the
# journeys marked so: every menu entry, every button, a paste and a drag, on
# the real window alone (the texts are compared in the plain run). Any error
# memcheck reports fails the journey that raised it.
#
#   journey_test.sh QUILLMAR JOURNEY_ORACLE CLIPBOARD_WAIT SHOTS_DIRECTORY [--memcheck SUPPRESSIONS]
#
# A picture of the screen goes to SHOTS_DIRECTORY at each failure, and at each
# menu the real window opens where QUILLMAR_JOURNEY_SHOTS=1. Where
# QUILLMAR_JOURNEYS holds a pattern, only the journeys whose names match it
# run, and where it holds "!" and a pattern, only those whose names do not
# (the buttons' journeys go on from one another: keep them together).
#
# A place is two numbers, split into two arguments on purpose.
# shellcheck disable=SC2046
set -euo pipefail

app=$(realpath "$1")
oracle=$(realpath "$2")
wait_for_copy=$(realpath "$3")
shots=$(realpath -m "$4")
memcheck=false
suppressions=""
if [ "${5:-}" = --memcheck ]; then
  memcheck=true
  suppressions=$(realpath "$6")
fi
here=$(dirname "$0")
# shellcheck source=tools/lib/x11.sh
source "$here/../../tools/lib/x11.sh"
# shellcheck source=tools/lib/x11_menu.sh
source "$here/../../tools/lib/x11_menu.sh"
if $memcheck; then
  command -v valgrind >/dev/null || { echo "SKIP: valgrind is not installed"; exit 77; }
  # A program built with a sanitizer cannot run under valgrind.
  ldd "$app" | grep -q 'lib[at]san' && { echo "SKIP: the program is built with a sanitizer"; exit 77; }
fi
run_in_xvfb 1720x900 "$0" "$app" "$oracle" "$wait_for_copy" "$shots" ${5:+"$5" "$6"}
# Qt's own menu texts, and so the entries' names, are German whatever the
# locale: the journeys run under one that is not.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset LANGUAGE

begin_run
mkdir -p "$shots"
failures=0
# fault MESSAGE: says what failed, with a picture of the screen, and goes on.
fault() {
  echo "FAIL: $*" >&2
  import -window root "$shots/failure-$((failures + 1)).png" 2>/dev/null || true
  failures=$((failures + 1))
}
# Stops the test: after this the journeys cannot go on.
give_up() {
  fault "$@"
  [ -s "$work/app.err" ] && { echo "--- the program's messages:"; tail -n 20 "$work/app.err"; } >&2
  if [ -s "$valgrind_log" ]; then
    echo "--- valgrind, from its first error:"
    sed -En "/^==[0-9]+== $valgrind_error/,\$p" "$valgrind_log" | head -n 80
  fi >&2
  echo "$passed passed, $failures failed" >&2
  exit 1
}

# Under memcheck the program runs some fifty times slower.
copy_patience=2
if $memcheck; then x11_patience=300 copy_patience=10; fi
valgrind_log=$work/valgrind.log

start_window_manager
# shellcheck source=tools/lib/x11_steps.sh
source "$here/../../tools/lib/x11_steps.sh"

# The bare window, of the client area's size, with its fields where the
# program has them.
form=()
control_rect form Form1
comma() { local IFS=,; echo "$*"; }
oracle_menus=$work/menus
"$oracle" "${form[2]}" "${form[3]}" "$(comma "${memo1_box[@]}")" "$(comma "${memo2_box[@]}")" \
  "$(comma "${edit1_box[@]}")" >"$oracle_menus" 2>"$work/oracle.err" &
oracle_pid=$!
others+=("$oracle_pid")
oracle_wid=$(find_window "Journey oracle") || give_up "the bare Qt window did not appear"
xdotool windowmove --sync "$oracle_wid" 880 0

if $memcheck; then
  valgrind --tool=memcheck --error-exitcode=99 --leak-check=no --errors-for-leak-kinds=none \
    --suppressions="$suppressions" --gen-suppressions=all --log-file="$valgrind_log" \
    "$app" 2>"$work/app.err" &
else
  "$app" 2>"$work/app.err" &
fi
pid=$!
app_wid=$(find_window Quillmar) || give_up "the program's window did not appear"
xdotool windowmove --sync "$app_wid" 0 0

# Learns the menus' places from the bare window's menus.
use_side oracle
for field in memo1 edit1; do
  open_field_menu "$field" $(middle "$field") || give_up "the bare window's $field menu did not open"
  close_menu || give_up "the bare window's menu did not close"
done
echo "the memo's menu is ${menu_size[memo]/ /x} pixels, the line edit's ${menu_size[edit]/ /x}"

text="Alpha Beta Gamma Delta Epsilon"
# The memos' menus, entry by entry, with a selection (a word) and without;
# under memcheck every entry in the input, and a paste in the output.
for m in memo1 memo2; do
  mark=--memcheck
  [ "$m" = memo2 ] && mark=--plain
  journey $mark "$m: Kopieren a word" "set $m $text; word $m 7; menu $m Kopieren"
  journey $mark "$m: Ausschneiden a word" "set $m $text; word $m 7; menu $m Ausschneiden"
  journey "$m: Kopieren, Ausschneiden, Löschen without a selection" \
    "set $m $text; end $m; menu $m Kopieren; menu $m Ausschneiden; menu $m Löschen"
  journey "$m: Rückgängig after a cut" "set $m $text; word $m 12; menu $m Ausschneiden; menu $m Rückgängig"
  journey $mark "$m: Wiederherstellen after Rückgängig" \
    "set $m $text; word $m 12; menu $m Ausschneiden; menu $m Rückgängig; menu $m Wiederherstellen"
  journey $mark "$m: Löschen a word" "set $m $text; word $m 18; menu $m Löschen"
  journey $mark "$m: Alles auswählen, Kopieren" "set $m $text; menu $m Alles auswählen; menu $m Kopieren"
  journey "$m: Alles auswählen, Löschen, Rückgängig" "set $m $text; menu $m Alles auswählen; menu $m Löschen; menu $m Rückgängig"
  # Einfügen with every kind of clipboard, with a selection and without.
  for sel in "word $m 7" "end $m"; do
    journey --memcheck "$m: Einfügen from another program ($sel)" "set $m $text; clip other Grüße, Zwischen€ablage; $sel; menu $m Einfügen"
    journey $mark "$m: Einfügen from the program itself ($sel)" "set $m $text; clip self $m 18 Delta; $sel; menu $m Einfügen"
    journey "$m: Einfügen with an empty clipboard ($sel)" "set $m $text; clip none; $sel; menu $m Einfügen"
  done
done
journey "memo1: Einfügen from the output" "set memo2 Ausgabe Text; set memo1 $text; clip self memo2 1 Ausgabe; word memo1 12; menu memo1 Einfügen"

# The keyword field's menu.
journey --memcheck "edit1: Kopieren the keyword" "set edit1 GEHEIM7; word edit1 2; menu edit1 Kopieren"
journey --memcheck "edit1: Ausschneiden, Rückgängig, Wiederherstellen" \
  "set edit1 GEHEIM7; word edit1 2; menu edit1 Ausschneiden; menu edit1 Rückgängig; menu edit1 Wiederherstellen"
journey --memcheck "edit1: Löschen" "set edit1 GEHEIM7; word edit1 2; menu edit1 Löschen"
journey --memcheck "edit1: Alles auswählen, Kopieren" "set edit1 GEHEIM7; menu edit1 Alles auswählen; menu edit1 Kopieren"
journey "edit1: Kopieren without a selection" "set edit1 GEHEIM7; end edit1; menu edit1 Kopieren"
journey --memcheck "edit1: Einfügen text it keeps in part" "set edit1 GEHEIM7; clip other ab cd-ä9é; word edit1 2; menu edit1 Einfügen"
journey "edit1: Einfügen at the end" "set edit1 GEHEIM7; clip other x-y z; end edit1; menu edit1 Einfügen"
journey "edit1: Einfügen from the program itself" "set memo1 $text; set edit1 GEHEIM7; clip self memo1 7 Beta; end edit1; menu edit1 Einfügen"
journey "edit1: Einfügen with an empty clipboard" "set edit1 GEHEIM7; clip none; end edit1; menu edit1 Einfügen"

# Dragging words between the fields.
journey --memcheck "drag a word from the input to the output's end" "set memo2 Ausgabe; set memo1 $text; word memo1 7; drag memo1 7 memo2 end"
journey "drag a word from the output to the input's start" "set memo1 $text; set memo2 Erste Zweite; word memo2 9; drag memo2 9 memo1 start"
journey "drag a word from the input into the keyword field" "set edit1 KEY; set memo1 $text; word memo1 7; drag memo1 7 edit1 end"

# The buttons and the mode, with results worked out by hand: "Hallo Welt"
# CR LF "zweite Zeile" under GEHEIM, the line break's codes becoming 22 and
# 23, shown as their pictures; the output holds the result alone.
cipher=$'OFTQX-DJTY\u2416\u2417GBMNCR\'EMNUR'
expect memo1 $'Hallo Welt\nzweite Zeile' memo2 "$cipher" edit1 GEHEIM
journey --memcheck --app-only "OK enciphers" \
  "set memo2; set memo1 Hallo Welt; key Return; type memo1 zweite Zeile; set edit1 geheim; button BitBtn1"
# The output copied to the input through the menus and deciphered: its
# letters come back as capitals, but a space as ":", a CR as "'" and an LF
# as "$", as this cipher has it, and nothing is added.
expect memo1 "$cipher" memo2 "HALLO:WELT'\$ZWEITE:ZEILE"
journey --memcheck --app-only "Dechiffrieren, OK deciphers" \
  "radio 1; menu memo2 Alles auswählen; menu memo2 Kopieren; menu memo1 Alles auswählen; menu memo1 Einfügen; button BitBtn1"
expect memo1 $'Hallo Welt\nzweite Zeile' memo2 "$cipher" edit1 GEHEIM
journey --memcheck --app-only "Chiffrieren, OK enciphers again" "set memo1 Hallo Welt; key Return; type memo1 zweite Zeile; radio 0; button BitBtn1"
expect memo1 $'Hallo Welt\nzweite Zeile' memo2 "$cipher" edit1 ""
journey --memcheck --app-only "Keyword löschen" "button BitBtn6"
expect memo1 $'Hallo Welt\nzweite Zeile' memo2 "" edit1 ""
journey --memcheck --app-only "Ausgabetext löschen" "button BitBtn5"
expect memo1 "" memo2 "" edit1 ""
journey --memcheck --app-only "Eingabetextlöschen" "button BitBtn4"
expect memo1 "" memo2 "" edit1 ""
journey --memcheck --app-only "Wiederholen clears everything" "set memo1 Eins; set memo2 Zwei; set edit1 DREI; button BitBtn3"

# Schließen ends the program, cleanly; under memcheck with no error found.
use_side app
step_button BitBtn2
app_ended() { ! kill -0 "$pid" 2>/dev/null; }
x11_patience=$((x11_patience * 2)) wait_until app_ended ||
  give_up "Schließen did not end the program"
code=0
wait "$pid" || code=$?
pid=""
if [ "$code" -eq 0 ]; then
  passed=$((passed + 1))
  echo "ok: Schließen ended the program with exit code 0"
else
  fault "the program ended with exit code $code after Schließen"
  [ -s "$valgrind_log" ] && tail -n 60 "$valgrind_log" >&2
fi
echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
