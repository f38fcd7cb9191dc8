#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: on the
# embedded engine, and on a throw-away PostgreSQL server started for the run
# (a temporary cluster on a private socket folder, stopped and removed
# afterwards, whatever the tests did).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TESSIVANE_BUILD_DIR:-$root/build}

"$root/scripts/setup-deps.sh"
# An include against the floors of the tree fails the run before anything is built.
python3 "$root/scripts/check-includes.py" "$root"
"$root/scripts/build.sh"

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

# Each test's embedded database commits to disk at every transaction, and thousands
# of test processes would wait on the disk: where the machine has a memory file
# system, the run's temporary files (and the server's cluster) are kept there, and
# removed with the server when the run ends.
memory_tmp=
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  memory_tmp=$(mktemp -d /dev/shm/tessivane-tests.XXXXXX)
  # The server runs as its own user, which must reach its cluster inside.
  chmod 0711 "$memory_tmp"
  export TMPDIR=$memory_tmp
fi

# shellcheck source=lib/test-server.sh
. "$root/scripts/lib/test-server.sh"
if ! test_server_start; then
  rm -rf "$memory_tmp"
  exit 1
fi
if [ -n "$memory_tmp" ]; then
  trap 'test_server_stop; rm -rf "$memory_tmp"' EXIT
fi

ctest --test-dir "$build" --parallel "$(nproc)" --output-on-failure --timeout 600
