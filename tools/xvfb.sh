#!/usr/bin/env bash
# Runs a command within a virtual X server of its own and ends the server
# after it, with the command's exit status. The server picks a free display
# number itself and says which (-displayfd), so that servers started at the
# same moment never share one, as those of `xvfb-run -a` can; so the X tests
# run side by side. Connections come only through the local socket, and the
# server keeps running when its last client leaves (-noreset), so that a
# program started right after another ended finds it.
#
#   xvfb.sh WIDTHxHEIGHT COMMAND [ARGUMENT...]
set -euo pipefail
size=$1
shift
said=$(mktemp)
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${size}x24" 3>"$said" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$said"' EXIT
# The number arrives, a line of its own, once the server takes connections.
for _ in $(seq 200); do
  [ "$(wc -l <"$said")" -ge 1 ] && break
  kill -0 "$server" 2>/dev/null || {
    echo "xvfb.sh: the X server did not start" >&2
    exit 1
  }
  sleep 0.05
done
display=$(head -n 1 "$said")
[ -n "$display" ] || {
  echo "xvfb.sh: the X server named no display" >&2
  exit 1
}
status=0
DISPLAY=:$display "$@" || status=$?
exit $status
