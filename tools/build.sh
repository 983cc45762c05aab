#!/usr/bin/env bash
# Installs what is missing and builds into build/: everything, or only the
# targets named (`bash tools/build.sh quillmar` builds the program alone).
# The program is build/quillmar.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib/build.sh
bash tools/install-deps.sh
configure build -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel "$(nproc)" ${1:+--target "$@"}
