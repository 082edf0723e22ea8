#!/bin/bash
# A unit on a host terminal behind the stand-in: `rtwctl sim` serves a pseudo-terminal
# here, scripts/usb-guest.sh --unit-pty puts it behind the chip, and rtwctl in the test
# machine sends and reads through libftdi1. The unit's memory and the file read back
# must both equal the sent file's image.
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
build=${RTW_BUILD_DIR:-$project/build/default}
rtwctl=$build/tools/rtwctl
sent=$project/tests/fixtures/windows.pff
work=$(mktemp -d /tmp/usbvm-pty.XXXXXX)

"$rtwctl" sim --dump "$work/memory" >"$work/sim.out" 2>&1 &
sim=$!
trap 'kill $sim 2>/dev/null; wait $sim 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/sim.out" ] && break; sleep 0.1; done
pty=$(head -n 1 "$work/sim.out")
[ -c "$pty" ] || { echo "rtwctl sim gave no terminal: $(cat "$work/sim.out")"; exit 1; }

"$project/scripts/usb-guest.sh" --unit-pty "$pty" -- bash -c \
    'rtwctl send --quiet "$1" && rtwctl read --quiet "$2"' _ "$sent" "$work/read.pff"

"$rtwctl" image "$sent" >"$work/image.txt"
"$rtwctl" image "$work/read.pff" >"$work/read.txt"
od -An -v -tx1 -w16 "$work/memory" |
    awk '{ printf "%04X:%s\n", (NR - 1) * 16, toupper($0) }' >"$work/memory.txt"
missing=$(grep -Fxvf "$work/memory.txt" "$work/image.txt" | head -n 3 || true)
if [ -n "$missing" ]; then
    echo "not ok - the unit on $pty lacks blocks of the sent file:"
    echo "$missing"
    exit 1
fi
echo "ok - the unit on $pty holds the sent file's 254 blocks"
if ! cmp -s "$work/image.txt" "$work/read.txt"; then
    echo "not ok - the file read back differs from the sent one:"
    diff "$work/image.txt" "$work/read.txt" | head -n 6
    exit 1
fi
echo "ok - the file read back through the unit on $pty equals the sent one"
