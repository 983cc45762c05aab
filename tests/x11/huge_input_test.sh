#!/usr/bin/env bash
# Huge and hostile input on the real window, under a virtual X server, with
# real keys and clicks: 64 MiB pasted and enciphered; a 1 MiB keyword; all
# 256 codes repeated to 8 MiB; a text of only line breaks; a pasted keyword
# filtered as typed; a clipboard holding invalid UTF-8 or
# a byte-order mark, whose bytes the filter maps as the window does.
# Each result, copied from the output through the clipboard, equals what the
# filter computes for the same text, byte for byte; nothing hangs, and the
# window answers after each.
#
#   huge_input_test.sh QUILLMAR QUILLMAR-CIPHER CLIPBOARD-WAIT
set -euo pipefail

app=$(realpath "$1")
filter=$(realpath "$2")
wait_for_copy=$(realpath "$3")
source "$(dirname "$0")/../../tools/lib/x11.sh"
run_in_xvfb 1280x1100 "$0" "$app" "$filter" "$wait_for_copy"

begin_run

start_program

# The places of Memo1, Edit1, OK, Memo2 and "Schließen".
control_place memo1 Memo1
control_place edit1 Edit1
control_place ok BitBtn1
control_place memo2 Memo2
control_place close BitBtn2
click=(mousedown 1 sleep 0.05 mouseup 1)


# Runs the keys and clicks given, then copies the output, and waits (at most
# ten minutes) until the program has taken the clipboard; keeps the copy.
run_and_copy() {
  timeout 600 "$wait_for_copy" xdotool "$@" \
    mousemove --window "$wid" "${memo2[@]}" "${click[@]}" key ctrl+a ctrl+c >/dev/null ||
    fail "the window did not answer"
  xclip -o -selection clipboard >"$work/copied"
}

# Pastes FILE as the input and KEYFILE as the keyword (or types KEYWORD),
# runs the cipher, and compares the output with the filter's.
check() { # NAME INPUT KEYWORD-FILE [CLIPBOARD-TARGET]
  local name=$1 input=$2 keyfile=$3 target=${4:-}
  offer_file "$keyfile"
  timeout 120 "$wait_for_copy" xdotool mousemove --window "$wid" "${edit1[@]}" "${click[@]}" \
    key ctrl+a ctrl+v ctrl+a ctrl+c >/dev/null || fail "$name: the keyword was not pasted"
  # The keyword as the field took it, filtered as if typed.
  xclip -o -selection clipboard >"$work/keyword"
  offer_file "$input" "$target"
  run_and_copy mousemove --window "$wid" "${memo1[@]}" "${click[@]}" key ctrl+a ctrl+v \
    mousemove --window "$wid" "${ok[@]}" "${click[@]}"
  # What the window read: the input copied back from the input memo.
  timeout 600 "$wait_for_copy" xdotool mousemove --window "$wid" "${memo1[@]}" "${click[@]}" \
    key ctrl+a ctrl+c >/dev/null || fail "$name: the input could not be copied"
  xclip -o -selection clipboard >"$work/read"
  "$filter" --text -e --keyword-file "$work/keyword" "$work/read" >"$work/expected" ||
    fail "$name: the filter failed"
  cmp -s "$work/copied" "$work/expected" ||
    fail "$name: the output differs from the filter's ($(stat -c %s "$work/copied") and $(stat -c %s "$work/expected") bytes)"
  kill -0 "$pid" || fail "$name: the program ended"
  echo "ok: $name ($(stat -c %s "$work/read") bytes read, $(stat -c %s "$work/copied") bytes of result)"
}

printf 'GEHEIM7' >"$work/key"

# 64 MiB of text with words and line breaks.
# (yes ends on its closed pipe: that is no failure.)
repeat() { yes "$1" | head -c "$2" || true; }
repeat 'Der Quillmar chiffriert Texte unter einem Schluesselwort, morgen frueh.' $((64 << 20)) \
  >"$work/large"
check "64 MiB" "$work/large" "$work/key"

