#!/usr/bin/env bash
# Installs what is missing, builds the programmer (and nothing else: the tests are
# scripts/test.sh's), and starts it with the emulated unit attached, or with the unit
# --port names. Extra arguments go to the programmer (for example a .pff file).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target rtwprog
link=(--simulate)
for a in "$@"; do
    case "$a" in
    --port | --port=* | --simulate) link=() ;;
    --) break ;;
    esac
done
exec build/default/src/ui/rtwprog ${link[@]+"${link[@]}"} "$@"
