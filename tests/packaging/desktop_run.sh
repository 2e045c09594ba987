#!/bin/sh
# Runs a game program on a private X server as a player's desktop would: checks that its
# window shows, moved just enough to be whole on the 800 x 600 screen (its designed place,
# 256, 145, would leave it hanging over the right and bottom edges), that its class pairs it
# with the menu entry, that the browser the logo opens does not inherit the game's own
# settings of the toolkit (QT_XCB_NO_MITSHM, QT_NO_GLIB), and that closing the window ends the
# program with status 0.
# usage: desktop_run.sh JOX WM_CLOSE DESKTOP_ENTRY
set -eu
jox=$1
wm_close=$2
entry=$3

work=$(mktemp -d)
xvfb_pid=
jox_pid=
cleanup() {
    [ -z "$jox_pid" ] || kill "$jox_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
fail() {
    echo "FAIL: $*"
    [ ! -s "$work/jox.log" ] || grep -v 'Timer[14] [0-9]' "$work/jox.log" | sed 's/^/  jox: /'
    exit 1
}
# Waits up to 60 s for a condition, given as a command.
wait_for() {
    what=$1
    shift
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        [ "$tries" -le 600 ] || fail "no $what within 60 s"
        sleep 0.1
    done
}

# A private X server on a display number it picks itself, free of any other test's.
Xvfb -displayfd 3 -nolisten tcp -screen 0 800x600x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
xvfb_up() {
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
    [ -s "$work/display" ]
}
wait_for "display from Xvfb" xvfb_up
DISPLAY=:$(cat "$work/display")
export DISPLAY

# With no desktop named, Qt hands web links to xdg-open: a stand-in notes its environment.
mkdir "$work/bin"
cat >"$work/bin/xdg-open" <<STANDIN
#!/bin/sh
env >"$work/browser.env.part" && mv "$work/browser.env.part" "$work/browser.env"
STANDIN
chmod +x "$work/bin/xdg-open"

# The tick lines show that the toolkit's messages, held back while the platform came up,
# flow again once it is.
env -u QT_QPA_PLATFORM -u QT_XCB_NO_MITSHM -u QT_NO_GLIB -u XDG_CURRENT_DESKTOP \
    -u DESKTOP_SESSION PATH="$work/bin:$PATH" QT_LOGGING_RULES="jox.ticks.debug=true" "$jox" >"$work/jox.log" 2>&1 &
jox_pid=$!
window=
window_up() {
    kill -0 "$jox_pid" 2>/dev/null || fail "$jox ended before showing its window"
    window=$(xdotool search --onlyvisible --name '^Atterrissage$' 2>/dev/null | head -n 1) || true
    [ -n "$window" ]
}
wait_for "window titled Atterrissage" window_up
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
for own in QT_XCB_NO_MITSHM QT_NO_GLIB; do
    if grep -q "^$own=" "$work/browser.env"; then
        fail "the browser inherited the game's $own"
    fi
done

"$wm_close" "$window" || fail "could not ask the window to close"
jox_ended() { ! kill -0 "$jox_pid" 2>/dev/null; }
wait_for "end of $jox after its window was closed" jox_ended
rc=0
wait "$jox_pid" || rc=$?
jox_pid=
[ "$rc" -eq 0 ] || fail "$jox exited with status $rc after its window was closed"
echo "$jox showed its window whole, opened the browser cleanly and ended when closed"
