#!/usr/bin/env bash
# quillmar-cipher as a hostile user meets it: each row a case that breaks
# careless filters, with the exit status, the one line on standard error
# and what reached the output. The lines about files are checked against
# what coreutils' cat says of the same names. The analysis (--analyse)
# meets the same cases on German prose enciphered under GEHEIM7.
#
#   filter_hostile_test.sh QUILLMAR-CIPHER DATA-DIR
set -uo pipefail
filter=$(realpath "$1")
data=$(realpath "$2")
work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
cd "$work"
# English, but for the rows that ask for German; UTF-8, so that names
# quote alike in cat and the filter.
export LC_ALL=C.UTF-8
unset LANGUAGE LANG
passed=0
failed=0

printf 'hallo' >hallo  # under K: SLWWZ
printf 'KEY\n' >key
"$filter" -e -k GEHEIM7 "$data/analysis_de.txt" >chiffre
cp chiffre chiffre.orig

# row NAME STATUS LINE OUTPUT COMMAND [CHECK]
# Runs COMMAND (shell text) with its output to the file out and its
# standard error to err, and expects the exit STATUS, LINE as the whole of
# standard error ("" for nothing), OUTPUT as the whole of out, and CHECK
# (shell text), if given, to succeed afterwards.
row() {
  local name=$1 status=$2 line=$3 output=$4 command=$5 check=${6:-true}
  rm -f out err
  (eval "$command") >out 2>err
  local got=$? problem=""
  [ "$got" -eq "$status" ] || problem+=" status $got, expected $status;"
  if [ -n "$line" ]; then
    [ "$(cat err)" = "$line" ] && [ "$(wc -l <err)" -eq 1 ] ||
      problem+=" standard error '$(cat err)', expected '$line';"
  else
    [ -s err ] && problem+=" standard error '$(cat err)', expected nothing;"
  fi
  [ "$(cat out)" = "$output" ] || problem+=" output '$(head -c 200 out)', expected '$output';"
  (eval "$check") || problem+=" the check '$check' failed;"
  if [ -n "$problem" ]; then
    echo "FAIL: $name:$problem"
    failed=$((failed + 1))
  else
    printf 'ok: %-40s %s  %s\n' "$name" "$status" "$(cat err)"
    passed=$((passed + 1))
  fi
}

# A wrong call's line, as the filter should say it.
usage() { echo "quillmar-cipher: $1 (quillmar-cipher --help tells how to call it)"; }

# What cat says of a file name, as the filter should say it.
as_cat_says() { printf 'quillmar-cipher: %s' "$(cat -- "$1" 2>&1 >/dev/null | sed 's/^cat: //')"; }

echo "-- files that cannot be read"
row "directory" 1 "quillmar-cipher: .: Is a directory" "" '"$filter" -e -k K .'
row "missing file after a good one" 1 "quillmar-cipher: nix: No such file or directory" SLWWZ \
  '"$filter" -e -k K hallo nix'
mkdir -p locked && printf 'geheim' >locked/file && chmod 600 locked/file
if [ "$(id -u)" -eq 0 ]; then
  # As root every file can be read: read it as nobody, who may not.
  chmod 700 locked
  row "unreadable file, as nobody" 1 "quillmar-cipher: locked/file: Permission denied" "" \
    'setpriv --reuid=nobody --regid=nogroup --clear-groups "$filter" -e -k K locked/file'
else
  chmod 000 locked/file
  row "unreadable file" 1 "quillmar-cipher: locked/file: Permission denied" "" \
    '"$filter" -e -k K locked/file'
fi
row "keyword file named ''" 1 "quillmar-cipher: '': No such file or directory" "" \
  '"$filter" -e --keyword-file "" hallo'

echo "-- the input is the output"
cp hallo same
row "appended to the input" 1 "quillmar-cipher: same: input file is output file" "" \
  'timeout 10 "$filter" -e -k K same >>same' 'cmp -s same hallo'
