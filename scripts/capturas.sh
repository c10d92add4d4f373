#!/usr/bin/env bash
# Makes the pictures of the users' guides again: builds the program and its picture maker,
# prepares a fresh demo company in a folder of its own, and saves every window a guide shows
# (each "![...](img/name.png)" under its "**Menú:** ..." line) as docs/usuario/img/name.png,
# opened offscreen from its menu option on the demo company as ADMIN, after the keys named on
# the picture's line ("<!-- teclas: ... -->", HACKING.md "The users' guides' pictures").
#
#   bash scripts/capturas.sh
#
# It is not part of the test run and CI does not run it: run it after changing a window or a
# guide, and commit the pictures it makes. It fails, naming the guide, when a picture's menu
# path opens no window. TALVERO_BUILD_DIR names the build folder (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${TALVERO_BUILD_DIR:-build}"
bash scripts/build.sh
cmake --build "$build" --target talvero_capturas talvero_makedemo
# A fixed folder, so the paths a window shows do not change from one run to the next.
demo=/tmp/talvero-capturas
rm -rf "$demo"
trap 'rm -rf "$demo"' EXIT
bash scripts/prepare-demo.sh "$demo/programa" >/dev/null
rm -f docs/usuario/img/*.png
TALVERO_DIR="$demo/programa" QT_QPA_PLATFORM=offscreen "$build/src/app/talvero_capturas" "$(pwd)"
ls docs/usuario/img/*.png | wc -l | xargs echo "capturas:"
