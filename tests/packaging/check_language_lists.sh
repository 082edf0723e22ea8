#!/usr/bin/env bash
# Every place that names the programs' languages names those of src/text/languages.txt, in
# its order: the completion of --lang, --lang in both manual pages, and rtwctl's help and
# refusal of a language it does not have (in every language it speaks).
# Usage: check_language_lists.sh LANGUAGES.TXT RTWCTL SOURCE-DIR
set -euo pipefail
table=$1 rtwctl=$2 root=$3
failed=0

fail() {
    echo "FAIL: $*" >&2
    failed=1
}
expect() { # what expected actual
    [ "$2" = "$3" ] || fail "$1: expected '$2', found '$3'"
}

mapfile -t codes < <(awk '!/^[[:space:]]*(#|$)/ { print $1 }' "$table")
[ "${#codes[@]}" -ge 2 ] || { echo "FAIL: $table names fewer than two languages" >&2; exit 1; }
# "de, en or sk" with the word for "or".
listed() {
    local joined="" i last=$((${#codes[@]} - 1))
    for ((i = 0; i < last; i++)); do
        joined+="${joined:+, }${codes[i]}"
    done
    echo "$joined $1 ${codes[last]}"
}

# The completion offers the codes after --lang.
set +eu
source /usr/share/bash-completion/bash_completion
source "$root/packaging/bash-completion/rtwctl"
set -eu
offered() {
    local COMP_WORDS=(rtwctl "$@" '') COMP_CWORD=$(($# + 1)) COMPREPLY=()
    local COMP_LINE="${COMP_WORDS[*]}" COMP_POINT
    COMP_POINT=${#COMP_LINE}
    set +eu
    _rtwctl rtwctl '' "${COMP_WORDS[COMP_CWORD - 1]}"
    set -eu
    echo "${COMPREPLY[*]}"
}
expect "rtwctl --lang <TAB>" "${codes[*]}" "$(offered --lang)"

# Each manual page's --lang paragraph names the codes, one .B line each; rtwprog's synopsis
# lists them.
for page in rtwctl rtwprog; do
    named=$(awk '/^\.BI \\-\\-lang /,/^\.(TP|SS|SH)$/' "$root/packaging/man/$page.1.in" |
        sed -n 's/^\.B \([a-z][a-z]\)$/\1/p' | paste -sd' ')
    expect "--lang in $page(1)" "${codes[*]}" "$named"
done
synopsis=$(sed -n 's/^\.RB \[ \\-\\-lang " \(.*\)" \]$/\1/p' "$root/packaging/man/rtwprog.1.in")
expect "rtwprog(1)'s synopsis" "$(IFS='|'; echo "${codes[*]}" | sed 's/|/ | /g')" "$synopsis"

# rtwctl's help and its refusal of another language, in German (the sources' words) exactly,
# and naming every code in each language.
help=$("$rtwctl" --lang de --help)
grep -qF -- "--lang LANG  in der Sprache LANG: $(listed oder) (" <<<"$help" ||
    fail "rtwctl --help does not offer --lang $(listed or)"
for code in "${codes[@]}"; do
    refusal=$("$rtwctl" --lang "$code" --lang xx 2>&1 >/dev/null || true)
    [ -n "$refusal" ] || fail "rtwctl --lang $code --lang xx: no refusal"
    if [ "$code" = "${codes[0]}" ]; then
        grep -qF -- "--lang nimmt $(listed oder)." <<<"$refusal" ||
            fail "rtwctl's refusal does not name $(listed oder): $refusal"
    fi
    line=$(head -n 1 <<<"$refusal")
    for named in "${codes[@]}"; do
        grep -qw -- "$named" <<<"${line#*--lang}" ||
            fail "rtwctl's refusal in '$code' does not name '$named': $line"
    done
done

[ "$failed" = 0 ] && echo "every list of languages names ${codes[*]}"
exit "$failed"
