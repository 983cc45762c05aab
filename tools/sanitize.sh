#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ and runs every test there. Any
# report fails the run; so does any compiler warning. Leaks that system
# libraries keep for the life of the process are in tests/lsan.supp.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh build test
cmake -S . -B build-asan -DQUILLMAR_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build-asan --parallel "$(nproc)"
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build-asan
# Valgrind cannot run a program built with the sanitizers; the memcheck run
# of the plain build covers that.
ctest --output-on-failure --no-tests=error --timeout 1200 --label-exclude memcheck
