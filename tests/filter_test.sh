#!/usr/bin/env bash
# quillmar-cipher as scripts call it: results worked out by hand, the
# keyword running on across files, keyword files, text mode, and every
# error with one line on standard error and a non-zero exit status.
#
#   filter_test.sh QUILLMAR-CIPHER
set -uo pipefail
source "$(dirname "$0")/../tools/lib/testing.sh"
filter=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# The messages checked here are the English ones.
export LC_ALL=C.UTF-8
unset LANGUAGE

# H+K = S, A+E = F, L+Y = K, L+K = W, O+E = T; small letters as capitals.
[ "$(printf 'hallo' | "$filter" -e -k KEY)" = SFKWT ] || fail "enciphering HALLO under KEY"
[ "$(printf 'SFKWT' | "$filter" --decipher --keyword KEY)" = HALLO ] || fail "deciphering"
ok "bytes in, bytes out, worked by hand"

# Every code goes through; the result is as long as the input.
head -c 100000 /dev/urandom >all
"$filter" -e -k 'Z9q' all >all.e
[ "$(stat -c %s all.e)" = 100000 ] || fail "the result is not as long as the input"
"$filter" -d -k 'Z9q' all.e >all.d
[ "$(stat -c %s all.d)" = 100000 ] || fail "deciphering changed the length"
ok "100000 random bytes, and the length kept"

# The keyword runs on across files as across one text.
head -c 1001 all >part1
tail -c +1002 all >part2
"$filter" -e -k 'Z9q' part1 part2 >parts.e
cmp -s parts.e all.e || fail "the keyword did not run on across files"
"$filter" -e -k 'Z9q' part1 - <part2 >stdin.e
cmp -s stdin.e all.e || fail "standard input as -"
ok "the keyword runs on across files and standard input"

# A keyword file as an editor saves it: its final line break is no part of it.
printf 'KEY\n' >key.txt
[ "$(printf 'HALLO' | "$filter" -e --keyword-file key.txt)" = SFKWT ] || fail "keyword file"
printf 'KEY\r\n' >key.txt
[ "$(printf 'HALLO' | "$filter" -e --keyword-file key.txt)" = SFKWT ] || fail "keyword file with CR LF"
ok "keyword files"

# Text mode maps as the window: any line break is CR LF, codes without a
# character of their own come out as the window's stand-ins (here CR and
# LF of the line break under E and I: 18 and 19, the pictures U+2412, U+2413).
out=$(printf 'Hallo Welt\nzeile zwei' | "$filter" --text -e -k GEHEIM7)
[ "$out" = $'OFTQX-NLQB\xe2\x90\x92\xe2\x90\x93M<PQM%IJ<P' ] || fail "text mode gave '$out'"
out=$(printf 'Hallo Welt\r\nzeile zwei' | "$filter" --text -e -k GEHEIM7)
[ "$out" = $'OFTQX-NLQB\xe2\x90\x92\xe2\x90\x93M<PQM%IJ<P' ] || fail "CR LF in text mode"
# a (228) under A: 228 + 65 - 64 - 26 = 203, E with diaeresis; the check
# mark is '?' (63), and 63 + 65 - 64 = 64, '@'.
out=$(printf '\xc3\xa4\xe2\x9c\x93' | "$filter" --text -e -k A)
[ "$out" = $'\xc3\x8b@' ] || fail "umlaut and unmappable character gave '$out'"
# As the window takes a paste: an opening byte-order mark is dropped, and
# each byte of an ill-formed sequence is one '?' (63; under A, '@').
out=$(printf '\xef\xbb\xbfA\xe2\x82A\xc0\xafA' | "$filter" --text -e -k A)
[ "$out" = 'B@@B@@B' ] || fail "byte-order mark and ill-formed bytes gave '$out'"
# A keyword file saved with a byte-order mark and ending in a lone CR.
printf '\xef\xbb\xbfKEY\r' >key-bom.txt
[ "$(printf 'HALLO' | "$filter" --text -e --keyword-file key-bom.txt)" = SFKWT ] ||
  fail "a keyword file with a byte-order mark and a final CR"
