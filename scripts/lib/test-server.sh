# Sourced by the test scripts (scripts/test.sh, scripts/sanitize.sh): the
# throw-away PostgreSQL server of a test run. test_server_start starts a
# temporary cluster on a private socket folder and exports
# TESSIVANE_TEST_POSTGRES for the tests; it is stopped and removed when the
# sourcing script exits, whatever the tests did. Without the server programs
# (or, as root, without the postgres user) the server's tests skip.

test_server_cluster=""
test_server_pgbin=/usr/lib/postgresql/15/bin # the version the setup script installs, with its orafce

# initdb refuses to run as root: root runs the server as the postgres user.
test_server_as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

test_server_stop() {
  if [ -n "$test_server_cluster" ]; then
    if [ -f "$test_server_cluster/data/postmaster.pid" ]; then
      (cd "$test_server_cluster" && test_server_as_owner "$test_server_pgbin/pg_ctl" -D "$test_server_cluster/data" \
          -m immediate -w stop >/dev/null 2>&1) || true
    fi
    rm -rf "$test_server_cluster"
    test_server_cluster=""
  fi
}

test_server_start() {
  if [ ! -x "$test_server_pgbin/initdb" ] || { [ "$(id -u)" -eq 0 ] && ! id postgres >/dev/null 2>&1; }; then
    echo "No PostgreSQL server for the tests: the server engine's tests skip."
    return 0
  fi
  trap test_server_stop EXIT
  test_server_cluster=$(mktemp -d "${TMPDIR:-/tmp}/tessivane-pg.XXXXXX")
  local cluster=$test_server_cluster
  mkdir "$cluster/socket"
  if [ "$(id -u)" -eq 0 ]; then chown -R postgres "$cluster"; fi
  (cd "$cluster" && test_server_as_owner "$test_server_pgbin/initdb" -D "$cluster/data" -U tessivane -A trust -E UTF8 \
      --locale=C.UTF-8 >"$cluster/initdb.log" 2>&1)
  # Durability is of no use to a server that is thrown away.
  (cd "$cluster" && test_server_as_owner "$test_server_pgbin/pg_ctl" -D "$cluster/data" -l "$cluster/server.log" -w -t 60 \
      -o "-c listen_addresses='' -k $cluster/socket -p 5432 -c max_connections=200 -c fsync=off \
          -c synchronous_commit=off -c full_page_writes=off" start >/dev/null)
  export TESSIVANE_TEST_POSTGRES="postgresql://tessivane@localhost:5432/postgres?host=$cluster/socket"
  echo "PostgreSQL test server: $TESSIVANE_TEST_POSTGRES"
}
