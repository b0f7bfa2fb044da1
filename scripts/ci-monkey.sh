#!/usr/bin/env bash
# Runs the monkey at the keyboard: tens of thousands of random keys and clicks at the real
# program under Xvfb, then checks that it still answers, ends cleanly and left whole files.
# Builds in build/ when it is already configured, else in build-monkey/. The seed is printed
# at the start; TERMIKO_MONKEY_SEED=<seed> replays a run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"

build="$root/build"
[ -f "$build/CMakeCache.txt" ] || build="$root/build-monkey"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target tst_monkey

echo "monkey seed: ${TERMIKO_MONKEY_SEED:-the default of tst_monkey}"
cd "$build"
ctest -C Monkey -L monkey --verbose --timeout 900
