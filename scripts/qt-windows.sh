#!/usr/bin/env bash
# Builds the static Qt that rtwprog.exe links against, from Debian's own source of the
# installed host Qt, with Debian's MinGW-w64 (posix threads), and installs it into a cache
# outside the clone that every later build on this machine reuses. Debian packages no Qt for
# MinGW; the host Qt's moc, rcc and uic do the code generation.
#
#   scripts/qt-windows.sh            builds the cache where it is missing, prints its path
#
# RTW_QT_WINDOWS   the cache folder (default /var/cache/rtwprog/qt-VERSION-mingw-w64-static)
# RTW_QT_JOBS      parallel compile jobs (default: the number of processors)
# RTW_QT_WORK      where the temporary build folder (about 2.2 GB) goes (default /var/tmp)
#
# Only the last line on stdout is the cache's path; everything else goes to stderr.
set -euo pipefail

say() { echo "qt-windows: $*" >&2; }
die() {
    say "error: $*"
    exit 1
}
started=$SECONDS
elapsed() {
    local s=$((SECONDS - started))
    printf '%d min %02d s' $((s / 60)) $((s % 60))
}

mingw=x86_64-w64-mingw32
cxx=$mingw-g++-posix
host_cmake=/usr/lib/x86_64-linux-gnu/cmake

# The source must be exactly the host Qt's version: the host tools generate code for it.
src_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev 2>/dev/null) ||
    die "the host Qt (Debian package qt6-base-dev) is not installed: run scripts/deps.sh"
qt_version=${src_version%%+*}
qt_version=${qt_version%%-*}
for tool in moc rcc uic; do
    [ -x /usr/lib/qt6/libexec/$tool ] || die "the host Qt's $tool is missing (/usr/lib/qt6/libexec)"
done
[ -f "$host_cmake/Qt6/Qt6Config.cmake" ] || die "the host Qt's CMake files are missing"
for tool in "$cxx" $mingw-gcc-posix $mingw-windres cmake ninja apt-get tar xz patch flock; do
    command -v "$tool" >/dev/null ||
        die "'$tool' is missing: run RTW_WITH_WINDOWS=1 scripts/deps.sh"
done
toolchain_version=$("$cxx" -dumpfullversion)

prefix=${RTW_QT_WINDOWS:-/var/cache/rtwprog/qt-$qt_version-mingw-w64-static}
jobs=${RTW_QT_JOBS:-$(nproc)}

# The configuration: static with a static C++ runtime, so the programs need no DLLs
# beside them; only what the window, its tests and its printed sheet use.
#  -no-direct2d: 6.4's CMake then leaves out the DirectWrite font database that the
#    platform plugin still references, so -no-feature-directwrite3 goes with it;
#  -no-feature-tabletevent: Debian's tarball drops src/3rdparty/wintab;
#  -no-zstd: the resources our build compiles are uncompressed (rcc --no-zstd);
#  -no-pkg-config: the host's .pc files must not reach a Windows build.
switches=(
    -release -static -static-runtime
    -nomake tests -nomake examples
    -no-opengl -no-dbus -no-direct2d -no-icu -no-zstd -no-pkg-config
    -qt-zlib -qt-pcre -qt-libpng -no-libjpeg -qt-harfbuzz -qt-freetype -qt-doubleconversion
    -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml
    -no-feature-tabletevent -no-feature-directwrite3
    -feature-printsupport
)
stamp_text="qt6-base $src_version
$cxx $toolchain_version
${switches[*]}"
stamp=$prefix/rtw-qt.stamp

