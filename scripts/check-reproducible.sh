#!/usr/bin/env bash
# Builds the release twice from the committed tree (scripts/release.sh) and compares every
# file: the second build in another folder of another depth and name, under another user,
# umask, locale and time zone, later, with its source files created in reverse order.
# Shows any difference with diffoscope (Debian's diffoscope-minimal, installed when needed).
#   scripts/check-reproducible.sh [WORK]     (default: a new folder under /var/tmp, removed
#                                             when every file is identical)
# RTW_RELEASE_WINDOWS=0 compares only the Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."
work=${1:-$(mktemp -d /var/tmp/rtw-reproducible.XXXXXX)}
mkdir -p "$work"
# The second build's user passes through it to their own tree and output.
chmod 755 "$work"
say() { echo "check-reproducible: $*" >&2; }

# The committed tree, twice: one in sorted order, one in reverse, in folders unlike each other.
first=$work/a/rtwprog
second=$work/b/build-here/of/another/name
rm -rf "$work/a" "$work/b" "$work/out-a" "$work/out-b"
mkdir -p "$first" "$second"
git archive HEAD | tar -x -C "$first"
git ls-files -z | tac -s '' | tr '\0' '\n' | grep -v '^$' >"$work/reverse-order"
while IFS= read -r f; do
    mkdir -p "$second/$(dirname "$f")"
    git show "HEAD:$f" >"$second/$f" 2>/dev/null || true
done <"$work/reverse-order"
(cd "$first" && find . -type f -perm -u+x) | (cd "$second" && xargs -r chmod +x)

windows=${RTW_RELEASE_WINDOWS:-1}
say "first build in $first"
(cd "$first" && umask 022 && LANG=C.UTF-8 TZ=UTC RTW_RELEASE_DIRTY=1 \
    RTW_RELEASE_WINDOWS=$windows scripts/release.sh "$work/out-a")

# Another user where this runs as root; the second tree and its output are theirs.
as_other=()
if [ "$(id -u)" = 0 ]; then
    id rtwrepro >/dev/null 2>&1 || useradd --system --no-create-home rtwrepro
    chown -R rtwrepro "$work/b"
    mkdir -p "$work/out-b" && chown rtwrepro "$work/out-b"
    as_other=(runuser -u rtwrepro --)
fi
say "second build in $second"
(cd "$second" && umask 077 && "${as_other[@]}" env LANG=de_DE.UTF-8 LC_ALL= TZ=Pacific/Auckland \
    HOME="$work/b" RTW_RELEASE_DIRTY=1 RTW_RELEASE_WINDOWS="$windows" \
    RTW_QT_WINDOWS="${RTW_QT_WINDOWS:-}" scripts/release.sh "$work/out-b")

differ=()
for f in $(cd "$work/out-a" && ls); do
    if cmp -s "$work/out-a/$f" "$work/out-b/$f"; then
        echo "identical: $f"
    else
        echo "DIFFERENT: $f"
        differ+=("$f")
    fi
done
# The checksums each build wrote hold for the other's files too.
(cd "$work/out-b" && sha256sum --quiet -c "$work/out-a/SHA256SUMS") || differ+=(SHA256SUMS)
if [ ${#differ[@]} -eq 0 ]; then
    [ -z "${1:-}" ] && rm -rf "$work"
    exit 0
fi
command -v diffoscope >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
    --no-install-recommends diffoscope-minimal >/dev/null 2>&1 || true
for f in "${differ[@]}"; do
    diffoscope --text "$work/diff-$f.txt" "$work/out-a/$f" "$work/out-b/$f" >/dev/null 2>&1 || true
    say "$f differs; diffoscope's report: $work/diff-$f.txt"
    head -40 "$work/diff-$f.txt" >&2 || true
done
exit 1
