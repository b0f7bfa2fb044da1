#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ and runs each for a bounded
# time on a copy of its corpus from fuzz/corpus/ (the repository stays as it is). A crash, a
# leak, a sanitizer report or a broken invariant fails the run; the input that did it is left in
# build-fuzz/findings/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
seconds="${FUZZ_SECONDS:-60}"
"$root/scripts/install-deps.sh"

cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j2

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
rm -rf "$build/corpus" "$build/findings"
mkdir -p "$build/corpus" "$build/findings"
for corpus in "$root"/fuzz/corpus/*/; do
    target="$(basename "$corpus")"
    cp -r "$corpus" "$build/corpus/$target"
    echo "--- fuzz_$target for $seconds s"
    "$build/fuzz_$target" -max_total_time="$seconds" -detect_leaks=1 -timeout=10 \
        -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
        "$build/corpus/$target" 2>"$build/findings/$target.log" ||
        { tail -n 60 "$build/findings/$target.log"; echo "fuzz_$target failed"; exit 1; }
    grep -E '^stat::(number_of_executed_units|new_units_added)' "$build/findings/$target.log"
done
