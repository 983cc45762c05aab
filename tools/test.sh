#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the test suite, the
# same suite built with AddressSanitizer and UndefinedBehaviorSanitizer, each
# fuzz target for a minute, and the static checks.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh build test
bash tools/build.sh
(cd build && ctest --output-on-failure --timeout 1200)
bash tools/sanitize.sh
bash tools/fuzz.sh 60
bash tools/check.sh
