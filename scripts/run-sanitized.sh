#!/usr/bin/env bash
# Builds the program's libraries and tests with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ (no benchmarks) and runs the whole suite on SQLite there. A leak, a use after
# free, an overflow or undefined behaviour fails the test it happens in. (CI runs the whole test
# command this way, on both engines: TALVERO_SANITIZE=ON bash scripts/run-tests.sh.)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVERO_LIGHT_DEBUG=ON \
  -DTALVERO_SANITIZE=ON -DTALVERO_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j "${TALVERO_JOBS:-$(nproc)}"
source scripts/sanitizer-env.sh
mkdir -p build-asan/Testing/Temporary
[ -f build-asan/Testing/Temporary/CTestCostData.txt ] || cp tests/CTestCostData.txt build-asan/Testing/Temporary/
ctest --test-dir build-asan --output-on-failure -j "$(( ${TALVERO_JOBS:-$(nproc)} * 2 ))"
