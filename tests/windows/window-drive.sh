#!/usr/bin/env bash
# The window and the installer under Wine, a part of the Windows stage
# (scripts/test-windows.sh), which builds both programs first:
#   tests/windows/window-drive.sh RTWCTL LINUX-WINDOW WINDOWS-WINDOW WORK SCREENS
# RTWCTL is the Linux rtwctl (it serves the emulated unit and writes the expected files),
# LINUX-WINDOW the Linux rtwprog, WINDOWS-WINDOW rtwprog.exe; WORK is a folder for the
# files of the run, SCREENS the folder for the screenshots. From the environment:
# WINEPREFIX and DISPLAY (an X server, one without a screen will do) are needed, WINE names
# the wine program (default: /usr/lib/wine/wine64, else wine on the PATH).
# The installer comes from scripts/package-windows.sh over build/windows.
# Prints each failure; the exit status is their number (at most 100), 0 when all hold.
#
# The window is driven as a user drives it: keys typed into the focused window (xdotool)
# on the X server, screenshots taken of the whole screen (ImageMagick).
set -euo pipefail
if [ "$#" != 5 ]; then
    echo "usage: $0 RTWCTL LINUX-WINDOW WINDOWS-WINDOW WORK SCREENS" >&2
    exit 2
fi
: "${WINEPREFIX:?the Wine prefix of the stage}" "${DISPLAY:?an X server}"
absolute() {
    case $1 in
    /*) echo "$1" ;;
    *) echo "$PWD/$1" ;;
    esac
}
linux=$(absolute "$1")
linux_window=$(absolute "$2")
window=$(absolute "$3")
work=$(absolute "$4")
screens=$(absolute "$5")
wine=${WINE:-/usr/lib/wine/wine64}
[ -x "$wine" ] || command -v "$wine" >/dev/null || wine=wine
cd "$(dirname "$0")/../.."

failures=0
fail() {
    echo "windows stage: $*" >&2
    failures=$((failures + 1))
}

# Runs a command until it succeeds or SECONDS pass.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}

# The id of the first shown window whose title matches, waiting up to a minute for it.
find_window() {
    timeout 60 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

# Keys into a window. Without a window manager the focus does not come back to the main
# window by itself when a dialog closes, so it is given each time.
keys_to() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool "$@"
}

# What UI Automation tells a Windows screen reader of the window $1 in language $2: its
# element's name (the title), control type (50032, a window) and that it is enabled. Wine
# answers for the window's element only (see the probe), so nothing below it is asked.
uia_names() {
    local title answer
    title=$(xdotool getwindowname "$1")
    answer=$(timeout 60 "$wine" build/windows/tests/windows/rtw_uia_probe.exe "$title" \
        2>/dev/null | tr -d '\r') || true
    [ "$answer" = "$(printf '%s\t50032\t1' "$title")" ] ||
        fail "$2: UI Automation tells the window as '$answer', not as '$title', a window"
}

screenshot() {
    import -window root "$screens/$1.png" 2>/dev/null || fail "no screenshot $1"
}

# Ends every Wine program and the emulated unit of the check before.
sim_pid=""
stop_unit() {
    wineserver -k 2>/dev/null || true
    if [ -n "$sim_pid" ]; then
        kill "$sim_pid" 2>/dev/null || true
        wait "$sim_pid" 2>/dev/null || true
        sim_pid=""
    fi
    rm -f "$WINEPREFIX/dosdevices/com33"
}

# Whatever way the script ends, no unit and no Wine program of it is left running. An end
# before the last check (a command that failed under set -e) is one more failure.
checked_all=false
finish() {
    local status=$?
    stop_unit
    [ "$checked_all" = true ] || fail "the window's checks stopped early (exit status $status)"
    exit $((failures > 100 ? 100 : failures))
}
trap finish EXIT

# A fresh emulated unit on a pseudo-terminal (its path in $pty) that dumps its memory into
# $1 after each transfer and notes each transfer in $sim_log; Wine's COM33 leads to it.
start_unit() {
    stop_unit
    sim_log=$1.log
    coproc SIM { exec "$linux" sim --lang de --no-pace --dump "$1" 2>"$sim_log"; }
    sim_pid=$SIM_PID
    pty=""
    read -r -t 10 pty <&"${SIM[0]}" || true
    [ -n "$pty" ] || return 1
    mkdir -p "$WINEPREFIX/dosdevices"
    ln -sfn "$pty" "$WINEPREFIX/dosdevices/com33"
}

# The unit has noted the transfer ($1), dumped its memory, and the window has let go of
# the port: the transfer is over in the window too, which takes keys again.
# shellcheck disable=SC2317 # called through wait_until
transfer_ended() {
    grep -q "$1" "$sim_log" && [ "$(tail -n 1 "$sim_log")" = "rtwctl sim: getrennt" ]
}

# The memory dump $1 holds every block of the image lines in $2 (rtwctl image's format).
holds_image() {
    od -An -tx1 -v -w16 "$1" |
        awk '{ printf "%04X:", (NR - 1) * 16; for (i = 1; i <= NF; i++) printf " %s", toupper($i); print "" }' \
            >"$1.lines"
    [ -s "$2" ] && ! grep -vxFf "$1.lines" "$2" >/dev/null
}

# The user's part, the same for both builds: Tab from the first phone list's page tabs (the
# focus when the window opens) into its first entry, a number there, Send (Alt+E), Clear (Alt+C), Read (Alt+R), Save (Alt+S) into the
# file $2. $1 names the run (linux or windows); the rest is the command that starts the
# window, PORT standing for the unit's port.
number=0301234567
drive_window() {
    local run=$1 saved=$2 typed=$2
    [ "$run" = windows ] && typed=Z:$saved
    shift 2
    local dir=$work/$run
    mkdir -p "$dir"
    rm -f "$saved"
    start_unit "$dir/memory.bin" || {
        fail "$run: rtwctl sim did not start"
        return
    }
    local command=() argument
    for argument in "$@"; do
        [ "$argument" = PORT ] && argument=$pty
        command+=("$argument")
    done
    # The user's settings, recent files and recovery files of earlier runs stay out of it.
    XDG_CONFIG_HOME=$dir/config XDG_STATE_HOME=$dir/state XDG_DATA_HOME=$dir/data \
        "${command[@]}" >"$dir/window.log" 2>&1 &
    local pid=$!
    local id
    id=$(find_window '^Programmer f.*RTW 53')
    if [ -z "$id" ]; then
        fail "$run: the main window did not show"
        kill "$pid" 2>/dev/null || true
        return
    fi
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    sleep 1
    [ "$run" = windows ] && screenshot main-window
    keys_to "$id" key Tab
    keys_to "$id" type --delay 30 "$number"
    keys_to "$id" key alt+e
    wait_until 60 transfer_ended 'Senden abgeschlossen' || fail "$run: Send did not complete"
    cp "$dir/memory.bin" "$dir/sent.bin"
    sleep 2
    keys_to "$id" key alt+c
    sleep 2
    keys_to "$id" key alt+r
    wait_until 60 transfer_ended 'Lesen abgeschlossen' || fail "$run: Read did not complete"
    sleep 1
    keys_to "$id" key alt+s
    local dialog
    dialog=$(find_window 'Speichern')
    if [ -n "$dialog" ]; then
        sleep 1
        [ "$run" = windows ] && screenshot file-dialog
        keys_to "$dialog" type --delay 20 "$typed"
        keys_to "$dialog" key Return
        wait_until 20 test -s "$saved" || fail "$run: Save wrote nothing"
    else
        fail "$run: Save showed no file dialog"
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# What the number makes of a fresh configuration: that entry is editPOV1_1.
"$linux" new "$work/expected.pff"
sed -i "s/^editPOV1_1=\r\$/editPOV1_1=$number\r/" "$work/expected.pff"
grep -q "^editPOV1_1=$number" "$work/expected.pff" || fail "no editPOV1_1 in a new file"
"$linux" image "$work/expected.pff" >"$work/expected.img"

# Files of their own: the stage's earlier checks left files of the same names in $work.
drive_window linux "$work/linux/saved.pff" "$linux_window" --port PORT
# Wine's user interface speaks the locale's language, English under C: the German window
# is asked for, as the keys and titles here are its.
drive_window windows "$work/windows/saved.pff" "$wine" "$window" --lang de --port COM33
for run in linux windows; do
    [ -f "$work/$run/sent.bin" ] && ! holds_image "$work/$run/sent.bin" "$work/expected.img" &&
        fail "$run: the unit's memory after Send is not the image of the typed configuration"
done
cmp -s "$work/linux/saved.pff" "$work/windows/saved.pff" ||
    fail "window: what Windows saved after Read differs from what Linux saved"
"$linux" image "$work/windows/saved.pff" >"$work/saved.img" 2>&1 || true
cmp -s "$work/saved.img" "$work/expected.img" ||
    fail "window: what was read back and saved is not the typed configuration"
stop_unit

# A message box: Send to a COM port that is not there.
"$wine" "$window" --lang de --port COM99 >/dev/null 2>&1 &
id=$(find_window '^Programmer f.*RTW 53')
xdotool windowfocus --sync "$id" 2>/dev/null || true
sleep 1
xdotool key --delay 100 alt+e
if [ -n "$(find_window '^rtwprog$')" ]; then
    sleep 1
    screenshot message-box
else
    fail "Send to a missing port showed no message box"
fi
stop_unit

# The window in English and Slovak (its title "Programmer for", "Programátor pre"), with
# the catalogues carried in the program.
for language in "en:^Programmer for RTW 53" "sk:^Program.*tor pre RTW 53"; do
    "$wine" "$window" --lang "${language%%:*}" >/dev/null 2>&1 &
    id=$(find_window "${language#*:}")
    if [ -n "$id" ]; then
        sleep 1
        screenshot "main-window-${language%%:*}"
        uia_names "$id" "${language%%:*}"
    else
        fail "--lang ${language%%:*}: the window did not show in its language"
    fi
    stop_unit
done

# The downloads, and the installer as an administrator runs it: silently, per machine
# (Wine's user is an administrator).
scripts/package-windows.sh >/dev/null
setup=$(ls build/windows/dist/rtwprog-*-setup.exe)
installed="$WINEPREFIX/drive_c/Program Files/rtwprog"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/RTW 53 Programmer.lnk"
history="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/rtwprog/history"
reg_default() {
    "$wine" reg query "$1" /ve 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ *//p'
}
# The portable folder from the zip: F1 opens its guide in the program's own viewer,
# offline.
zip=$(ls build/windows/dist/rtwprog-*-win64.zip)
rm -rf "$work/portable"
python3 -m zipfile -e "$zip" "$work/portable"
portable=$(ls -d "$work"/portable/rtwprog-*-win64)
guide_opens() { # WHAT: F1 in the first programmer window opens the guide
    local main
    main=$(find_window '^Programmer f.*RTW 53')
    [ -n "$main" ] || { fail "$1: the window did not show"; return; }
    sleep 1
    keys_to "$main" key F1
    if [ -n "$(find_window '^(Anleitung|Guide|Návod)$')" ]; then
        sleep 2
        screenshot "$1-guide"
    else
        fail "$1: F1 did not open the guide"
    fi
}
"$wine" "$portable/rtwprog.exe" --simulate >/dev/null 2>&1 &
guide_opens zip
stop_unit

