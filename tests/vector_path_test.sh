#!/usr/bin/env bash
# QUILLMAR_SIMD as both programs take it: a name they cannot follow ends
# them at once with one line on standard error, exit status 2 and no
# output, whatever the input; a name they can follow gives the result worked
# out by hand.
#
#   vector_path_test.sh QUILLMAR QUILLMAR-CIPHER
set -uo pipefail
source "$(dirname "$0")/../tools/lib/testing.sh"
window=$1
filter=$2

# program | QUILLMAR_SIMD | input | the start of the line on standard error
refused=(
  "filter|bogus|hallo|quillmar-cipher: QUILLMAR_SIMD=bogus names no vector path; the paths are scalar"
  "filter|AVX2|hallo|quillmar-cipher: QUILLMAR_SIMD=AVX2 names no vector path"
  "filter|sse2 |hallo|quillmar-cipher: QUILLMAR_SIMD='sse2 ' names no vector path"
  "filter|neon||quillmar-cipher: QUILLMAR_SIMD=neon names no vector path"
  "window|bogus||quillmar: QUILLMAR_SIMD=bogus names no vector path; the paths are scalar"
)
for row in "${refused[@]}"; do
  IFS='|' read -r program wanted input expected <<<"$row"
  if [ "$program" = filter ]; then
    out=$(printf '%s' "$input" | QUILLMAR_SIMD="$wanted" "$filter" -e -k KEY 2>err)
  else
    out=$(QUILLMAR_SIMD="$wanted" QT_QPA_PLATFORM=offscreen timeout 20 "$window" 2>err)
  fi
  code=$?
  [ "$code" -eq 2 ] || fail "$program, QUILLMAR_SIMD='$wanted': exit status $code, not 2"
  [ -z "$out" ] || fail "$program, QUILLMAR_SIMD='$wanted': wrote '$out'"
  [ "$(wc -l <err)" -eq 1 ] || fail "$program, QUILLMAR_SIMD='$wanted': not one line: $(cat err)"
  case "$(cat err)" in
    "$expected"*) ;;
    *) fail "$program, QUILLMAR_SIMD='$wanted': '$(cat err)' does not say '$expected'" ;;
  esac
  ok "$program refuses QUILLMAR_SIMD='$wanted'"
done
rm -f err

# Not set, set empty, and scalar, the one path every processor has:
# H+K = S, A+E = F, L+Y = K, L+K = W, O+E = T.
for wanted in unset "" scalar; do
  if [ "$wanted" = unset ]; then
    out=$(printf 'hallo' | env -u QUILLMAR_SIMD "$filter" -e -k KEY)
  else
    out=$(printf 'hallo' | QUILLMAR_SIMD="$wanted" "$filter" -e -k KEY)
  fi
  [ "$out" = SFKWT ] || fail "QUILLMAR_SIMD='$wanted': '$out', not SFKWT"
  ok "the filter follows QUILLMAR_SIMD='$wanted'"
done
echo "$passed passed, 0 failed"
