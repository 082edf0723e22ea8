# shellcheck shell=bash
# The FT232R gadget in configfs, for guest.sh and the tests: create it, plug it into the
# dummy controller and unplug it, change what it tells the host.
USBVM_GADGET=/sys/kernel/config/usb_gadget/ft232r
USBVM_UDC=dummy_udc.0

gadget_create() {
    local g=$USBVM_GADGET
    mkdir -p "$g" || return 1
    echo 0x0403 >"$g/idVendor"
    echo 0x6001 >"$g/idProduct"
    echo 0x0600 >"$g/bcdDevice"
    echo 0x0200 >"$g/bcdUSB"
    mkdir -p "$g/strings/0x409"
    echo FTDI >"$g/strings/0x409/manufacturer"
    echo "FT232R USB UART" >"$g/strings/0x409/product"
    echo A5RTW053 >"$g/strings/0x409/serialnumber"
    mkdir -p "$g/configs/c.1"
    echo 90 >"$g/configs/c.1/MaxPower"
    mkdir -p "$g/functions/ffs.ft"
    ln -s "$g/functions/ffs.ft" "$g/configs/c.1/" 2>/dev/null || true
}

gadget_plug() {
    echo "$USBVM_UDC" >"$USBVM_GADGET/UDC"
}

gadget_unplug() {
    echo "" >"$USBVM_GADGET/UDC"
}

# gadget_set ATTRIBUTE VALUE, e.g. gadget_set bcdDevice 0x0400 or
# gadget_set strings/0x409/product "Other"; only while unplugged.
gadget_set() {
    echo "$2" >"$USBVM_GADGET/$1"
}

# Waits until ftdi_sio has made the terminal (or returns 1 after 60 s).
gadget_wait_tty() {
    for _ in $(seq 600); do
        [ -c /dev/ttyUSB0 ] && return 0
        sleep 0.1
    done
    return 1
}

gadget_wait_gone() {
    for _ in $(seq 600); do
        [ -e /dev/ttyUSB0 ] || return 0
        sleep 0.1
    done
    return 1
}
