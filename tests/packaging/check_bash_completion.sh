#!/usr/bin/env bash
# The bash completion of rtwctl offers its commands, each command's options, .pff files
# as operands and any file after the options that take one.
# Usage: check_bash_completion.sh RTWCTL COMPLETION_FILE
set -euo pipefail
rtwctl=$1 completion=$2
source "$(dirname "$0")/help_options.sh"
failed=0

fail() {
    echo "FAIL: $*" >&2
    failed=1
}

# bash-completion's helpers, then ours, as an interactive shell would load them.
set +eu
source /usr/share/bash-completion/bash_completion
source "$completion"
set -eu
PATH=$(dirname "$rtwctl"):$PATH

# The completions of a command line whose last word is being typed, one a line, sorted.
complete_line() {
    local COMP_WORDS=("$@") COMP_CWORD=$(($# - 1)) COMP_LINE="$*" COMP_POINT COMPREPLY=()
    COMP_POINT=${#COMP_LINE}
    set +eu
    _rtwctl rtwctl "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    set -eu
    [[ ${#COMPREPLY[@]} -eq 0 ]] || printf '%s\n' "${COMPREPLY[@]}" | sort
}

# Every word of the expected list is among the completions.
expect() {
    local what=$1 expected=$2 got=$3 word
    for word in $expected; do
        grep -qxF -- "$word" <<<"$got" || fail "$what: '$word' not offered (got: $(echo $got))"
    done
}

commands=$("$rtwctl" --help | help_commands)
[[ -n $commands ]] || fail "rtwctl --help lists no commands"
expect "rtwctl <TAB>" "$commands help" "$(complete_line rtwctl '')"
expect "rtwctl -<TAB>" "$("$rtwctl" --help | help_options)" "$(complete_line rtwctl -)"
expect "rtwctl help <TAB>" "$commands" "$(complete_line rtwctl help '')"
[[ $(complete_line rtwctl se) == send ]] || fail "rtwctl se<TAB> does not give send alone"
# --lang takes a language, is no command, and the help is read the same in every language.
expect "rtwctl --lang <TAB>" "de en sk" "$(complete_line rtwctl --lang '')"
expect "rtwctl --lang sk <TAB>" "$commands help" "$(complete_line rtwctl --lang sk '')"
expect "rtwctl check --lang <TAB>" "de en sk" "$(complete_line rtwctl check --lang '')"
expect "rtwctl <TAB> in Slovak" "$commands help" "$(LANG=sk_SK.UTF-8 complete_line rtwctl '')"
expect "rtwctl check -<TAB> in Slovak" "--lang --help" \
    "$(LANG=sk_SK.UTF-8 complete_line rtwctl check -)"
for command in $commands; do
    expect "rtwctl $command -<TAB>" "$("$rtwctl" "$command" --help | help_options)" \
        "$(complete_line rtwctl "$command" -)"
done

# Operands are settings files (and folders to reach them); option values are any file.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/folder"
touch "$work/alarm.pff" "$work/notes.txt"
cd "$work"
got=$(complete_line rtwctl send '')
expect "rtwctl send <TAB>" "alarm.pff folder" "$got"
grep -qx notes.txt <<<"$got" && fail "rtwctl send <TAB> offers notes.txt"
expect "rtwctl send -q <TAB>" "alarm.pff" "$(complete_line rtwctl send -q '')"
expect "rtwctl read --trace <TAB>" "notes.txt alarm.pff" "$(complete_line rtwctl read --trace '')"
expect "rtwctl sim --dump <TAB>" "notes.txt" "$(complete_line rtwctl sim --dump '')"
# Without a USB serial device, --port falls back to paths (a pseudo-terminal, say).
expect "rtwctl send --port /dev/nu<TAB>" "/dev/null" "$(complete_line rtwctl send --port /dev/nu)"

exit $failed