# The stand-in of CR at the end is the code CR, no line break: under A, B
# and CR (13), L becomes 76 + 13 - 64 = 25, shown as its picture U+2419.
# The keyword field takes no CR: every code only with --keyword-chars=any.
printf 'AB\xe2\x90\x8d' >key-picture.txt
[ "$(printf 'HALLO' | "$filter" --text -e --keyword-chars=any --keyword-file key-picture.txt)" = \
  $'IC\xe2\x90\x99MQ' ] || fail "a keyword file ending in the stand-in of CR"
printf 'KEY\r' >key-cr.txt
[ "$(printf 'HALLO' | "$filter" -e --keyword-file key-cr.txt)" = SFKWT ] ||
  fail "a keyword file ending in a lone CR"
ok "text mode"

# The keyword as the window's keyword field takes it: small letters as
# capitals (G+H = O, E+A = F, H+L = T, E+L = Q, I+O = X); every code as it
# is with --keyword-chars=any (g is 103: H becomes 72 + 103 - 64 - 26 = 85, U).
[ "$(printf 'hallo' | "$filter" -e -k geheim)" = OFTQX ] || fail "a keyword of small letters"
[ "$(printf 'hallo' | "$filter" --text -e -k geheim)" = OFTQX ] || fail "the same with --text"
[ "$(printf 'hallo' | "$filter" -e --keyword-chars=any -k geheim)" = 'ULZW^' ] ||
  fail "--keyword-chars=any"
ok "the keyword as the keyword field takes it, or every code as it is"

# Errors: one line on standard error, a non-zero status, and no output
# that could pass for a result.
expect_error() { # STATUS DESCRIPTION COMMAND...
  local status=$1 what=$2
  shift 2
  "$@" >out 2>err
  local got=$?
  [ "$got" -eq "$status" ] || fail "$what: exit status $got, expected $status"
  [ "$(wc -l <err)" -eq 1 ] || fail "$what: not one line on standard error: $(cat err)"
  echo "   $what: $(cat err)"
}
expect_error 2 "empty keyword" "$filter" -e -k '' all
printf 'KEY\tWORD' >tab-key.txt
expect_error 2 "a tab in the keyword" "$filter" -e --keyword-file tab-key.txt all
grep -qF "keyword holds ''\$'\\t'," err || fail "the tab is not named as cat names it: $(cat err)"
printf '\n' >empty-key.txt
expect_error 2 "empty keyword file" "$filter" -e --keyword-file empty-key.txt all
expect_error 2 "no mode" "$filter" -k K all
expect_error 1 "unreadable file" "$filter" -e -k K all /nonexistent
# Each file is opened when its turn comes: what came before it is written.
"$filter" -e -k K all >all.k
cmp -s out all.k || fail "a file that cannot be opened cut short the result of the files before it"
expect_error 2 "unknown option" "$filter" -e -k K --output x all
"$filter" -e -k K all >/dev/full 2>err
[ $? -eq 1 ] && [ "$(wc -l <err)" -eq 1 ] || fail "a full disk was not reported"
echo "   full disk: $(cat err)"
head -c 5000000 /dev/zero | "$filter" -e -k K 2>err | head -c 10 >/dev/null
status=${PIPESTATUS[1]}
[ "$status" -eq 1 ] && [ "$(wc -l <err)" -eq 1 ] || fail "a closed pipe: status $status"
echo "   closed pipe: $(cat err)"
# A keyword larger than the memory there is. (AddressSanitizer needs more
# address space than any such limit leaves.)
if ! ldd "$filter" | grep libasan >/dev/null; then
  (ulimit -v 300000 && "$filter" -e --keyword-file /dev/zero all) >out 2>err
  [ $? -eq 1 ] && [ "$(wc -l <err)" -eq 1 ] && grep -q 'memory' err ||
    fail "a keyword too large for memory: $(cat err)"
  echo "   out of memory: $(cat err)"
fi
ok "errors"

"$filter" --help | grep -q '^Usage: quillmar-cipher' || fail "--help"
"$filter" --version | grep -q '^quillmar-cipher [0-9]' || fail "--version"
ok "--help and --version"
echo "$passed passed, 0 failed"
