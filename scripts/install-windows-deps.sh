#!/usr/bin/env bash
# Installs what the Windows build needs, when missing: Debian's packages (MinGW-w64, the host Qt
# whose moc, uic, rcc, lrelease and lupdate the cross build runs, NSIS, Wine, zip, the Liberation
# fonts the Windows folder carries, and the packages whose copyright files are the licences of
# what it carries), then the Qt prefix for Windows in /opt/termiko-mingw: Qt 6.4.2 (qtbase, Qt
# Charts) and a static libxlsxwriter, built for x86_64-w64-mingw32 from Debian 12's sources.
# The prefix is unpacked from ../shared/toolchains/termiko-mingw-qt6.4.2.tar.xz beside the
# repository when that archive is there and its SHA-256 is the one below; otherwise it is built
# here from Debian 12's source packages by scripts/build-mingw-qt.sh (about 3 minutes on 12
# cores, 13 on 2).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
prefix="${TERMIKO_MINGW_PREFIX:-/opt/termiko-mingw}"
archive="$root/../shared/toolchains/termiko-mingw-qt6.4.2.tar.xz"
archive_sha256=f645df77f0257e6d6b8156fc4881e04d8f02843eab92a89bbe5c491b751d6636

# libqt6charts6, libxlsxwriter4, libz-mingw-w64 and gcc-mingw-w64-x86-64-posix-runtime are here
# for their copyright files, which the Windows folder carries. wine runs the build's own Windows
# program (the icon writer); wine64 is the 64-bit Wine it starts. ci-windows.sh starts the
# programs under Wine on Xvfb and waits for their windows with xdotool.
packages=(cmake ninja-build pkg-config file xz-utils
          mingw-w64 g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix libz-mingw-w64-dev
          qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
          qt6-translations-l10n libqt6charts6 libxlsxwriter4
          nsis wine wine64 zip unzip fonts-liberation xvfb xauth xdotool)

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
updated=no

install_missing() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$updated" = no ]; then
        $sudo apt-get update -qq
        updated=yes
    fi
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Whether the prefix holds what the build takes from it.
prefix_complete() {
    local f
    for f in mingw-toolchain.cmake bin/qt-cmake bin/Qt6Core.dll bin/Qt6Charts.dll \
             plugins/platforms/qwindows.dll lib/cmake/Qt6Charts/Qt6ChartsConfig.cmake \
             lib/libxlsxwriter.a lib/pkgconfig/xlsxwriter.pc; do
        [ -e "$prefix/$f" ] || return 1
    done
}

unpack_archive() {
    local tmp
    tmp="$(mktemp -d)"
    # Checked and unpacked from a copy of its own: the shared folder may change under us.
    cp "$archive" "$tmp/toolchain.tar.xz"
    if ! echo "$archive_sha256  $tmp/toolchain.tar.xz" | sha256sum -c --quiet -; then
        rm -rf "$tmp"
        echo "install-windows-deps: $archive is not the toolchain archive (SHA-256 differs)" >&2
        exit 1
    fi
    # Unpacked beside the final place and renamed at the end, so an interrupted unpacking never
    # leaves a prefix that a later run would take as whole.
    local parent staging
    parent="$(dirname "$prefix")"
    $sudo mkdir -p "$parent"
    staging="$($sudo mktemp -d "$parent/.termiko-mingw.XXXXXX")"
    $sudo tar -xJf "$tmp/toolchain.tar.xz" -C "$staging" --no-same-owner
    rm -rf "$tmp"
    if [ ! -d "$staging/termiko-mingw" ]; then
        $sudo rm -rf "$staging"
        echo "install-windows-deps: the archive holds no termiko-mingw/ folder" >&2
        exit 1
    fi
    $sudo mv "$staging/termiko-mingw" "$prefix"
    $sudo rmdir "$staging"
}

build_from_sources() {
    install_missing dpkg-dev
    # apt-get source needs a deb-src entry of Debian 12.
    if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base$'; then
        echo "deb-src http://deb.debian.org/debian bookworm main" |
            $sudo tee /etc/apt/sources.list.d/termiko-bookworm-src.list >/dev/null
        $sudo apt-get update -qq
    fi
    local tmp
    tmp="$(mktemp -d)"
    (cd "$tmp" && apt-get source -qq qt6-base qt6-charts libxlsxwriter)
    for folder in qt6-base-6.4.2+dfsg qt6-charts-6.4.2 libxlsxwriter-1.1.4; do
        [ -d "$tmp/$folder" ] || {
            echo "install-windows-deps: apt-get source gave no $folder" >&2
            exit 1
        }
    done
    # The build installs into the prefix as this user.
    $sudo mkdir -p "$prefix"
    $sudo chown "$(id -u):$(id -g)" "$prefix"
    SRC="$tmp" PREFIX="$prefix" B="$tmp/build" bash "$root/scripts/build-mingw-qt.sh"
    rm -rf "$tmp"
}

install_missing "${packages[@]}"

if ! prefix_complete; then
    if [ -e "$prefix" ]; then
        echo "install-windows-deps: $prefix is there but incomplete; remove it and run again" >&2
        exit 1
    fi
    if [ -f "$archive" ]; then
        echo "install-windows-deps: unpacking $archive into $prefix"
        unpack_archive
    else
        echo "install-windows-deps: no $archive; building $prefix from Debian 12's sources"
        build_from_sources
    fi
    prefix_complete || {
        echo "install-windows-deps: $prefix is still incomplete" >&2
        exit 1
    }
fi
