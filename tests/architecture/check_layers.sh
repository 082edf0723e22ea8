#!/usr/bin/env bash
# Checks the libraries' arrows against the layers docs/architecture.md states: the link
# graph CMake wrote (one "from -> to" per line) and every #include of one folder's header
# from another folder. A library may use only libraries of lower layers. Within the window,
# no two files may include each other.
#   check_layers.sh ARCHITECTURE.md LINK-GRAPH SOURCE-DIR
set -euo pipefail
doc=$1 graph=$2 root=$3

declare -A layer=()
n=0
# The block between "<!-- layers -->" and "<!-- /layers -->", lowest layer first, one layer
# per line, libraries separated by blanks.
while read -r line; do
    [[ $line == '```'* || -z $line ]] && continue
    n=$((n + 1))
    for name in $line; do
        layer[$name]=$n
    done
done < <(sed -n '/<!-- layers -->/,/<!-- \/layers -->/{//!p}' "$doc")
if [ "$n" -lt 2 ]; then
    echo "no layers found in $doc" >&2
    exit 1
fi

failures=0
check() { # from to where
    local from=$1 to=$2 where=$3
    if [ -z "${layer[$from]:-}" ] || [ -z "${layer[$to]:-}" ]; then
        echo "$where: $from -> $to: a library the document does not place" >&2
        failures=$((failures + 1))
    elif [ "${layer[$to]}" -ge "${layer[$from]}" ]; then
        echo "$where: $from -> $to runs against the documented order" >&2
        failures=$((failures + 1))
    fi
}

arrows=0
while read -r from arrow to; do
    [ "$arrow" = "->" ] || continue
    arrows=$((arrows + 1))
    check "$from" "$to" "link graph"
done <"$graph"
if [ "$arrows" = 0 ]; then
    echo "the link graph $graph has no arrows" >&2
    exit 1
fi

# Headers: src/<folder>/... and tools/rtwctl (cli) include "<folder>/...".
folders=" ${!layer[*]} "
sources=("$root/src")
[ -d "$root/tools/rtwctl" ] && sources+=("$root/tools/rtwctl")
while IFS= read -r hit; do
    file=${hit%%:*}
    target=${hit#*#include \"}
    target=${target%%/*}
    [[ $folders == *" $target "* ]] || continue
    case $file in
    */tools/rtwctl/*) from=cli ;;
    *) from=${file#"$root"/src/}; from=${from%%/*} ;;
    esac
    [ "$from" = "$target" ] && continue
    check "$from" "$target" "${file#"$root"/}"
done < <(grep -rH '^#include "[a-z]*/' "${sources[@]}")

# Within the window no two files include each other: X.h or X.cpp includes "ui/.../Y.h" while
# Y.h or Y.cpp includes "ui/.../X.h". A file is named by its path without the extension.
declare -A uiIncludes=()
while IFS= read -r hit; do
    file=${hit%%:*}
    from=${file#"$root"/src/}
    from=${from%.*}
    to=${hit#*#include \"}
    to=${to%%\"*}
    to=${to%.h}
    [ "$from" = "$to" ] || uiIncludes["$from $to"]=1
done < <(grep -rH '^#include "ui/.*\.h"' --include='*.h' --include='*.cpp' "$root/src/ui" || true)
while read -r from to; do
    if [[ $from < $to ]] && [ -n "${uiIncludes["$to $from"]:-}" ]; then
        echo "src/$from and src/$to include each other" >&2
        failures=$((failures + 1))
    fi
done < <(printf '%s\n' "${!uiIncludes[@]}" | sort)

if [ "$failures" != 0 ]; then
    echo "$failures arrows or mutual includes against docs/architecture.md" >&2
    exit 1
fi
echo "layers hold: $arrows library arrows and every include follow the documented order"
