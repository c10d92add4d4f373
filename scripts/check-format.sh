#!/usr/bin/env bash
# Checks every C++ file of the tree against .clang-format and names each line that differs;
# exits non-zero when any does. With --fix it formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || bash scripts/install-deps.sh
if [ "${1:-}" = "--fix" ]; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 -P "${TALVERO_JOBS:-$(nproc)}" -n 40 clang-format -i
else
  git ls-files -z '*.cpp' '*.h' | xargs -0 -P "${TALVERO_JOBS:-$(nproc)}" -n 40 clang-format --dry-run --Werror
fi
