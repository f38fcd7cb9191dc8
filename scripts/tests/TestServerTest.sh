#!/usr/bin/env bash
# The throw-away server of the test scripts: a server that cannot be started
# fails the run with its reason, never a run that quietly skips the server's tests.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
failures=0
fail() { echo "FAILED: $1" >&2; failures=$((failures + 1)); }

scratch=$(mktemp -d)
chmod 755 "$scratch"
trap 'rm -rf "$scratch"' EXIT

# Each case runs in a subshell of its own: the script's EXIT trap and exports stay there.
start_with() {
  (
    unset TESSIVANE_TEST_POSTGRES
    # shellcheck source=../lib/test-server.sh
    . "$here/../lib/test-server.sh"
    test_server_pgbin=$1
    TMPDIR=$scratch
    test_server_start && echo "variable=${TESSIVANE_TEST_POSTGRES:-}"
  )
}

# No server programs at all.
if out=$(start_with "$scratch/none" 2>"$scratch/err"); then
  fail "a missing initdb was taken for a started server: $out"
fi
grep -q "could not be started" "$scratch/err" || fail "no reason given for a missing initdb: $(cat "$scratch/err")"
grep -q "initdb is missing" "$scratch/err" || fail "the reason does not name initdb: $(cat "$scratch/err")"

# Programs that are there but fail: the reason and the program's own words are shown.
mkdir "$scratch/broken"
printf '#!/bin/sh\necho "initdb: the data folder cannot be made" \nexit 1\n' >"$scratch/broken/initdb"
chmod 755 "$scratch/broken" "$scratch/broken/initdb"
if out=$(start_with "$scratch/broken" 2>"$scratch/err"); then
  fail "a failing initdb was taken for a started server: $out"
fi
grep -q "initdb failed" "$scratch/err" || fail "no reason given for a failing initdb: $(cat "$scratch/err")"
grep -q "the data folder cannot be made" "$scratch/err" || fail "the log of initdb is not shown: $(cat "$scratch/err")"
if ls "$scratch"/tessivane-pg.* >/dev/null 2>&1; then
  fail "the cluster folder of a failed start was left behind"
fi

[ "$failures" -eq 0 ] && echo "all cases passed"
exit "$failures"
