#!/usr/bin/env bash
# The manual pages keep in step with the programs: every command and option their help
# lists is described, and groff formats the pages without a warning.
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

if [[ -n $rtwprog ]]; then
    check_page "$pages/rtwprog.1"
    check_options "$pages/rtwprog.1" "rtwprog --help" "$("$rtwprog" --help)"
fi

exit $failed
