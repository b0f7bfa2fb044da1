#!/usr/bin/env bash
# The release checks CI runs after the test suite: the whole suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzz targets, the Debian package installed and started, a
# monkey at the keyboard of the real program, and the Windows build with its zip and installer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
for check in ci-sanitizers ci-fuzz ci-package ci-monkey ci-windows; do
    script="$root/scripts/$check.sh"
    [ -f "$script" ] || continue
    echo "=== $check ==="
    start=$SECONDS
    bash "$script"
    echo "=== $check passed in $((SECONDS - start)) s ==="
done
