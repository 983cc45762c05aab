#!/usr/bin/env bash
# Builds the libFuzzer targets with clang++ into build-fuzz/ and runs each
# from its seeds in fuzz/corpus/ for a bounded time (60 seconds unless
# told). What a run learns goes to build-fuzz/corpus/, a crash to
# build-fuzz/crashes/ and a non-zero exit status; a crash found is to be
# copied into the seeds and made a test.
#
#   fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(cipher text form_reader filter)

bash tools/install-deps.sh build fuzz
CXX=clang++ cmake -S . -B build-fuzz -DQUILLMAR_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build-fuzz --parallel "$(nproc)"

# A target's own options: the text mapping and the memo meet long lines and
# many of them only in inputs of thousands of codes, which libFuzzer would
# otherwise grow towards from the seeds' few dozen only slowly.
declare -A options=([text]="-max_len=4096 -len_control=0")

export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
export QT_QPA_PLATFORM=offscreen
mkdir -p build-fuzz/crashes
status=0
for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  cp -n fuzz/corpus/"$target"/* "$corpus"/
  echo "fuzzing $target for $seconds s"
  # shellcheck disable=SC2086 # the options are words
  if ! build-fuzz/fuzz/"${target}"_fuzz -max_total_time="$seconds" -timeout=30 ${options[$target]:-} \
      -artifact_prefix=build-fuzz/crashes/"$target"- "$corpus" 2>build-fuzz/"$target".log; then
    echo "FAIL: $target found a crash, a leak or a hang: see build-fuzz/$target.log"
    tail -n 30 build-fuzz/"$target".log
    status=1
  else
    grep -E '^Done' build-fuzz/"$target".log
  fi
done
exit $status
