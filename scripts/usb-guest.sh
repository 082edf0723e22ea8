#!/usr/bin/env bash
# Boots a small virtual machine (QEMU, TCG) with Debian's kernel, a stand-in FT232R on the
# kernel's own USB gadget code plugged into dummy_hcd, ftdi_sio bound to it, and runs
# COMMAND there. The project's built programs are on its PATH; the host's files are seen
# read-only at the same paths, /tmp writable. Prints COMMAND's output and exits with its
# status (125: the machine could not run it).
#
#   scripts/usb-guest.sh [--unit-pty PATH] -- COMMAND [ARGS...]
#
# Environment: RTW_BUILD_DIR (default build/default), RTW_USBVM_CACHE (kernel, default
# build/usbvm), RTW_USB_GUEST_TIMEOUT (seconds, default 900), RTW_USBVM_STANDIN_ARGS (more
# options for the stand-in, e.g. "--fixed-latency 16").
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
build=${RTW_BUILD_DIR:-$project/build/default}
cache=${RTW_USBVM_CACHE:-$project/build/usbvm}
limit=${RTW_USB_GUEST_TIMEOUT:-900}

usage() {
    echo "usage: scripts/usb-guest.sh [--unit-pty PATH] -- COMMAND [ARGS...]" >&2
    exit 2
}
unit_pty=""
while [ $# -gt 0 ]; do
    case "$1" in
    --unit-pty) [ $# -ge 2 ] || usage; unit_pty=$2; shift 2 ;;
    --) shift; break ;;
    *) usage ;;
    esac
done
[ $# -gt 0 ] || usage

cannot() {
    echo "usb-guest: $*" >&2
    exit 125
}

[ "$(uname -m)" = x86_64 ] || cannot "needs an x86-64 Linux machine"
RTW_WITH_USBVM=1 "$project/scripts/deps.sh" || cannot "the packages for the virtual machine cannot be installed"
[ -x "$build/tests/usbvm/ft232r-standin" ] || cannot "build first: $build/tests/usbvm/ft232r-standin is missing"

# Debian's kernel, unpacked without installing it: its modules carry the USB gadget side.
kernel_package() {
    apt-cache depends linux-image-amd64 2>/dev/null |
        sed -n 's/^ *Depends: \(linux-image-[0-9][^ ]*\)$/\1/p' | head -n 1
}
package=$(kernel_package)
if [ -z "$package" ]; then
    apt-get update -qq >/dev/null 2>&1 || true
    package=$(kernel_package)
fi
[ -n "$package" ] || cannot "apt knows no linux-image-amd64"
kernel_dir=$cache/$package
if ! ls "$kernel_dir"/boot/vmlinuz-* >/dev/null 2>&1; then
    mkdir -p "$cache"
    download=$(mktemp -d "$cache/download.XXXXXX")
    chmod 777 "$download" # apt fetches as its own user where it can
    (cd "$download" && apt-get download -q "$package" >/dev/null 2>&1) ||
        cannot "apt-get download $package failed"
    rm -rf "$kernel_dir.tmp"
    dpkg-deb -x "$download"/*.deb "$kernel_dir.tmp"
    mv "$kernel_dir.tmp" "$kernel_dir"
    rm -rf "$download"
fi
vmlinuz=$(ls "$kernel_dir"/boot/vmlinuz-* | head -n 1)
modules_dir=$(ls -d "$kernel_dir"/lib/modules/*/kernel | head -n 1)

job=$(mktemp -d /tmp/usb-guest.XXXXXX)
bridge=""
cleanup() {
    [ -z "$bridge" ] || kill "$bridge" 2>/dev/null || true
    [ "${RTW_USB_GUEST_KEEP:-0}" = 1 ] || rm -rf "$job"
}
trap cleanup EXIT
chmod 755 "$job"

# The initramfs: busybox, the modules in load order, and the first process.
root=$job/initramfs
mkdir -p "$root"/{bin,modules,proc,sys,dev,host}
cp /bin/busybox "$root/bin/busybox"
cp "$project/tests/usbvm/guest/init" "$root/init"
while read -r module; do
    file=$(find "$modules_dir" -name "$module.ko" | head -n 1)
    [ -n "$file" ] || cannot "the kernel has no module $module"
    cp "$file" "$root/modules/"
    echo "$module" >>"$root/modules/order"
done <"$project/tests/usbvm/guest/modules"
(cd "$root" && find . | cpio -o -H newc --quiet | gzip -1) >"$job/initrd.gz"
rm -rf "$root"

{
    declare -p PWD | sed 's/^declare -x PWD=/JOB_CWD=/; s/^declare -- PWD=/JOB_CWD=/'
    JOB_COMMAND=("$@")
    declare -p JOB_COMMAND
    echo "USBVM_DIR=$(printf %q "$project/tests/usbvm")"
    echo "USBVM_BUILD=$(printf %q "$build/tests/usbvm")"
    echo "USBVM_PATH=$(printf %q "$build/tools:$build/tests/usbvm")"
    echo "USBVM_RECORD=$job/requests"
    echo "USBVM_DUMP=$job/memory"
    echo "USBVM_STANDIN_ARGS=$(printf %q "${RTW_USBVM_STANDIN_ARGS:-}")"
    echo "export USBVM_DIR USBVM_BUILD USBVM_RECORD USBVM_DUMP"
} >"$job/job.env"

# A unit on a host terminal: the guest's second serial line reaches a bridge of ours,
# which opens that terminal while the chip is open in the guest.
unit_line=()
if [ -n "$unit_pty" ]; then
    [ -c "$unit_pty" ] || cannot "$unit_pty is no terminal"
    "$build/tests/usbvm/ft232r-standin" --bridge "$job/unit.sock" --unit-pty "$unit_pty" \
        >"$job/bridge.log" 2>&1 &
    bridge=$!
    for _ in $(seq 100); do [ -S "$job/unit.sock" ] && break; sleep 0.1; done
    [ -S "$job/unit.sock" ] || cannot "the bridge to $unit_pty did not start"
    unit_line=(-chardev "socket,id=unit,path=$job/unit.sock" -serial chardev:unit)
    echo "USBVM_UNIT_SERIAL=/dev/ttyS1" >>"$job/job.env"
fi

status=0
timeout --kill-after=10 "$limit" qemu-system-x86_64 \
    -accel tcg -m 512 -display none -monitor none -no-reboot \
    -serial "file:$job/console.log" "${unit_line[@]}" \
    -kernel "$vmlinuz" -initrd "$job/initrd.gz" \
    -append "console=ttyS0 quiet loglevel=3 panic=-1 rtw_job=$job rtw_project=$project" \
    -virtfs "local,path=/,mount_tag=hostroot,security_model=none,readonly=on,multidevs=remap" \
    -virtfs "local,path=/tmp,mount_tag=hosttmp,security_model=none,multidevs=remap" \
    </dev/null || status=$?

[ -f "$job/output" ] && cat "$job/output"
if [ ! -f "$job/status" ]; then
    [ $status -eq 124 ] && echo "usb-guest: the machine ran longer than ${limit} s" >&2
    echo "usb-guest: the command did not run; the machine's console said:" >&2
    tail -n 40 "$job/console.log" >&2
    exit 125
fi
exit "$(cat "$job/status")"
