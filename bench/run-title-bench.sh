#!/usr/bin/env bash
# Title screen figures at 1920 x 1080 under Xvfb, beside a bare frameless full-screen window.
# Usage: bench/run-title-bench.sh [build folder]   (build/ when not given; built if needed)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build}")"
[ -x "$build/bench/bench_title" ] || "$root/scripts/build.sh" "$build"
bench="$build/bench/bench_title"

# The program reads its background tile from the working folder.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root/sample/bor6.bmp" "$work/"
cd "$work"

run() { xvfb-run -a -s "-screen 0 1920x1080x24" "$bench" "$@" 2>/dev/null; }
field() { grep "^$1:" | awk '{print $2}'; }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

echo "== start-up to the first painted frame, median of 7 runs each"
for mode in bare title; do
    arg=(); [ "$mode" = bare ] && arg=(--bare)
    times=(); cpus=(); mems=()
    for _ in 1 2 3 4 5 6 7; do
        out="$(run "${arg[@]}" --startup-only)"
        times+=("$(field startup_to_first_paint_ms <<<"$out")")
        cpus+=("$(field startup_cpu_ms <<<"$out")")
        mems+=("$(field peak_memory_kb <<<"$out")")
    done
    echo "$mode startup_ms: $(printf '%s\n' "${times[@]}" | median)" \
         " startup_cpu_ms: $(printf '%s\n' "${cpus[@]}" | median)" \
         " peak_memory_kb: $(printf '%s\n' "${mems[@]}" | median)"
done

echo "== bare window, 20 s idle"
run --bare --idle 20
echo "== title screen: ticks, then 20 s idle"
run --ticks 300 --idle 20
