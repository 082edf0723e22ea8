#!/usr/bin/env bash
# Refreshes the catalogues in translations/ from the sources: every text the code marks is
# added (unfinished, for a translator), every text the code no longer has is dropped. German
# is the source language, so there is no German catalogue.
#   core_*.ts    everything below the window and rtwctl: rtw::text::translate("context",
#                "German") and RTW_TRANSLATE_NOOP("context", "German")
#   window_*.ts  the window (src/ui): Qt's tr() and QCoreApplication::translate()
# A new language is one more file name in each -ts list below.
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

"$lupdate" "${common[@]}" "${core_sources[@]}" -ts "$target/core_en.ts" "$target/core_sk.ts"
"$lupdate" "${common[@]}" src/ui -ts "$target/window_en.ts" "$target/window_sk.ts"
