#!/usr/bin/env bash
# Builds the program's libraries and tests with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ (no benchmarks) and runs the whole suite on SQLite there. A leak, a use after
# free, an overflow or undefined behaviour fails the test it happens in.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVERO_LIGHT_DEBUG=ON \
  -DTALVERO_SANITIZE=ON -DTALVERO_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j "${TALVERO_JOBS:-$(nproc)}"
# Qt's and the system's own libraries are not built with the sanitizers: what they keep for the
# process's life is not the program's leak.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=0"
export LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p build-asan/Testing/Temporary
[ -f build-asan/Testing/Temporary/CTestCostData.txt ] || cp tests/CTestCostData.txt build-asan/Testing/Temporary/
ctest --test-dir build-asan --output-on-failure -j "$(( ${TALVERO_JOBS:-$(nproc)} * 2 ))"
