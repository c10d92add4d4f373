#!/usr/bin/env bash
# Installs what is needed, builds, and runs the whole test suite twice: on SQLite, then on a
# PostgreSQL server of its own (a fresh initdb on loopback, stopped at the end even when
# tests fail). Exits non-zero when either run fails.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

bash scripts/install-deps.sh || exit 1
bash scripts/build.sh || exit 1

jobs=$(nproc)
echo "== Test run on SQLite"
ctest --test-dir build --output-on-failure -j "$jobs"
sqlite_rc=$?

# A PostgreSQL server of our own, as the postgres user (initdb refuses root).
pgbin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
pgdir=$(mktemp -d /tmp/talvero-pg.XXXXXX)
chown postgres:postgres "$pgdir"
stop_pg() { runuser -u postgres -- "$pgbin/pg_ctl" -D "$pgdir/data" -m immediate stop >/dev/null 2>&1; rm -rf "$pgdir"; }
trap stop_pg EXIT
runuser -u postgres -- "$pgbin/initdb" -D "$pgdir/data" -A trust -U postgres -E UTF8 --locale=C.UTF-8 >/dev/null || exit 1
port=""
for try in 1 2 3 4 5 6 7 8; do
  candidate=$((20000 + RANDOM % 30000))
  if runuser -u postgres -- "$pgbin/pg_ctl" -D "$pgdir/data" -w -t 30 -l "$pgdir/server.log" \
       -o "-p $candidate -k $pgdir -c listen_addresses=127.0.0.1 -c max_connections=200 -c fsync=off" start >/dev/null; then
    port=$candidate
    break
  fi
done
if [ -z "$port" ]; then
  echo "could not start the PostgreSQL test server"; cat "$pgdir/server.log"; exit 1
fi

echo "== Test run on PostgreSQL (127.0.0.1:$port)"
TALVERO_TEST_PG="127.0.0.1:$port" ctest --test-dir build --output-on-failure -j "$jobs"
pg_rc=$?

[ $sqlite_rc -eq 0 ] && [ $pg_rc -eq 0 ]
