#!/usr/bin/env bash
# Prepares a program folder with the demo company, so that the program logs in on a fresh
# machine: the files of dist/, the schema scripts, and the demo company with its stand-in
# accounting database (talvero_makedemo). The program finds the folder through TALVERO_DIR.
#
#   bash scripts/prepare-demo.sh [PROGRAM_FOLDER]        (default build/programa)
#
# TALVERO_BUILD_DIR names the build folder (default build). When TALVERO_DEMO_PG names a
# PostgreSQL server as host:port (user postgres), the companies file gets a second line for
# the same company on that server (database talvero_demo, made anew).
# The demo user is ADMIN, password talvero2022. The folder's path must hold no blank (the
# accounting link names its file between blanks).
#
# Besides the database files (datos/) and the companies file (Talvero.MNU), the folder keeps one
# file per company database: the copy of the update script last applied to it, which the login
# compares with Actualizacion.SQL. The login names it after the data source and the database, so
# for the demo it reads like the folder's path, e.g. "tmpdemodatos_TALVERO_DEMO.SQL" for the
# folder /tmp/demo: it is not a leftover, and without it the first login offers the update.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
programa="${1:-build/programa}"
build="${TALVERO_BUILD_DIR:-build}"
mkdir -p "$programa"
programa=$(cd "$programa" && pwd)
case "$programa" in *" "*) echo "prepare-demo: the program folder's path must hold no blank: $programa" >&2; exit 2;; esac

# The files of the program folder (the demo's own rows stay in dist/demo).
find dist -maxdepth 1 -type f -exec cp {} "$programa"/ \;
cp sql/Instalacion.SQL sql/Actualizacion.SQL "$programa"/
# Small files of an earlier system for the fixed-width imports, in a folder of their own: the
# catalog imports read CAT*.TXT from the program folder itself, so a clerk copies one there first.
mkdir -p "$programa/traspasos"
cp dist/demo/traspasos/* "$programa/traspasos/"
case "$build" in /*) ;; *) build="$root/$build";; esac
"$build/src/app/talvero_makedemo" "$programa" "$root" ${TALVERO_DEMO_PG:-}
