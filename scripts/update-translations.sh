#!/usr/bin/env bash
# Refreshes the catalogues in translations/ from the sources: every text the code marks is
# added (unfinished, for a translator), every text the code no longer has is dropped. German
# is the source language, so there is no German catalogue.
#   core_*.ts    everything below the window and rtwctl: rtw::text::translate("context",
#                "German") and RTW_TRANSLATE_NOOP("context", "German")
#   window_*.ts  the window (src/ui): Qt's tr() and QCoreApplication::translate()
# The catalogues are those of every language in src/text/languages.txt but German, the first.
#
#   scripts/update-translations.sh             updates translations/*.ts
#   scripts/update-translations.sh --into DIR  updates copies in DIR (the catalogues' test)
#
# LUPDATE names another lupdate than Debian's (qt6-l10n-tools).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
cd "$root"

target=translations
if [ "${1:-}" = --into ]; then
    target=${2:?--into needs a folder}
    mkdir -p "$target"
    cp translations/*.ts "$target"/ 2>/dev/null || true
fi

# Every library below the window, and rtwctl.
core_sources=()
for dir in src/*/; do
    [ "$dir" = src/ui/ ] || core_sources+=("${dir%/}")
done
core_sources+=(tools/rtwctl)

common=(-silent -locations none -no-obsolete -source-language de
    -tr-function-alias QT_TRANSLATE_NOOP+=RTW_TRANSLATE_NOOP -extensions cpp,h)

mapfile -t translated < <(awk '!/^[[:space:]]*(#|$)/ { print $1 }' src/text/languages.txt | tail -n +2)
if [ "${#translated[@]}" = 0 ]; then
    echo "src/text/languages.txt names no language besides German" >&2
    exit 1
fi
core_ts=() window_ts=()
for code in "${translated[@]}"; do
    core_ts+=("$target/core_$code.ts")
    window_ts+=("$target/window_$code.ts")
done

"$lupdate" "${common[@]}" "${core_sources[@]}" -ts "${core_ts[@]}"
"$lupdate" "${common[@]}" src/ui -ts "${window_ts[@]}"
