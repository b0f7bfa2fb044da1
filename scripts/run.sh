#!/usr/bin/env bash
# Installs what is missing, builds, and starts one edition in a working folder made from
# sample/. Usage: scripts/run.sh [ru|be]   (ru when no argument is given)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
edition="${1:-ru}"
case "$edition" in
    ru|be) ;;
    *) echo "usage: $0 [ru|be]" >&2; exit 2 ;;
esac

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"

# The program writes its results and protocol into its working folder; keep that folder out
# of the tracked tree. Sample files are refreshed, the files the program wrote stay.
work="$root/build/work-$edition"
mkdir -p "$work"
cp -f "$root"/sample/* "$work"/
cd "$work"
exec "$root/build/shell/termiko-$edition"
