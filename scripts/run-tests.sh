#!/usr/bin/env bash
# Installs what is needed, builds, and runs the whole test suite twice: on SQLite, then on a
# PostgreSQL server of its own (a fresh initdb on loopback, stopped at the end even when
# tests fail). Exits non-zero when either run fails. Ends with the time each phase took.
set -uo pipefail
cd "$(dirname "$0")/.."

phases=()
phase_start=$SECONDS
end_phase() { phases+=("$(printf '%-28s %4d min %02d s' "$1" $(((SECONDS - phase_start) / 60)) $(((SECONDS - phase_start) % 60)))"); phase_start=$SECONDS; }
summary() {
  echo "== Time of each phase"
  printf '%s\n' "${phases[@]}"
  printf '%-28s %4d min %02d s\n' "total" $((SECONDS / 60)) $((SECONDS % 60))
}

bash scripts/install-deps.sh || exit 1
end_phase "packages"
# TALVERO_SANITIZE=ON (what CI sets) builds with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ instead, and runs both engines' suites under them.
build=build
if [ "${TALVERO_SANITIZE:-OFF}" = "ON" ]; then
  build=build-asan
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVERO_LIGHT_DEBUG=ON \
    -DTALVERO_WERROR=ON -DTALVERO_SANITIZE=ON >/dev/null || exit 1
  cmake --build "$build" -j "${TALVERO_JOBS:-$(nproc)}" || exit 1
  source scripts/sanitizer-env.sh
else
  bash scripts/build.sh -DTALVERO_LIGHT_DEBUG=ON -DTALVERO_WERROR=ON || exit 1
fi
end_phase "build"

# Tests wait on the database as much as they compute: two per core keep the cores busy.
jobs=$(( ${TALVERO_JOBS:-$(nproc)} * 2 ))
# The expected cost of each test, so the slowest start first on a clean build folder (ctest
# keeps its own figures there after each run and prefers them).
mkdir -p "$build/Testing/Temporary"
[ -f "$build/Testing/Temporary/CTestCostData.txt" ] || cp tests/CTestCostData.txt "$build/Testing/Temporary/"

echo "== Test run on SQLite"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
sqlite_rc=$?
end_phase "tests on SQLite"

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
       -o "-p $candidate -k $pgdir -c listen_addresses=127.0.0.1 -c max_connections=300 -c fsync=off -c synchronous_commit=off -c full_page_writes=off" start >/dev/null; then
    port=$candidate
    break
  fi
done
if [ -z "$port" ]; then
  echo "could not start the PostgreSQL test server"; cat "$pgdir/server.log"; exit 1
fi
end_phase "PostgreSQL server start"

echo "== Test run on PostgreSQL (127.0.0.1:$port)"
TALVERO_TEST_PG="127.0.0.1:$port" ctest --test-dir "$build" --output-on-failure -j "$jobs"
pg_rc=$?
end_phase "tests on PostgreSQL"

summary
[ $sqlite_rc -eq 0 ] && [ $pg_rc -eq 0 ]
