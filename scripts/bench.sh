#!/usr/bin/env bash
# Runs every benchmark program on both engines and prints one table: program,
# benchmark, engine, time per unit and statements per unit. It ends with a
# failing status when a program fails or a benchmark stops with an error.
#
#   scripts/bench.sh [PROGRAM...]   # all programs, or those named (e.g. recipient_load_benchmark)
#
# It builds the programs (in build/, three jobs at most) and starts the
# throw-away PostgreSQL server of the test command for the server's runs (left
# out when there is no server here). BENCH_BIN names another folder of built
# programs and skips the build; BENCH_ARGS passes options to every program
# (e.g. --benchmark_filter=SQLite); BENCH_OUT keeps each program's JSON output
# in that folder.
set -euo pipefail
cd "$(dirname "$0")/.."

all_programs=(recipient_load_benchmark monthly_plan_benchmark day_service_month_benchmark home_help_month_benchmark
  calc_monthly_benchmark claim_build_benchmark claim_data_creation_benchmark claim_file_benchmark statement_calc_benchmark
  multi_grid_benchmark report_benchmark statement_form_benchmark statement_dispatch_benchmark template_benchmark
  batch_invoice_print_benchmark charge_totals_benchmark statement_lists_benchmark transfer_import_benchmark
  transfer_media_benchmark care_record_day_benchmark care_day_list_benchmark task_list_benchmark
  nursing_claim_month_benchmark nursing_records_benchmark
  care_standard_view_benchmark)
if [ "$#" -gt 0 ]; then programs=("$@"); else programs=("${all_programs[@]}"); fi

if [ -z "${BENCH_BIN:-}" ]; then
  if [ ! -f build/build.ninja ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  cmake --build build --parallel 3 --target "${programs[@]}" >/dev/null
  BENCH_BIN=build/bin
fi

. scripts/lib/test-server.sh
test_server_start >&2

out=${BENCH_OUT:-$(mktemp -d "${TMPDIR:-/tmp}/tessivane-bench.XXXXXX")}
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen
status=0
for program in "${programs[@]}"; do
  echo "running $program" >&2
  # shellcheck disable=SC2086 # BENCH_ARGS holds several options
  if ! "$BENCH_BIN/$program" --benchmark_format=json ${BENCH_ARGS:-} >"$out/$program.json" 2>"$out/$program.log"; then
    echo "$program failed: see $out/$program.log" >&2
    status=1
  fi
done

python3 - "$out" "${programs[@]}" <<'EOF' || status=1
import json, os, sys

# The counters a program reports its unit's time (in milliseconds once scaled; the inverted
# rates are in seconds) and statements in, the first found first.
TIME_COUNTERS = [("ms/recipient", 1000.0), ("ms_per_month", 1.0), ("seconds_per_recipient", 1000.0),
                 ("seconds_per_month", 1000.0)]
STATEMENT_COUNTERS = ["queries_per_recipient", "queries_per_month", "queries"]
UNIT_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1000.0}

folder, programs = sys.argv[1], sys.argv[2:]
rows = []
errors = 0
for program in programs:
    path = os.path.join(folder, program + ".json")
    try:
        with open(path) as handle:
            report = json.load(handle)
    except (OSError, ValueError):
        rows.append((program, "-", "-", "failed", "-"))
        errors += 1
        continue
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
exit $status
