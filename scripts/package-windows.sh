#!/usr/bin/env bash
# Makes the two Windows downloads into build/windows/dist/:
#   rtwprog-VERSION-win64.zip   a portable folder: rtwprog.exe, rtwctl.exe, README, licences
#                               and the note on the chip's driver (TREIBER.txt);
#   rtwprog-VERSION-setup.exe   the installer (NSIS) of the same files.
# Builds the static Qt for Windows first where this machine has none (scripts/qt-windows.sh,
# about 20 minutes once), then the windows preset's two programs.
set -euo pipefail
cd "$(dirname "$0")/.."
RTW_WITH_WINDOWS=1 scripts/deps.sh

RTW_QT_WINDOWS=$(scripts/qt-windows.sh | tail -n 1)
export RTW_QT_WINDOWS
build=build/windows
[ -f "$build/build.ninja" ] || cmake --preset windows >/dev/null
cmake --build --preset windows --target rtwprog rtwctl

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "package-windows: no version in $build/CMakeCache.txt" >&2; exit 1; }
dist=$PWD/$build/dist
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

(cd "$dist" && zip -q -r -X "$name.zip" "$name")
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" \
    -DICON="$PWD/packaging/windows/rtwprog.ico" -DOUTFILE="$dist/rtwprog-$version-setup.exe" \
    packaging/windows/rtwprog.nsi
ls -l "$dist/$name.zip" "$dist/rtwprog-$version-setup.exe" | awk '{print $5, $9}'
