#!/usr/bin/env bash
# Installs what is needed, builds the program and the demo's maker (not the tests nor the
# benchmarks), prepares a program folder with the demo company and opens the program on it.
# TALVERO_JOBS caps the parallel jobs (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "${TALVERO_JOBS:-$(nproc)}" --target talvero talvero_makedemo
programa="$(pwd)/build/programa"
bash scripts/prepare-demo.sh "$programa"
export TALVERO_DIR="$programa"
exec build/src/app/talvero
