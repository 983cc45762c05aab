#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ and runs there every test that
# runs the project's own code, but for the long ones (ctest's labels "long",
# whose paths the shorter tests walk too, and "no-own-code"), and those under
# valgrind (label "valgrind"), which cannot watch a sanitized program. Any
# report fails the run; so does any compiler warning. Leaks that system
# libraries keep for the life of the process are in tests/lsan.supp.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib/build.sh
bash tools/install-deps.sh build test
configure build-asan -DQUILLMAR_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build-asan --parallel "$(nproc)"
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build-asan
# Valgrind cannot run a program built with the sanitizers; the memcheck runs
# of the plain build cover that.
ctest --output-on-failure --no-tests=error --timeout 1200 --parallel $(($(nproc) * 2)) \
  --label-exclude '^(long|no-own-code|memcheck)$'
