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

# shellcheck source=lib/test-server.sh
. "$root/scripts/lib/test-server.sh"
test_server_start

ctest --test-dir "$build" --parallel "$(nproc)" --output-on-failure --timeout 600
