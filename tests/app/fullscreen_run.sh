#!/bin/sh
# Runs the game under openbox on a private X server and takes it to full screen and back, by
# F11, by Escape and by the window manager's own request: full screen, the window fills the
# screen with the game at SCALE times its size in the middle, black around it; back, the frame
# is where and as large as it was.
# usage: fullscreen_run.sh JOX WM_CLOSE WIDTHxHEIGHT SCALE SCREENSHOT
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
    echo "FAIL ($screen): $*"
    [ ! -s "$work/jox.log" ] || sed 's/^/  jox: /' "$work/jox.log"
    exit 1
}
. "$(dirname "$0")/../support/xsession.sh"
for tool in Xvfb xwininfo xdotool xprop wmctrl import convert openbox; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is missing"
done

start_xvfb "$screen"
start_openbox

env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u XDG_CURRENT_DESKTOP \
    -u DESKTOP_SESSION XDG_RUNTIME_DIR="$work" "$jox" --mute >"$work/jox.log" 2>&1 &
jox_pid=$!
wait_for_window

# The game's window on the screen, whichever shows it: "WIDTHxHEIGHT+X+Y" of its inside.
shown=
read_shown() {
    window=$(xdotool search --onlyvisible --name '^Atterrissage$' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] || return 1
    geometry=$(xwininfo -id "$window") || return 1
    field() { echo "$geometry" | sed -n "s/.*$1: *//p"; }
    shown="$(field Width)x$(field Height)+$(field 'Absolute upper-left X')+$(field 'Absolute upper-left Y')"
}
# What is looked at is the window once it keeps still.
settled() {
    read_shown || return 1
    before=$shown
    sleep 0.3
    read_shown && [ "$shown" = "$before" ]
}
wait_for "window that keeps still" settled
windowed=$shown
echo "in its window: $windowed"

screen_width=${screen%x*}
screen_height=${screen#*x}
game_width=$((687 * scale))
game_height=$((467 * scale))
expected_game="${game_width}x${game_height}+$(((screen_width - game_width) / 2))+$(((screen_height - game_height) / 2))"
filled() { settled && [ "$shown" = "${screen}+0+0" ]; }
back() { settled && [ "$shown" = "$windowed" ]; }
# Full screen: the screen filled, the game where it should be, pure black all around it (the
# game's own edges are the window's light ground).
check_full() {
    wait_for "full screen after $1" filled
    sleep 0.5
    import -window root "$shot"
    game=$(convert "$shot" -trim -format '%wx%h%O' info:)
    echo "full screen after $1: the game at $game"
    [ "$game" = "$expected_game" ] ||
        fail "after $1 the game is at $game, not $expected_game (see $shot)"
}

# The keys as the player's keyboard sends them, to the window that has the focus: the game's,
# in its window as in full screen.
xdotool key F11
check_full F11
xdotool key F11
wait_for "window as it was after the second F11" back

xdotool key F11
check_full "F11 again"
xdotool key Escape
wait_for "window as it was after Escape" back

wmctrl -i -r "$window" -b add,fullscreen
check_full "the window manager's request"
wmctrl -i -r "$window" -b remove,fullscreen
wait_for "window as it was after the window manager's leaving full screen" back

close_window_and_wait
kill "$openbox_pid" 2>/dev/null || true
echo "full screen and back by F11, Escape and the window manager on the $screen screen"
