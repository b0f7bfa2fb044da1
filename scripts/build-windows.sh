#!/usr/bin/env bash
# Installs what is missing (scripts/install-windows-deps.sh), cross-builds the Windows programs
# with MinGW-w64 into build-windows/ (or the folder given as $1), and makes what a school gets:
#   build-windows/Termiko-<version>-windows-x64/           the folder, runs without installing
#   build-windows/Termiko-<version>-windows-x64.zip        that folder zipped
#   build-windows/Termiko-<version>-windows-x64-setup.exe  the installer
# Qt and libxlsxwriter come from the Windows prefix; moc, uic, rcc, lrelease and lupdate are the
# host's (Debian's), as QT_HOST_PATH says.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-windows}"
prefix="${TERMIKO_MINGW_PREFIX:-/opt/termiko-mingw}"
"$root/scripts/install-windows-deps.sh"

# libxlsxwriter is found through pkg-config, in the prefix only; also when the build configures
# itself again.
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
start=$SECONDS
# qt-cmake names its toolchain file again each time, which CMake warns of once it is cached.
"$prefix/bin/qt-cmake" -G Ninja -S "$root" -B "$build" --no-warn-unused-cli \
    -DCMAKE_BUILD_TYPE=Release -DQT_HOST_PATH=/usr >/dev/null
echo "build-windows: configured in $((SECONDS - start)) s"
start=$SECONDS
cmake --build "$build" -j"$(nproc)" --target termiko-ru termiko-be termiko-journal
echo "build-windows: built in $((SECONDS - start)) s"
start=$SECONDS
cmake --build "$build" --target termiko_windows
echo "build-windows: folder, zip and installer made in $((SECONDS - start)) s"
