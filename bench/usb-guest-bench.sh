#!/bin/bash
# Times a whole Send and Read through each USB path in the test machine (libftdi1, and
# ftdi_sio's /dev/ttyUSB0) against the wire time at 9600 baud (9.03 s / 5.07 s): once
# with the latency timer as Connect sets it (2 ms), once with a chip that keeps the
# driver's default of 16 ms. Not a test: the machine runs under TCG, so the figures
# include its own slowness; compare them with each other and with the wire time.
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
sent=$project/tests/fixtures/windows.pff
runs=${RTW_BENCH_RUNS:-1}

measure='
sent=$1 runs=$2 label=$3
seconds() { awk -v from="$1" -v to="$(date +%s.%N)" "BEGIN { printf \"%.2f\", to - from }"; }
for path in libftdi1 ttyUSB0; do
    port=()
    [ $path = ttyUSB0 ] && port=(--port /dev/ttyUSB0)
    for _ in $(seq "$runs"); do
        start=$(date +%s.%N)
        rtwctl send --quiet "${port[@]}" "$sent" || echo "send failed"
        send=$(seconds "$start")
        start=$(date +%s.%N)
        rtwctl read --quiet "${port[@]}" /tmp/usb-bench-read.pff || echo "read failed"
        read=$(seconds "$start")
        printf "%-9s %-22s send %6s s (wire 9.03 s)  read %6s s (wire 5.07 s)\n" \
            "$path" "$label" "$send" "$read"
    done
done
rm -f /tmp/usb-bench-read.pff
'
"$project/scripts/usb-guest.sh" -- bash -c "$measure" _ "$sent" "$runs" "latency as set (2 ms)"
RTW_USBVM_STANDIN_ARGS="--fixed-latency 16" \
    "$project/scripts/usb-guest.sh" -- bash -c "$measure" _ "$sent" "$runs" "latency 16 ms (default)"
