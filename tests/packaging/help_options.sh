# What a program's help lists, shared by the packaging tests. Sourced, not run.

# The long options on the option lines of a help text ("  -p, --port PATH  ...").
help_options() {
    grep -E '^[[:space:]]+-' | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u
}

# The command names of rtwctl's help: the first word of each line under "Befehle:".
help_commands() {
    sed -n '/^Befehle:/,/^$/s/^  \([a-z][a-z-]*\).*/\1/p'
}
