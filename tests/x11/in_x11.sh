#!/usr/bin/env bash
# Runs a test program on X11, in a virtual X server with a window manager, so
# that its windows become active and the platform's X key bindings and the
# PRIMARY selection are X's own.
#
#   in_x11.sh PROGRAM [ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/../../tools/lib/x11.sh"
run_in_xvfb 1280x1024 "$0" "$@"

begin_run
start_window_manager
"$@"
