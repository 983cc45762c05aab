#!/usr/bin/env bash
# Formats the project's own C++ files with clang-format and the checked-in
# .clang-format: the files whose format tools/check.sh checks.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib/sources.sh
bash tools/install-deps.sh check
own_cxx_sources | xargs -d '\n' clang-format -i
