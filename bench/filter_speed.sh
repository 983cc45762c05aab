#!/usr/bin/env bash
# quillmar-cipher's throughput against cat on the same 1 GiB file with a warm
# page cache, both writing to /dev/null: interleaved, the median of several
# rounds; and the filter's peak memory, which stays the same for any size.
#
#   filter_speed.sh BUILD-DIR [ROUNDS]
set -euo pipefail
filter=$(realpath "$1/quillmar-cipher")
rounds=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
file=$work/text

# 1 GiB of every code.
head -c $((1 << 30)) /dev/urandom >"$file"
cat "$file" >/dev/null
cat "$file" >/dev/null

seconds() { # COMMAND...: the wall time of one run
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  echo "scale=4; ($end - $start) / 1000000000" | bc
}
source "$(dirname "$0")/../tools/lib/median.sh"

for _ in $(seq "$rounds"); do
  seconds cat "$file" >>"$work/cat"
  seconds "$filter" -e -k GEHEIM7 "$file" >>"$work/filter"
done
cat_s=$(median <"$work/cat")
filter_s=$(median <"$work/filter")
peak=$(/usr/bin/time -f %M "$filter" -e -k GEHEIM7 "$file" 2>&1 >/dev/null)
small_peak=$(head -c 1000 "$file" | /usr/bin/time -f %M "$filter" -e -k GEHEIM7 2>&1 >/dev/null)

printf '| 1 GiB of every code | cat (s) | quillmar-cipher (s) | throughput / cat | bound | peak memory, 1 GiB / 1 KB |\n'
printf '|---|---|---|---|---|---|\n'
awk -v c="$cat_s" -v f="$filter_s" -v p="$peak" -v s="$small_peak" \
  'BEGIN {printf "| warm cache, to /dev/null | %.3f | %.3f | %.2f× | 0.5× | %.1f MiB / %.1f MiB |\n", c, f, c / f, p / 1024, s / 1024}'