"$wine" "$setup" /S || fail "setup /S failed"
wineserver -w
for file in rtwprog.exe rtwctl.exe README.md LICENSE.txt TREIBER.txt uninstall.exe \
    licenses/Liberation-Fonts-OFL.txt guide/de/index.html guide/en/_images/window.png \
    guide/sk/index.html; do
    [ -f "$installed/$file" ] || fail "setup: $file is not installed"
done
[ -f "$menu" ] || fail "setup: no Start-menu entry"
[ "$(reg_default 'HKLM\Software\Classes\.pff')" = rtwprog.pff ] || fail "setup: .pff is not registered"
[ "$(reg_default 'HKLM\Software\Classes\rtwprog.pff\shell\open\command')" = \
    '"C:\Program Files\rtwprog\rtwprog.exe" "%1"' ] || fail "setup: .pff does not open rtwprog"
[ "$(reg_default 'HKLM\Software\Classes\rtwprog.pff\DefaultIcon')" = \
    'C:\Program Files\rtwprog\rtwprog.exe,0' ] || fail "setup: .pff has not the icon"
# reg prints the type's name in the console's code page; the registry file holds it exactly.
grep -qaF 'Konfiguration f\xfcr das W\xe4hlger\xe4t' "$WINEPREFIX/system.reg" ||
    fail "setup: the type's name is not 'Konfiguration für das Wählgerät'"
