#!/bin/sh
# Starts the game where no window can open and checks that it says why in one line on
# standard error, naming what was asked for, and exits with status 1, without aborting and
# without waiting for ever.
# usage: start_faults.sh JOX
set -u
jox=$(realpath "$1")
work=$(mktemp -d)
silent=
trap '[ -n "$silent" ] && kill "$silent" 2>/dev/null; rm -rf "$work"' EXIT

# A display number with no server behind it.
free_display() {
    n=$1
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do
        n=$((n + 1))
    done
    echo "$n"
}
absent=$(free_display 4059)
other=$(free_display $((absent + 1)))

status=0
# check WHAT WORDS COMMAND...: runs COMMAND... JOX $args, whose one line must hold WORDS.
args=
check() {
    what=$1
    words=$2
    shift 2
    rc=0
    start=$(date +%s)
    (cd "$work" && env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work" "$@" "$jox" $args \
        >"$work/out" 2>"$work/err") || rc=$?
    took=$(($(date +%s) - start))
    lines=$(wc -l <"$work/err")
    if [ "$rc" -ne 1 ] || [ "$lines" -ne 1 ] || [ -s "$work/out" ] ||
        ! grep -q '^jox: .*; ' "$work/err" || ! grep -qF -- "$words" "$work/err"; then
        echo "FAIL: $what: status $rc (1 expected), $lines line(s) on standard error (1 expected, with '$words'):"
        sed 's/^/  /' "$work/err" "$work/out"
        status=1
    else
        echo "ok: $what (${took} s): $(cat "$work/err")"
    fi
    if ls "$work"/core* >/dev/null 2>&1; then
        echo "FAIL: $what left a core dump"
        status=1
        rm -f "$work"/core*
    fi
}

check "no display" "DISPLAY is not set" env -u DISPLAY
check "a display with no server" "\":$absent\" (named by DISPLAY)" env DISPLAY=:$absent
args="-display :$absent"
check "-display names the display" "\":$absent\" (named by -display)" env DISPLAY=:$other
check "a platform plugin that is not there" "\"nosuchplatform\" is not there" \
    env QT_QPA_PLATFORM=nosuchplatform DISPLAY=:$absent
args="-platform nonsense"
check "-platform names the plugin" "\"nonsense\" is not there" env
if grep -q "unset QT_QPA_PLATFORM" "$work/err"; then
    echo "FAIL: -platform nonsense says to unset a variable that is not set"
    status=1
fi
args=
check "a framebuffer platform with no framebuffer" "\"linuxfb\" has no screen" \
    env QT_QPA_PLATFORM=linuxfb QT_QPA_FB_DRM=0 QT_QPA_FB_HIDECURSOR=1
if [ -n "$(ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so 2>/dev/null)" ]; then
    check "Wayland with no compositor" "no Wayland compositor answers" \
        env QT_QPA_PLATFORM=wayland
else
    echo "skipped: Wayland with no compositor (the Qt Wayland plugin is not installed)"
fi

# A display that takes the connection and never answers: said within the game's limit.
silent_display=$(free_display $((other + 1)))
mkdir -p /tmp/.X11-unix
python3 -c '
import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(4)
print("ready", flush=True)
held = []
while True:
    held.append(s.accept()[0])
' "/tmp/.X11-unix/X$silent_display" >"$work/silent.log" 2>&1 &
silent=$!
for _ in 1 2 3 4 5 6 7 8 9 10; do
    grep -q ready "$work/silent.log" && break
    sleep 0.5
done
check "a display that never answers" "\":$silent_display\" (named by DISPLAY) does not answer" \
    env DISPLAY=:$silent_display timeout -s KILL 60
if [ "${took:-0}" -gt 30 ]; then
    echo "FAIL: the silent display was said only after $took s"
    status=1
fi
kill "$silent" 2>/dev/null
wait "$silent" 2>/dev/null
silent=
rm -f "/tmp/.X11-unix/X$silent_display"
exit $status
