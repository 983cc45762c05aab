#!/usr/bin/env bash
# How well and how fast quillmar-cipher --analyse breaks the cipher, on
# German and English texts of many kinds from Debian's packages that the
# language models were not counted from (tools/lib/language-corpus.sh names
# them):
#
# - per language, a table per genre: cases at 8 and 15 codes per keyword
#   character under random keywords of capitals and digits of 1 to 30
#   characters (texts of at least 60 codes), at 15 under keywords of 31 to
#   100, and texts of 20 to 59 codes; how often the keyword is found, how
#   often the answer is status 0, and how often status 0 comes with a wrong
#   keyword (bench/analysis_quality.cpp). Tables, lists of numbers, source
#   code and degenerate texts (only line breaks, one repeated character)
#   are measured under both languages;
# - the same summed over the texts in a language (every genre but tables,
#   lists of numbers, source code and degenerate texts), per case;
# - texts in no language, CASES of each kind (random capitals, words of
#   them, random bytes, digits, repeated patterns, the held-out prose with
#   its codes, letters or words shuffled, base64, hexadecimal, a mix): how
#   often the answer is status 0, and how often with a wrong keyword;
# - the real program on 1 MiB and 8 MiB of ciphertext, the whole plaintext
#   written out, under keywords of 1, 7, 30 and 1000 characters, of prose and
#   of its letters alone, and on 3 MiB of random bytes with the longest
#   keyword length the option allows: the median wall time and processor
#   time (user and system) of three runs, and the peak memory. On a machine
#   that others share, the processor time is the steadier figure.
#
#   analysis_quality.sh BUILD-DIR [CASES]
set -euo pipefail
build=$(realpath "$1")
cases=${2:-1000}
source "$(dirname "$0")/../tools/lib/language-corpus.sh"
source "$(dirname "$0")/../tools/lib/median.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
corpus_write held-out "$work/texts"
echo "Texts from: $(corpus_versions fortunes fortunes-de debian-faq debian-faq-de maint-guide maint-guide-de \
  tzdata netbase pci.ids libc6-dev "${HELD_OUT_PACKAGES[@]}" | paste -sd, | sed 's/,/, /g')"
echo
genres() { # LANG: the arguments naming its genres' files
  local file genre
  for file in "$work/texts/$1"-*.txt "$work/texts"/any-*.txt; do
    genre=$(basename "$file" .txt)
    echo "${genre#*-}=$file"
  done
  echo degenerate
}
mapfile -t german < <(genres de)
mapfile -t english < <(genres en)
"$build/bench/analysis_quality" de "$cases" "${german[@]}" | tee "$work/de.table"
echo
"$build/bench/analysis_quality" en "$cases" "${english[@]}" | tee "$work/en.table"
echo
# The tables summed per case over GENRES (a pattern), as TITLE.
summed() { # TITLE GENRES
  awk -F' *[|] *' -v title="$1" -v genres="^($2)\$" '$2 ~ genres {
      if (!($3 in runs)) order[++n] = $3
      runs[$3] += $4; found[$3] += $5 * $4 / 100; sure[$3] += $6 * $4 / 100; wrong[$3] += $7 * $4 / 100
    }
    END {
      print "| " title " | runs | found | status 0 | wrong with status 0 |"
      print "|---|---|---|---|---|"
      for (i = 1; i <= n; i++) {
        c = order[i]
        printf "| %s | %d | %.1f %% | %.1f %% | %d |\n", c, runs[c], 100 * found[c] / runs[c],
          100 * sure[c] / runs[c], wrong[c] + 0.5
      }
    }' "$work/de.table" "$work/en.table"
  echo
}
summed "texts in a language (prose, documentation, manuals, messages, copyright, readme)" \
  'prose|documentation|manuals|messages|copyright|readme'
summed "code, lists and tables" 'code|lists|tables'
"$build/bench/analysis_quality" --non-language "$cases" "$work/texts/de-prose.txt" "$work/texts/en-prose.txt"
echo
german=("$work/texts/de-prose.txt")
english=("$work/texts/en-prose.txt")

filter=$build/quillmar-cipher
keyword() { # LENGTH: a random keyword of capitals and digits
  awk -v n="$1" -v seed="$RANDOM" 'BEGIN {
    srand(seed); s = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
    for (i = 0; i < n; i++) printf "%s", substr(s, int(rand() * 36) + 1, 1)
  }'
}
printf '| ciphertext | keyword length | found | wall time (s) | processor time (s) | peak memory (MiB) |\n'
printf '|---|---|---|---|---|---|\n'
for size in 1 8; do
  "$build/bench/analysis_quality" --prose $((size << 20)) "${german[@]}" >"$work/de"
  tr -cd 'A-Za-z' <"$work/de" >"$work/letters"
  "$build/bench/analysis_quality" --prose $((size << 20)) "${english[@]}" >"$work/en"
  for kind in de letters en; do
    [ "$size" = 8 ] && [ "$kind" != de ] && continue
    language=de
    [ "$kind" = en ] && language=en
    for length in 1 7 30 1000; do
      key=$(keyword "$length")
      "$filter" -e -k "$key" "$work/$kind" >"$work/cipher"
      for _ in 1 2 3; do
        /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$filter" --analyse --language "$language" \
          --max-length 1000 --output /dev/null "$work/cipher" >/dev/null || true
        tail -1 "$work/time" >>"$work/times"
      done
      found=$("$filter" --analyse --language "$language" --max-length 1000 --keyword-only "$work/cipher" || true)
      [ "$found" = "$key" ] && verdict=yes || verdict="no ($found)"
      seconds=$(awk '{print $1}' "$work/times" | median)
      processor=$(awk '{print $2 + $3}' "$work/times" | median)
      peak=$(awk '{print $4}' "$work/times" | sort -g | tail -1)
      rm "$work/times"
      name="$size MiB $kind"
      [ "$kind" = letters ] && name="$(($(stat -c %s "$work/letters") >> 10)) KiB German letters only"
      printf '| %s | %s | %s | %.2f | %.2f | %.1f |\n' "$name" "$length" "$verdict" "$seconds" \
        "$processor" "$(echo "$peak / 1024" | bc -l)"
    done
  done
done
head -c $((3 << 20)) /dev/urandom >"$work/random"
for length in default 1000000000; do
  option=()
  [ "$length" = default ] || option=(--max-length "$length")
  for _ in 1 2 3; do
    /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$filter" --analyse "${option[@]}" \
      --keyword-only "$work/random" >/dev/null 2>&1 || true
    tail -1 "$work/time" >>"$work/times"
  done
  printf '| 3 MiB random bytes, --max-length %s | - | no | %.2f | %.2f | %.1f |\n' "$length" \
    "$(awk '{print $1}' "$work/times" | median)" "$(awk '{print $2 + $3}' "$work/times" | median)" \
    "$(echo "$(awk '{print $4}' "$work/times" | sort -g | tail -1) / 1024" | bc -l)"
  rm "$work/times"
done
