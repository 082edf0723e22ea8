#!/usr/bin/env bash
# Installs what is missing, builds, runs every test (the USB tests in a virtual machine
# included) and checks the Debian package. In CI (CI=true) warnings are errors, the
# sanitizer build runs the tests a second time, every fuzz target runs 30 s, the Windows
# stage cross-builds and tests under Wine (RTW_WINDOWS=1 runs that stage too), and the
# release is built twice and compared (RTW_REPRODUCIBLE=1 runs that stage too).
set -euo pipefail
cd "$(dirname "$0")/.."
# Each stage says when it starts, in seconds since the start, for keeping CI inside its time.
stage() { echo "test.sh: $1 at ${SECONDS} s" >&2; }
scripts/deps.sh

werror=OFF
[ "${CI:-}" = true ] && werror=ON
jobs=$(nproc)

stage "the default build"
cmake --preset default -DRTW_WERROR=$werror >/dev/null
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"
stage "the package"
# The Debian package, built and checked as a distribution would check it.
packaging/check-package.sh build/default

# The backends against Linux's own USB stack: a small virtual machine with a stand-in
# FT232R (scripts/usb-guest.sh). RTW_USB_GUEST=0 leaves it out.
if [ "${RTW_USB_GUEST:-1}" = 1 ]; then
    stage "the USB tests"
    ctest --preset usbvm
fi

if [ "${CI:-}" = true ] || [ "${RTW_ASAN:-0}" = 1 ]; then
    stage "the sanitizer build"
    cmake --preset asan -DRTW_WERROR=$werror >/dev/null
    cmake --build --preset asan -j "$jobs"
    ctest --preset asan -j "$jobs"
fi

# Each fuzz target runs briefly from its seeds (scripts/fuzz.sh, clang): RTW_FUZZ_SMOKE gives
# the seconds per target, 0 leaves the stage out.
smoke=${RTW_FUZZ_SMOKE:-0}
[ "${CI:-}" = true ] && smoke=${RTW_FUZZ_SMOKE:-30}
if [ "$smoke" != 0 ]; then
    stage "the fuzz smoke test"
    RTW_WERROR=$werror RTW_FUZZ_WORK=build/fuzz/smoke scripts/fuzz.sh "$smoke"
fi

if [ "${CI:-}" = true ] || [ "${RTW_WINDOWS:-0}" = 1 ]; then
    stage "the Windows stage"
    scripts/test-windows.sh
fi

# The downloads, built twice under different conditions and compared file by file
# (scripts/check-reproducible.sh); RTW_REPRODUCIBLE=0 leaves the stage out.
if [ "${RTW_REPRODUCIBLE:-}" = 1 ] || { [ "${CI:-}" = true ] && [ "${RTW_REPRODUCIBLE:-1}" = 1 ]; }; then
    stage "the reproducible downloads"
    scripts/check-reproducible.sh
fi
stage "done"
