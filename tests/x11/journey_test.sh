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

work=$(mktemp -d)
wm=""
app_pid=""
oracle_pid=""
finish() {
  local pid
  for pid in $app_pid $oracle_pid $wm; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap finish EXIT
mkdir -p "$shots"
failures=0
fail() {
  echo "FAIL: $*" >&2
  import -window root "$shots/failure-$((failures + 1)).png" 2>/dev/null || true
  failures=$((failures + 1))
}
# Stops the test: after this the journeys cannot go on.
give_up() {
  fail "$@"
  [ -s "$work/app.err" ] && { echo "--- the program's messages:"; tail -n 20 "$work/app.err"; } >&2
  if [ -s "$work/valgrind.log" ]; then
    echo "--- valgrind, from its first error:"
    sed -En "/^==[0-9]+== $valgrind_error/,\$p" "$work/valgrind.log" | head -n 80
  fi >&2
  echo "$passed passed, $failures failed" >&2
  exit 1
}
passed=0

# Under memcheck the program runs some fifty times slower.
x11_patience=30
$memcheck && x11_patience=300

start_window_manager

# Where the fields stand in the window's client area.
memo1_box=() memo2_box=() edit1_box=()
control_rect memo1_box Memo1
control_rect memo2_box Memo2
control_rect edit1_box Edit1
comma() { local IFS=,; echo "$*"; }
"$oracle" 809 705 "$(comma "${memo1_box[@]}")" "$(comma "${memo2_box[@]}")" \
  "$(comma "${edit1_box[@]}")" >"$work/menus" 2>"$work/oracle.err" &
oracle_pid=$!
oracle_wid=$(find_window "Journey oracle") || give_up "the bare Qt window did not appear"
xdotool windowmove --sync "$oracle_wid" 880 0

if $memcheck; then
  valgrind --tool=memcheck --error-exitcode=99 --leak-check=no --errors-for-leak-kinds=none \
    --suppressions="$suppressions" --gen-suppressions=all --log-file="$work/valgrind.log" \
    "$app" 2>"$work/app.err" &
else
  "$app" 2>"$work/app.err" &
fi
app_pid=$!
app_wid=$(timeout "$x11_patience" xdotool search --sync --onlyvisible --name '^Quillmar$' | head -n 1)
[ -n "$app_wid" ] || give_up "the program's window did not appear"
xdotool windowmove --sync "$app_wid" 0 0

# The side a journey runs on: its window and process.
use_side() {
  side=$1
  if [ "$side" = app ]; then W=$app_wid P=$app_pid; else W=$oracle_wid P=$oracle_pid; fi
  activate "$W"
}

# Places in a field, in client pixels: the middle of character N of the
# first line (16-pixel Liberation Mono, 9.6 pixels a character, after the
# frame and margin), a place below the text (the end of the text), the middle.
char_x() { local -n box=$1_box; echo $((box[0] + 7 + ($2 * 96 + 48) / 10)); }
line_y() { local -n box=$1_box; if [ "$1" = edit1 ]; then echo $((box[1] + box[3] / 2)); else echo $((box[1] + 15)); fi; }
end_place() { local -n box=$1_box; echo $((box[0] + box[2] - 12)) $((box[1] + box[3] - 12)); }
middle() { local -n box=$1_box; echo $((box[0] + box[2] / 2)) $((box[1] + box[3] / 2)); }
# A place of the window where a click does nothing: the panel beside the title.
inert=(400 20)

# Fails where the program has ended, or memcheck has reported an error since
# the last look.
valgrind_errors=0
valgrind_error='(Invalid|Conditional jump|Use of uninit|Syscall param|Mismatched|Source and destination|Argument)'
check_alive() {
  kill -0 "$app_pid" 2>/dev/null || give_up "$1: the program ended"
  if $memcheck; then
    local errors
    errors=$(grep -cE "^==[0-9]+== $valgrind_error" "$work/valgrind.log" || true)
    if [ "$errors" -gt "$valgrind_errors" ]; then
      valgrind_errors=$errors
      give_up "$1: memcheck reports an error"
    fi
  fi
}

# The menus' entries, as Qt places them: for memo and line edit menus, the
# menu's size and the middle of each entry by its name (without its "&").
declare -A menu_size entry_at
menu_blocks() { grep -c '^end$' "$work/menus" || true; }
menus_beyond() { [ "$(menu_blocks)" -gt "$1" ]; } # COUNT: more menus have been reported
last_menu() { awk '/^menu / { block = "" } { block = block $0 "\n" } END { printf "%s", block }' "$work/menus"; }
# Reads the last menu the bare window showed; sets menu_enabled[NAME].
declare -A menu_enabled
read_last_menu() { # KIND
  local kind=$1 tag x y w h enabled name
  menu_enabled=()
  while read -r tag x y w h enabled name; do
    case $tag in
      menu) menu_size[$kind]="$x $y" ;;
      entry)
        name=${name//&/}
        entry_at[$kind:$name]="$((x + w / 2)) $((y + h / 2))"
        menu_enabled[$name]=$enabled
        ;;
    esac
  done < <(last_menu)
}
kind_of() { if [ "$1" = edit1 ]; then echo edit; else echo memo; fi; }

