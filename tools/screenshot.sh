#!/usr/bin/env bash
# Builds the program, enciphers a text in it under a virtual X server and
# saves a picture of the window to docs/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
bash tests/x11/session_test.sh build/quillmar build/tests/close_window docs/screenshot.png
