#!/usr/bin/env bash
# scripts/deps.sh with the package manager's lock held by another program: apt is told to
# wait for the lock (bounded) rather than fail at once. apt-get, dpkg-query and id are
# stand-ins that record how they were called.
set -euo pipefail
deps=$1
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
cat >"$fake/dpkg-query" <<'STUB'
#!/bin/sh
exit 1
STUB
cat >"$fake/id" <<'STUB'
#!/bin/sh
echo 0
STUB
cat >"$fake/apt-get" <<STUB
#!/bin/sh
echo "\$*" >>"$fake/calls"
case "\$*" in *DPkg::Lock::Timeout=*) exit 0 ;; esac
echo "E: Could not get lock /var/lib/dpkg/lock-frontend" >&2
exit 100
STUB
chmod +x "$fake"/*
if ! PATH="$fake:$PATH" bash "$deps" 2>"$fake/err"; then
    echo "deps.sh failed while the lock was held:" >&2
    cat "$fake/err" "$fake/calls" >&2
    exit 1
fi
grep -q "update" "$fake/calls" && grep -q "install" "$fake/calls" || {
    echo "apt-get was not asked to update and install" >&2
    exit 1
}
grep -qi "wait" "$fake/err" || {
    echo "deps.sh did not say that it waits for the lock" >&2
    exit 1
}
