#!/usr/bin/env bash
# The Windows stage: cross-builds the core, rtwctl.exe, the window (rtwprog.exe, against the
# static Qt of scripts/qt-windows.sh, built here once per machine) and the tests with
# MinGW-w64, runs the tests under Wine in an X server without a screen, and checks the
# programs against the Linux build (build/default, which scripts/test.sh builds first):
# rtwctl.exe gives the same files and output on the fixtures, a settings file in a folder
# with a non-ASCII name, Send and Read through a stand-in FTD2XX.DLL (which is loaded from
# beside the program and the system folder, never the current folder) and over a COM port
# that is a pseudo-terminal with the emulated unit (rtwctl sim) behind it; the window,
# driven by keys like a user, sends over that port, reads back and saves what the Linux
# window saves; the installer installs, registers .pff files and uninstalls silently.
# Screenshots of the window under Wine land in build/windows/screens/.
set -euo pipefail
cd "$(dirname "$0")/.."
RTW_WITH_WINDOWS=1 scripts/deps.sh

werror=OFF
[ "${CI:-}" = true ] && werror=ON
jobs=$(nproc)
started=$SECONDS

# The static Qt for Windows: taken from the cache, or built into it (about 20 minutes).
RTW_QT_WINDOWS=$(scripts/qt-windows.sh | tail -n 1)
export RTW_QT_WINDOWS
qt_ready=$SECONDS

# Wine decodes the command line and file names by the locale.
export LC_ALL=C.UTF-8
export WINEPREFIX=$PWD/build/windows/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=wine

# An X server without a screen: the window's tests run on Qt's Windows platform, whose
# windows Wine shows through X11.
xvfb_pid=""
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
[ -s "$display_file" ] || { echo "windows stage: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$display_file")
rm -f "$display_file"
stop_xvfb() { kill "$xvfb_pid" 2>/dev/null || true; }
trap stop_xvfb EXIT

