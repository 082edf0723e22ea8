#!/usr/bin/env bash
# Builds the downloads of one release from a clean tree into OUT (default dist/):
#   rtwprog_VERSION-REVISION_amd64.deb   the Debian package
#   rtwprog-VERSION-win64.zip            the portable Windows folder
#   rtwprog-VERSION-setup.exe            the Windows installer
#   SHA256SUMS                           their checksums (sha256sum -c SHA256SUMS)
# The version is the project's, the revision and the date the newest entry of
# packaging/debian/changelog; SOURCE_DATE_EPOCH is that date, so every date inside the
# downloads is the release's and two builds of one source give the same bytes, wherever,
# whenever and by whomever they are made (scripts/check-reproducible.sh compares two).
#   scripts/release.sh [OUT]
# RTW_RELEASE_DIRTY=1 builds from a tree with uncommitted changes (not for publishing).
# RTW_RELEASE_WINDOWS=0 leaves the Windows downloads out.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
out=$(mkdir -p "${1:-dist}" && cd "${1:-dist}" && pwd)
say() { echo "release: $*" >&2; }

if [ "${RTW_RELEASE_DIRTY:-0}" != 1 ] && [ -n "$(git status --porcelain 2>/dev/null)" ]; then
    say "the tree has uncommitted changes; commit them (or RTW_RELEASE_DIRTY=1 to try)"
    exit 1
fi
scripts/deps.sh
[ "${RTW_RELEASE_WINDOWS:-1}" = 1 ] && RTW_WITH_WINDOWS=1 scripts/deps.sh

# What the builder's machine would otherwise put into the files: the clock, the time zone,
# the language of the tools, the permissions a new file gets.
export TZ=UTC LC_ALL=C.UTF-8
umask 022
SOURCE_DATE_EPOCH=$(date -d "$(dpkg-parsechangelog -l packaging/debian/changelog -S Date)" +%s)
export SOURCE_DATE_EPOCH
say "SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH ($(date -u -d "@$SOURCE_DATE_EPOCH" +%F))"

# Fresh build folders of the release's own, so nothing of an earlier build comes along.
linux=build/release-linux
windows=build/release-windows
rm -rf "$linux" "$windows"

# The Debian package: the two programs and the packaging files, no tests or benchmarks.
cmake --preset default -B "$linux" -DRTW_REPRODUCIBLE=ON -DRTW_WERROR=OFF \
    -DRTW_BUILD_BENCH=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$linux" --target rtwctl rtwprog rtw_packaging_files rtw_guide
(cd "$linux" && cpack -G DEB >/dev/null)
files=("$linux"/rtwprog_*.deb)

if [ "${RTW_RELEASE_WINDOWS:-1}" = 1 ]; then
    cmake --preset windows -B "$windows" -DRTW_REPRODUCIBLE=ON -DRTW_WERROR=OFF >/dev/null
    RTW_WINDOWS_BUILD=$windows RTW_HOST_BUILD=$linux scripts/package-windows.sh >/dev/null
    files+=("$windows"/dist/rtwprog-*-win64.zip "$windows"/dist/rtwprog-*-setup.exe)
fi

rm -f "$out"/rtwprog_*.deb "$out"/rtwprog-*-win64.zip "$out"/rtwprog-*-setup.exe "$out/SHA256SUMS"
cp "${files[@]}" "$out/"
(cd "$out" && sha256sum -- $(printf '%s\n' "${files[@]##*/}" | sort) >SHA256SUMS)
(cd "$out" && sha256sum --quiet -c SHA256SUMS)
say "made in $out:"
(cd "$out" && cat SHA256SUMS) >&2
