#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the test suite, its
# tests of the project's own code again built with AddressSanitizer and
# UndefinedBehaviorSanitizer, each fuzz target for a minute, and the static
# checks.
#
#   bash tools/test.sh           everything, as CI runs it
#   bash tools/test.sh --quick   the test suite alone (unit, widget, X11 and
#                                Wayland tests, the install check), for the
#                                inner loop: no long tests (labelled "long":
#                                the huge input and the journeys through the
#                                real window, plain and under memcheck), of
#                                the screens under X each size's quick cases
#                                alone (the rest labelled "thorough"), no
#                                sanitizers, fuzzing or static checks
set -euo pipefail
cd "$(dirname "$0")/.."
quick=false
case "${1-}" in
  --quick) quick=true ;;
  "") ;;
  *)
    echo "usage: bash tools/test.sh [--quick]" >&2
    exit 2
    ;;
esac
bash tools/install-deps.sh build test
bash tools/build.sh
# A suite that finds no tests (the test tools missing, a wrong filter) fails.
# Twice as many tests at once as there are processors: the X tests spend
# most of their time waiting for windows, menus and the clipboard.
suite=(ctest --output-on-failure --no-tests=error --timeout 1200 --parallel $(($(nproc) * 2)))
if $quick; then
  (cd build && "${suite[@]}" --label-exclude '^(long|thorough)$')
  exit 0
fi
(cd build && "${suite[@]}")
bash tools/sanitize.sh
bash tools/fuzz.sh 60
bash tools/check.sh
