#!/usr/bin/env bash
# Builds the game in Release and starts it in a window.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup-deps.sh"
build="$root/build-release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUENDOLIN_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target quendolin
exec "$build/bin/quendolin" "$@"
