#!/bin/sh
# Runs the game under a real window manager (openbox) on a private X server and checks that
# the whole frame the window manager draws, title bar and borders included, lies on the screen,
# with the window as large as fits: as designed where it fits, otherwise shrunk by no more than
# the scaling's hundredth. Full screen and back is fullscreen_run.sh's.
# usage: framed_screen_run.sh JOX WM_CLOSE WIDTHxHEIGHT SCALE SCREENSHOT
# Exits 77 when Xvfb, the X tools or openbox are missing, or when openbox cannot start
# (not in continuous integration, where it must).
set -eu
jox=$1
wm_close=$2
screen=$3
scale=$4
shot=$5
work=$(mktemp -d)
fail() {
    echo "FAIL ($screen at scale $scale): $*"
    [ ! -s "$work/jox.log" ] || sed 's/^/  jox: /' "$work/jox.log"
    exit 1
}
. "$(dirname "$0")/../support/xsession.sh"
for tool in Xvfb xwininfo xdotool xprop import openbox; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is missing"
done

start_xvfb "$screen"

start_openbox

env -u QT_QPA_PLATFORM -u QT_SCREEN_SCALE_FACTORS -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION \
    QT_SCALE_FACTOR="$scale" XDG_RUNTIME_DIR="$work" "$jox" >"$work/jox.log" 2>&1 &
jox_pid=$!
wait_for_window

screen_width=${screen%x*}
screen_height=${screen#*x}
field() { echo "$geometry" | sed -n "s/.*$1: *//p"; }
# The frame: the window's own geometry with the extents the window manager gives it.
frame=
read_frame() {
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
    [ -n "$extents" ] || return 1
    geometry=$(xwininfo -id "$window")
    left_extent=$(echo "$extents" | cut -d, -f1)
    right_extent=$(echo "$extents" | cut -d, -f2)
    top_extent=$(echo "$extents" | cut -d, -f3)
    bottom_extent=$(echo "$extents" | cut -d, -f4)
    width=$(field "Width")
    height=$(field "Height")
    frame_left=$(($(field "Absolute upper-left X") - left_extent))
    frame_top=$(($(field "Absolute upper-left Y") - top_extent))
    frame_width=$((width + left_extent + right_extent))
    frame_height=$((height + top_extent + bottom_extent))
    frame="${frame_width}x${frame_height}+$frame_left+$frame_top"
}
# The frame comes a moment after the window, and the window is fitted to it then: what is
# looked at is the frame once it keeps still.
settled() {
    read_frame || return 1
    before=$frame
    sleep 0.3
    read_frame && [ "$frame" = "$before" ]
}
wait_for "frame from openbox that keeps still" settled
echo "window ${width}x${height}, its frame $frame on the $screen screen at scale $scale"

[ "$frame_left" -ge 0 ] && [ "$frame_top" -ge 0 ] &&
    [ $((frame_left + frame_width)) -le "$screen_width" ] &&
    [ $((frame_top + frame_height)) -le "$screen_height" ] ||
    fail "the frame $frame is not whole on the $screen screen"

# As large as fits: 687 x 467 at the scale factor where that fits, otherwise filling the
# screen along one side but for the hundredth the scale is rounded down to (and a pixel).
designed_width=$(awk -v s="$scale" 'BEGIN { printf "%d", 687 * s + 0.5 }')
designed_height=$(awk -v s="$scale" 'BEGIN { printf "%d", 467 * s + 0.5 }')
if [ $((designed_width + left_extent + right_extent)) -le "$screen_width" ] &&
    [ $((designed_height + top_extent + bottom_extent)) -le "$screen_height" ]; then
    [ "$width" -eq "$designed_width" ] && [ "$height" -eq "$designed_height" ] ||
        fail "the window is ${width}x${height}, not the ${designed_width}x${designed_height} that fits"
else
    spare_across=$((screen_width - frame_width))
    spare_down=$((screen_height - frame_height))
    spare=$spare_across
    [ "$spare_down" -ge "$spare" ] || spare=$spare_down
    allowed=$(awk -v s="$scale" 'BEGIN { printf "%d", 687 * s / 100 + 2 }')
    [ "$spare" -le "$allowed" ] ||
        fail "the scaled window leaves $spare pixels spare, more than the $allowed of a hundredth"
fi
import -window root "$shot"

close_window_and_wait
kill "$openbox_pid" 2>/dev/null || true
echo "the window's whole frame is on the $screen screen at scale $scale"
