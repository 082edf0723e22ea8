#!/usr/bin/env bash
# Reads the headers of built programs and fails unless each carries the protections the
# build promises (cmake/Hardening.cmake).
#   check_hardening.sh elf PROGRAM...   PIE, full RELRO, immediate binding, a stack that
#                                       cannot run, the stack protector, fortified calls
#   check_hardening.sh pe PROGRAM.exe...  ASLR with high entropy, DEP, no link time
#   check_hardening.sh self-test        builds a program without the flags and expects the
#                                       check to refuse it (ELF, and PE where MinGW-w64 is
#                                       installed), so the check cannot pass by reading
#                                       nothing
set -euo pipefail

failed=0
fail() {
    echo "FAIL: $1: $2" >&2
    failed=1
}

check_elf() {
    local p=$1 headers dynamic symbols
    headers=$(readelf -hlW "$p")
    dynamic=$(readelf -dW "$p")
    symbols=$(readelf -sW --dyn-syms "$p")
    grep -q 'Type: *DYN' <<<"$headers" || fail "$p" "not position-independent (PIE)"
    grep -q 'GNU_RELRO' <<<"$headers" || fail "$p" "no RELRO segment"
    grep -qE 'BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || fail "$p" "no immediate binding (BIND_NOW)"
    # The stack segment's flags are RW, never RWE.
    grep -E 'GNU_STACK' <<<"$headers" | grep -q 'RWE' && fail "$p" "an executable stack"
    grep -q '__stack_chk_fail' <<<"$symbols" || fail "$p" "no stack protector"
    grep -qE '__[a-z0-9_]+_chk(@| )' <<<"$symbols" || fail "$p" "no fortified calls"
    return "$failed"
}

check_pe() {
    local p=$1 headers objdump=x86_64-w64-mingw32-objdump
    headers=$("$objdump" -p "$p")
    for flag in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
        grep -q "$flag" <<<"$headers" || fail "$p" "no $flag"
    done
    # A link time in the header differs from build to build.
    grep -qE '^Time/Date[[:space:]]+(Thu Jan  1 00:00:00 1970|0+)$' <<<"$headers" ||
        fail "$p" "the link time is in its header ($(grep '^Time/Date' <<<"$headers"))"
    return "$failed"
}

case ${1:-} in
elf | pe)
    kind=$1
    shift
    [ $# -gt 0 ] || { echo "usage: $0 elf|pe PROGRAM..." >&2; exit 2; }
    for p in "$@"; do
        "check_$kind" "$p" || true
    done
    ;;
self-test)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    printf '#include <string.h>\nint main(int c, char **v) { char b[8]; strcpy(b, v[c - 1]); return b[0]; }\n' >"$work/plain.c"
    cc -O2 -fno-stack-protector -Wl,-z,lazy -o "$work/plain" "$work/plain.c"
    if check_elf "$work/plain" 2>"$work/refusals"; then
        echo "FAIL: a program built without the flags passes the check" >&2
        exit 1
    fi
    sed 's/^FAIL: [^:]*: /refused as it should be: /' "$work/refusals"
    # The same for Windows where its compiler is there (the Windows stage installs it).
    mingw=x86_64-w64-mingw32-gcc-posix
    if command -v "$mingw" >/dev/null; then
        "$mingw" -O2 -o "$work/plain.exe" "$work/plain.c" -Wl,--disable-dynamicbase \
            -Wl,--disable-nxcompat -Wl,--disable-high-entropy-va -Wl,--insert-timestamp
        failed=0
        if check_pe "$work/plain.exe" 2>"$work/refusals"; then
            echo "FAIL: a Windows program built without the flags passes the check" >&2
            exit 1
        fi
        sed 's/^FAIL: [^:]*: /refused as it should be: /' "$work/refusals"
    fi
    exit 0
    ;;
*)
    echo "usage: $0 elf|pe PROGRAM... | self-test" >&2
    exit 2
    ;;
esac
[ "$failed" = 0 ] && echo "hardened: $*"
exit "$failed"
