#!/usr/bin/env bash
# Peak memory of the program after one pupil's whole pass (title, registration, a test ended by
# Esc and Yes, results, title again), beside the bare window's peak from the same run. Each screen
# that has been shown keeps what it needs to be drawn, so this is where a program of several
# windows pays for each window's own image of itself. Under Xvfb at 1920 x 1080; a figure, never
# pass or fail.
#
# Usage: bench/pass-memory.sh [build folder] (build/ when not given; the programs already built)
set -euo pipefail
# The X server of its own, once.
[ -n "${TERMIKO_PASS_DISPLAY:-}" ] ||
    exec env TERMIKO_PASS_DISPLAY=1 xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build}")"
runs="${RUNS:-3}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

pass() {
    rm -rf "$work/folder" && mkdir "$work/folder" && cp "$root"/sample/* "$work/folder/"
    (cd "$work/folder" && QT_QPA_PLATFORM=xcb exec "$build/shell/termiko-ru") >/dev/null 2>&1 &
    local pid=$!
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name 'Тытульная' >/dev/null 2>&1 && break
        sleep 0.1
    done
    sleep 1
    for keys in "space" "Down Return Down Return Return" "Escape" "Return" "shift+Tab Return"; do
        # shellcheck disable=SC2086 # one key name a word
        xdotool key --delay 100 $keys
        sleep 1
    done
    awk '/VmHWM/ {print $2}' "/proc/$pid/status"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

bare="$("$build/bench/bench_title" --bare --startup-only 2>/dev/null |
    awk '$1 == "peak_memory_kb:" {print $2}')"
for run in $(seq "$runs"); do
    echo "pass $run: program peak $(pass) kB after a whole pass; bare window $bare kB"
done
