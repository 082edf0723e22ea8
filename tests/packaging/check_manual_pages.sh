#!/usr/bin/env bash
# The manual pages keep in step with the programs: every command and option their help
# lists is described, each command has a SYNOPSIS line of its own, the files named are the
# ones the programs use, and groff formats the pages without a warning.
# Usage: check_manual_pages.sh RTWCTL RTWPROG|"" PAGE_FOLDER
set -euo pipefail
rtwctl=$1 rtwprog=$2 pages=$3
source "$(dirname "$0")/help_options.sh"
failed=0

fail() {
    echo "FAIL: $*" >&2
    failed=1
}

# The page as plain text, hyphens as typed.
render() {
    LC_ALL=C.UTF-8 groff -man -K utf8 -Tascii -P-cbou "$1" 2>/dev/null
}

check_page() {
    local page=$1 warnings
    [[ -f $page ]] || { fail "$page is missing"; return; }
    warnings=$(LC_ALL=C.UTF-8 groff -man -K utf8 -ww -z "$page" 2>&1)
    [[ -z $warnings ]] || fail "$page: groff warns: $warnings"
    local section text
    text=$(render "$page")
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT FILES EXAMPLES; do
        grep -qx "$section" <<<"$text" || fail "$page has no section $section"
    done
}

# A section of the page as plain text, each input line whole (no filling into a width).
section_of() {
    LC_ALL=C.UTF-8 groff -man -K utf8 -Tascii -P-cbou -rLL=1000n "$1" 2>/dev/null |
        sed -n "/^$2\$/,/^[A-Z]/{/^[A-Z]/d;s/^ *//;p}"
}

# Each option of a help text appears in the page as a whole word.
check_options() {
    local page=$1 what=$2 help=$3 text option options
    text=$(render "$page")
    options=$(help_options <<<"$help")
    [[ -n $options ]] || fail "$what: no options found in the help"
    for option in $options; do
        grep -qE -- "(^|[^a-z-])${option}([^a-z-]|\$)" <<<"$text" ||
            fail "$(basename "$page"): $what lists $option, the page does not"
    done
}

check_page "$pages/rtwctl.1"
tool_help=$("$rtwctl" --help)
check_options "$pages/rtwctl.1" "rtwctl --help" "$tool_help"
commands=$(help_commands <<<"$tool_help")
[[ -n $commands ]] || fail "rtwctl --help lists no commands"
text=$(render "$pages/rtwctl.1")
commands_section=$(sed -n '/^COMMANDS/,/^[A-Z]/p' <<<"$text")
for command in $commands; do
    grep -qE "^ +${command}( |\$)" <<<"$commands_section" ||
        fail "rtwctl.1 does not describe the command $command"
    check_options "$pages/rtwctl.1" "rtwctl $command --help" "$("$rtwctl" "$command" --help)"
done

# SYNOPSIS: one line for each way to run a command, starting "rtwctl COMMAND"; a line that
# names a second command has run two into one.
synopsis=$(section_of "$pages/rtwctl.1" SYNOPSIS)
for command in $commands; do
    grep -qE "^rtwctl ${command}( |\$)" <<<"$synopsis" ||
        fail "rtwctl.1: no SYNOPSIS line starts with rtwctl $command"
done
while read -r -a words; do
    for word in "${words[@]:2}"; do
        for command in $commands; do
            [[ $word != "$command" ]] ||
                fail "rtwctl.1: the SYNOPSIS line '${words[*]}' runs two commands into one"
        done
    done
done <<<"$synopsis"

# FILES: the history as the programs keep it, read off a Send to the emulated unit (the
# folder under HOME and with XDG_DATA_HOME, and the shape of an entry's name: its digits
# and its direction aside).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$rtwctl" new "$work/a.pff"
(unset XDG_DATA_HOME; HOME=$work/home "$rtwctl" send --simulate --quiet "$work/a.pff") ||
    fail "rtwctl send --simulate failed"
HOME=$work/home XDG_DATA_HOME=$work/xdg "$rtwctl" send --simulate --quiet "$work/a.pff" ||
    fail "rtwctl send --simulate failed"
entry=$(find "$work/home" -name '*.pff' | head -n 1)
unit_folder=$(dirname "$entry")
folder="~${unit_folder#"$work/home"}"
folder="${folder%/*}/UNIT/"
xdg_entry=$(find "$work/xdg" -name '*.pff' | head -n 1)
xdg_folder="\$XDG_DATA_HOME${xdg_entry#"$work/xdg"}"
xdg_folder="${xdg_folder%/*/*}"
shape() { sed -E 's/[0-9]/9/g; s/-(read|send)\.pff$/-KIND.pff/'; }
entry_shape=$(basename "$entry" | shape)
for page in rtwctl rtwprog; do
    [[ $page == rtwctl || -n $rtwprog ]] || continue
    files=$(section_of "$pages/$page.1" FILES)
    grep -qxF -- "$folder" <<<"$files" ||
        fail "$page.1: FILES does not name the history folder $folder"
    grep -qF -- "($xdg_folder)" <<<"$(render "$pages/$page.1")" ||
        fail "$page.1 does not name the history folder $xdg_folder"
    examples=$(grep -oE '[^ ()]*[0-9][^ ()]*\.pff' <<<"$files" || true)
    [[ -n $examples ]] || fail "$page.1: FILES shows no history entry"
    for example in $examples; do
        [[ $(shape <<<"$example") == "$entry_shape" ]] ||
            fail "$page.1: FILES shows the history entry $example; rtwctl names one $(basename "$entry")"
    done
done

if [[ -n $rtwprog ]]; then
    check_page "$pages/rtwprog.1"
    check_options "$pages/rtwprog.1" "rtwprog --help" "$("$rtwprog" --help)"
fi

exit $failed