# All 256 codes, as the window shows them, repeated to 8 MiB.
perl -CS -e '
  my @high = (0x20AC, 0x2338, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
              0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x2339, 0x017D, 0x233A,
              0x236F, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
              0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x2370, 0x017E, 0x0178);
  my $all = join "", map { chr($_ < 0x20 ? 0x2400 + $_ : $_ == 0x7F ? 0x2421
                               : $_ >= 0x80 && $_ < 0xA0 ? $high[$_ - 0x80]
                               : $_ == 0xA0 ? 0x237D : $_ == 0xAD ? 0x2E17 : $_) } 0 .. 255;
  print $all x (8 * 1024 * 4);' >"$work/codes"
check "all 256 codes to 8 MiB" "$work/codes" "$work/key"

# Nothing but line breaks.
repeat '' $((1 << 20)) >"$work/breaks"
check "1 MiB of line breaks" "$work/breaks" "$work/key"

# A pasted keyword of small letters, a dash, an umlaut and the picture of a
# CR: the field keeps the capitals alone, as typing would give them.
printf 'a-b\xc3\xa4\xe2\x90\x8d' >"$work/odd-key"
printf 'Zeile eins\r\nZeile zwei\r\n\r\nEnde\n' >"$work/lines"
check "a pasted keyword filtered as typed" "$work/lines" "$work/odd-key"
[ "$(cat "$work/keyword")" = AB ] || fail "the pasted keyword became '$(cat "$work/keyword")', not 'AB'"

# The copied result, pasted back and deciphered (Tab from the keyword to the
# mode, Down to "Dechiffrieren", Enter runs), gives the text back as the
# cipher does, as long as it was, with nothing added.
cp "$work/copied" "$work/ciphertext"
offer_file "$work/ciphertext"
run_and_copy mousemove --window "$wid" "${memo1[@]}" "${click[@]}" key ctrl+a ctrl+v \
  mousemove --window "$wid" "${edit1[@]}" "${click[@]}" key Tab Down Return
"$filter" --text -d --keyword-file "$work/keyword" "$work/ciphertext" >"$work/expected" ||
  fail "the filter failed to decipher"
cmp -s "$work/copied" "$work/expected" || fail "the deciphered copy differs from the filter's"
[ "$(LC_ALL=C.UTF-8 wc -m <"$work/copied")" = "$(LC_ALL=C.UTF-8 wc -m <"$work/ciphertext")" ] ||
  fail "the deciphered copy is not as long as the ciphertext"
# Back to "Chiffrieren" for the cases after.
xdotool mousemove --window "$wid" "${edit1[@]}" "${click[@]}" key Tab Up
echo "ok: a copied result deciphers to the text's length, nothing added"

# A 1 MiB keyword.
repeat 'SCHLUESSELWORT' $((2 << 20)) >"$work/words"
tr -d '\n' <"$work/words" >"$work/long-key"
truncate -s $((1 << 20)) "$work/long-key"
check "a 1 MiB keyword" "$work/lines" "$work/long-key"

# A clipboard holding invalid UTF-8: it reads as '?' where it fails, one
# for each byte, and the filter given the clipboard's own bytes agrees.
check_bytes() { # NAME INPUT
  check "$1" "$2" "$work/key" UTF8_STRING
  "$filter" --text -e --keyword-file "$work/key" "$2" >"$work/direct" ||
    fail "$1: the filter failed on the clipboard's bytes"
  cmp -s "$work/copied" "$work/direct" ||
    fail "$1: the filter on the clipboard's bytes differs from the window"
}
printf 'ab\xff\xfe cd \xc3 ef \xe2\x82 gh \xed\xa0\x80 \xc3\xa4' >"$work/invalid"
check_bytes "invalid UTF-8 on the clipboard" "$work/invalid"
grep -q '?' "$work/read" || fail "the invalid bytes did not read as '?'"
# An opening byte-order mark, which the paste drops, and sequences cut short.
printf '\xef\xbb\xbfab\xf0\x9f\x98 \xc0\xaf \xef\xbb\xbf\xf4\x90\x80\x80 end\xe2' >"$work/bom"
check_bytes "a byte-order mark and cut sequences" "$work/bom"

xdotool mousemove --window "$wid" "${close[@]}" "${click[@]}"
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
wait "$pid" || fail "the program did not end cleanly"
pid=""
echo "7 passed, 0 failed"
