#!/bin/sh
# Runs the game on a private X server of the given size, with no window manager, and checks
# that its window is whole on the screen at the size it should have there, that it is drawn
# whole (no black holes where controls should be), and that a click on its logo, scaled with
# the window, still opens the browser, and that closing the window ends the game with status 0.
# usage: small_screen_run.sh JOX WM_CLOSE WIDTHxHEIGHT EXPECTED_WIDTHxHEIGHT SCREENSHOT
# Exits 77 when Xvfb or the X tools are missing.
set -eu
jox=$1
wm_close=$2
screen=$3
expected=$4
shot=$5
for tool in Xvfb xwininfo xdotool import convert; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is missing"; exit 77; }
done

work=$(mktemp -d)
fail() {
    echo "FAIL ($screen): $*"
    [ ! -s "$work/jox.log" ] || sed 's/^/  jox: /' "$work/jox.log"
    exit 1
}
. "$(dirname "$0")/../support/xsession.sh"

start_xvfb "$screen"

stand_in_browser

env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u XDG_CURRENT_DESKTOP \
    -u DESKTOP_SESSION PATH="$work/bin:$PATH" XDG_RUNTIME_DIR="$work" "$jox" >"$work/jox.log" 2>&1 &
jox_pid=$!
wait_for_window

field() { echo "$geometry" | sed -n "s/.*$1: *//p"; }
geometry=$(xwininfo -id "$window")
left=$(field "Absolute upper-left X")
top=$(field "Absolute upper-left Y")
width=$(field "Width")
height=$(field "Height")
echo "window ${width}x${height} at $left,$top on the $screen screen"
screen_width=${screen%x*}
screen_height=${screen#*x}
[ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ $((left + width)) -le "$screen_width" ] &&
    [ $((top + height)) -le "$screen_height" ] ||
    fail "the ${width}x${height} window at $left,$top is not whole on the $screen screen"
[ "${width}x${height}" = "$expected" ] ||
    fail "the window is ${width}x${height}, not $expected"

# Drawn whole: the control panels, right of the altitude column, are light but for their
# texts and frames. A control left undrawn shows black.
sleep 1
import -window "$window" "$shot"
light=$(convert "$shot" -crop "45%x100%+$((width * 55 / 100))+0" +repage -colorspace Gray \
    -threshold 20% -format '%[fx:mean]' info:)
echo "light share of the control panels: $light"
awk -v light="$light" 'BEGIN { exit !(light > 0.85) }' ||
    fail "only $light of the control panels is light: controls are not drawn (see $shot)"

# The logo, 45 x 45 at 633, 414 of the window as designed, in the bottom right corner: a
# dark ball on the light panel where it is drawn, the panel's grey where the drawing was cut.
logo=$(convert "$shot" -crop "$((45 * width / 687))x$((45 * height / 467))+$((633 * width / 687))+$((414 * height / 467))" \
    +repage -colorspace Gray -format '%[fx:mean]' info:)
echo "mean lightness of the logo: $logo"
awk -v logo="$logo" 'BEGIN { exit !(logo < 0.6) }' ||
    fail "the logo is not drawn in the window's corner (lightness $logo, see $shot)"

# The logo opens the maker's page.
xdotool mousemove --window "$window" $((655 * width / 687)) $((436 * height / 467)) click 1
browser_ran() { [ -f "$work/browser.env" ]; }
wait_for "browser started by a click on the logo" browser_ran

close_window_and_wait
echo "the game's window is whole and drawn on the $screen screen, its logo opens the browser,"
echo "and closing it ends the game"
