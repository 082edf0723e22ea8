#!/bin/bash
# The USB tests, run inside the test machine by scripts/usb-guest.sh: rtwctl's Send and
# Read through libftdi1 and through ftdi_sio's /dev/ttyUSB0 against the stand-in FT232R,
# what Connect asks of the chip on each path, and the faults a real USB stack shows.
set -u
source "$USBVM_DIR/guest/gadget.sh"
fixtures=$USBVM_DIR/../fixtures
sent=$fixtures/windows.pff
work=$(mktemp -d /tmp/usbvm-tests.XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0
count=0

pass() { count=$((count + 1)); echo "ok $count - $1"; }
fail() {
    count=$((count + 1))
    failures=$((failures + 1))
    echo "not ok $count - $1"
    shift
    for detail in "$@"; do echo "#   $detail"; done
    echo "#   the stand-in's last records:"
    tail -n 25 "$USBVM_RECORD" | sed 's/^/#     /'
}
now() { date +%s.%N; }
seconds_since() { awk -v from="$1" -v to="$(now)" 'BEGIN { printf "%.1f", to - from }'; }

# The request words the stand-in recorded ("reset", "baud 9600", ...), events left out.
requests() { grep -v '^#' "$USBVM_RECORD" | cut -d' ' -f6-; }
# What one Connect asked: from the last reset before its latency setting up to that.
connect_requests() {
    requests | awk '/^reset$/ { block = "" } { block = block $0 "\n" }
                    /^latency 2$/ { printf "%s", block; exit }'
}
wait_record() { # PATTERN SECONDS
    local deadline=$(($(date +%s) + $2))
    until grep -q "$1" "$USBVM_RECORD"; do
        [ "$(date +%s)" -lt $deadline ] || return 1
        sleep 0.1
    done
}

# The unit's memory holds exactly the file's image, and a clock block that was read from
# this machine's clock during the Send.
check_memory() { # NAME
    local name=$1 missing clock stamp drift
    rtwctl image "$sent" >"$work/image.txt"
    missing=$(grep -Fxvf "$USBVM_DUMP" "$work/image.txt" | head -n 3)
    clock=$(sed -n 's/^clock: //p' "$USBVM_DUMP")
    stamp=$(date -d "$clock" +%s 2>/dev/null || echo 0)
    drift=$(($(date +%s) - stamp))
    if [ -z "$missing" ] && [ "$(wc -l <"$work/image.txt")" -eq 254 ] &&
        [ $drift -ge 0 ] && [ $drift -le 600 ]; then
        pass "$name: the unit holds the file's 254 blocks and the clock $clock"
    else
        fail "$name: the unit's memory" "blocks not in memory: ${missing:-none}" "clock: '$clock'"
    fi
}

transfer_case() { # NAME [PORT OPTIONS...]
    local name=$1
    shift
    : >"$USBVM_RECORD"
    rm -f "$USBVM_DUMP"
    local start output status
    start=$(now)
    output=$(rtwctl send --quiet --trace "$work/trace.txt" "$@" "$sent" 2>&1)
    status=$?
    echo "# $name: send took $(seconds_since "$start") s"
    if [ $status -eq 0 ]; then
        pass "$name: rtwctl send"
    else
        fail "$name: rtwctl send exit $status" "$output"
    fi
    check_memory "$name"
    # What the backend read from the descriptors: family, IDs, serial and description.
    local info='device info type 5 id 04036001 serial "A5RTW053" description "FT232R USB UART"'
    if grep -qF "$info" "$work/trace.txt"; then
        pass "$name: the chip reads as a 232R, 0403:6001, its serial and description"
    else
        fail "$name: the chip's information" "$(grep 'device info' "$work/trace.txt")"
    fi
    echo "# $name: Connect asked: $(connect_requests | paste -sd, -)"

    start=$(now)
    output=$(rtwctl read --quiet "$@" "$work/read.pff" 2>&1)
    status=$?
    echo "# $name: read took $(seconds_since "$start") s"
    rtwctl image "$work/read.pff" >"$work/read.txt" 2>&1
    if [ $status -eq 0 ] && cmp -s "$work/image.txt" "$work/read.txt"; then
        pass "$name: rtwctl read gives back what was sent"
    else
        fail "$name: rtwctl read exit $status" "$output" "$(diff "$work/image.txt" "$work/read.txt" | head -n 4)"
    fi
}

# libftdi1 (the automatic choice here: the vendor library is not installed).
transfer_case "libftdi1"
expected=$'reset\nflow none\nbaud 9600\ndata 8N1\nflow none\nlatency 2'
if [ "$(connect_requests)" = "$expected" ]; then
    pass "libftdi1: Connect resets, then 9600 8N1, no flow control, latency 2 ms"
else
    fail "libftdi1: Connect's requests" "$(connect_requests | paste -sd, -)"
fi
gadget_wait_tty || fail "libftdi1: ftdi_sio has the chip back after the transfer"

# The kernel driver.
transfer_case "ttyUSB0" --port /dev/ttyUSB0
block=$(connect_requests)
last() { printf '%s\n' "$block" | grep "^$1 " | tail -n 1; }
if [ "$(printf '%s\n' "$block" | head -n 1)" = reset ] && [ "$(last baud)" = "baud 9600" ] &&
    [ "$(last data)" = "data 8N1" ] && [ "$(last flow)" = "flow none" ] &&
    [ "$(cat /sys/bus/usb-serial/devices/ttyUSB0/latency_timer)" = 2 ]; then
    pass "ttyUSB0: the driver's open resets, then 9600 8N1, no flow control, sysfs latency 2 ms"
else
    fail "ttyUSB0: Connect's requests" "$(printf '%s\n' "$block" | paste -sd, -)"
fi

# Unplugged in the middle of a Send: the transfer gives up with its message, quickly.
unplug_case() { # NAME [PORT OPTIONS...]
    local name=$1
    shift
    : >"$USBVM_RECORD"
    rtwctl send --quiet "$@" "$sent" >"$work/unplug.out" 2>&1 &
    local pid=$! start status
    if ! wait_record '^# frames 64' 60; then
        fail "$name: the Send did not get going" "$(cat "$work/unplug.out")"
        wait $pid
        return
    fi
    gadget_unplug
    start=$(now)
    wait $pid
    status=$?
    local took
    took=$(seconds_since "$start")
    echo "# $name: the Send ended $took s after the unplug"
    if [ $status -eq 1 ] && grep -q "nicht vollständig gesendet" "$work/unplug.out" &&
        awk -v t="$took" 'BEGIN { exit !(t < 20) }'; then
        pass "$name: unplugged mid-Send, the Send ends with its message and exit 1"
    else
        fail "$name: unplugged mid-Send: exit $status after $took s" "$(cat "$work/unplug.out")"
    fi
    gadget_wait_gone
    gadget_plug
    gadget_wait_tty || fail "$name: the chip comes back after replugging"
}
unplug_case "libftdi1"
unplug_case "ttyUSB0" --port /dev/ttyUSB0

# Bulk in held back (NAKs) for 1.5 s in the middle of a Send: blocks are repeated and the
# Send completes.
: >"$USBVM_RECORD"
rtwctl send --quiet "$sent" >"$work/hold.out" 2>&1 &
pid=$!
if wait_record '^# frames 64' 60; then
    kill -USR1 "$(cat "$USBVM_STANDIN_PID")"
fi
if wait $pid; then
    pass "libftdi1: a Send survives bulk in held back for 1.5 s"
else
    fail "libftdi1: bulk in held back" "$(cat "$work/hold.out")"
fi

# The handshake's answer split by a stalled bus: its first bytes, then bulk in held back
# past the read time-out. Send and Read wait for the rest instead of asking again, which
# the unit would take as the first byte of a frame.
split_handshake_case() { # NAME COMMAND...
    local name=$1 output status held
    shift
    : >"$USBVM_RECORD"
    kill -HUP "$(cat "$USBVM_STANDIN_PID")"
    output=$(rtwctl "$1" --trace "$work/split-trace.txt" "${@:2}" 2>&1)
    status=$?
    held=$(grep -o 'held for 700 ms after [0-9]* bytes of the handshake answer' "$USBVM_RECORD")
    # One request byte: a second one would have reached a unit that takes it for a frame's.
    # The handshake ends where the transfer's read time-out comes back.
    requests=$(awk '/write 1\/1 / { n++ } n && /time-outs read 500/ { exit } END { print n + 0 }' \
        "$work/split-trace.txt")
    if [ $status -eq 0 ] && [ -n "$held" ] && ! grep -q 'after 16 bytes' <<<"$held" &&
        [ "$requests" = 1 ]; then
        pass "$name: the handshake answer split by a stalled bus is completed"
    else
        fail "$name: handshake answer split: exit $status, $requests requests" "$output" \
            "${held:-bulk in was not held}" "$(head -n 40 "$work/split-trace.txt")"
    fi
}
rm -f "$USBVM_DUMP"
split_handshake_case "libftdi1: Send" send --quiet "$sent"
check_memory "libftdi1: Send after a split handshake answer"
split_handshake_case "libftdi1: Read" read --quiet "$work/split.pff"
rtwctl image "$work/split.pff" >"$work/split.txt" 2>&1
cmp -s "$work/image.txt" "$work/split.txt" || fail "libftdi1: Read after a split handshake answer" \
    "$(diff "$work/image.txt" "$work/split.txt" | head -n 4)"

# Another chip, and no chip at all.
expect_message() { # NAME MESSAGE [PORT OPTIONS...]
    local name=$1 message=$2 output status
    shift 2
    output=$(rtwctl send --quiet "$@" "$sent" 2>&1)
    status=$?
    if [ $status -eq 1 ] && grep -qF "$message" <<<"$output"; then
        pass "$name: \"$message\""
    else
        fail "$name: exit $status" "$output"
    fi
}
replug_with() { # ATTRIBUTE VALUE
    gadget_unplug
    gadget_wait_gone
    gadget_set "$1" "$2"
    gadget_plug
    gadget_wait_tty
}
replug_with bcdDevice 0x0400
expect_message "libftdi1: an FT232BM" "Falsche USB-Gerät !"
expect_message "ttyUSB0: an FT232BM" "Falsche USB-Gerät !" --port /dev/ttyUSB0
replug_with bcdDevice 0x0600
replug_with strings/0x409/product "USB Serial"
expect_message "libftdi1: another product string" "Nicht verbunden Wählgerät!"
expect_message "ttyUSB0: another product string" "Nicht verbunden Wählgerät!" --port /dev/ttyUSB0
replug_with strings/0x409/product "FT232R USB UART"
gadget_unplug
gadget_wait_gone
expect_message "libftdi1: no chip" "Nicht verbunden Wählgerät!"
expect_message "ttyUSB0: no chip" "Nicht verbunden Wählgerät!" --port /dev/ttyUSB0
gadget_plug

echo "1..$count"
[ $failures -eq 0 ]
