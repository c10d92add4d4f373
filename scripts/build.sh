#!/usr/bin/env bash
# Configures and builds everything (program, tests, benchmarks) into build/. Arguments are passed
# to cmake's configure step (the test command asks for lighter debug information). TALVERO_JOBS
# caps the parallel jobs (default: one per core), for a machine that builds several trees at once.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j "${TALVERO_JOBS:-$(nproc)}"
