#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite:
#   1. the normal build and every test registered with CTest;
#   2. a second build with AddressSanitizer + UBSan that runs the fuzz targets;
#   3. the Debian package of the first build, checked and run from its install
#      (scripts/package-check.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_BUILD_GUI=OFF >/dev/null
fuzz_targets=$(ls tests/fuzz/fuzz_*.cpp 2>/dev/null | xargs -r -n1 basename | sed 's/\.cpp$//')
if [ -n "$fuzz_targets" ]; then
  # shellcheck disable=SC2086
  cmake --build build-asan -j "$jobs" --target $fuzz_targets
fi

status=0
(cd build && ctest --output-on-failure -j "$jobs" -LE fuzz) || status=1
if [ -n "$fuzz_targets" ]; then
  (cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
     ctest --output-on-failure -j "$jobs" -L fuzz) || status=1
fi
bash scripts/package-check.sh build || status=1
exit $status
