# Sourced by the test scripts (scripts/test.sh, scripts/sanitize.sh): the
# throw-away PostgreSQL server of a test run. test_server_start starts a
# temporary cluster on a private socket folder and exports
# TESSIVANE_TEST_POSTGRES for the tests; it is stopped and removed when the
# sourcing script exits, whatever the tests did. A server that cannot be
# started fails the run with the reason: the setup script installs it, so a
# run without it would drop the server's half of the tests without a word.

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

test_server_fail() {
  echo "The PostgreSQL test server could not be started: $1" >&2
  local log
  for log in "$test_server_cluster/initdb.log" "$test_server_cluster/server.log"; do
    if [ -s "$log" ]; then
      echo "--- $log" >&2
      tail -n 40 "$log" >&2
    fi
  done
  return 1
}

test_server_start() {
  if [ ! -x "$test_server_pgbin/initdb" ]; then
    test_server_fail "$test_server_pgbin/initdb is missing (scripts/setup-deps.sh installs postgresql-15)"
    return 1
  fi
  if [ "$(id -u)" -eq 0 ] && ! id postgres >/dev/null 2>&1; then
    test_server_fail "running as root, and there is no postgres user to run the server as"
    return 1
  fi
  trap test_server_stop EXIT
  test_server_cluster=$(mktemp -d "${TMPDIR:-/tmp}/tessivane-pg.XXXXXX")
  local cluster=$test_server_cluster
  mkdir "$cluster/socket"
  if [ "$(id -u)" -eq 0 ]; then chown -R postgres "$cluster"; fi
  if ! (cd "$cluster" && test_server_as_owner "$test_server_pgbin/initdb" -D "$cluster/data" -U tessivane -A trust -E UTF8 \
      --locale=C.UTF-8 >"$cluster/initdb.log" 2>&1); then
    test_server_fail "initdb failed"
    return 1
  fi
  # Durability is of no use to a server that is thrown away.
  if ! (cd "$cluster" && test_server_as_owner "$test_server_pgbin/pg_ctl" -D "$cluster/data" -l "$cluster/server.log" -w -t 60 \
      -o "-c listen_addresses='' -k $cluster/socket -p 5432 -c max_connections=200 -c fsync=off \
          -c synchronous_commit=off -c full_page_writes=off" start >/dev/null); then
    test_server_fail "the server did not start"
    return 1
  fi
  export TESSIVANE_TEST_POSTGRES="postgresql://tessivane@localhost:5432/postgres?host=$cluster/socket"
  echo "PostgreSQL test server: $TESSIVANE_TEST_POSTGRES"
}
