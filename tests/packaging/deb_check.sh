#!/bin/sh
# Builds the Debian package from the current build and checks it without installing it:
# lintian finds nothing to say about it, it holds what the desktop looks for, and the game
# unpacked from it runs on a private X server.
# usage: deb_check.sh BUILD_DIR VERSION WM_CLOSE
set -eu
build=$1
version=$2
wm_close=$3
here=$(dirname "$0")
. "$here/package_lib.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

build_deb "$build" "$version" "$work"

# Every tag, pedantic and informational ones included, is a finding. Lintian's note that it
# runs as root is not.
lintian --pedantic --display-info --fail-on error,warning "$deb" >"$work/lintian.out" \
    2>"$work/lintian.err" || { cat "$work/lintian.out" "$work/lintian.err"; fail "lintian failed"; }
grep -v '^running with root privileges is not recommended!$' "$work/lintian.err" >>"$work/lintian.out" || true
[ ! -s "$work/lintian.out" ] || { cat "$work/lintian.out"; fail "lintian --pedantic has findings"; }
echo "lintian --pedantic --display-info: nothing to say about $(basename "$deb")"

root=$work/root
dpkg-deb -x "$deb" "$root"

# What the game needs beside its libraries, and what it is better with.
relations() { dpkg-deb -f "$deb" "$1" | tr ',' '\n' | sed 's/^ *//; s/ *$//'; }
for wanted in "Depends fonts-liberation" "Depends libpulse0" "Recommends qt6-wayland" \
    "Recommends xdg-utils" "Recommends fonts-dejavu-core"; do
    field=${wanted% *}
    relations "$field" | grep -q "^${wanted#* }\( \|\$\)" ||
        fail "the package's $field does not name ${wanted#* }: $(dpkg-deb -f "$deb" "$field")"
done
# Every version of the C library the programs ask for, those no symbol carries included (the
# packed relocations' GLIBC_ABI_DT_RELR), is there in the release of libc6 the package asks for.
libc_symbols=$(dpkg-query --control-path "libc6:$(dpkg --print-architecture)" symbols)
# Each relation must hold, so the newest release named is the one that counts.
libc_depends=$(relations Depends | sed -n 's/^libc6 (>= \(.*\))$/\1/p' | sort -V | tail -n 1)
[ -n "$libc_depends" ] || fail "the package does not depend on a release of libc6"
for program in jox jox-replay; do
    for needed in $(readelf -VW "$root/usr/games/$program" |
        sed -n 's/.*Name: \(GLIBC_[A-Z0-9_.]*\) .*/\1/p' | sort -u); do
        since=$(sed -n "s/^ $needed@$needed \([^ ]*\).*/\1/p" "$libc_symbols" | head -n 1)
        [ -n "$since" ] || fail "$program asks for $needed, which the C library's symbols file does not list"
        dpkg --compare-versions "$libc_depends" ge "$since" ||
            fail "$program asks for $needed, libc6 $since or later, the package for libc6 (>= $libc_depends)"
    done
done
for f in $installed_files; do
    [ -f "$root/usr/$f" ] || fail "the package holds no /usr/$f"
done
for size in $icon_sizes; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/org.example.jox.png
    file -b "$icon" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" ||
        fail "$icon is not a $size x $size PNG with transparency: $(file -b "$icon" 2>&1)"
done
# The changelog says what the newest release is.
gzip -dc "$root/usr/share/doc/jox/changelog.gz" | head -n 1 | grep -q "^jox ($version) " ||
    fail "the changelog does not start with release $version"
head -n 1 "$root/usr/share/doc/jox/NEWS" | grep -q "^Version $version\$" ||
    fail "the NEWS file does not start with release $version"
for page in jox jox-replay; do
    man --warnings -l "$root/usr/share/man/man6/$page.6.gz" >/dev/null 2>"$work/man.err" &&
        [ ! -s "$work/man.err" ] || { cat "$work/man.err"; fail "the manual page $page.6 does not format cleanly"; }
done

# Hardened as Debian builds its programs: position-independent, relocations read-only and
# bound at start, stack protector, checked C library functions.
for program in jox jox-replay; do
    binary=$root/usr/games/$program
    readelf -h "$binary" | grep -q 'Type: *DYN' || fail "$program is not a position-independent executable"
    readelf -lW "$binary" | grep -q GNU_RELRO || fail "$program has no read-only relocations"
    readelf -dW "$binary" | grep -q 'FLAGS.*BIND_NOW' || fail "$program does not bind its symbols at start"
    nm -D "$binary" | grep -q ' U __stack_chk_fail' || fail "$program has no stack protector"
    nm -D "$binary" | grep -q ' U __[a-z]*_chk@' || fail "$program uses no checked C library function"
    ! readelf -SW "$binary" | grep -q ' \.comment ' || fail "$program still names its compiler in .comment"
done
no_library_path "$root/usr/games/jox" "$root/usr/games/jox-replay"

sh "$here/desktop_run.sh" "$root/usr/games/jox" "$wm_close" \
    "$root/usr/share/applications/org.example.jox.desktop"
echo "package $(basename "$deb") checked unpacked, nothing installed"
