# Shared by the package tests: sourced, not run.

fail() {
    echo "FAIL: $*"
    exit 1
}

# What the game installs under /usr, besides the icons of each size.
installed_files="games/jox games/jox-replay
    share/applications/org.example.jox.desktop
    share/metainfo/org.example.jox.metainfo.xml
    share/icons/hicolor/scalable/apps/org.example.jox.svg
    share/man/man6/jox.6.gz share/man/man6/jox-replay.6.gz
    share/doc/jox/copyright share/doc/jox/changelog.gz"
icon_sizes="16 22 24 32 48 64 128 256"

# build_deb BUILD_DIR VERSION FOLDER: makes the package of the build in FOLDER and sets $deb.
build_deb() {
    cpack --config "$1/CPackConfig.cmake" -G DEB -B "$3" >"$3/cpack.log" 2>&1 ||
        { cat "$3/cpack.log"; fail "cpack could not build the package"; }
    deb=$3/jox_${2}_$(dpkg --print-architecture).deb
    [ -f "$deb" ] || { cat "$3/cpack.log"; fail "cpack wrote no $(basename "$deb")"; }
    dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' ||
        fail "the package does not depend on the Qt libraries: $(dpkg-deb -f "$deb" Depends)"
}
