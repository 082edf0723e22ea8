#!/bin/bash
# rtwctl doctor inside the test machine, run by scripts/usb-guest.sh: each cause it names,
# produced for real through the stand-in FT232R (its IDs, product string and family changed
# in configfs, the driver unbound, the terminal held, an unprivileged user).
set -u
source "$USBVM_DIR/guest/gadget.sh"
work=$(mktemp -d /tmp/usbvm-doctor.XXXXXX)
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
}

# The problem codes of a JSON answer, one line, space-separated.
codes() {
    python3 -c 'import json, sys
d = json.load(sys.stdin)
print(" ".join(p["code"] for p in d["problems"]))' <"$1"
}
field() { # FILE EXPRESSION (on the object d)
    python3 -c "import json, sys
d = json.load(sys.stdin)
print($2)" <"$1"
}

# NAME EXIT CODE... -- ARGS...: runs rtwctl doctor --json ARGS and expects that exit status
# and the codes among its problems.
expect() {
    local name=$1 want_status=$2 status got code missing=""
    shift 2
    local want=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do want+=("$1"); shift; done
    shift
    "$@" >"$work/out.json" 2>"$work/err.txt"
    status=$?
    got=$(codes "$work/out.json" 2>&1)
    for code in "${want[@]}"; do
        grep -qw -- "$code" <<<"$got" || missing="$missing $code"
    done
    [ ${#want[@]} -gt 0 ] || [ -z "$got" ] || missing=" (none expected)"
    if [ $status -eq "$want_status" ] && [ -z "$missing" ]; then
        pass "$name: exit $status, problems: ${got:-none}"
    else
        fail "$name: exit $status, problems: ${got:-none}; missing:$missing" \
            "$(cat "$work/out.json" "$work/err.txt")"
    fi
}

# Replug with one attribute changed; waits for the USB device, not for the terminal,
# which ftdi_sio makes only for IDs it knows.
replug_with() { # ATTRIBUTE VALUE
    gadget_unplug
    gadget_wait_gone
    sleep 0.5
    gadget_set "$1" "$2"
    gadget_plug
    for _ in $(seq 200); do
        grep -qx 0403 /sys/bus/usb/devices/*/idVendor 2>/dev/null && break
        sleep 0.1
    done
    sleep 1 # the driver's probe, where it binds
}

rtwctl doctor >"$work/report.txt" 2>&1
echo "# the report as a person sees it:"
sed 's/^/#   /' "$work/report.txt"

expect "reachable" 0 -- rtwctl doctor --json
if grep -q '"serial": "A5RTW053"' "$work/out.json" &&
    grep -q '"node": "/dev/ttyUSB0"' "$work/out.json" &&
    grep -q '"driver": "ftdi_sio"' "$work/out.json" &&
    grep -q '"backend": "libusb"' "$work/out.json"; then
    pass "reachable: the chip's serial, its terminal, its driver, seen by libusb too"
else
    fail "reachable: the devices" "$(cat "$work/out.json")"
fi

expect "--probe: the emulated unit behind the chip greets" 0 -- rtwctl doctor --probe --json
greeting=$(field "$work/out.json" 'd["greeting"]')
if [ "$greeting" = RTW53zem ]; then
    pass "--probe: the greeting is RTW53zem"
else
    fail "--probe: greeting '$greeting'" "$(cat "$work/out.json")"
fi
gadget_wait_tty
expect "--probe on the terminal" 0 -- rtwctl doctor --port /dev/ttyUSB0 --probe --json

# Held by another program: named.
sleep 60 </dev/ttyUSB0 &
holder=$!
sleep 0.5
expect "busy" 0 busy -- rtwctl doctor --json
if grep -q "sleep (PID $holder)" "$work/out.json"; then
    pass "busy: the holder is named"
else
    fail "busy: the holder" "$(cat "$work/out.json")"
fi
expect "busy, the terminal named" 1 busy -- rtwctl doctor --port /dev/ttyUSB0 --json
kill $holder
wait $holder 2>/dev/null

# A user without access to the nodes (no udev in this machine: root's alone).
expect "no access as nobody" 1 no-access -- \
    setpriv --reuid=65534 --regid=65534 --clear-groups rtwctl doctor --json

# The kernel driver let go of the chip: no terminal, libftdi1 still reaches it.
interface=$(basename "$(readlink -f /sys/class/tty/ttyUSB0/device/..)")
echo -n "$interface" >/sys/bus/usb/drivers/ftdi_sio/unbind
expect "ftdi_sio unbound" 0 no-driver -- rtwctl doctor --json
echo -n "$interface" >/sys/bus/usb/drivers/ftdi_sio/bind
gadget_wait_tty

replug_with idProduct 0x0000
expect "product ID 0" 1 zero-pid -- rtwctl doctor --json
replug_with idProduct 0x6001
replug_with strings/0x409/product "USB Serial"
expect "another product string" 1 other-product -- rtwctl doctor --json
replug_with strings/0x409/product "FT232R USB UART"
replug_with bcdDevice 0x0400
expect "another family (an FT232BM)" 1 other-family -- rtwctl doctor --json
replug_with bcdDevice 0x0600

gadget_unplug
gadget_wait_gone
expect "no chip" 1 no-device -- rtwctl doctor --json
gadget_plug
gadget_wait_tty

echo "1..$count"
[ $failures -eq 0 ]