reusable() { [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$stamp_text" ]; }

if reusable; then
    say "using the cached Qt $qt_version in $prefix"
    echo "$prefix"
    exit 0
fi

mkdir -p "$(dirname "$prefix")" 2>/dev/null ||
    die "cannot create $(dirname "$prefix"); set RTW_QT_WINDOWS to a writable folder"
# Two builds on one machine: the second waits and then takes the first one's result.
exec 9>"$prefix.lock" || die "cannot write $prefix.lock; set RTW_QT_WINDOWS to a writable folder"
if ! flock -n 9; then
    say "another build of $prefix is running; waiting for it"
    flock 9
fi
if reusable; then
    say "using the Qt $qt_version that the other build left in $prefix"
    echo "$prefix"
    exit 0
fi

say "building Qt $qt_version ($src_version) for 64-bit Windows with $cxx $toolchain_version"
say "into $prefix, $jobs jobs; this takes about 16-26 minutes on two cores"
work=$(mktemp -d "${RTW_QT_WORK:-/var/tmp}/rtw-qt-windows.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Debian's source package, through an apt configuration of our own: the system's has no
# deb-src entries and stays untouched. The entries are the machine's own Debian mirrors
# for its release (and that release's updates and security suites).
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$codename" ] || die "cannot tell the Debian release from /etc/os-release"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/download"
{
    # One-line entries: deb [options] URI suite components...
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        awk -v c="$codename" '
            $1 == "deb" {
                i = 2; opts = ""
                if ($2 ~ /^\[/) {
                    while (i <= NF) { opts = opts " " $i; if ($i ~ /\]$/) break; i++ }
                    i++
                }
                uri = $(i); suite = $(i + 1)
                if (suite == c || suite == c "-updates" || suite == c "-security")
                    print "deb-src" opts " " uri " " suite " main"
            }' "$f"
    done
    # deb822 stanzas: Types, URIs, Suites, Signed-By (a key file; inline keys are left to
    # apt's trusted keys), Enabled.
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk -v c="$codename" '
            function flush(   n, m, u, s, i, j, opt) {
                if (types ~ /(^| )deb( |$)/ && enabled != "no") {
                    n = split(uris, u, " "); m = split(suites, s, " ")
                    opt = (key ~ /^\//) ? " [signed-by=" key "]" : ""
                    for (i = 1; i <= n; i++)
                        for (j = 1; j <= m; j++)
                            if (s[j] == c || s[j] == c "-updates" || s[j] == c "-security")
                                print "deb-src" opt " " u[i] " " s[j] " main"
                }
                types = uris = suites = key = enabled = ""
            }
            /^[ \t]*#/ { next }
            /^[ \t]*$/ { flush(); next }
            /^[A-Za-z-]+:/ {
                field = tolower($1); sub(/:$/, "", field)
                value = $0; sub(/^[^:]*:[ \t]*/, "", value)
                if (field == "types") types = value
                else if (field == "uris") uris = value
                else if (field == "suites") suites = value
                else if (field == "signed-by") key = value
                else if (field == "enabled") enabled = tolower(value)
            }
            END { flush() }' "$f"
    done
} | sort -u >"$work/apt/sources.list"
[ -s "$work/apt/sources.list" ] ||
    die "no Debian mirror for $codename in /etc/apt/sources.list or /etc/apt/sources.list.d"
apt_own=(
    -o "Dir::Etc::SourceList=$work/apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
    -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache"
    # Root's downloads land in folders the _apt user cannot enter.
    -o APT::Sandbox::User=root
)
say "fetching the source package qt6-base $src_version from:"
sed 's/^/    /' "$work/apt/sources.list" >&2
apt-get "${apt_own[@]}" -qq update >&2 ||
    die "the Debian mirror's source lists could not be had (listed above)"
(cd "$work/download" && apt-get "${apt_own[@]}" -qq source --download-only "qt6-base=$src_version") >&2 ||
    die "the mirror does not offer qt6-base $src_version (the installed Qt's version); a newer
    host Qt (apt-get install qt6-base-dev) or a snapshot mirror with this version will do"

src=$work/src
mkdir -p "$src"
tar -xJf "$work/download/qt6-base_${src_version%-*}.orig.tar.xz" -C "$src" --strip-components=1
tar -xJf "$work/download/qt6-base_$src_version.debian.tar.xz" -C "$src"
# Debian's fixes taken from upstream and its security fixes; the Debian-specific patches
# (build paths of the host package, shared zstd, other architectures) are not for this build.
applied=() skipped=()
while read -r p; do
    case "$p" in
    '' | '#'*) continue ;;
    cve-* | upstream_*)
        patch -d "$src" -p1 --batch --forward --quiet <"$src/debian/patches/$p" ||
            die "Debian's patch $p does not apply"
        applied+=("$p")
        ;;
    *) skipped+=("$p") ;;
    esac
done <"$src/debian/patches/series"
say "applied Debian's patches: ${applied[*]:-none}"
say "left out (Debian-specific): ${skipped[*]:-none}"

# The toolchain goes into the cache, since builds against it chain-load it later.
rm -rf "$prefix"
mkdir -p "$prefix"
cat >"$prefix/mingw-w64-posix.cmake" <<EOF
# The toolchain this Qt was built with: Debian's MinGW-w64, posix threads.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $mingw-gcc-posix)
set(CMAKE_CXX_COMPILER $mingw-g++-posix)
set(CMAKE_RC_COMPILER $mingw-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$mingw)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

say "configuring ($(elapsed) so far)"
mkdir -p "$work/build"
(cd "$work/build" && "$src/configure" -prefix "$prefix" -qt-host-path /usr "${switches[@]}" \
    -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-posix.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR="$host_cmake") >"$work/configure.log" 2>&1 || {
    tail -40 "$work/configure.log" >&2
    die "Qt's configure failed (the end of its output is above)"
}
grep -q 'Qt PrintSupport \.* yes' "$work/configure.log" ||
    die "configure leaves out Qt PrintSupport, which the printed configuration sheet needs"
say "compiling ($(elapsed) so far)"
cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 || {
    grep -B2 -A20 -m3 'FAILED\|error:' "$work/build.log" >&2 || tail -40 "$work/build.log" >&2
    die "Qt's build failed (its first errors are above)"
}
cmake --install "$work/build" >/dev/null || die "installing Qt into $prefix failed"
# The licences of what the static programs carry inside them.
mkdir -p "$prefix/licenses"
cp "$src"/LICENSES/* "$prefix/licenses/" 2>/dev/null || true
cp "$src/debian/copyright" "$prefix/licenses/debian-copyright"

# Written last: a cache without it is half-built and is never taken.
printf '%s\n' "$stamp_text" >"$stamp"
say "done in $(elapsed): Qt $qt_version in $prefix ($(du -sh "$prefix" | cut -f1))"
echo "$prefix"
