#!/usr/bin/env bash
# Installs what is needed, builds, prepares a program folder with the demo company and opens
# the program on it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
programa="$(pwd)/build/programa"
bash scripts/prepare-demo.sh "$programa"
export TALVERO_DIR="$programa"
exec build/src/app/talvero
