#!/usr/bin/env bash
# Runs a command against a headless sway, as xvfb-run does against Xvfb: no display device, no
# input device, software rendering. sway refuses to run as root, so under root it runs as
# nobody; its clients find it by the absolute path of its socket.
set -euo pipefail
size="${TERMIKO_SWAY_SIZE:-1024x768}"
base="$(mktemp -d)"
chmod 755 "$base"
runtime="$base/sway"
mkdir -m 700 "$runtime" "$base/client"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$runtime"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
printf 'output HEADLESS-1 resolution %s\ndefault_border none\n' "$size" > "$base/config"
chmod 644 "$base/config"

env -i PATH=/usr/bin:/bin HOME="$base" XDG_RUNTIME_DIR="$runtime" WLR_BACKENDS=headless \
    WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 "${as_user[@]}" \
    sway -c "$base/config" > "$base/sway.log" 2>&1 &
sway=$!
cleanup() { kill "$sway" 2>/dev/null || true; wait "$sway" 2>/dev/null || true; rm -rf "$base"; }
trap cleanup EXIT

for _ in $(seq 100); do
    [ -S "$runtime/wayland-1" ] && compgen -G "$runtime/sway-ipc.*.sock" > /dev/null && break
    kill -0 "$sway" 2>/dev/null || { cat "$base/sway.log" >&2; exit 1; }
    sleep 0.1
done
export WAYLAND_DISPLAY="$runtime/wayland-1"
SWAYSOCK="$(compgen -G "$runtime/sway-ipc.*.sock")"
export SWAYSOCK XDG_RUNTIME_DIR="$base/client" TERMIKO_DESKTOP=wayland
unset DISPLAY
# Under the sanitizers a leak is told with its whole stack: Mesa's EGL driver, which EGL loads and
# unloads itself while Qt sets up its wayland buffers, leaves frames the fast unwinder cannot
# follow, and only the whole stack shows the leak is Mesa's (tests/lsan.supp).
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
fi
"$@"
