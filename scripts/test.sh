#!/usr/bin/env bash
# Installs what is missing, builds, runs every test (the USB tests in a virtual machine
# included) and checks the Debian package. In CI (CI=true) warnings are errors, the
# sanitizer build runs the tests a second time, every fuzz target runs 30 s, and the Windows
# stage cross-builds and tests under Wine (RTW_WINDOWS=1 runs that stage too).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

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

if [ "${CI:-}" = true ] || [ "${RTW_WINDOWS:-0}" = 1 ]; then
    scripts/test-windows.sh
fi
