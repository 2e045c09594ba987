# The pieces of a game run on a private X server that the X11 test scripts share. Source it
# after setting `work` (a scratch folder) and defining `fail MESSAGE`; it sets up the cleanup
# of the server and the game it starts.
xvfb_pid=
jox_pid=
cleanup() {
    [ -z "$jox_pid" ] || kill "$jox_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# Exits as a skipped test (77) for something missing here; in CI, where everything must be
# there, as a failure.
skip() {
    if [ -n "${CI:-}" ]; then
        echo "FAIL: $*"
        exit 1
    fi
    echo "skipped: $*"
    exit 77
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

xvfb_up() {
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
    [ -s "$work/display" ]
}
# start_xvfb WIDTHxHEIGHT: a private X server on a display number it picks itself, free of
# any other test's; exports DISPLAY.
start_xvfb() {
    Xvfb -displayfd 3 -nolisten tcp -screen 0 "$1x24" 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    wait_for "display from Xvfb" xvfb_up
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
}

# With no desktop named, Qt hands web links to xdg-open: a stand-in in $work/bin notes its
# environment in $work/browser.env.
stand_in_browser() {
    mkdir "$work/bin"
    cat >"$work/bin/xdg-open" <<STANDIN
#!/bin/sh
env >"$work/browser.env.part" && mv "$work/browser.env.part" "$work/browser.env"
STANDIN
    chmod +x "$work/bin/xdg-open"
}

window=
window_up() {
    kill -0 "$jox_pid" 2>/dev/null || fail "$jox ended before showing its window"
    window=$(xdotool search --onlyvisible --name '^Atterrissage$' 2>/dev/null | head -n 1) || true
    [ -n "$window" ]
}
# Waits for the game started as $jox_pid to show its window; sets `window` to its id.
wait_for_window() {
    wait_for "window titled Atterrissage" window_up
}

# Closes the game's window as the desktop would (through WM_CLOSE) and expects the game to end
# with status 0.
close_window_and_wait() {
    "$wm_close" "$window" || fail "could not ask the window to close"
    wait_for "end of $jox after its window was closed" jox_ended
    rc=0
    wait "$jox_pid" || rc=$?
    jox_pid=
    [ "$rc" -eq 0 ] || fail "$jox exited with status $rc after its window was closed"
}
jox_ended() { ! kill -0 "$jox_pid" 2>/dev/null; }

# start_openbox: openbox on the private server, with its own default configuration and none of
# the user's, and waits until it manages the screen; skipped when it cannot start.
openbox_pid=
start_openbox() {
    mkdir -p "$work/config" "$work/cache"
    XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" openbox --sm-disable \
        >"$work/openbox.log" 2>&1 &
    openbox_pid=$!
    trap 'kill "$openbox_pid" 2>/dev/null || true; cleanup' EXIT
    tries=0
    until openbox_up; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ] || ! kill -0 "$openbox_pid" 2>/dev/null; then
            sed 's/^/  openbox: /' "$work/openbox.log"
            skip "openbox could not start"
        fi
        sleep 0.1
    done
}
openbox_up() {
    kill -0 "$openbox_pid" 2>/dev/null || return 1
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
