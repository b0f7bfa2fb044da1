#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when missing. The
# end-to-end test plays pupils on Xvfb and on a headless sway (wtype for keys, grim and
# ImageMagick's import for pictures of the screen); the screen reader test reads the program
# over the AT-SPI bus with pyatspi. The journal's tests read its spreadsheets back with unzip.
# The crash-consistency test records the program's file calls with strace.
# The run path test reads every program's dynamic section with binutils' readelf.
set -euo pipefail

# fonts-liberation, not fonts-liberation2: only the first has Liberation Sans Narrow, the face
# the screens' sans family is drawn in.
packages=(cmake g++ make qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev xvfb xauth xdotool
          fonts-liberation x11-utils dpkg-dev file binutils desktop-file-utils
          clang libclang-rt-14-dev llvm-14
          qt6-charts-dev libqt6opengl6-dev qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools
          lintian appstream help2man
          qt6-wayland sway wtype grim imagemagick
          dbus at-spi2-core python3-pyatspi qt6-translations-l10n
          libxlsxwriter-dev pkg-config unzip valgrind strace)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
