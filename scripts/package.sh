#!/usr/bin/env bash
# Builds the Debian package of both editions: installs what is missing, configures a Release
# build in build-package/ (or the folder given as $1), builds what the package holds, runs
# CPack, and prints the path of the .deb as the last line.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-package}"

"$root/scripts/install-deps.sh"
# Debian's compiler and linker flags, with every hardening feature (bindnow included), as a
# package built by Debian's own tools gets them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
# Only what is installed is built: the tests and benchmarks stay out of the package build.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" -j"$(nproc)" --target termiko_installed
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >&2)

debs=("$build"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "package.sh: expected one .deb in $build" >&2
    exit 1
fi
echo "${debs[0]}"
