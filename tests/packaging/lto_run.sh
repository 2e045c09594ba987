#!/bin/sh
# Builds the game alone as distributions build their packages, with Debian's own compiler and
# linker flags, link-time optimisation (-flto=auto) and position-independent programs (-fPIE),
# then checks that the program takes no copy of Qt's data (Qt, built to bind its own symbols
# directly, would go on using its own copy and crash at start) and that it runs on a private X
# server as from the normal build.
# usage: lto_run.sh SOURCE_DIR BUILD_DIR GENERATOR CXX WM_CLOSE DESKTOP_ENTRY
set -eu
source=$1
build=$2
generator=$3
cxx=$4
wm_close=$5
entry=$6
here=$(dirname "$0")
. "$here/package_lib.sh"

# Debian's flags, and -fPIE as other distributions give it.
flags() {
    DEB_BUILD_MAINT_OPTIONS="hardening=+all optimize=+lto" dpkg-buildflags --get "$1"
}
# The folder is kept between runs, so that only what changed is built again.
mkdir -p "$build"
log=$build/lto-build.log
{
    cmake -S "$source" -B "$build" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" \
        -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF -DJOX_BENCHMARKS=OFF \
        -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS) -fPIE" \
        -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS) -fPIE -pie" &&
        cmake --build "$build" --target jox
} >"$log" 2>&1 || { cat "$log"; fail "the game does not build with link-time optimisation"; }
jox=$build/app/jox
# The flags reached the compiler: its objects carry the intermediate code the link optimises.
object=$build/app/CMakeFiles/jox.dir/start/main.cpp.o
readelf -SW "$object" | grep -q '\.gnu\.lto_' || fail "$object holds no code for link-time optimisation"

copies=$(readelf -rW "$jox" | grep '_COPY ' || true)
[ -z "$copies" ] || { echo "$copies"; fail "$jox copies data of the libraries it links"; }

sh "$here/desktop_run.sh" "$jox" "$wm_close" "$entry"
echo "the game built with -flto=auto takes no copy of Qt's data and runs"
