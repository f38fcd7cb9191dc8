#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer and UBSan (Debug, in its own
# folder build-sanitize/ or $TESSIVANE_SANITIZE_BUILD_DIR, incremental on the
# next run) and runs every test on both engines, with the throw-away PostgreSQL
# server of scripts/test.sh. Any sanitizer report (a leak included) fails the
# run. TESSIVANE_JOBS limits the parallel build and test jobs (default: all
# cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TESSIVANE_SANITIZE_BUILD_DIR:-$root/build-sanitize}
jobs=${TESSIVANE_JOBS:-$(nproc)}

"$root/scripts/setup-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSIVANE_SANITIZE=ON >/dev/null
cmake --build "$build" --parallel "$jobs"

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

# The first report ends the process with an error. Leaks are reported, except
# those of the third-party libraries the suppressions name (caches they keep
# for the life of the process).
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export LSAN_OPTIONS=suppressions=$root/scripts/lib/lsan-suppressions.txt:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# shellcheck source=lib/test-server.sh
. "$root/scripts/lib/test-server.sh"
test_server_start

ctest --test-dir "$build" --parallel "$jobs" --output-on-failure --timeout 1800
