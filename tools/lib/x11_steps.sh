# The journeys' step language: the steps a person takes through the real
# window with the mouse and keys, run on a side (the program, or a bare Qt
# window with Qt's own text fields at the same places), and journey(),
# which runs a plan of steps on both sides and compares what the fields and
# the clipboard hold. Sourced by tests/x11/journey_test.sh, after
# tools/lib/x11.sh and x11_menu.sh, within the run begin_run began, the
# places of the fields read as it is sourced. Before it runs a journey, the
# script sets:
#
#   app_wid, pid       the program's window and process
#   oracle_wid, oracle_pid, oracle_menus
#                      the bare window's, and the file where it reports
#                      its menus
#   memcheck           true where the program runs under valgrind's memcheck
#   valgrind_log       memcheck's log, where it does
#   copy_patience      the seconds a side is given to take a copy
#   wait_for_copy      clipboard_wait
#   shots              the folder for pictures of the screen
#
# and the verdicts: fault (a failure, going on) and give_up (stopping).
#
# A place is two numbers, split into two arguments on purpose.
# shellcheck disable=SC2046

# The fields by their controls' names, and their places in the window's
# client area.
memo1_box=() memo2_box=() edit1_box=()
control_rect memo1_box Memo1
control_rect memo2_box Memo2
control_rect edit1_box Edit1
# Their text measured once, here, for the steps that place characters run
# in subshells.
for first in Memo1 Memo2 Edit1; do char_place first_char "$first" 0; done

# The side a journey runs on: its window and process.
use_side() {
  side=$1
  if [ "$side" = app ]; then W=$app_wid P=$pid; else W=$oracle_wid P=$oracle_pid; fi
  activate "$W"
}

# Places in a field, in client pixels: a point of character N of the first
# line (FRACTION of its width from its left, a half where none is given),
# a place below the text (the end of the text), the middle.
char_at() { local at; char_place at "${1^}" "$2" "${3:-}"; echo "${at[@]}"; } # FIELD N [FRACTION]
end_place() { local -n box=$1_box; echo $((box[0] + box[2] - 12)) $((box[1] + box[3] - 12)); }
middle() { local -n box=$1_box; echo $((box[0] + box[2] / 2)) $((box[1] + box[3] / 2)); }
# A place of the window where a click does nothing: the panel beside the title.
inert=(400 20)

# Fails where the program has ended, or memcheck has reported an error since
# the last look.
valgrind_errors=0
valgrind_error='(Invalid|Conditional jump|Use of uninit|Syscall param|Mismatched|Source and destination|Argument)'
check_alive() {
  kill -0 "$pid" 2>/dev/null || give_up "$1: the program ended"
  if $memcheck; then
    local errors
    errors=$(grep -cE "^==[0-9]+== $valgrind_error" "$valgrind_log" || true)
    if [ "$errors" -gt "$valgrind_errors" ]; then
      valgrind_errors=$errors
      give_up "$1: memcheck reports an error"
    fi
  fi
}

# The menus' entries, as Qt places them: for memo and line edit menus, the
# menu's size and the middle of each entry by its name (without its "&").
declare -A menu_size entry_at
menu_blocks() { grep -c '^end$' "$oracle_menus" || true; }
menus_beyond() { [ "$(menu_blocks)" -gt "$1" ]; } # COUNT: more menus have been reported
last_menu() { awk '/^menu / { block = "" } { block = block $0 "\n" } END { printf "%s", block }' "$oracle_menus"; }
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
  xdotool mousemove --window "$W" $(char_at "$1" "$2") click --repeat 2 --delay 60 1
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
    read -r tx ty <<<"$(char_at "$to" 0 0.1)" # the start of the first character
  else
    read -r tx ty <<<"$(end_place "$to")"
  fi
  sleep 0.6 # longer than a double click, so that the press starts anew
  xdotool mousemove --window "$W" $(char_at "$from" "$2") mousedown 1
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
  local item
  item_place item RadioGroup1 "$1"
  xdotool mousemove --window "$W" "${item[@]}" click 1
}

# The text of FIELD as the side shows it: all of it selected and copied,
# read from the clipboard. Another program first holds a mark there, which
# stays where the field is empty and copies nothing. Where the side does not
# take the clipboard at once, opening and closing the field's menu after the
# copy makes sure it has handled the copy before the clipboard is read.
sentinel="journey-mark"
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
        { ok=false; fault "journey $journey_no ($name): $f holds '$(cat "$work/app.$f")', expected '${expected_text[$f]}'"; }
    done
  else
    cmp -s "$work/oracle.clip" "$work/app.clip" ||
      { ok=false; fault "journey $journey_no ($name): the clipboard holds '$(cat "$work/app.clip")', Qt's '$(cat "$work/oracle.clip")'"; }
    for f in $fields; do
      if [ "$f" = edit1 ]; then keyword_of <"$work/oracle.edit1" >"$work/expected.edit1"; else cp "$work/oracle.$f" "$work/expected.$f"; fi
      cmp -s "$work/expected.$f" "$work/app.$f" ||
        { ok=false; fault "journey $journey_no ($name): $f holds '$(cat "$work/app.$f")', expected '$(cat "$work/expected.$f")'"; }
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
# expect FIELD TEXT ...: what the fields hold after the next journey run with --app-only.
expect() { expected_text=(); while [ "$#" -gt 0 ]; do expected_text[$1]=$2; shift 2; done; }
