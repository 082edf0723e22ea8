#!/usr/bin/env bash
# Checks the platform rule docs/architecture.md states: a platform pattern of its table on a
# preprocessor line stands only in a platform's half (a name ending in Posix or Win), a
# platform backend folder (posix/, windows/), a header *Platform.h that chooses between the
# halves, or a file the document names as an exception.
#   check_platform.sh ARCHITECTURE.md SOURCE-DIR
# Looks at src/ and tools/rtwctl under SOURCE-DIR.
set -euo pipefail
doc=$1 root=$2

block() { # the lines between "<!-- NAME -->" and "<!-- /NAME -->"
    sed -n "/<!-- $1 -->/,/<!-- \/$1 -->/{//!p}" "$doc"
}

mapfile -t patterns < <(block platform-patterns | sed 's/^[[:space:]]*//; s/[[:space:]]*$//' |
    grep -v -e '^```' -e '^$' || true)
# Each exception is a list item whose first code span is the file's path.
mapfile -t exceptions < <(block platform-exceptions | sed -n 's/^[[:space:]]*- `\([^`]*\)`.*/\1/p')
if [ "${#patterns[@]}" -lt 2 ]; then
    echo "no platform patterns found in $doc" >&2
    exit 1
fi

allowed() { # path relative to the root
    local path=$1 name
    name=${path##*/}
    name=${name%.*}
    case $name in *Posix | *Win) return 0 ;; esac
    case /$path in */posix/* | */windows/*) return 0 ;; esac
    [[ $path == *.h && $name == *Platform ]] && return 0
    local exception
    for exception in "${exceptions[@]}"; do
        [ "$path" = "$exception" ] && return 0
    done
    return 1
}

dirs=()
for dir in src tools/rtwctl; do
    [ -d "$root/$dir" ] && dirs+=("$root/$dir")
done
if [ "${#dirs[@]}" = 0 ]; then
    echo "neither src nor tools/rtwctl under $root" >&2
    exit 1
fi

files=$(find "${dirs[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) | wc -l)

# Every preprocessor line of every source, searched for each pattern in one pass: the files
# and the patterns each uses, as "path pattern pattern...".
declare -A offences=()
while read -r path used; do
    allowed "$path" || offences[$path]=$used
done < <(grep -rH -E '^[[:space:]]*#' --include='*.h' --include='*.cpp' "${dirs[@]}" |
    awk -v root="$root/" -v list="$(printf '%s\n' "${patterns[@]}")" '
        BEGIN { n = split(list, pattern, "\n") }
        {
            split($0, parts, ":"); file = substr(parts[1], length(root) + 1)
            line = substr($0, length(parts[1]) + 2)
            for (i = 1; i <= n; i++)
                if (pattern[i] != "" && index(line, pattern[i]) && !seen[file, i]++)
                    used[file] = used[file] " " pattern[i]
        }
        END { for (file in used) print file used[file] }')

if [ "$files" = 0 ]; then
    echo "no sources found under $root" >&2
    exit 1
fi
if [ "${#offences[@]}" != 0 ]; then
    while IFS= read -r path; do
        echo "$path: ${offences[$path]}: platform code outside a platform's file" >&2
    done < <(printf '%s\n' "${!offences[@]}" | sort)
    echo "${#offences[@]} files break the platform rule of docs/architecture.md" >&2
    exit 1
fi
echo "platform rule holds: ${#patterns[@]} patterns in $files files, ${#exceptions[@]} named exceptions"
