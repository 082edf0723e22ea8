#!/usr/bin/env bash
# The configuration sheet of a full configuration, as scripts make it: rtwprog --sheet
# (a PDF, checked with pdftotext) and rtwctl sheet (HTML), each holding every filled
# number, each SMS text, no codes, the file's name without its folder and the fingerprint
# rtwctl check names; the PDF at most 4 pages on A4 and Letter, each page's footer naming
# the file, the fingerprint and the page of how many.
# The sheet's page footer speaks the language the program chose: --lang, else the user's
# choice (Hilfe > Sprache), else the environment's.
#   check_sheet.sh RTWPROG RTWCTL
set -euo pipefail
rtwprog=$1 rtwctl=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
# German, whatever language the machine is set to; a user's choice is none of ours.
unset LANGUAGE LC_MESSAGES
export LC_ALL=C.UTF-8 XDG_CONFIG_HOME="$work/config"

# Every entry 14 characters, every SMS text long, the codes set.
"$rtwctl" new "$work/full.pff"
i=0
while IFS= read -r line; do
    case $line in
    edit*=*) i=$((i + 1)); printf '%s=+4917%09d\r\n' "${line%%=*}" "$i" ;;
    memoSMS*=*) printf '%s=SMS %s Gerät Übertragung € ok\r\n' "${line%%=*}" "${line%%=*}" ;;
    MemoDTMF*=*) printf '%s=4711\r\n' "${line%%=*}" ;;
    *) printf '%s\n' "$line" ;;
    esac
done < <(iconv -f CP1252 -t UTF-8 "$work/full.pff") >"$work/utf8.pff"
iconv -f UTF-8 -t CP1252 "$work/utf8.pff" >"$work/full.pff"
[ "$i" = 184 ] || { echo "expected 184 entries, wrote $i" >&2; exit 1; }

failures=0
check_text() { # file what
    local file=$1 what=$2
    for n in $(seq 1 184); do
        grep -q -- "$(printf '+4917%09d' "$n")" "$file" || { echo "$what: number $n missing" >&2; failures=$((failures + 1)); }
    done
    for key in memoSMSV1 memoSMSNV2 memoSMSZAP1 memoSMSVYP2; do
        grep -q "SMS $key Gerät Übertragung € ok" "$file" || { echo "$what: $key missing" >&2; failures=$((failures + 1)); }
    done
    if grep -q 4711 "$file"; then echo "$what: a code is shown" >&2; failures=$((failures + 1)); fi
    if grep -q "$work" "$file"; then echo "$what: the local folder is shown" >&2; failures=$((failures + 1)); fi
    grep -q "$fingerprint" "$file" || { echo "$what: no $fingerprint" >&2; failures=$((failures + 1)); }
    for field in Kunde: Anlage/Standort: Errichter: "Seriennummer des Wählgeräts:" "Unterschrift Kunde"; do
        grep -q "$field" "$file" || { echo "$what: no $field" >&2; failures=$((failures + 1)); }
    done
}
fingerprint=$("$rtwctl" check "$work/full.pff")
[[ $fingerprint =~ ^Fingerabdruck:\ [0-9A-F]{4}-[0-9A-F]{4}$ ]] ||
    { echo "rtwctl check: '$fingerprint'" >&2; exit 1; }

for paper in a4 letter; do
    "$rtwprog" --sheet "$work/$paper.pdf" --paper "$paper" "$work/full.pff"
    pdftotext -layout "$work/$paper.pdf" "$work/$paper.txt"
    check_text "$work/$paper.txt" "PDF ($paper)"
    pages=$(pdfinfo "$work/$paper.pdf" | sed -n 's/^Pages: *//p')
    [ "$pages" -le 4 ] || { echo "PDF ($paper): $pages pages" >&2; failures=$((failures + 1)); }
    # Every page's footer: a loose page still says which configuration it belongs to.
    for page in $(seq 1 "$pages"); do
        pdftotext -f "$page" -l "$page" -layout "$work/$paper.pdf" - | grep -q \
            "full\.pff · .* · $fingerprint .*Seite $page von $pages" ||
            { echo "PDF ($paper): no footer on page $page" >&2; failures=$((failures + 1)); }
    done
done
"$rtwctl" sheet "$work/full.pff" "$work/sheet.html"
check_text "$work/sheet.html" "HTML"
"$rtwprog" --sheet "$work/codes.pdf" --show-codes "$work/full.pff"
pdftotext "$work/codes.pdf" "$work/codes.txt"
grep -q 4711 "$work/codes.txt" || { echo "--show-codes: no code" >&2; failures=$((failures + 1)); }

# A PDF that cannot be written says so and leaves nothing.
status=0
"$rtwprog" --sheet "$work/missing/out.pdf" "$work/full.pff" 2>"$work/err" || status=$?
[ "$status" = 2 ] && grep -q "kann nicht geschrieben werden" "$work/err" ||
    { echo "unwritable PDF: exit $status" >&2; failures=$((failures + 1)); }
[ ! -e "$work/missing" ] || { echo "unwritable PDF left something" >&2; failures=$((failures + 1)); }

# The language: the words of the first page's footer, from a sheet made with the
# environment's variables given before "--" and rtwprog's options after it.
footer() {
    local variables=()
    while [ "$1" != -- ]; do
        variables+=("$1")
        shift
    done
    shift
    env -u LC_ALL "${variables[@]}" "$rtwprog" --sheet "$work/lang.pdf" "$@" "$work/full.pff"
    pdftotext "$work/lang.pdf" - | grep -o -m 1 'Seite 1 von\|Page 1 of\|Strana 1 z' || true
}
expect_footer() { # expected, then as footer
    local expected=$1 got
    shift
    got=$(footer "$@")
    [ "$got" = "$expected" ] ||
        { echo "language of $*: footer '$got' instead of '$expected'" >&2; failures=$((failures + 1)); }
}
expect_footer "Seite 1 von" LANG=C --
expect_footer "Seite 1 von" LANG=de_DE.UTF-8 --
expect_footer "Page 1 of" LANG=en_US.UTF-8 --
expect_footer "Strana 1 z" LANG=sk_SK.UTF-8 --
expect_footer "Strana 1 z" LANG=en_US.UTF-8 LC_MESSAGES=sk_SK.UTF-8 --
expect_footer "Seite 1 von" LANG=fr_FR.UTF-8 --
expect_footer "Page 1 of" LANG=sk_SK.UTF-8 -- --lang en
expect_footer "Strana 1 z" LANG=de_DE.UTF-8 -- --lang sk
expect_footer "Seite 1 von" LANG=en_US.UTF-8 -- --lang de
# The user's choice of Hilfe > Sprache, kept in the user's settings, goes before the
# environment's and after --lang.
mkdir -p "$work/config/rtwprog"
printf '[General]\nlanguage=sk\n' >"$work/config/rtwprog/rtwprog.conf"
expect_footer "Strana 1 z" LANG=en_US.UTF-8 --
expect_footer "Page 1 of" LANG=de_DE.UTF-8 -- --lang en
rm "$work/config/rtwprog/rtwprog.conf"
# A language we do not have is refused as any bad option is, before there is a window.
status=0
env -u LC_ALL LANG=C "$rtwprog" --lang fr 2>"$work/err" || status=$?
[ "$status" = 2 ] && grep -q -- "--lang nimmt de, en oder sk." "$work/err" ||
    { echo "--lang fr: exit $status, $(cat "$work/err")" >&2; failures=$((failures + 1)); }

[ "$failures" = 0 ]
echo "sheet: PDF and HTML hold every number, every text and masked codes, in each language"
