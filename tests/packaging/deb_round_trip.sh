#!/bin/sh
# Builds the Debian package from the current build, installs it with apt, starts the
# installed game on a private X server until its window shows, closes the window, and
# removes the package again.
# usage: deb_round_trip.sh BUILD_DIR VERSION WM_CLOSE
# Exits with 77 (skipped) when packages cannot be installed on this machine.
set -eu
build=$1
version=$2
wm_close=$3

# Several build folders on one machine must not install and remove the same package at
# the same time.
lock=/tmp/jox-package-test.lock
if [ -z "${JOX_PACKAGE_TEST_LOCKED:-}" ]; then
    JOX_PACKAGE_TEST_LOCKED=1 exec flock -w 600 "$lock" sh "$0" "$@"
fi

if [ "$(id -u)" -eq 0 ]; then
    as_root=
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    as_root="sudo -n"
else
    echo "SKIP: installing a package needs root or password-less sudo"
    exit 77
fi
apt_get() {
    $as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=120 -y --no-install-recommends "$@"
}
installed() {
    dpkg-query -W -f='${Status}' jox 2>/dev/null | grep -q "install ok installed"
}

work=$(mktemp -d)
# apt reads the local package as its own unprivileged user.
chmod 755 "$work"
xvfb_pid=
jox_pid=
# A package found installed stays installed, unless an earlier run of this test that was
# cut short left it behind.
leftover=/var/tmp/jox-package-test.installed
keep=no
if installed && [ ! -e "$leftover" ]; then
    keep=yes
fi
cleanup() {
    [ -z "$jox_pid" ] || kill "$jox_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    if [ "$keep" = no ] && installed; then
        apt_get remove jox >/dev/null || true
    fi
    [ "$keep" = yes ] || $as_root rm -f "$leftover"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
fail() {
    echo "FAIL: $*"
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack could not build the package"; }
deb=$work/jox_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { cat "$work/cpack.log"; fail "cpack wrote no $(basename "$deb")"; }
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' ||
    fail "the package does not depend on the Qt libraries: $(dpkg-deb -f "$deb" Depends)"

# --reinstall, so that a package of the same version already there is replaced by this build.
[ "$keep" = yes ] || $as_root touch "$leftover"
apt_get install --reinstall "$deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; fail "apt-get could not install the package"; }
for f in /usr/bin/jox \
         /usr/share/applications/org.example.jox.desktop \
         /usr/share/metainfo/org.example.jox.metainfo.xml \
         /usr/share/icons/hicolor/32x32/apps/org.example.jox.png \
         /usr/share/icons/hicolor/128x128/apps/org.example.jox.png; do
    [ -f "$f" ] || fail "$f is not installed"
done
[ "$(dpkg-query -S /usr/bin/jox)" = "jox: /usr/bin/jox" ] || fail "/usr/bin/jox does not come from the package"

# A private X server on a display number it picks itself, free of any other test's.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
tries=0
until [ -s "$work/display" ]; do
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
    tries=$((tries + 1))
    [ "$tries" -le 600 ] || fail "Xvfb gave no display within 60 s"
    sleep 0.1
done
DISPLAY=:$(cat "$work/display")
export DISPLAY

env -u QT_QPA_PLATFORM /usr/bin/jox >"$work/jox.log" 2>&1 &
jox_pid=$!
tries=0
window=
while [ -z "$window" ]; do
    kill -0 "$jox_pid" 2>/dev/null || { cat "$work/jox.log"; fail "/usr/bin/jox ended before showing its window"; }
    tries=$((tries + 1))
    [ "$tries" -le 600 ] || { cat "$work/jox.log"; fail "no window titled Atterrissage within 60 s"; }
    sleep 0.1
    window=$(xdotool search --onlyvisible --name '^Atterrissage$' 2>/dev/null | head -n 1) || true
done
echo "window $window of /usr/bin/jox is up on $DISPLAY"
# On X11 the task bar pairs the window with its menu entry, and so its icon, by this class.
class=$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/org.example.jox.desktop)
xprop -id "$window" WM_CLASS | grep -q "= \"[^\"]*\", \"$class\"\$" ||
    fail "the window's $(xprop -id "$window" WM_CLASS) does not end with the StartupWMClass \"$class\""

"$wm_close" "$window" || fail "could not ask the window to close"
tries=0
while kill -0 "$jox_pid" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -le 300 ] || fail "/usr/bin/jox still runs 30 s after its window was closed"
    sleep 0.1
done
rc=0
wait "$jox_pid" || rc=$?
jox_pid=
[ "$rc" -eq 0 ] || { cat "$work/jox.log"; fail "/usr/bin/jox exited with status $rc after its window was closed"; }

if [ "$keep" = no ]; then
    apt_get remove jox >"$work/apt.log" 2>&1 ||
        { cat "$work/apt.log"; fail "apt-get could not remove the package"; }
    ! installed || fail "the package is still installed after apt-get remove"
    [ ! -e /usr/bin/jox ] || fail "/usr/bin/jox is still there after apt-get remove"
    echo "package $(basename "$deb") installed, started, closed and removed"
else
    echo "package $(basename "$deb") installed, started and closed; left installed as it was found"
fi
