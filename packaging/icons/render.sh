#!/usr/bin/env bash
# Renders the PNG sizes of the icon from rtwprog.svg. The PNGs are kept in the repository so
# the build needs no SVG renderer; run this (needs librsvg2-bin) after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" rtwprog.svg -o "rtwprog-$size.png"
done
