#!/usr/bin/env bash
# Builds the system and starts the host on this installation's database (the embedded
# default database, created from schema/ when it does not exist yet, or the server
# the installation's ZXsystem.ini names): the log-in first, then
#   scripts/run.sh                      the user's main menu
#   scripts/run.sh <module file> [n]    that module (form n when given)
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

exec "$build/bin/tessivane" "$@"
