#!/usr/bin/env bash
# Builds the system and runs a module on the embedded default database of this
# installation (created from schema/ when it does not exist yet).
#   scripts/run.sh                      the text dialog of the tests' sample module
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

if [ $# -eq 0 ]; then
  sample="$build/platform/host/tests/modules/ZXTestModule.so"
  if [ ! -f "$sample" ]; then
    # No module to run: the host says what it needs.
    exec "$build/bin/tessivane"
  fi
  echo "No module given: running the text dialog (form 2) of the sample module $sample"
  set -- "$sample" 2
fi
exec "$build/bin/tessivane" "$@"
