#!/usr/bin/env bash
# Runs the architecture checks on the trees in fixtures/, which break their rules in known
# places, and fails unless each check refuses its tree and names exactly those places: a
# check that read nothing, or flagged a file the rule allows, would fail here.
#   self_test.sh ARCHITECTURE.md
set -euo pipefail
doc=$1
here=$(cd "$(dirname "$0")" && pwd)
fixtures=$here/fixtures
failed=0

expect_refusal() { # name expected-lines command...
    local name=$1 expected=$2 output status=0
    shift 2
    output=$("$@" 2>&1) || status=$?
    echo "--- $name (exit $status):"
    echo "$output"
    if [ "$status" = 0 ]; then
        echo "FAIL: $name: the check passed a tree that breaks its rule" >&2
        failed=1
    fi
    local named
    named=$(grep -v -e '^[0-9]* files break' -e '^[0-9]* arrows' <<<"$output" || true)
    if [ "$named" != "$expected" ]; then
        printf 'FAIL: %s: expected exactly\n%s\n' "$name" "$expected" >&2
        failed=1
    fi
}

expect_refusal "platform pattern outside the platform's files" \
    "src/link/Loose.h: <unistd.h>: platform code outside a platform's file
src/text/Plain.cpp: _WIN32: platform code outside a platform's file
src/text/ThingPlatform.cpp: _WIN32: platform code outside a platform's file" \
    bash "$here/check_platform.sh" "$doc" "$fixtures/platform"

expect_refusal "two files of the window that include each other" \
    "src/ui/A and src/ui/sub/B include each other" \
    bash "$here/check_layers.sh" "$doc" "$fixtures/ui-cycle/link-graph.txt" "$fixtures/ui-cycle"

if [ "$failed" != 0 ]; then
    exit 1
fi
echo "both checks refuse their fixtures and name exactly the files that break the rules"
