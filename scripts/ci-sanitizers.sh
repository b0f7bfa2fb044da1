#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and
# runs the whole test suite there. Any report of either sanitizer, a leak included, fails the
# run; only leaks inside the third-party libraries listed in tests/lsan.supp are let through.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-asan"
"$root/scripts/install-deps.sh"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTERMIKO_SANITIZE=ON >/dev/null
cmake --build "$build" -j2

# Sanitized programs started by the tests (the end-to-end test starts termiko-ru and termiko-be)
# inherit these settings, and a report there makes the program's exit code non-zero.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"

cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600
