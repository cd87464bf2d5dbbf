#!/usr/bin/env bash
# Checks the folder layering, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test. QUENDOLIN_JOBS overrides
# the job count.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/check-layering.sh"
# The full-screen and lost-display tests play on a virtual X display.
"$root/scripts/setup-deps.sh" xvfb
build="$root/build-test"
jobs="${QUENDOLIN_JOBS:-$(nproc)}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DQUENDOLIN_SANITIZE=ON -DQUENDOLIN_TESTS=ON >/dev/null
cmake --build "$build" -j"$jobs"
cd "$build"
ctest --output-on-failure -j"$jobs" --timeout 300
