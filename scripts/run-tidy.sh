#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy: bug-prone and performance checks, limits on a function's size
# and cognitive complexity) over a compile database of its own, built file by file (no batches,
# so each file must stand on its own includes), into build-tidy/. With file names it checks
# those; with --changed, the C++ files the last commit touched; with nothing, every source file
# of the program, tests and benchmarks. Exits non-zero on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v run-clang-tidy >/dev/null || bash scripts/install-deps.sh
cmake -S . -B build-tidy -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVERO_UNITY_BUILD=OFF \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
# moc's output must exist before a file that includes it can be read.
mapfile -t autogen < <(ninja -C build-tidy -t targets all | grep -oE '^[A-Za-z0-9_]+_autogen:' | tr -d : | sort -u)
ninja -C build-tidy "${autogen[@]}" >/dev/null
files=()
if [ "${1:-}" = "--changed" ]; then
  mapfile -t files < <(git diff --name-only --diff-filter=AM HEAD~1 -- '*.cpp' 2>/dev/null | grep -E '^(src|tests|bench)/' || true)
  [ ${#files[@]} -eq 0 ] && { echo "clang-tidy: no C++ file changed by the last commit"; exit 0; }
elif [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files 'src/*.cpp' 'tests/*.cpp' 'bench/*.cpp')
fi
# run-clang-tidy takes regular expressions: anchor each path.
patterns=()
for f in "${files[@]}"; do patterns+=("^$(pwd)/${f//./\\.}\$"); done
run-clang-tidy -p build-tidy -j "${TALVERO_JOBS:-$(nproc)}" -quiet "${patterns[@]}"