cmake --preset windows -DRTW_WERROR=$werror >/dev/null
# The prefix is made once, before test programs start in parallel.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    "$wine" wineboot --init >/dev/null 2>&1 || true
fi
cmake --build --preset windows -j "$jobs"
ctest --preset windows -j "$jobs" || {
    # QtTest's reports under Wine reach only their files.
    grep -h -B1 -A6 'FAIL!\|Totals' build/windows/tests/ui/logs/*.txt >&2 || true
    exit 1
}

linux=build/default/tools/rtwctl
linux_window=build/default/src/ui/rtwprog
windows=build/windows/tools/rtwctl.exe
window=build/windows/src/ui/rtwprog.exe
if [ ! -x "$linux" ] || [ ! -x "$linux_window" ]; then
    cmake --preset default >/dev/null
    cmake --build --preset default --target rtwctl rtwprog
fi
work=$(mktemp -d "$PWD/build/windows/check.XXXXXX")
screens=build/windows/screens
rm -rf "$screens"
mkdir -p "$screens"
sim_pid=""
cleanup() {
    # Wine's server holds COM33 open; it goes first, or the hang-up of the terminal when
    # rtwctl sim ends would reach it.
    wineserver -k 2>/dev/null || true
    if [ -n "$sim_pid" ]; then
        kill "$sim_pid" 2>/dev/null || true
    fi
    stop_xvfb
    rm -rf "$work" "$WINEPREFIX/dosdevices/com33"
}
trap cleanup EXIT

failures=0
fail() {
    echo "windows stage: $*" >&2
    failures=$((failures + 1))
}
# Wine's user interface speaks the locale's language, English under C.UTF-8, while the
# Linux build speaks German there: rtwctl.exe is asked for German to compare like with like.
winrun() {
    "$wine" "$windows" --lang de "$@"
}
# Runs a command on both builds; status, stdout and stderr must agree (but for the
# console's CR LF).
same() {
    local status_l=0 status_w=0
    "$linux" "$@" >"$work/l.out" 2>"$work/l.err" || status_l=$?
    winrun "$@" >"$work/w.out" 2>"$work/w.err" || status_w=$?
    [ "$status_l" = "$status_w" ] || fail "$*: exit $status_l on Linux, $status_w on Windows"
    for stream in out err; do
        tr -d '\r' <"$work/w.$stream" | cmp -s - "$work/l.$stream" ||
            fail "$*: std$stream differs"
    done
}

for fixture in tests/fixtures/*.pff; do
    same check "$fixture"
    same image "$fixture"
done
same check "$work/fehlt.pff"
"$linux" new "$work/linux.pff"
winrun new "$work/windows.pff"
cmp -s "$work/linux.pff" "$work/windows.pff" || fail "new: the files differ"

# What Windows lacks is said, not ignored.
# Read whole first: grep -q would end the pipe early, and pipefail would take that for a
# failure of rtwctl.exe.
help_text=$(winrun --help)
grep -q 'keinen Befehl „sim“' <<<"$help_text" || fail "--help does not say that sim is missing"
status=0
winrun send --port /dev/ttyUSB0 tests/fixtures/windows.pff 2>/dev/null || status=$?
[ "$status" = 2 ] || fail "send --port /dev/ttyUSB0: exit $status instead of 2"

# A folder with a non-ASCII name, through the command line and the file system.
mkdir "$work/Wählgeräte"
winrun new "$work/Wählgeräte/neu.pff" || fail "new into Wählgeräte failed"
cmp -s "$work/linux.pff" "$work/Wählgeräte/neu.pff" || fail "new into Wählgeräte: file differs"

# The emulated unit inside rtwctl.exe: Send and Read.
winrun send --simulate --quiet tests/fixtures/windows.pff || fail "send --simulate failed"
"$linux" read --simulate --quiet "$work/read-linux.pff"
winrun read --simulate --quiet "$work/read-windows.pff" || fail "read --simulate failed"
cmp -s "$work/read-linux.pff" "$work/read-windows.pff" || fail "read --simulate: files differ"

# The vendor-library backend: a stand-in FTD2XX.DLL beside rtwctl.exe, found on its own.
mkdir "$work/vendor"
cp "$windows" "$work/vendor/rtwctl.exe"
cp build/windows/tests/link/librtw_d2xx_standin_unit.dll "$work/vendor/FTD2XX.DLL"
"$wine" "$work/vendor/rtwctl.exe" send --quiet tests/fixtures/windows.pff ||
    fail "send through FTD2XX.DLL failed"
"$wine" "$work/vendor/rtwctl.exe" read --quiet "$work/vendor.pff" ||
    fail "read through FTD2XX.DLL failed"
# A fresh emulated unit in each process, as with --simulate.
cmp -s "$work/read-linux.pff" "$work/vendor.pff" || fail "read through FTD2XX.DLL: file differs"

# FTD2XX.DLL is taken from beside the program and from the system folder only: one planted
# in the current folder (the folder of a document opened, say) never runs.
mkdir "$work/program" "$work/planted"
cp "$windows" "$work/program/rtwctl.exe"
cp build/windows/tests/link/librtw_d2xx_standin_unit.dll "$work/planted/FTD2XX.DLL"
library_state() { # PROGRAM: what doctor says of FTD2XX.DLL, run in the planted folder
    (cd "$work/planted" && "$wine" "$1" --lang de doctor 2>/dev/null) |
        grep -o "FTD2XX.DLL geladen\|FTD2XX.DLL fehlt" || true
}
[ "$(library_state "$work/program/rtwctl.exe")" = "FTD2XX.DLL fehlt" ] ||
    fail "a FTD2XX.DLL in the current folder was loaded"
[ "$(library_state "$work/vendor/rtwctl.exe")" = "FTD2XX.DLL geladen" ] ||
    fail "FTD2XX.DLL beside rtwctl.exe was not loaded"
system32=$WINEPREFIX/drive_c/windows/system32
cp build/windows/tests/link/librtw_d2xx_standin_unit.dll "$system32/FTD2XX.DLL"
[ "$(library_state "$work/program/rtwctl.exe")" = "FTD2XX.DLL geladen" ] ||
    fail "FTD2XX.DLL in the system folder was not loaded"
rm -f "$system32/FTD2XX.DLL"
# ASLR with high entropy, DEP and no link time in either program (cmake/Hardening.cmake);
# the check refuses a program built without them.
bash tests/packaging/check_hardening.sh self-test >/dev/null || fail "the hardening check"
bash tests/packaging/check_hardening.sh pe "$windows" "$window" || fail "unhardened programs"
# Both programs restrict the DLL search of the whole process at start.
for program in "$windows" "$window"; do
    # Read whole first: grep -q would end the pipe early, and pipefail then call it a failure.
    imports=$(x86_64-w64-mingw32-objdump -p "$program")
    grep -q SetDefaultDllDirectories <<<"$imports" ||
        fail "$program does not call SetDefaultDllDirectories"
done

# The COM port backend: Wine's COM33 is a pseudo-terminal served by the Linux rtwctl sim,
# which keeps its memory, so a Read gives back what the Send wrote.
coproc SIM { exec "$linux" sim --no-pace 2>/dev/null; }
sim_pid=$SIM_PID
read -r -t 10 pty <&"${SIM[0]}" || fail "rtwctl sim did not start"
if [ -n "${pty:-}" ]; then
    mkdir -p "$WINEPREFIX/dosdevices"
    ln -sfn "$pty" "$WINEPREFIX/dosdevices/com33"
    winrun send --quiet --port COM33 tests/fixtures/windows.pff || fail "send over COM33 failed"
    winrun read --quiet --port COM33 "$work/com.pff" || fail "read over COM33 failed"
    "$linux" image tests/fixtures/windows.pff >"$work/sent.img" || true
    "$linux" image "$work/com.pff" >"$work/read.img" || true
    cmp -s "$work/sent.img" "$work/read.img" || fail "COM33: what was read is not what was sent"
fi

# The window and the installer, each check with an emulated unit of its own: the drive
# first ends Wine's server, which lets go of COM33, and links COM33 to its unit. The unit
# above stays idle until the end.
window_failures=0
WINE=$wine bash tests/windows/window-drive.sh "$linux" "$linux_window" "$window" "$work" \
    "$screens" || window_failures=$?
failures=$((failures + window_failures))

echo "Windows stage: $((SECONDS - started)) s (Qt ready after $((qt_ready - started)) s)," \
    "$failures failure(s)"
[ "$failures" = 0 ]
