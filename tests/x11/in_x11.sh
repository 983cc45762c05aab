#!/usr/bin/env bash
# Runs a test program on X11, in a virtual X server with a window manager, so
# that its windows become active and the platform's X key bindings and the
# PRIMARY selection are X's own.
#
#   in_x11.sh PROGRAM [ARGUMENT...]
set -euo pipefail

if [ -z "${QUILLMAR_IN_XVFB:-}" ]; then
  QUILLMAR_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

openbox >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
"$@"
