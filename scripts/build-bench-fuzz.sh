#!/usr/bin/env bash
# Compiles the benchmarks, and with clang the libFuzzer targets, each in a
# build folder of its own, so that neither rots between the times they run.
# Nothing is measured or fuzzed here. QUENDOLIN_JOBS overrides the job count.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${QUENDOLIN_JOBS:-$(nproc)}"

echo "Compiling the benchmarks (Release, build-bench)"
cmake -S "$root" -B "$root/build-bench" -DCMAKE_BUILD_TYPE=Release -DQUENDOLIN_BENCH=ON -DQUENDOLIN_TESTS=OFF >/dev/null
cmake --build "$root/build-bench" -j"$jobs"

# The fuzz targets need clang's fuzzer runtime (libclang-rt-*-dev), not only
# the compiler.
probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe/probe.cpp"
if command -v clang >/dev/null && command -v clang++ >/dev/null &&
  clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
  echo "Compiling the fuzz targets (clang, build-fuzz)"
  CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -DQUENDOLIN_FUZZ=ON -DQUENDOLIN_TESTS=OFF >/dev/null
  cmake --build "$root/build-fuzz" -j"$jobs"
else
  echo "No clang with its fuzzer runtime: the fuzz targets are not compiled"
fi
