#!/usr/bin/env bash
# Draws the program's icons in window/icons/: a quill over a sheet of
# ciphered lines. quillmar-48.png is the window's designed icon, 48 x 48
# pixels in 256 colours; quillmar.svg draws the same, and the PNGs of the
# other sizes for the window and the desktop's icon theme come from it.
# Needs ImageMagick and librsvg2-bin.
set -euo pipefail
cd "$(dirname "$0")/../window/icons"
convert -size 48x48 xc:none \
  -fill '#f4ecd8' -stroke '#7a5c2e' -strokewidth 2 -draw 'roundrectangle 4,6 40,44 4,4' \
  -stroke '#800000' -strokewidth 2 \
  -draw 'line 10,16 30,16' -draw 'line 10,23 26,23' -draw 'line 10,30 28,30' -draw 'line 10,37 22,37' \
  -stroke '#303030' -strokewidth 1 -fill '#ffffff' \
  -draw 'path "M 44,2 C 34,6 26,18 22,34 C 30,26 40,16 44,2 Z"' \
  -stroke '#303030' -strokewidth 2 -draw 'line 22,34 19,42' \
  -colors 256 PNG8:quillmar-48.png
for size in 16 32 64 128 256; do
  rsvg-convert -w "$size" -h "$size" quillmar.svg -o "quillmar-$size.png"
done
