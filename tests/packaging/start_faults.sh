#!/bin/sh
# Starts the game where no window can open and checks that it says why in one line on
# standard error and exits with status 1, without aborting.
# usage: start_faults.sh JOX
set -u
jox=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A display number with no server behind it.
absent=4059
while [ -e "/tmp/.X11-unix/X$absent" ]; do
    absent=$((absent + 1))
done

status=0
check() {
    what=$1
    shift
    rc=0
    (cd "$work" && env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$@" "$jox" >"$work/out" 2>"$work/err") || rc=$?
    lines=$(wc -l <"$work/err")
    if [ "$rc" -ne 1 ] || [ "$lines" -ne 1 ] || [ -s "$work/out" ] ||
        ! grep -q '^jox: .*; ' "$work/err"; then
        echo "FAIL: $what: status $rc (1 expected), $lines line(s) on standard error (1 expected):"
        sed 's/^/  /' "$work/err" "$work/out"
        status=1
    else
        echo "ok: $what: $(cat "$work/err")"
    fi
    if ls "$work"/core* >/dev/null 2>&1; then
        echo "FAIL: $what left a core dump"
        status=1
        rm -f "$work"/core*
    fi
}

check "no display" env -u DISPLAY
check "a display with no server" env DISPLAY=:$absent
check "a platform plugin that is not there" env QT_QPA_PLATFORM=nosuchplatform DISPLAY=:$absent
exit $status