row "standard input appended to" 1 "quillmar-cipher: standard input: input file is output file" \
  "" 'timeout 10 "$filter" -e -k K <same >>same' 'cmp -s same hallo'
row "one of several, appended to" 1 "quillmar-cipher: other: input file is output file" "" \
  'cp hallo other && timeout 10 "$filter" -e -k K hallo other >>other' \
  '[ "$(cat other)" = halloSLWWZ ]'
# As cat: written over in place from where reading starts, bytes for bytes.
row "read and written in place" 0 "" "" 'timeout 10 "$filter" -e -k K same 1<>same' \
  '[ "$(cat same)" = SLWWZ ]'
cp hallo same
row "in place with --text, which may grow" 1 "quillmar-cipher: same: input file is output file" "" \
  'timeout 10 "$filter" --text -e -k K same 1<>same' 'cmp -s same hallo'
# As cat: > empties the file before the filter starts, so nothing is read.
row "written over with >" 0 "" "" 'timeout 10 "$filter" -e -k K same >same' '[ ! -s same ]'

echo "-- the keyword file and an input are one stream"
# Standard input read for the keyword would leave the input empty: refused
# before anything is written, whichever names the stream has.
one_stream="quillmar-cipher: standard input: the keyword file and this input are one stream, which only one of them can read"
row "keyword file - and no files" 2 "$one_stream" "" \
  'printf "KEY\nhallo" | "$filter" -e --keyword-file -'
row "keyword file - and a file -" 2 "$one_stream" "" \
  'printf "KEY\nhallo" | "$filter" -e --keyword-file - hallo -'
row "keyword file /dev/stdin, a pipe" 2 "$one_stream" "" \
  'printf "KEY\nhallo" | "$filter" -e --keyword-file /dev/stdin'
row "keyword file a FIFO and an input the same" 2 \
  "quillmar-cipher: fifo: the keyword file and this input are one stream, which only one of them can read" \
  "" 'mkfifo fifo && "$filter" -e --keyword-file fifo hallo fifo; status=$?; rm fifo; exit $status'
# A regular file opened anew is read from its start: it may be both.
row "keyword file -, a regular file, read again as /dev/stdin" 0 "" \
  "$("$filter" -e -k KEY key)" '"$filter" -e --keyword-file - /dev/stdin <key'

echo "-- output that fails"
row "full disk" 1 "quillmar-cipher: write error: No space left on device" "" \
  '"$filter" -e -k K hallo >/dev/full'
row "--help to a full disk" 1 "quillmar-cipher: write error: No space left on device" "" \
  '"$filter" --help >/dev/full'
row "--version to a full disk" 1 "quillmar-cipher: write error: No space left on device" "" \
  '"$filter" --version >/dev/full'
row "standard output closed" 1 "quillmar-cipher: write error: Bad file descriptor" "" \
  '"$filter" -e -k K hallo >&-'
# The reader stops after ten bytes of five million: one line, status 1.
row "broken pipe" 1 "quillmar-cipher: write error: Broken pipe" LLLLLLLLLL \
  'yes A | tr -d "\n" | head -c 5000000 | "$filter" -e -k K | head -c 10; exit "${PIPESTATUS[3]}"'

echo "-- standard input closed"
row "closed, named as -" 1 "quillmar-cipher: standard input: Bad file descriptor" SLWWZ \
  '"$filter" -e -k K hallo - <&-'
row "closed, read for want of files" 1 "quillmar-cipher: standard input: Bad file descriptor" "" \
  '"$filter" -e --keyword-file key <&-'

echo "-- many inputs, and slow ones"
mkdir -p many && for i in $(seq 100); do printf A >"many/$i"; done
row "100 files, 64 descriptors" 0 "" "$(printf 'L%.0s' $(seq 100))" \
  'ulimit -n 64 && "$filter" -e -k K many/*'
