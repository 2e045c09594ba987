#!/bin/sh
# Runs a game program on a private X server as a player's desktop would: checks that its
# window shows, moved just enough to be whole on the 800 x 600 screen (its designed place,
# 256, 145, would leave it hanging over the right and bottom edges), that its class pairs it
# with the menu entry, that the logo opens the browser, and that closing the window ends the
# program with status 0.
# usage: desktop_run.sh JOX WM_CLOSE DESKTOP_ENTRY
set -eu
jox=$1
wm_close=$2
entry=$3

work=$(mktemp -d)
fail() {
    echo "FAIL: $*"
    [ ! -s "$work/jox.log" ] || grep -v 'Timer[14] [0-9]' "$work/jox.log" | sed 's/^/  jox: /'
    exit 1
}
. "$(dirname "$0")/../support/xsession.sh"

start_xvfb 800x600

stand_in_browser

# The tick lines show that the toolkit's messages, held back while the platform came up,
# flow again once it is.
env -u QT_QPA_PLATFORM -u XDG_CURRENT_DESKTOP \
    -u DESKTOP_SESSION PATH="$work/bin:$PATH" QT_LOGGING_RULES="jox.ticks.debug=true" "$jox" >"$work/jox.log" 2>&1 &
jox_pid=$!
wait_for_window
echo "window $window of $jox is up on $DISPLAY"

ticking() { grep -q 'Timer1 [0-9]' "$work/jox.log"; }
wait_for "tick line from Timer1 on standard error" ticking

# No window manager frames it, so the window's corner is its client area's.
geometry=$(xwininfo -id "$window")
left=$(echo "$geometry" | sed -n 's/.*Absolute upper-left X: *//p')
top=$(echo "$geometry" | sed -n 's/.*Absolute upper-left Y: *//p')
[ "$left,$top" = "113,133" ] ||
    fail "the 687 x 467 window is at $left,$top on the 800 x 600 screen, not at 113,133"

# On X11 the task bar pairs the window with its menu entry, and so its icon, by this class.
class=$(sed -n 's/^StartupWMClass=//p' "$entry")
xprop -id "$window" WM_CLASS | grep -q "= \"[^\"]*\", \"$class\"\$" ||
    fail "the window's $(xprop -id "$window" WM_CLASS) does not end with the StartupWMClass \"$class\""

# The logo, 45 x 45 at 633, 414 of the window, opens the maker's page.
xdotool mousemove --window "$window" 655 436 click 1
browser_ran() { [ -f "$work/browser.env" ]; }
wait_for "browser started by a click on the logo" browser_ran

close_window_and_wait
echo "$jox showed its window whole, opened the browser cleanly and ended when closed"
