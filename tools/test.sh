#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh build test
bash tools/build.sh
cd build
ctest --output-on-failure --timeout 600