# Opens FIELD's menu at PLACE; sets opened_menu to the menu's window. On the
# bare side waits for it to report its entries.
open_field_menu() { # FIELD X Y
  local before
  before=$(menu_blocks)
  opened_menu=$(open_menu "$P" "$W" "$2" "$3") || return 1
  if [ "$side" = oracle ]; then
    wait_until menus_beyond "$before" || return 1
    read_last_menu "$(kind_of "$1")"
  fi
}

# Closes a menu by a click beside it, and waits until it has gone.
close_menu() {
  xdotool mousemove --window "$W" "${inert[@]}" click 1
  wait_until menu_closed "$P" "$W"
}

# The entries the bare side found enabled, step by step, for the real side.
declare -A step_enabled
journey_no=0
step_no=0

# The steps of a journey; each names the field it works on.
step_set() { # FIELD TEXT: replaces the field's text by typing
  xdotool mousemove --window "$W" $(middle "$1") click 1 key ctrl+a BackSpace
  [ -z "${*:2}" ] || xdotool type --delay 8 "${*:2}"
}
step_type() { [ -z "${*:2}" ] || xdotool type --delay 8 "${*:2}"; } # FIELD TEXT: typed where the cursor is
step_key() { xdotool key "$@"; }
step_word() { # FIELD N: a double click on character N selects its word
  xdotool mousemove --window "$W" "$(char_x "$1" "$2")" "$(line_y "$1")" click --repeat 2 --delay 60 1
}
step_end() { xdotool mousemove --window "$W" $(end_place "$1") click 1; } # FIELD: no selection
step_clip() { # other TEXT | none | self FIELD N WORD (the word at N copied with the menu)
  case $1 in
    other) offer_clipboard "${*:2}" ;;
    none) empty_clipboard ;;
    self)
      step_word "$2" "$3"
      step_menu "$2" Kopieren
      wait_until clipboard_holds "$4"
      ;;
  esac || give_up "journey $journey_no: the clipboard did not change"
}
step_menu() { # FIELD ENTRY: the field's menu, opened by the right button on it; the entry clicked
  local field=$1 name=${*:2} kind box at ex ey
  kind=$(kind_of "$field")
  if [ "$field" = edit1 ]; then at=$(middle edit1); else at=$(end_place "$field"); fi
  # shellcheck disable=SC2086
  open_field_menu "$field" $at || give_up "journey $journey_no: $field's menu did not open on the $side side"
  read -ra box <<<"$(window_box "$opened_menu")"
  # The program's menu holds Qt's entries in Qt's order at the top, and may
  # add entries of its own below them (and so be wider).
  local qt_size
  read -ra qt_size <<<"${menu_size[$kind]}"
  if [ "${box[2]}" -lt "${qt_size[0]}" ] || [ "${box[3]}" -lt "${qt_size[1]}" ]; then
    give_up "journey $journey_no: $field's menu is ${box[2]}x${box[3]}, smaller than Qt's ${qt_size[0]}x${qt_size[1]}"
  fi
  [ "${QUILLMAR_JOURNEY_SHOTS:-}" = 1 ] && [ "$side" = app ] &&
    import -window root "$shots/journey-$journey_no-$step_no-$field-menu.png"
  [ -n "${entry_at[$kind:$name]:-}" ] || give_up "$field's menu has no entry '$name'"
  read -r ex ey <<<"${entry_at[$kind:$name]}"
  [ "$side" = oracle ] && step_enabled[$journey_no.$step_no]=${menu_enabled[$name]}
  xdotool mousemove $((box[0] + ex)) $((box[1] + ey)) click 1
  # (The buttons' journeys, on the real side alone, click enabled entries only.)
  if [ "${step_enabled[$journey_no.$step_no]:-1}" = 1 ]; then
    wait_until menu_closed "$P" "$W" || give_up "journey $journey_no: '$name' left the menu open on the $side side"
  else
    close_menu || give_up "journey $journey_no: the menu did not close on the $side side"
  fi
}
step_drag() { # FROM-FIELD N TO-FIELD start|end: the selected word at N dragged there
  local from=$1 to=$3 tx ty X Y
  if [ "$4" = start ]; then
    tx=$(($(char_x "$to" 0) - 5)) ty=$(line_y "$to")
  else
    read -r tx ty <<<"$(end_place "$to")"
  fi
  sleep 0.6 # longer than a double click, so that the press starts anew
  xdotool mousemove --window "$W" "$(char_x "$from" "$2")" "$(line_y "$from")" mousedown 1
  sleep 0.1
  eval "$(xdotool getmouselocation --shell | grep '^[XY]=')"
  for i in 1 2 3; do xdotool mousemove $((X + i * 4)) $((Y + i)) sleep 0.1; done
  for i in 4 3 2 1 0; do xdotool mousemove --window "$W" $((tx - i * 3)) $((ty - i * 2)) sleep 0.1; done
  $memcheck && [ "$side" = app ] && sleep 3 # the drag's own event loop starts late there
  xdotool mouseup 1
}
step_button() { # NAME: a click on the button of that name in the form
  local button_at
  control_place button_at "$1"
  xdotool mousemove --window "$W" "${button_at[@]}" click 1
}
step_radio() { # N: a click on the mode's item N (0 Chiffrieren, 1 Dechiffrieren)
  local group
  control_rect group RadioGroup1
  # The items share the group's height below its caption, one above the other.
  xdotool mousemove --window "$W" $((group[0] + 24)) \
    $((group[1] + 16 + (group[3] - 16) * (2 * $1 + 1) / 4)) click 1
}

