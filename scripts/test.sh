#!/usr/bin/env bash
# Installs what is missing, builds, runs every test (the USB tests in a virtual machine
# included) and checks the Debian package. In CI (CI=true) warnings are errors, the
# sanitizer build runs the tests a second time, every fuzz target runs 30 s, and the Windows
# stage cross-builds and tests under Wine (RTW_WINDOWS=1 runs that stage too).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

windows=0
{ [ "${CI:-}" = true ] || [ "${RTW_WINDOWS:-0}" = 1 ]; } && windows=1
# Where the Windows stage's Qt is not cached yet (a new machine), it is built now, at the
# lowest priority, while the Linux stages run: their tests leave the processors idle much
# of the time. The stage itself then waits for it (scripts/qt-windows.sh takes a lock).
if [ "$windows" = 1 ]; then
    RTW_WITH_WINDOWS=1 scripts/deps.sh
    mkdir -p build
    nice -n 19 scripts/qt-windows.sh >build/qt-windows.log 2>&1 &
    qt_build=$!
fi

werror=OFF
[ "${CI:-}" = true ] && werror=ON
jobs=$(nproc)

cmake --preset default -DRTW_WERROR=$werror >/dev/null
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"
# The Debian package, built and checked as a distribution would check it.
packaging/check-package.sh build/default

# The backends against Linux's own USB stack: a small virtual machine with a stand-in
# FT232R (scripts/usb-guest.sh). RTW_USB_GUEST=0 leaves it out.
if [ "${RTW_USB_GUEST:-1}" = 1 ]; then
    ctest --preset usbvm
fi

if [ "${CI:-}" = true ] || [ "${RTW_ASAN:-0}" = 1 ]; then
    cmake --preset asan -DRTW_WERROR=$werror >/dev/null
    cmake --build --preset asan -j "$jobs"
    ctest --preset asan -j "$jobs"
fi

# Each fuzz target runs briefly from its seeds (scripts/fuzz.sh, clang): RTW_FUZZ_SMOKE gives
# the seconds per target, 0 leaves the stage out.
smoke=${RTW_FUZZ_SMOKE:-0}
[ "${CI:-}" = true ] && smoke=${RTW_FUZZ_SMOKE:-30}
if [ "$smoke" != 0 ]; then
    RTW_WERROR=$werror RTW_FUZZ_WORK=build/fuzz/smoke scripts/fuzz.sh "$smoke"
fi

if [ "$windows" = 1 ]; then
    # The background build's result, or why it failed (the stage then tries again).
    wait "$qt_build" || sed 's/^/background: /' build/qt-windows.log >&2
    scripts/test-windows.sh
fi
