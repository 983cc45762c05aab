#!/usr/bin/env bash
# Builds the libFuzzer targets with clang++ into build-fuzz/ and runs each
# from its seeds in fuzz/corpus/ for a bounded time (60 seconds unless
# told), as many at once as there are processors. What a run learns goes to
# build-fuzz/corpus/, a crash to build-fuzz/crashes/ and a non-zero exit
# status; a crash found is to be copied into the seeds and made a test.
#
#   fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib/build.sh
seconds=${1:-60}
shift || true
bash tools/install-deps.sh build fuzz
build_fuzz
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${fuzz_targets[@]}")

# A target's own options: the text mapping and the memo meet long lines and
# many of them only in inputs of thousands of codes, which libFuzzer would
# otherwise grow towards from the seeds' few dozen only slowly.
declare -A options=([text]="-max_len=4096 -len_control=0")

export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
export QT_QPA_PLATFORM=offscreen
mkdir -p build-fuzz/crashes
# fuzz TARGET: runs it, and says how it ended.
fuzz() {
  local target=$1 corpus=build-fuzz/corpus/$1
  mkdir -p "$corpus"
  cp -n fuzz/corpus/"$target"/* "$corpus"/
  # shellcheck disable=SC2086 # the options are words
  if ! build-fuzz/fuzz/"${target}"_fuzz -max_total_time="$seconds" -timeout=30 ${options[$target]:-} \
      -artifact_prefix=build-fuzz/crashes/"$target"- "$corpus" 2>build-fuzz/"$target".log; then
    echo "FAIL: $target found a crash, a leak or a hang: see build-fuzz/$target.log"
    tail -n 30 build-fuzz/"$target".log
    return 1
  fi
  echo "$target: $(grep -E '^Done' build-fuzz/"$target".log)"
}
echo "fuzzing ${targets[*]} for $seconds s each"
pids=()
for target in "${targets[@]}"; do
  # No more at once than there are processors.
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
  fuzz "$target" &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
