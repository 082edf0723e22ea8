#!/bin/sh
# The whole way a user meets recovery, on a virtual X display: a number typed into the
# window, the process killed with SIGKILL 3 s later, the next start offers the recovery,
# Ja takes it, Send puts it into the emulated unit, and after Clear a Read brings it back;
# Speichern then writes it to a file this script reads.
#   recovery_after_kill.sh RTWPROG
# Exits 77 (skipped) without Xvfb or xdotool.
set -eu
rtwprog=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 77

if [ "${RTW_ON_DISPLAY:-}" != 1 ]; then
    RTW_ON_DISPLAY=1 exec "$(dirname "$0")/on_display.sh" "$0" "$@"
fi

work=$(mktemp -d)
trap 'kill -9 $first $second 2>/dev/null || true; rm -rf "$work"' EXIT
first= second=
export XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config"
unset QT_QPA_PLATFORM
# The German window, whatever language the machine is set to.
unset LANGUAGE
export LC_ALL=C.UTF-8

window() { # the main window, or the box on top of it, by its caption
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^Programmer für RTW 53  zem - USB\$" | tail -n 1) \
            && [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.1
    done
    echo "no window" >&2
    exit 1
}

# Waits until the transfer's dialog is gone again: only the main window shows.
wait_alone() {
    sleep 1
    for _ in $(seq 900); do
        [ "$(xdotool search --onlyvisible --classname rtwprog | wc -l)" -le 1 ] && return
        sleep 0.1
    done
    echo "the transfer did not end" >&2
    exit 1
}

"$rtwprog" --simulate &
first=$!
w=$(window)
sleep 0.5
xdotool windowfocus --sync "$w"
xdotool key Tab            # from the page tabs into the first entry
xdotool type --delay 30 0911234
sleep 3
ls "$XDG_STATE_HOME"/rtwprog/recovery-"$first"-*.pff >/dev/null
kill -9 "$first"
wait "$first" 2>/dev/null || true

"$rtwprog" --simulate &
second=$!
sleep 2
box=$(window) # the offer stands above the main window
xdotool windowfocus --sync "$box"
xdotool key Return # Ja
sleep 1
if ls "$XDG_STATE_HOME"/rtwprog/recovery-"$first"-*.pff >/dev/null 2>&1; then
    echo "the recovery was not taken over" >&2
    exit 1
fi

main=$(xdotool search --onlyvisible --name "^Programmer für RTW 53  zem - USB\$" | head -n 1)
xdotool windowfocus --sync "$main"
xdotool key alt+e # Send
wait_alone
# Without a window manager nobody gives the focus back after a dialog: the script does.
xdotool windowfocus --sync "$main"
xdotool key alt+c # Clear
sleep 0.5
xdotool windowfocus --sync "$main"
xdotool key alt+r # Read
wait_alone
xdotool windowfocus --sync "$main"
xdotool key ctrl+s # no file yet: asks for a name
sleep 2
dialog=
for id in $(xdotool search --onlyvisible --classname rtwprog); do
    [ "$id" != "$main" ] && dialog=$id
done
[ -n "$dialog" ] || { echo "no file dialog" >&2; xwininfo -root -tree | grep -i rtwprog >&2; exit 1; }
xdotool windowfocus --sync "$dialog"
xdotool type --delay 20 "$work/back.pff"
xdotool key Return
sleep 1
grep -q '^editPOV1_1=0911234' "$work/back.pff"
echo "recovered, sent and read back"
