#!/bin/sh
# Installs the game from the build folder into a scratch root, as a distribution package
# would lay it out, and checks that the desktop finds everything it looks for there.
# usage: install_tree.sh BUILD_DIR
set -eu
build=$1
. "$(dirname "$0")/package_lib.sh"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR=$root cmake --install "$build" --prefix /usr --component game >/dev/null

status=0
for f in $installed_files; do
    if [ ! -f "$root/usr/$f" ]; then
        echo "FAIL: /usr/$f is not installed"
        status=1
    fi
done
for program in jox jox-replay; do
    [ -x "$root/usr/games/$program" ] || { echo "FAIL: /usr/games/$program is not executable"; status=1; }
done
# The install rewrites the programs' library search path: it must leave them none.
(no_library_path "$root/usr/games/jox" "$root/usr/games/jox-replay") || status=1

# The menu finds the icon by the desktop entry's name for it, and an icon whose pixels do not
# match its size folder is skipped or scaled badly.
icon_name=$(sed -n 's/^Icon=//p' "$root/usr/share/applications/org.example.jox.desktop" 2>/dev/null) || true
for size in $icon_sizes; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon_name.png
    if [ ! -f "$icon" ]; then
        echo "FAIL: no $size x $size icon named \"$icon_name\" as the desktop entry asks"
        status=1
    elif ! file -b "$icon" | grep -q "^PNG image data, $size x $size,"; then
        echo "FAIL: $icon is not a $size x $size PNG: $(file -b "$icon")"
        status=1
    fi
done

# The tree check also finds the desktop entry the metainfo names as its launchable.
appstreamcli validate-tree --no-net --strict "$root" || status=1
desktop-file-validate "$root/usr/share/applications/org.example.jox.desktop" || status=1
exit $status
