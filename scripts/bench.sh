#!/usr/bin/env bash
# Runs every benchmark program on both engines and prints one table: program,
# benchmark, engine, time per unit and statements per unit. It ends with a
# failing status when a program fails or a benchmark stops with an error, and
# names each program that failed with the last lines of its log.
#
#   scripts/bench.sh [PROGRAM...]   # all programs, or those named (e.g. recipient_load_benchmark)
#
# The programs are those benchmarks/CMakeLists.txt makes. It builds them (in
# build/, three jobs at most) and starts the throw-away PostgreSQL server of the
# test command for the server's runs (left out when there is no server here).
# BENCH_BIN names another folder of built programs and skips the build;
# BENCH_ARGS passes options to every program (e.g. --benchmark_filter=SQLite);
# BENCH_OUT keeps each program's JSON output and log in that folder.
#
# The run works in a private temporary folder of its own (the programs' TMPDIR,
# and the server's cluster), removed when it ends. Run as root, the server runs
# as its own user: the folder is one that user can reach.
set -euo pipefail
cd "$(dirname "$0")/.."

# Every program the benchmarks' build file makes, in its order.
mapfile -t all_programs < <(sed -n 's/^add_executable(\([A-Za-z0-9_]*\)[ )].*/\1/p' benchmarks/CMakeLists.txt)
if [ "${#all_programs[@]}" -eq 0 ]; then
  echo "benchmarks/CMakeLists.txt names no benchmark program" >&2
  exit 1
fi
if [ "$#" -gt 0 ]; then programs=("$@"); else programs=("${all_programs[@]}"); fi

if [ -z "${BENCH_BIN:-}" ]; then
  if [ ! -f build/build.ninja ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  cmake --build build --parallel 3 --target "${programs[@]}" >/dev/null
  BENCH_BIN=build/bin
fi

# The folder the output stays in (unless BENCH_OUT names one), beside the private one.
out=${BENCH_OUT:-$(mktemp -d "${TMPDIR:-/tmp}/tessivane-bench.XXXXXX")}
mkdir -p "$out"

# The private folder: in the caller's TMPDIR, else in memory where the machine has a
# memory file system. Run as root, the server's user must pass through every folder
# above it: a TMPDIR it cannot reach gives way to the next place it can.
reachable() {
  [ -d "$1" ] && [ -w "$1" ] || return 1
  if [ "$(id -u)" -eq 0 ] && id postgres >/dev/null 2>&1; then
    # shellcheck disable=SC2016 # the inner shell expands its own argument
    runuser -u postgres -- sh -c 'cd "$1"' sh "$1" 2>/dev/null || return 1
  fi
}
parent=/tmp
for candidate in ${TMPDIR:+"$TMPDIR"} /dev/shm; do
  if reachable "$candidate"; then parent=$candidate; break; fi
done
work=$(mktemp -d "$parent/tessivane-bench-run.XXXXXX")
chmod 0711 "$work"
export TMPDIR=$work

# shellcheck source=SCRIPTDIR/lib/test-server.sh
. scripts/lib/test-server.sh
if [ -x "$test_server_pgbin/initdb" ]; then
  if ! test_server_start >&2; then
    rm -rf "$work"
    exit 1
  fi
else
  echo "No PostgreSQL server here ($test_server_pgbin/initdb is missing): the server's runs are left out" >&2
fi
trap 'test_server_stop; rm -rf "$work"' EXIT

export QT_QPA_PLATFORM=offscreen
status=0
failed=()
for program in "${programs[@]}"; do
  echo "running $program" >&2
  rm -f "$out/$program.json" "$out/$program.status"
  code=0
  if [ ! -x "$BENCH_BIN/$program" ]; then
    echo "$BENCH_BIN/$program is not a built program" >"$out/$program.log"
    code=127
  else
    # shellcheck disable=SC2086 # BENCH_ARGS holds several options
    "$BENCH_BIN/$program" --benchmark_format=json ${BENCH_ARGS:-} >"$out/$program.json" 2>"$out/$program.log" || code=$?
  fi
  echo "$code" >"$out/$program.status"
  if [ "$code" -ne 0 ]; then
    echo "$program failed with status $code: see $out/$program.log" >&2
    failed+=("$program")
    status=1
  fi
done

python3 - "$out" "${programs[@]}" <<'EOF' || status=1
import json, os, sys

# The counters a program reports its unit's time (in milliseconds once scaled; the inverted
# rates are in seconds) and statements in, the first found first.
TIME_COUNTERS = [("ms/recipient", 1000.0), ("ms_per_month", 1.0), ("ms_per_workbook", 1.0), ("seconds_per_recipient", 1000.0),
                 ("seconds_per_month", 1000.0), ("seconds_per_statement", 1000.0)]
STATEMENT_COUNTERS = ["queries_per_recipient", "queries_per_month", "queries_per_visit", "queries_per_statement", "queries"]
UNIT_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1000.0}

folder, programs = sys.argv[1], sys.argv[2:]
rows = []
errors = 0
for program in programs:
    path = os.path.join(folder, program + ".json")
    with open(os.path.join(folder, program + ".status")) as handle:
        status = int(handle.read().strip() or "1")
    try:
        with open(path) as handle:
            report = json.load(handle)
    except (OSError, ValueError):
        report = {}
    if status != 0 or not report:
        rows.append((program, "-", "-", "failed (status %d)" % status if status != 0 else "failed (no results)", "-"))
        errors += 1
    for result in report.get("benchmarks", []):
        name = result["name"]
        for suffix in ("/real_time", "/iterations:"):
            if suffix in name:
                name = name[:name.index(suffix)] + name[name.index(suffix) + len(suffix):].lstrip("0123456789")
        engine = "-"
        for candidate in ("SQLite", "PostgreSQL"):
            if ("/" + candidate) in name:
                engine = candidate
                name = name.replace("/" + candidate, "")
        if result.get("error_occurred"):
            rows.append((program, name, engine, "error: " + result.get("error_message", ""), "-"))
            errors += 1
            continue
        time = None
        for counter, scale in TIME_COUNTERS:
            if counter in result:
                time = "%.3f ms/unit" % (result[counter] * scale)
                break
        if time is None:
            milliseconds = result["real_time"] * UNIT_MS.get(result.get("time_unit", "ns"), 1e-6)
            time = "%.3f ms" % milliseconds
        statements = "-"
        for counter in STATEMENT_COUNTERS:
            if counter in result:
                statements = "%.2f" % result[counter]
                break
        rows.append((program, name, engine, time, statements))

header = ("program", "benchmark", "engine", "time", "statements/unit")
widths = [max(len(str(row[i])) for row in rows + [header]) for i in range(len(header))]
for row in [header] + rows:
    print("  ".join(str(cell).ljust(widths[i]) for i, cell in enumerate(row)).rstrip())
if errors:
    print("%d benchmark%s stopped with an error" % (errors, "" if errors == 1 else "s"), file=sys.stderr)
sys.exit(1 if errors else 0)
EOF

if [ "${#failed[@]}" -gt 0 ]; then
  echo "${#failed[@]} program$([ "${#failed[@]}" -eq 1 ] || echo s) failed: ${failed[*]}" >&2
  for program in "${failed[@]}"; do
    echo "--- $program failed with status $(cat "$out/$program.status"); the end of $out/$program.log:" >&2
    tail -n 5 "$out/$program.log" >&2
  done
fi
exit $status
