#!/bin/sh
# Installs the Debian packages that building, running and testing the game need,
# and nothing when they are all there already.
set -eu
packages="
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev
    libgtest-dev libgmock-dev libbenchmark-dev libxdamage-dev
    libboost1.81-dev
    g++-aarch64-linux-gnu qemu-user-static
    fonts-liberation fonts-dejavu-core
    xvfb xauth x11-utils xdotool wmctrl imagemagick librsvg2-bin openbox
    desktop-file-utils appstream dpkg-dev file lintian man-db
    locales python3 unicode-data
    dbus at-spi2-core python3-gi gir1.2-atspi-2.0
    qt6-wayland weston
    clang libclang-rt-dev
    pulseaudio pulseaudio-utils libpulse-dev
"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing:$missing"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
fi
# The French locale lets the tests check the regional decimal comma, the Egyptian Arabic one
# a separator that not every face has.
for wanted in fr_FR ar_EG; do
    if ! locale -a 2>/dev/null | grep -qi "^$wanted\.utf-\?8\$"; then
        sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        if [ -f /etc/locale.gen ]; then
            $sudo sed -i "s/^# *\($wanted.UTF-8 UTF-8\)/\1/" /etc/locale.gen
            grep -q "^$wanted.UTF-8 UTF-8" /etc/locale.gen || echo "$wanted.UTF-8 UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
            $sudo locale-gen >/dev/null
        fi
    fi
done
