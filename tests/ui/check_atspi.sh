#!/bin/sh
# The window over AT-SPI, as a screen reader meets it: a virtual X display, a private D-Bus
# session with its accessibility bus and a window manager (for focus and activation), then
# a script (atspi_window.py unless named) reads and drives the window.
#   check_atspi.sh RTWPROG [SCRIPT]
# Exits 77 (skipped) without Xvfb, xdotool, openbox, the AT-SPI bus or pyatspi.
set -eu
rtwprog=$1
here=$(cd "$(dirname "$0")" && pwd)
script=${2:-$here/atspi_window.py}
launcher=/usr/libexec/at-spi-bus-launcher
command -v Xvfb >/dev/null && command -v xdotool >/dev/null &&
    command -v openbox >/dev/null && command -v dbus-daemon >/dev/null && [ -x "$launcher" ] &&
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || exit 77

if [ "${RTW_ON_DISPLAY:-}" != 1 ]; then
    RTW_ON_DISPLAY=1 exec "$here/on_display.sh" "$0" "$@"
fi

work=$(mktemp -d)
bus= launched= wm= app=
trap 'kill $app $wm $launched $bus 2>/dev/null || true; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM # the session's daemons go with the script, however it ends
export XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work"
unset QT_QPA_PLATFORM LANGUAGE
export LC_ALL=C.UTF-8

dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$work/bus"
DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
bus=$(sed -n 2p "$work/bus")
"$launcher" --launch-immediately >/dev/null 2>&1 &
launched=$!
# Activation needs the window manager's answers on the root window, which a loaded machine
# may take several seconds to put there. A window manager that gave up at its start is
# started again; without one the keys go to the window by focus.
for _ in 1 2 3; do
    openbox >>"$work/openbox.log" 2>&1 &
    wm=$!
    for _ in $(seq 200); do
        xdotool get_num_desktops >/dev/null 2>&1 && break 2
        kill -0 $wm 2>/dev/null || break
        sleep 0.1
    done
    kill $wm 2>/dev/null || true
    sleep 1
done
if ! xdotool get_num_desktops >/dev/null 2>&1; then
    echo "check_atspi: the window manager did not answer; the window gets the keys by focus" >&2
    cat "$work/openbox.log" >&2
fi

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$rtwprog" --simulate >"$work/rtwprog.log" 2>&1 &
app=$!
window=
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name "^Programmer für RTW 53  zem - USB\$" | head -n 1) &&
        [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no window" >&2; cat "$work/rtwprog.log" >&2; exit 1; }
/usr/bin/python3 -B "$script" "$app" "$window"
