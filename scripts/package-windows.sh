#!/usr/bin/env bash
# Makes the two Windows downloads into build/windows/dist/:
#   rtwprog-VERSION-win64.zip   a portable folder: rtwprog.exe, rtwctl.exe, the guide
#                               (guide\LANG\index.html, which F1 opens), README, licences
#                               and the note on the chip's driver (TREIBER.txt);
#   rtwprog-VERSION-setup.exe   the installer (NSIS) of the same files.
# Builds the static Qt for Windows first where this machine has none (scripts/qt-windows.sh,
# about 20 minutes once), then the windows preset's two programs.
# The guide's pictures are drawn by the window of a build for this machine, so the guide
# comes from one: RTW_HOST_BUILD (default build/default, configured and built where needed).
# RTW_WINDOWS_BUILD names another build folder of the windows preset (scripts/release.sh
# gives its own); the downloads go into its dist/. With SOURCE_DATE_EPOCH set, every file
# of both carries that date, so two builds of one source give the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
RTW_WITH_WINDOWS=1 scripts/deps.sh

RTW_QT_WINDOWS=$(scripts/qt-windows.sh | tail -n 1)
export RTW_QT_WINDOWS
build=${RTW_WINDOWS_BUILD:-build/windows}
[ -f "$build/build.ninja" ] || cmake --preset windows -B "$build" >/dev/null
cmake --build "$build" --target rtwprog rtwctl

host=${RTW_HOST_BUILD:-build/default}
[ -f "$host/build.ninja" ] || cmake --preset default -B "$host" >/dev/null
cmake --build "$host" --target rtw_guide

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "package-windows: no version in $build/CMakeCache.txt" >&2; exit 1; }
dist=$(cd "$build" && pwd)/dist
name=rtwprog-$version-win64
stage=$dist/$name
rm -rf "$stage" "$dist/$name.zip" "$dist/rtwprog-$version-setup.exe"
mkdir -p "$stage/licenses"

# Without their debug information the programs are a tenth of the size.
x86_64-w64-mingw32-strip -o "$stage/rtwprog.exe" "$build/src/ui/rtwprog.exe"
x86_64-w64-mingw32-strip -o "$stage/rtwctl.exe" "$build/tools/rtwctl.exe"
# Texts with CR LF, for every editor on Windows.
crlf() { sed 's/\r*$/\r/' "$1" >"$2"; }
crlf README.md "$stage/README.md"
crlf LICENSE "$stage/LICENSE.txt"
crlf packaging/windows/TREIBER.txt "$stage/TREIBER.txt"
# What rtwprog.exe carries inside: Qt (LGPL-3.0, with the third-party parts Debian's
# copyright file lists) and the Liberation Sans font (SIL Open Font License).
for licence in LGPL-3.0-only GPL-3.0-only; do
    crlf "$RTW_QT_WINDOWS/licenses/$licence.txt" "$stage/licenses/Qt-$licence.txt"
done
crlf "$RTW_QT_WINDOWS/licenses/debian-copyright" "$stage/licenses/Qt-Copyright.txt"
crlf /usr/share/doc/fonts-liberation2/copyright "$stage/licenses/Liberation-Fonts-OFL.txt"
cp -r "$host/guide" "$stage/guide"

# The installer names the guide's files one by one, in sorted order, so that it is the same
# from every build and its uninstaller removes exactly these.
{
    (cd "$stage" && find guide -type d | LC_ALL=C sort) | while read -r folder; do
        echo "SetOutPath \"\$INSTDIR\\${folder//\//\\}\""
        (cd "$stage" && find "$folder" -maxdepth 1 -type f | LC_ALL=C sort) |
            while read -r file; do echo "File \"$stage/$file\""; done
    done
    echo 'SetOutPath "$INSTDIR"'
} >"$dist/guide-install.nsh"
{
    (cd "$stage" && find guide -type f | LC_ALL=C sort) |
        while read -r file; do echo "Delete \"\$INSTDIR\\${file//\//\\}\""; done
    (cd "$stage" && find guide -type d | LC_ALL=C sort -r) |
        while read -r folder; do echo "RMDir \"\$INSTDIR\\${folder//\//\\}\""; done
} >"$dist/guide-uninstall.nsh"

# The same archive from the same files: one date for every member (zip keeps local time,
# so in UTC), fixed permissions, members in sorted order, no extra fields.
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
fi
find "$stage" -type d -exec chmod 755 {} +
find "$stage" -type f -exec chmod 644 {} +
(cd "$dist" && find "$name" | LC_ALL=C sort | TZ=UTC zip -q -X -D "$name.zip" -@)
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" \
    -DICON="$PWD/packaging/windows/rtwprog.ico" -DGUIDE_INSTALL="$dist/guide-install.nsh" \
    -DGUIDE_UNINSTALL="$dist/guide-uninstall.nsh" -DOUTFILE="$dist/rtwprog-$version-setup.exe" \
    packaging/windows/rtwprog.nsi
ls -l "$dist/$name.zip" "$dist/rtwprog-$version-setup.exe" | awk '{print $5, $9}'
