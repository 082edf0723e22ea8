#!/usr/bin/env bash
# Builds the Debian package from a configured and built folder and checks it as a
# distribution would: lintian, the desktop file, the AppStream data, the list of files,
# and the programs and the .pff file type installed into a scratch root.
# Usage: packaging/check-package.sh [BUILD_FOLDER]   (default: build/default)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$source_dir/build/default}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

step() { echo "== $*"; }
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

step "cpack -G DEB"
rm -f "$build"/rtwprog_*.deb
(cd "$build" && cpack -G DEB >"$work/cpack.log") || { cat "$work/cpack.log"; fail "cpack"; }
debs=("$build"/rtwprog_*.deb)
[[ -f ${debs[0]} && ${#debs[@]} -eq 1 ]] || fail "cpack made no single rtwprog_*.deb"
deb=${debs[0]}
echo "$(basename "$deb"): $(du -k "$deb" | cut -f1) KiB"
dpkg-deb -f "$deb" Version Installed-Size Depends Recommends

step "lintian"
# Warnings fail as errors do: none is left that a maintainer would have to fix.
lintian --fail-on error,warning --display-info --display-experimental "$deb" |
    tee "$work/lintian.log" || fail "lintian found errors or warnings"
# Its hardening tags are only information, but every one of them is a protection missing.
! grep -q 'hardening-' "$work/lintian.log" || fail "lintian finds protections missing"

step "contents"
app_id=$(sed -n 's/^RTW_APP_ID:STRING=//p' "$build/CMakeCache.txt")
sed "s/@RTW_APP_ID@/$app_id/" "$source_dir/packaging/package-files.txt" | sort >"$work/expected"
# The guide's pages, pictures and style sheets count as one entry per language here; the
# step "the guide" looks at them.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' |
    sed -E 's#^(usr/share/rtwprog/guide/[a-z]+)/.*#\1/...#' | sort -u >"$work/actual"
diff -u "$work/expected" "$work/actual" || fail "the package does not hold the expected files"

step "desktop file and AppStream data"
root=$work/root
dpkg -x "$deb" "$root"
share=$root/usr/share
desktop-file-validate "$share/applications/rtwprog.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli validate"

step "the guide"
for language in $(sed -n 's#^usr/share/rtwprog/guide/\([a-z]*\)/\.\.\.$#\1#p' "$work/expected"); do
    page=$share/rtwprog/guide/$language/index.html
    [ -s "$page" ] || fail "no guide in $language"
    for picture in $(grep -o 'src="_images/[^"]*"' "$page" | sed 's/^src="//; s/"$//' | sort -u); do
        [ -s "$share/rtwprog/guide/$language/$picture" ] || fail "$language: $picture is missing"
    done
done
[ "$(readlink "$share/doc/rtwprog/guide")" = ../../rtwprog/guide ] ||
    fail "the documentation folder does not lead to the guide"

step "the programs from the scratch root"
bin=$root/usr/bin
help=$("$bin/rtwctl" --help)
if grep -q -- '--version' <<<"$help"; then
    version=$(dpkg-deb -f "$deb" Version)
    [[ $("$bin/rtwctl" --version) == *"${version%-*}"* ]] ||
        fail "rtwctl --version does not name version ${version%-*}"
fi
"$bin/rtwctl" new "$work/alarm.pff"
"$bin/rtwctl" check "$work/alarm.pff"
QT_QPA_PLATFORM=offscreen "$bin/rtwprog" --help >/dev/null
# F1 in the packaged window opens the packaged guide, which the window finds beside itself.
XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state XDG_DATA_HOME=$work/data \
    xvfb-run -a sh -c '
    QT_QPA_PLATFORM=xcb "$1" --simulate --lang de >/dev/null 2>&1 &
    app=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name "^Programmer für RTW 53" |
        head -n 1)
    xdotool windowfocus --sync "$window" && sleep 1 && xdotool key F1 &&
        timeout 30 xdotool search --sync --onlyvisible --name "^Anleitung\$" >/dev/null
    found=$?
    kill "$app"
    exit "$found"' sh "$bin/rtwprog" || fail "F1 in the packaged window did not open the guide"

step "the .pff type and its application"
# The installed data, as the package's triggers would update it, and nothing else: what is
# installed on this machine must not decide the answers.
update-mime-database "$share/mime" 2>/dev/null
update-desktop-database "$share/applications"
export XDG_DATA_DIRS=$share XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
export XDG_CONFIG_DIRS=$work/config XDG_CURRENT_DESKTOP=GNOME
type=$(xdg-mime query filetype "$work/alarm.pff")
[[ $type == application/x-rtw-pff ]] || fail "alarm.pff has the type '$type'"
app=$(xdg-mime query default application/x-rtw-pff)
[[ $app == rtwprog.desktop ]] || fail "application/x-rtw-pff opens with '$app'"
echo "alarm.pff: $type, opened by $app"