# The text of FIELD as the side shows it: all of it selected and copied,
# read from the clipboard. Another program first holds a mark there, which
# stays where the field is empty and copies nothing. Where the side does not
# take the clipboard at once, opening and closing the field's menu after the
# copy makes sure it has handled the copy before the clipboard is read.
sentinel="journey-mark"
copy_patience=2
$memcheck && copy_patience=10
read_field() { # FIELD FILE
  offer_clipboard "$sentinel" || give_up "journey $journey_no: the clipboard did not take the mark"
  if ! timeout "$copy_patience" "$wait_for_copy" \
    xdotool mousemove --window "$W" $(middle "$1") click 1 key ctrl+a ctrl+c >/dev/null 2>&1; then
    open_field_menu "$1" $(middle "$1") || give_up "journey $journey_no: $1's menu did not open on the $side side"
    close_menu || give_up "journey $journey_no: $1's menu did not close on the $side side"
  fi
  clipboard_text >"$2"
  if [ "$(cat "$2")" = "$sentinel" ]; then : >"$2"; fi
}

# What the keyword field keeps of a text: digits and letters, as capitals.
keyword_of() { LC_ALL=C tr -cd 'A-Za-z0-9' | LC_ALL=C tr '[:lower:]' '[:upper:]'; }

# journey [--memcheck | --plain] [--app-only] NAME -- STEP; STEP; ... [-- expect FIELD TEXT ...]
# Runs the steps on the bare side (unless --app-only) and then on the real
# one, and compares. Under --memcheck only journeys marked so run.
journey() {
  local marked=false app_only=false
  while [[ $1 == --* ]]; do
    case $1 in --memcheck) marked=true ;; --app-only) app_only=true ;; --plain) ;; esac
    shift
  done
  local name=$1 plan=$2
  shift 2
  journey_no=$((journey_no + 1))
  $memcheck && ! $marked && return 0
  local wanted=${QUILLMAR_JOURNEYS:-.}
  if [[ $wanted == '!'* ]]; then
    [[ $name =~ ${wanted#!} ]] && return 0
  else
    [[ $name =~ $wanted ]] || return 0
  fi
  local -a steps
  IFS=';' read -ra steps <<<"$plan"
  local fields="" s f
  for s in "${steps[@]}"; do
    read -ra words <<<"$s"
    case ${words[0]} in set | word | end | menu) fields+=" ${words[1]}" ;; drag) fields+=" ${words[1]} ${words[3]}" ;; esac
  done
  fields=$(tr ' ' '\n' <<<"$fields" | sort -u | grep . || true)
  $app_only && fields=$(printf '%s\n' "${!expected_text[@]}")
  local started=$SECONDS sides="oracle app"
  # Under memcheck the program's memory is the question; the texts are the
  # plain run's. (Its journeys click only entries that are enabled.)
  if $app_only || $memcheck; then sides=app; fi
  for s in $sides; do
    use_side "$s"
    step_no=0
    # The clipboard starts each journey held by another program, unless the
    # journey sets it up itself.
    [[ ";$plan" == *"; clip "* || ";$plan" == ";clip "* ]] ||
      offer_clipboard "vorher" || give_up "journey $journey_no: the clipboard did not take its first text"
    local step
    for step in "${steps[@]}"; do
      step_no=$((step_no + 1))
      read -ra words <<<"$step"
      "step_${words[0]}" "${words[@]:1}"
      [ "$side" = app ] && check_alive "journey $journey_no ($name), step '${step# }'"
    done
    clipboard_text >"$work/$side.clip"
    for f in $fields; do read_field "$f" "$work/$side.$f"; done
    [ "$side" = app ] && check_alive "journey $journey_no ($name), reading its texts"
  done
  local ok=true
  if $memcheck && ! $app_only; then
    :
  elif $app_only; then
    for f in "${!expected_text[@]}"; do
      printf '%s' "${expected_text[$f]}" >"$work/expected.$f"
      cmp -s "$work/expected.$f" "$work/app.$f" ||
        { ok=false; fail "journey $journey_no ($name): $f holds '$(cat "$work/app.$f")', expected '${expected_text[$f]}'"; }
    done
  else
    cmp -s "$work/oracle.clip" "$work/app.clip" ||
      { ok=false; fail "journey $journey_no ($name): the clipboard holds '$(cat "$work/app.clip")', Qt's '$(cat "$work/oracle.clip")'"; }
    for f in $fields; do
      if [ "$f" = edit1 ]; then keyword_of <"$work/oracle.edit1" >"$work/expected.edit1"; else cp "$work/oracle.$f" "$work/expected.$f"; fi
      cmp -s "$work/expected.$f" "$work/app.$f" ||
        { ok=false; fail "journey $journey_no ($name): $f holds '$(cat "$work/app.$f")', expected '$(cat "$work/expected.$f")'"; }
    done
  fi
  if $ok; then
    passed=$((passed + 1))
    local held=""
    for f in $fields; do held+=" $f '$(tr '\n' '|' <"$work/app.$f")'"; done
    $app_only || held+=" clipboard '$(tr '\n' '|' <"$work/app.clip")'"
    echo "ok: journey $journey_no: $name ($((SECONDS - started)) s):$held"
  fi
}
declare -A expected_text=()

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
expect() { expected_text=(); while [ "$#" -gt 0 ]; do expected_text[$1]=$2; shift 2; done; }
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
app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
x11_patience=$((x11_patience * 2)) wait_until app_ended ||
  give_up "Schließen did not end the program"
code=0
wait "$app_pid" || code=$?
app_pid=""
if [ "$code" -eq 0 ]; then
  passed=$((passed + 1))
  echo "ok: Schließen ended the program with exit code 0"
else
  fail "the program ended with exit code $code after Schließen"
  [ -s "$work/valgrind.log" ] && tail -n 60 "$work/valgrind.log" >&2
fi
echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
