#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: on the
# embedded engine, and on a throw-away PostgreSQL server started for the run
# (a temporary cluster on a private socket folder, stopped and removed
# afterwards, whatever the tests did).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TESSIVANE_BUILD_DIR:-$root/build}

"$root/scripts/setup-deps.sh"
"$root/scripts/build.sh"

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

# --- The throw-away server. initdb refuses to run as root: root runs the
# server as the postgres user.
cluster=""
server_pid_file=""
as_server_user() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}
stop_server() {
  if [ -n "$cluster" ]; then
    if [ -n "$server_pid_file" ] && [ -f "$server_pid_file" ]; then
      (cd "$cluster" && as_server_user "$pgbin/pg_ctl" -D "$cluster/data" -m immediate -w stop >/dev/null 2>&1) || true
    fi
    rm -rf "$cluster"
  fi
}
trap stop_server EXIT

# The version the setup script installs, with its orafce.
pgbin=/usr/lib/postgresql/15/bin
if [ -n "$pgbin" ] && [ -x "$pgbin/initdb" ] && { [ "$(id -u)" -ne 0 ] || id postgres >/dev/null 2>&1; }; then
  cluster=$(mktemp -d "${TMPDIR:-/tmp}/tessivane-pg.XXXXXX")
  mkdir "$cluster/socket"
  if [ "$(id -u)" -eq 0 ]; then chown -R postgres "$cluster"; fi
  (cd "$cluster" && as_server_user "$pgbin/initdb" -D "$cluster/data" -U tessivane -A trust -E UTF8 \
      --locale=C.UTF-8 >"$cluster/initdb.log" 2>&1)
  # Durability is of no use to a server that is thrown away.
  (cd "$cluster" && as_server_user "$pgbin/pg_ctl" -D "$cluster/data" -l "$cluster/server.log" -w -t 60 \
      -o "-c listen_addresses='' -k $cluster/socket -p 5432 -c max_connections=200 -c fsync=off \
          -c synchronous_commit=off -c full_page_writes=off" start >/dev/null)
  server_pid_file="$cluster/data/postmaster.pid"
  export TESSIVANE_TEST_POSTGRES="postgresql://tessivane@localhost:5432/postgres?host=$cluster/socket"
  echo "PostgreSQL test server: $TESSIVANE_TEST_POSTGRES"
else
  echo "No PostgreSQL server for the tests: the server engine's tests skip."
fi

ctest --test-dir "$build" --parallel "$(nproc)" --output-on-failure --timeout 600
