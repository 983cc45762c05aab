#!/usr/bin/env bash
# quillmar-cipher --analyse as a person and a script call it: real prose
# enciphered by the filter itself is broken the same with --text and as
# bytes, the keyword it prints deciphers the text, and every refusal and
# error gives one line on standard error and its exit status.
#
#   analyse_test.sh QUILLMAR-CIPHER DATA-DIR
set -uo pipefail
source "$(dirname "$0")/../tools/lib/testing.sh"
filter=$(realpath "$1")
data=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# STATUS COMMAND...: runs it, expects that exit status and exactly one line
# on standard error.
refuses() {
  local status=$1
  shift
  "$@" >out 2>err
  local got=$?
  [ "$got" = "$status" ] || fail "$* gave status $got, not $status"
  [ "$(wc -l <err)" = 1 ] || fail "$* wrote $(wc -l <err) lines on standard error: $(cat err)"
}

# The same text as bytes (Windows-1252, CR LF) and as UTF-8 text.
while read -r file language keyword; do
  iconv -f UTF-8 -t CP1252 "$data/$file" | sed 's/$/\r/' >plain.bytes
  "$filter" -e -k "$keyword" plain.bytes >cipher.bytes
  "$filter" --text -e -k "$keyword" "$data/$file" >cipher.utf8
  bytes=$("$filter" --analyse --language "$language" --keyword-only cipher.bytes) ||
    fail "$file under $keyword as bytes: not broken"
  text=$("$filter" --analyse --text --language "$language" --keyword-only cipher.utf8) ||
    fail "$file under $keyword as text: not broken"
  [ "$bytes" = "$text" ] || fail "$file under $keyword: $bytes as bytes, $text as text"
  "$filter" -e -k "$bytes" plain.bytes | cmp -s - cipher.bytes ||
    fail "$file: $bytes does not encipher the text as $keyword does"
  # As the manual suggests for scripts.
  "$filter" -d -k "$("$filter" --analyse --language "$language" --keyword-only cipher.bytes)" cipher.bytes |
    cmp -s - <("$filter" -d -k "$keyword" cipher.bytes) || fail "$file: deciphering with the keyword found"
  ok "$file under $keyword: $bytes, alike as bytes and as text"
done <<'CASES'
analysis_de.txt de GEHEIM7
analysis_de.txt de 4
analysis_en.txt en Z9Y8X7WVUT6S5RQPON4M
CASES

# The report: the ranking, and the whole plaintext where --output says.
"$filter" --text -e -k GEHEIM7 "$data/analysis_de.txt" >cipher.utf8
"$filter" --analyse --text --output plain.out cipher.utf8 >report || fail "the report"
grep -q '^ *7 .*GEHEIM7$' report || fail "the report does not rank length 7 with GEHEIM7 first: $(cat report)"
[ "$(wc -l <plain.out)" = "$(wc -l <"$data/analysis_de.txt")" ] || fail "--output did not write every line"
# Small ASCII letters were taken as capitals; "ü" is no ASCII letter.
[ "$(head -1 plain.out)" = "DIE MEISTE NACHSICHT üBT DER, DER DIE WENIGSTE BRAUCHT." ] ||
  fail "the plaintext does not read as written: $(head -1 plain.out)"
ok "the report ranks the length and --output writes the whole plaintext as written"

# A short text is broken where its evidence allows: 40 characters under a
# keyword of 7.
head -c 40 "$data/analysis_de.txt" | "$filter" -e -k GEHEIM7 >short
[ "$("$filter" --analyse --keyword-only short)" = GEHEIM7 ] || fail "40 characters under GEHEIM7: not broken"
ok "a text of 40 characters under a keyword of 7 is broken"

# Refusals: one line, status 1, nothing for a script to use.
head -c 30 "$data/analysis_de.txt" | "$filter" -e -k GEHEIM7 >short
refuses 1 "$filter" --analyse --keyword-only short
grep -q 'too short to break: 30 characters; .*needs .*[0-9]' err || fail "the refusal does not say what the text would need: $(cat err)"
[ ! -s out ] || fail "a refused keyword was printed"
head -c 3000 /dev/urandom >noise
refuses 1 "$filter" --analyse noise
"$filter" -e -k GEHEIM7 plain.bytes >cipher.bytes
refuses 1 "$filter" --analyse --max-length 5 cipher.bytes
refuses 1 "$filter" --analyse missing-file
refuses 1 "$filter" --analyse --output no-such-folder/plain cipher.bytes
ok "too short, not prose, too short a --max-length, a missing file, an output that cannot be written: status 1 and one line"

# Random capitals, one code in ten a space, and words of random capitals: a
# keyword may stand out by their counts alone, but they read as no
# language, and no keyword is given for them, in either language.
for seed in 1 2 3 4 5 6; do
  awk -v seed="$seed" 'BEGIN {
    srand(seed); s = "ABCDEFGHIJKLMNOPQRSTUVWXYZ   "
    for (i = 0; i < 1000; i++) printf "%s", substr(s, int(rand() * 29) + 1, 1)
    print ""; for (i = 0; i < 150; i++) { n = int(rand() * 10) + 1
      for (j = 0; j < n; j++) printf "%s", substr(s, int(rand() * 26) + 1, 1); printf " " } }' |
    "$filter" -e -k YARTS2X5T >random.cipher
  for language in de en; do
    refuses 1 "$filter" --analyse --language "$language" --keyword-only random.cipher
    grep -q 'does not read as' err || fail "random capitals, seed $seed, $language: $(cat err)"
  done
done
ok "random capitals and words of them: status 1, as they read as no language"

# The longest length the option allows on 3 MiB of random bytes: the work is
# capped, so this ends as quickly as the default does (well within the
# test's time limit), with the same answer.
head -c $((3 << 20)) /dev/urandom >noise
refuses 1 "$filter" --analyse --max-length 1000000000 --keyword-only noise
ok "--max-length 1000000000 on 3 MiB of random bytes: status 1 and one line"

# Wrong usage: status 2 and one line.
while read -r -a arguments; do
  refuses 2 "$filter" "${arguments[@]}" cipher.bytes
done <<'CASES'
--analyse --language fr
--analyse --max-length 0
--analyse --max-length 7x
--analyse --keyword-chars some
--analyse -e
--analyse -k KEY
--keyword-only -d -k KEY
--max-length 7 -e -k KEY
CASES
ok "wrong options and values: status 2 and one line"

"$filter" --help | grep -q -- '--analyse' || fail "--help does not tell of --analyse"
echo "$passed passed, 0 failed"
