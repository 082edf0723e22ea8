#!/bin/sh
# Runs a command on a virtual X display of its own (1366×768). Xvfb picks a free display
# itself and names it only once it listens (-displayfd), so tests that run side by side
# never share a display or meet one that is still shutting down, as xvfb-run's guess by
# lock files lets them.
#   on_display.sh COMMAND [ARG...]
# Exits 77 (skipped) without Xvfb.
set -eu
command -v Xvfb >/dev/null || exit 77

number=$(mktemp)
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$number" 2>/dev/null &
server=$!
# The server is waited for, so that the next test never meets it going down.
trap 'kill $server 2>/dev/null && wait $server 2>/dev/null; rm -f "$number"' EXIT
trap 'exit 1' INT TERM
# The number ends with a newline once the server listens.
for _ in $(seq 300); do
    [ "$(wc -l <"$number")" -ge 1 ] && break
    kill -0 $server 2>/dev/null || break
    sleep 0.1
done
[ "$(wc -l <"$number")" -ge 1 ] || { echo "on_display: Xvfb did not start" >&2; exit 1; }
DISPLAY=:$(head -n 1 "$number")
export DISPLAY
unset XAUTHORITY

set +e
"$@"
status=$?
set -e
exit $status