# The file before a FIFO is written before the FIFO has a writer.
mkfifo fifo
row "a FIFO holds up only what follows" 0 "" SLWWZL '
  "$filter" -e -k K hallo fifo &
  for _ in $(seq 100); do [ "$(cat out)" = SLWWZ ] && break; sleep 0.1; done
  written=$(cat out)
  printf A >fifo
  wait $!
  status=$?
  [ "$written" = SLWWZ ] || exit 99
  exit $status'

echo "-- odd names, quoted as cat quotes them"
for odd in $'new\nline' $'esc\e[31mape' "-dash" "it's" "with space" $'\xff' "~tilde" \
  $'tab\there' $'del\x7f' "co:lon" 'dollar$HOME' "gr\xc3\xbc\xc3\x9fe" $'gr\xc3\xbc\xc3\x9fe' "'" "" \
  "{}" "}{" "a{b}"; do
  row "missing file $(printf '%q' "$odd")" 1 "$(as_cat_says "$odd")" "" \
    '"$filter" -e -k K -- "$odd"'
done
# Every printable ASCII character but the letters and digits (of which a
# few stand for all), alone, first and inside a name (the places where a
# shell reads one otherwise), said as cat says it: '{' alone is a word of the
# shell's own, beside others not. cat is asked once for all the names of a
# place, one line each; the names said otherwise go to standard error.
quoted_as_cat() {
  local place=$1 i c name names=() differ=""
  local characters=' !"#$%&'\''()*+,-./:;<=>?@[\]^_`{|}~aZ0'
  for ((i = 0; i < ${#characters}; i++)); do
    c=${characters:i:1}
    case $place in
      alone) name=$c ;;
      first) name=${c}x ;;
      inside) name=x${c}y ;;
    esac
    [ "$name" = - ] || names+=("$name")  # - is standard input, not a name
  done
  local said
  mapfile -t said < <(cat -- "${names[@]}" 2>&1 >/dev/null | sed 's/^cat: /quillmar-cipher: /')
  for i in "${!names[@]}"; do
    [ "$("$filter" -e -k K -- "${names[$i]}" 2>&1 >/dev/null)" = "${said[$i]}" ] ||
      differ+=" ${names[$i]}"
  done
  [ -z "$differ" ] || { echo "said otherwise:$differ" >&2; return 1; }
}
for place in alone first inside; do
  row "every ASCII character, $place" 0 "" "" "quoted_as_cat $place"
done
# Where the locale has no such characters, their bytes are escaped.
row "grüße under LC_ALL=C" 1 "$(LC_ALL=C as_cat_says $'gr\xc3\xbc\xc3\x9fe')" "" \
  'LC_ALL=C "$filter" -e -k K -- $'"'"'gr\xc3\xbc\xc3\x9fe'"'"
cp hallo ./-hallo
row "a file named -hallo after --" 0 "" SLWWZ '"$filter" -e -k K -- -hallo'

echo "-- option forms"
row "-ek K" 0 "" SLWWZ '"$filter" -ek K hallo'
row "-kK -e" 0 "" SLWWZ '"$filter" -kK -e hallo'
row "--keyword=K --encipher" 0 "" SLWWZ '"$filter" --keyword=K --encipher hallo'
row "file before the options" 0 "" SLWWZ '"$filter" hallo -e -k K'
row "--keyword-file=FILE" 0 "" SFKWT '"$filter" -e --keyword-file=key hallo'
row "-k without a value" 2 \
  "quillmar-cipher: -k needs a value (quillmar-cipher --help tells how to call it)" "" \
  '"$filter" -e -k'
row "--keyword without a value" 2 \
  "quillmar-cipher: --keyword needs a value (quillmar-cipher --help tells how to call it)" "" \
  '"$filter" -e --keyword'
row "unknown long option" 2 \
  "quillmar-cipher: unknown option --outfile (quillmar-cipher --help tells how to call it)" "" \
  '"$filter" -e -k K --outfile=x hallo'
row "unknown short option" 2 \
  "quillmar-cipher: unknown option -x (quillmar-cipher --help tells how to call it)" "" \
  '"$filter" -exk K hallo'
# As getopt_long's callers say it: a value for an option that takes none,
# named in full however abbreviated, and an abbreviation of several options
# with all it may stand for. A short option refused after a long one is the
# short one. The file first, so that an option at the end goes without its
# value.
while IFS='|' read -r message arguments; do
  row "refused: $arguments" 2 "$(usage "$message")" "" "\"\$filter\" hallo $arguments"
done <<'CASES'
option '--text' doesn't allow an argument|-e -k K --text=yes
option '--text' doesn't allow an argument|-e -k K --tex=
option '--analyse' doesn't allow an argument|--analyse=x
option '--help' doesn't allow an argument|--help=x
option '--version' doesn't allow an argument|--version=1
option '--encipher' doesn't allow an argument|--encipher=1 -k K
option '--key' is ambiguous; possibilities: '--keyword' '--keyword-file' '--keyword-only' '--keyword-chars'|-e --key K
option '--keyword-' is ambiguous; possibilities: '--keyword-file' '--keyword-only' '--keyword-chars'|-e --keyword-=key
--keyword-file needs a value|-e --keyword-f
unknown option -x|--text -exk K
unknown option -x|--keyword-file=key -xe
CASES
row "-e and -d" 2 \
  "quillmar-cipher: -e and -d exclude each other (quillmar-cipher --help tells how to call it)" \
  "" '"$filter" -ed -k K hallo'
row "two keywords" 2 \
  "quillmar-cipher: one keyword only (quillmar-cipher --help tells how to call it)" "" \
  '"$filter" -e -k K --keyword-file key hallo'

echo "-- the analysis"
row "--analyse --keyword-only" 0 "" GEHEIM7 '"$filter" --analyse --keyword-only chiffre'
# Read whole before anything is written: appending to an input is no harm.
row "--keyword-only appended to its input" 0 "" "" \
  'cp chiffre.orig anhang && "$filter" --analyse --keyword-only anhang >>anhang' \
  '[ "$(tail -c 8 anhang)" = "GEHEIM7" ]'
row "analysis: missing file after a good one" 1 \
  "quillmar-cipher: nix: No such file or directory" "" '"$filter" --analyse chiffre nix'
if [ "$(id -u)" -eq 0 ]; then
  row "analysis: unreadable file, as nobody" 1 "quillmar-cipher: locked/file: Permission denied" \
    "" 'setpriv --reuid=nobody --regid=nogroup --clear-groups "$filter" --analyse locked/file'
else
  row "analysis: unreadable file" 1 "quillmar-cipher: locked/file: Permission denied" "" \
    '"$filter" --analyse locked/file'
fi
row "analysis: standard input closed" 1 "quillmar-cipher: standard input: Bad file descriptor" "" \
  '"$filter" --analyse --keyword-only <&-'
row "analysis: standard output closed" 1 "quillmar-cipher: write error: Bad file descriptor" "" \
  '"$filter" --analyse --keyword-only chiffre >&-'
row "--keyword-only to a full disk" 1 "quillmar-cipher: write error: No space left on device" "" \
  '"$filter" --analyse --keyword-only chiffre >/dev/full'
row "--output to a full disk" 1 "quillmar-cipher: /dev/full: No space left on device" "" \
  '"$filter" --analyse --output /dev/full chiffre >/dev/null'
row "--output to a directory" 1 "quillmar-cipher: .: Is a directory" "" \
  '"$filter" --analyse --output . chiffre'
row "--output to the input" 1 "quillmar-cipher: chiffre: input file is output file" "" \
  '"$filter" --analyse --output chiffre chiffre' 'cmp -s chiffre chiffre.orig'
row "--output to the second input" 1 "quillmar-cipher: teil2: input file is output file" "" \
  'head -c 300 chiffre >teil1 && tail -c +301 chiffre >teil2 &&
   "$filter" --analyse --output teil2 teil1 teil2' 'cat teil1 teil2 | cmp -s - chiffre'
row "--output to standard input's file" 1 \
  "quillmar-cipher: standard input: input file is output file" "" \
  '"$filter" --analyse --output chiffre <chiffre' 'cmp -s chiffre chiffre.orig'
# The keyword is decided on the text's beginning and the whole plaintext
# streams: with --output - its first lines arrive while the input, 5 MiB of
# words from the test data under GEHEIM7 through a FIFO, is still open.
awk 'BEGIN { srand(7) } { for (i = 1; i <= NF; i++) w[n++] = $i }
  END { while (size < 5 * 1048576) { line = line w[int(rand() * n)] " "
          if (length(line) > 70) { print line; size += length(line) + 1; line = "" } } }' \
  "$data/analysis_de.txt" >words
"$filter" -e -k GEHEIM7 words >words.chiffre
row "--output - streams the plaintext as the input comes" 0 "" "" '
  rm -f pipe && mkfifo pipe
  "$filter" --analyse --output - pipe >streamed &
  exec 4>pipe
  cat words.chiffre >&4
  for _ in $(seq 600); do grep -q "^The plaintext under GEHEIM7:" streamed && break; sleep 0.1; done
  before=$(wc -c <streamed)
  exec 4>&-
  wait $!
  status=$?
  [ "$before" -gt 1000000 ] || exit 99
  sed -n "/^The plaintext under GEHEIM7:\$/,\$p" streamed | tail -n +2 | cmp -s - <(tr a-z A-Z <words) ||
    exit 98
  exit $status'
# One FIFO as input and output would wait for itself without end: refused
# before it is opened; a FIFO that is no input is written once read.
row "--output the FIFO that is the input" 1 "quillmar-cipher: ff: input file is output file" "" \
  'rm -f ff && mkfifo ff && timeout 10 "$filter" --analyse --output ff ff'
row "--output the FIFO that standard input reads" 1 \
  "quillmar-cipher: standard input: input file is output file" "" \
  'rm -f ff && mkfifo ff && { exec 3<>ff; timeout 10 "$filter" --analyse --output ff <ff; }'
row "--output a FIFO that is no input" 0 "" "DIE MEISTE NACHSICHT üBT DER, DER DIE WENIGSTE BRAUCHT." \
  'rm -f ff && mkfifo ff && { head -1 <ff & timeout 10 "$filter" --analyse --output ff chiffre >/dev/null; wait; }'
# The whole plaintext replaces what the file held.
row "--output over a longer file" 0 "" "" \
  'head -c 100000 /dev/zero >klartext && "$filter" --analyse --output klartext chiffre >/dev/null' \
  '[ "$(head -1 klartext)" = "DIE MEISTE NACHSICHT üBT DER, DER DIE WENIGSTE BRAUCHT." ] &&
   [ "$(wc -l <klartext)" = "$(wc -l <"$data/analysis_de.txt")" ] && ! grep -q -a "\x00" klartext'
# Standard output's own file by another name: the report and the whole
# plaintext there as with --output -, not two descriptors writing over each
# other.
"$filter" --analyse --output - chiffre >whole
no_nul='tr -d "\\000" <bericht | cmp -s - bericht'
row "--output /dev/stdout, standard output a file" 0 "" "" \
  '"$filter" --analyse --output /dev/stdout chiffre >bericht' "cmp -s bericht whole && $no_nul"
row "--output the file standard output goes to" 0 "" "" \
  '"$filter" --analyse --output bericht chiffre >bericht' "cmp -s bericht whole && $no_nul"
row "--output /dev/stdout, standard output a pipe" 0 "" "$(cat whole)" \
  '"$filter" --analyse --output /dev/stdout chiffre | cat'
# A refusal leaves the --output file as it was: not there, or as it was.
row "--output not created when refused" 1 \
  "quillmar-cipher: the text is too short to break: 5 characters; it needs at least 60 characters" \
  "" 'rm -f neu && "$filter" --analyse --output neu hallo >/dev/null' '[ ! -e neu ] && [ ! -L neu ]'
row "--output kept when refused" 1 \
  "quillmar-cipher: the text is too short to break: 5 characters; it needs at least 60 characters" \
  "" 'echo alt >alt && "$filter" --analyse --output alt hallo >/dev/null' '[ "$(cat alt)" = alt ]'
row "--output in a missing folder, before any report" 1 \
  "quillmar-cipher: nix/klartext: No such file or directory" "" \
  '"$filter" --analyse --output nix/klartext chiffre'
row "--output created when found" 0 "" "" \
  'rm -f neu && "$filter" --analyse --output neu chiffre >/dev/null' \
  '[ "$(head -1 neu)" = "DIE MEISTE NACHSICHT üBT DER, DER DIE WENIGSTE BRAUCHT." ]'
# Refusals that send the user the right way: a text that repeats itself is
# told so, however long, and a ciphertext written with --text read as bytes
# is told to take --text.
row "100000 zero bytes" 1 \
  "quillmar-cipher: the text repeats itself at a distance of 1 character: anything new of the keyword lies in only 1 character of it, and breaking it needs about 60 characters" \
  "" 'head -c 100000 /dev/zero | "$filter" --analyse --keyword-only'
row "one line over and over" 1 \
  "quillmar-cipher: the text repeats itself at a distance of 4 characters: anything new of the keyword lies in only 4 characters of it, and breaking it needs about 60 characters" \
  "" '{ yes abc | head -c 100000 || true; } | "$filter" --analyse --keyword-only'
"$filter" --text -e -k GEHEIM7 "$data/analysis_de.txt" >chiffre.utf8
row "a --text ciphertext read as bytes" 1 \
  "quillmar-cipher: no keyword stands out: the text does not read as German prose under any keyword of up to 131 characters (a keyword needs about 15 characters of text for each of its own); the input is UTF-8 text, as --text writes a ciphertext: --text reads it so" \
  "" '"$filter" --analyse --keyword-only chiffre.utf8'
row "the same with --text" 0 "" GEHEIM7 '"$filter" --analyse --text --keyword-only chiffre.utf8'
# Any whole number from 1 on, however large: the analysis caps the length.
for n in 7 0007 18446744073709551615 18446744073709551616 99999999999999999999; do
  row "--max-length $n" 0 "" GEHEIM7 '"$filter" --analyse --keyword-only --max-length '$n' chiffre'
done
# The file first, so that an option at the end goes without its value.
while IFS='|' read -r message arguments; do
  row "usage: $arguments" 2 "$(usage "$message")" "" "\"\$filter\" chiffre $arguments" \
    'cmp -s chiffre chiffre.orig'
done <<'CASES'
--analyse takes no -e, -d or keyword|--analyse -e
--analyse takes no -e, -d or keyword|-d --analyse
--analyse takes no -e, -d or keyword|--analyse -k K
--analyse takes no -e, -d or keyword|--analyse --keyword-file key
--keyword-only and --output exclude each other|--analyse --keyword-only --output klartext
--output needs --analyse|-e -k K --output=klartext
--keyword-only needs --analyse|--keyword-only -d -k K
--max-length needs --analyse|-ek K --max-length 7
--output needs a value|--analyse --output=
--output needs a value|--analyse --output
--language takes de or en, not fr|--analyse --language=fr
--max-length takes a whole number from 1 on, not 0|--analyse --max-length 0
--max-length takes a whole number from 1 on, not 7x|--analyse --max-length 7x
--max-length takes a whole number from 1 on, not -3|--analyse --max-length=-3
--max-length takes a whole number from 1 on, not 000|--analyse --max-length=000
--max-length takes a whole number from 1 on, not +7|--analyse --max-length=+7
--keyword-chars takes letters-digits or any, not 'some thing'|--analyse --keyword-chars 'some thing'
CASES

echo "-- a vector path the filter cannot follow, refused by every run"
paths=$(QUILLMAR_SIMD=bogus "$filter" --version 2>&1 | sed 's/.*; the paths are //')
for call in "--analyse chiffre" "--analyse --keyword-only chiffre" --help --version "-e -k K hallo"; do
  row "QUILLMAR_SIMD=bogus, $call" 2 \
    "quillmar-cipher: QUILLMAR_SIMD=bogus names no vector path; the paths are $paths" "" \
    "QUILLMAR_SIMD=bogus \"\$filter\" $call"
done

row "QUILLMAR_SIMD with a line break, quoted" 2 \
  "quillmar-cipher: QUILLMAR_SIMD='bo'\$'\\n''gus' names no vector path; the paths are $paths" "" \
  "QUILLMAR_SIMD=\$'bo\\ngus' \"\$filter\" -e -k K hallo"

echo "-- messages in the user's language"
row "LANGUAGE=de" 1 "quillmar-cipher: nix: Datei oder Verzeichnis nicht gefunden" "" \
  'LANGUAGE=de "$filter" -e -k K nix'
row "LANGUAGE=de, input is output" 1 "quillmar-cipher: same: Eingabedatei ist Ausgabedatei" "" \
  'cp hallo same && LANGUAGE=de "$filter" -e -k K same >>same'
row "LANGUAGE=de, --output to the input" 1 \
  "quillmar-cipher: chiffre: Eingabedatei ist Ausgabedatei" "" \
  'LANGUAGE=de "$filter" --analyse --output chiffre chiffre' 'cmp -s chiffre chiffre.orig'
row "LANGUAGE=de, --keyword-only with --output" 2 \
  "quillmar-cipher: --keyword-only und --output schließen einander aus (quillmar-cipher --help sagt, wie es aufzurufen ist)" \
  "" 'LANGUAGE=de "$filter" --analyse --keyword-only --output=x chiffre'
row "LANGUAGE=de, the report" 0 "" "" \
  'LANGUAGE=de "$filter" --analyse chiffre >bericht' \
  'grep -qx "Schlüsselwortlängen, die wahrscheinlichste zuerst:" bericht &&
   grep -q "^Der Klartext unter GEHEIM7, seine ersten Zeilen" bericht'
row "LANGUAGE=de, an ambiguous option" 2 \
  "quillmar-cipher: Die Option »--key« ist nicht eindeutig; möglich wären: '--keyword' '--keyword-file' '--keyword-only' '--keyword-chars' (quillmar-cipher --help sagt, wie es aufzurufen ist)" \
  "" 'LANGUAGE=de "$filter" -e --key K hallo'
row "LANGUAGE=de, a value for --text" 2 \
  "quillmar-cipher: Die Option »--text« erlaubt kein Argument (quillmar-cipher --help sagt, wie es aufzurufen ist)" \
  "" 'LANGUAGE=de "$filter" -e -k K --text=ja hallo'
row "LANGUAGE=de, QUILLMAR_SIMD=bogus" 2 \
  "quillmar-cipher: QUILLMAR_SIMD=bogus benennt keinen Vektorpfad; die Pfade sind $paths" "" \
  'LANGUAGE=de QUILLMAR_SIMD=bogus "$filter" -e -k K hallo'
row "LANGUAGE=de, keyword file and input one stream" 2 \
  "quillmar-cipher: Standardeingabe: die Schlüsselwortdatei und diese Eingabe sind ein Datenstrom, den nur eine von beiden lesen kann" \
  "" 'printf "KEY\nhallo" | LANGUAGE=de "$filter" -e --keyword-file -'
if locale -a | grep -qx de_DE.utf8; then
  row "LANG=de_DE.UTF-8" 2 \
    "quillmar-cipher: das Schlüsselwort ist leer" "" \
    'unset LC_ALL; LANG=de_DE.UTF-8 "$filter" -e -k "" hallo'
else
  echo "skipped: LANG=de_DE.UTF-8: the locale is not generated (bash tools/install-deps.sh test does it)"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
