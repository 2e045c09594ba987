#!/bin/sh
# The scalable icon is the same design as the drawn ones: rendered at 256 pixels by librsvg,
# as desktops render it, it must match the 256-pixel icon but for the smoothing of edges.
# usage: svg_matches.sh ICON_DIR
set -eu
icons=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rsvg-convert -w 256 -h 256 "$icons/jox.svg" -o "$work/svg.png"
# compare prints the root mean square error, and the same normalised to 0..1 in brackets.
error=$(compare -metric RMSE "$work/svg.png" "$icons/jox-256.png" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')
[ -n "$error" ] || { echo "FAIL: compare gave no error figure"; exit 1; }
echo "root mean square difference: $error"
awk -v e="$error" 'BEGIN { exit !(e < 0.01) }' ||
    { echo "FAIL: the SVG rendered at 256 pixels differs from jox-256.png by $error"; exit 1; }
