#!/usr/bin/env bash
# The configuration sheet of a full configuration, as scripts make it: rtwprog --sheet
# (a PDF, checked with pdftotext) and rtwctl sheet (HTML), each holding every filled
# number, each SMS text and masked codes; the PDF at most 4 pages on A4 and Letter.
#   check_sheet.sh RTWPROG RTWCTL
set -euo pipefail
rtwprog=$1 rtwctl=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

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
    grep -q "••••" "$file" || { echo "$what: no masked code" >&2; failures=$((failures + 1)); }
}

for paper in a4 letter; do
    "$rtwprog" --sheet "$work/$paper.pdf" --paper "$paper" "$work/full.pff"
    pdftotext -layout "$work/$paper.pdf" "$work/$paper.txt"
    check_text "$work/$paper.txt" "PDF ($paper)"
    pages=$(pdfinfo "$work/$paper.pdf" | sed -n 's/^Pages: *//p')
    [ "$pages" -le 4 ] || { echo "PDF ($paper): $pages pages" >&2; failures=$((failures + 1)); }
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

[ "$failures" = 0 ]
echo "sheet: PDF and HTML hold every number, every text and masked codes"
