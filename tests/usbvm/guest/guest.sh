#!/bin/bash
# Inside the test machine, with the host's tools: builds the FT232R gadget in configfs,
# starts the stand-in on its FunctionFS instance, plugs it into dummy_hcd, waits for
# ftdi_sio's /dev/ttyUSB0 and runs the job's command. Its output and exit status go to
# the job folder, which the host shares.
set -u
job=$1
# shellcheck source=/dev/null
source "$job/job.env"
source "$USBVM_DIR/guest/gadget.sh"

finish() {
    echo "$1" >"$job/status"
    exit 0
}

gadget_create || finish 125
mkdir -p /dev/ffs
mount -t functionfs ft /dev/ffs || finish 125
unit=()
[ -n "${USBVM_UNIT_SERIAL:-}" ] && unit=(--unit-serial "$USBVM_UNIT_SERIAL")
read -r -a extra <<<"${USBVM_STANDIN_ARGS:-}"
"$USBVM_BUILD/ft232r-standin" --ffs /dev/ffs --record "$USBVM_RECORD" --dump "$USBVM_DUMP" \
    "${unit[@]}" "${extra[@]}" >"$job/standin.log" 2>&1 &
echo $! >"$job/standin.pid"
export USBVM_STANDIN_PID=$job/standin.pid
# The endpoints appear once the stand-in has written its descriptors; binding before
# that fails.
for _ in $(seq 100); do [ -e /dev/ffs/ep2 ] && break; sleep 0.1; done
gadget_plug || finish 125
gadget_wait_tty || { echo "usb-guest: no /dev/ttyUSB0"; dmesg | tail -20; finish 125; }

cd "$JOB_CWD" || finish 125
export PATH="$USBVM_PATH:$PATH"
"${JOB_COMMAND[@]}" >"$job/output" 2>&1
finish $?