"$wine" "$installed/rtwctl.exe" check tests/fixtures/windows.pff >/dev/null ||
    fail "setup: the installed rtwctl.exe does not run"
# A double-click on a .pff file: Explorer's way through the association.
"$wine" start /unix "$PWD/tests/fixtures/windows.pff" >/dev/null 2>&1 || true
if [ -n "$(find_window '^Programmer f.*RTW 53')" ]; then
    sleep 1
    screenshot installed-window
    guide_opens installed
else
    fail "setup: the installed rtwprog.exe did not open a .pff file"
fi
stop_unit
mkdir -p "$history/unit"
cp tests/fixtures/windows.pff "$history/unit/kept.pff"
"$wine" "$installed/uninstall.exe" /S || fail "uninstall /S failed"
wineserver -w
[ ! -e "$installed" ] || fail "uninstall: $(ls "$installed" | tr '\n' ' ')left in the folder"
[ ! -e "$menu" ] || fail "uninstall: the Start-menu entry is left"
[ -z "$(reg_default 'HKLM\Software\Classes\rtwprog.pff')" ] &&
    [ -z "$(reg_default 'HKLM\Software\Classes\.pff')" ] || fail "uninstall: .pff is still registered"
[ -f "$history/unit/kept.pff" ] || fail "uninstall: the history is gone"
checked_all=true
