#!/usr/bin/env bash
# Installs what is missing, builds the program alone (not its tests), and
# starts Quillmar.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh quillmar
exec build/quillmar
