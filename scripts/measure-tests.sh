#!/usr/bin/env bash
# Measures the README's test command as CI may run it: a fresh clone of the committed tree,
# nothing cached (no build folder, ccache off), on the cores named (default two: 0,1). Prints
# the time of each phase at the end (scripts/run-tests.sh's summary).
#
#   bash scripts/measure-tests.sh [CORES]        e.g. 0,1   or   0-7
set -euo pipefail
cd "$(dirname "$0")/.."
cores="${1:-0,1}"
clone=$(mktemp -d /tmp/talvero-measure.XXXXXX)
trap 'rm -rf "$clone"' EXIT
git clone --quiet . "$clone"
cd "$clone"
echo "== Measuring the test command in $clone on cores $cores, nothing cached"
CCACHE_DISABLE=1 taskset -c "$cores" bash scripts/run-tests.sh
