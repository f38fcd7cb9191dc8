#!/usr/bin/env bash
# Builds the system and runs it on the embedded default database of this
# installation (created from schema/ when it does not exist yet).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TESSIVANE_BUILD_DIR:-$root/build}

"$root/scripts/setup-deps.sh"
"$root/scripts/build.sh"

home=${TESSIVANE_HOME:-$HOME/.tessivane}
export TESSIVANE_HOME=$home
database="$home/tessivane.db"
mkdir -p "$home"

if [ ! -f "$database" ]; then
  "$build/bin/tessivane-db" create "$database" --schema "$root/schema"
fi
"$build/bin/tessivane-db" report "$database"
