#!/bin/sh
# Builds the Debian package from the current build, installs it with apt, runs the installed
# game on a private X server, closes it, and removes the package again.
# usage: deb_round_trip.sh BUILD_DIR VERSION WM_CLOSE
# It changes the machine, so it runs only when JOX_TEST_APT_ROUND_TRIP=1 asks for it (CI does);
# it exits with 77 (skipped) otherwise, or when packages cannot be installed here.
set -eu
build=$1
version=$2
wm_close=$3
here=$(dirname "$0")
. "$here/package_lib.sh"

if [ "${JOX_TEST_APT_ROUND_TRIP:-}" != 1 ]; then
    echo "SKIP: installs a package on this machine; JOX_TEST_APT_ROUND_TRIP=1 runs it"
    exit 77
fi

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
# A package found installed stays installed, unless an earlier run of this test that was
# cut short left it behind.
leftover=/var/tmp/jox-package-test.installed
keep=no
if installed && [ ! -e "$leftover" ]; then
    keep=yes
fi
cleanup() {
    if [ "$keep" = no ] && installed; then
        apt_get remove jox >/dev/null || true
    fi
    [ "$keep" = yes ] || $as_root rm -f "$leftover"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

build_deb "$build" "$version" "$work"

# --reinstall, so that a package of the same version already there is replaced by this build.
[ "$keep" = yes ] || $as_root touch "$leftover"
apt_get install --reinstall "$deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; fail "apt-get could not install the package"; }
for f in $installed_files; do
    f=/usr/$f
    [ -f "$f" ] || fail "$f is not installed"
done
[ "$(dpkg-query -S /usr/games/jox)" = "jox: /usr/games/jox" ] || fail "/usr/games/jox does not come from the package"

sh "$here/desktop_run.sh" /usr/games/jox "$wm_close" /usr/share/applications/org.example.jox.desktop ||
    fail "the installed game did not run as it should"

if [ "$keep" = no ]; then
    apt_get remove jox >"$work/apt.log" 2>&1 ||
        { cat "$work/apt.log"; fail "apt-get could not remove the package"; }
    ! installed || fail "the package is still installed after apt-get remove"
    [ ! -e /usr/games/jox ] || fail "/usr/games/jox is still there after apt-get remove"
    echo "package $(basename "$deb") installed, started, closed and removed"
else
    echo "package $(basename "$deb") installed, started and closed; left installed as it was found"
fi
