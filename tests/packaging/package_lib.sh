# Shared by the package tests: sourced, not run.

fail() {
    echo "FAIL: $*"
    exit 1
}

# What the game installs under /usr, besides the icons of each size.
installed_files="games/jox games/jox-replay lib/jox/modules/jox-soundout.so
    share/applications/org.example.jox.desktop
    share/metainfo/org.example.jox.metainfo.xml
    share/icons/hicolor/scalable/apps/org.example.jox.svg
    share/man/man6/jox.6.gz share/man/man6/jox-replay.6.gz
    share/doc/jox/copyright share/doc/jox/changelog.gz share/doc/jox/NEWS"
icon_sizes="16 22 24 32 48 64 128 256"

# library_path_of PROGRAM: the library search path the program names for itself (its RPATH
# or RUNPATH), empty when it names none. The programs link only system libraries, which the
# loader finds by itself; a path of their own would only make it look elsewhere first, and an
# empty entry in it is the folder the program is started from.
library_path_of() {
    readelf -dW "$1" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]$/\1 \2/p'
}

# no_library_path PROGRAM...: fails unless no program names a library search path.
no_library_path() {
    for program in "$@"; do
        readelf -h "$program" >/dev/null 2>&1 || fail "$program is not a program readelf can read"
        path=$(library_path_of "$program")
        [ -z "$path" ] || fail "$program names a library search path of its own: $path"
    done
}

# build_deb BUILD_DIR VERSION FOLDER: makes the package of the build in FOLDER and sets $deb.
build_deb() {
    cpack --config "$1/CPackConfig.cmake" -G DEB -B "$3" >"$3/cpack.log" 2>&1 ||
        { cat "$3/cpack.log"; fail "cpack could not build the package"; }
    deb=$3/jox_${2}_$(dpkg --print-architecture).deb
    [ -f "$deb" ] || { cat "$3/cpack.log"; fail "cpack wrote no $(basename "$deb")"; }
    dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' ||
        fail "the package does not depend on the Qt libraries: $(dpkg-deb -f "$deb" Depends)"
}
