#!/usr/bin/env bash
# Runs one fuzz target for a while, or lists the targets:
#
#   scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
#   scripts/fuzz.sh --list
#   scripts/fuzz.sh --build      builds every fuzz program, runs none
#
# The fuzz programs are built when needed, with clang, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer, in build-fuzz/ (or
# $TESSIVANE_FUZZ_BUILD_DIR), after clang's runtimes are installed. The target
# starts from its seeds in fuzz/corpus/TARGET and grows its working corpus in
# build-fuzz/corpus/TARGET. An input that crashes it is left in
# build-fuzz/crashes/TARGET/; copied to fuzz/regressions/TARGET/, it is replayed
# by the ordinary tests from then on.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TESSIVANE_FUZZ_BUILD_DIR:-$root/build-fuzz}

list_targets() {
  find "$root/fuzz/corpus" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort
}

usage() {
  echo "usage: $0 TARGET SECONDS [libFuzzer options...]   or   $0 --list   or   $0 --build" >&2
  exit 2
}

configure() {
  "$root/scripts/setup-deps.sh" --fuzz
  if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DTESSIVANE_BUILD_FUZZERS=ON -DTESSIVANE_BUILD_TESTS=OFF -DTESSIVANE_BUILD_BENCHMARKS=OFF >/dev/null
  fi
}

case "${1:-}" in
  --list) list_targets; exit 0 ;;
  --build)
    configure
    cmake --build "$build" --parallel "${TESSIVANE_FUZZ_JOBS:-$(nproc)}" --target fuzzers
    exit 0 ;;
  ""|-h|--help) usage ;;
esac
target=$1
seconds=${2:-}
[[ "$seconds" =~ ^[0-9]+$ ]] || usage
shift 2
if ! list_targets | grep -qx -- "$target"; then
  echo "No fuzz target '$target'; the targets are:" >&2
  list_targets >&2
  exit 2
fi

configure
cmake --build "$build" --parallel "${TESSIVANE_FUZZ_JOBS:-$(nproc)}" --target "fuzz_$target"

work="$build/corpus/$target"
crashes="$build/crashes/$target"
log="$build/logs/$target.log"
mkdir -p "$work" "$crashes" "$(dirname "$log")"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/fuzz/lsan-suppressions.txt}

marker=$(mktemp)
trap 'rm -f "$marker"' EXIT
status=0
"$build/bin/fuzz_$target" "$work" "$root/fuzz/corpus/$target" -max_total_time="$seconds" \
  -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$crashes/" -print_final_stats=1 "$@" >"$log" 2>&1 || status=$?

# Executions: the final statistics, or the last status line (fork mode).
executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
if [ -z "$executions" ]; then
  executions=$(grep -oE '^#[0-9]+' "$log" | tail -1 | tr -d '#')
fi
echo "$target: ${executions:-0} executions in ${seconds} s (log: $log)"
found=$(find "$crashes" -type f -newer "$marker" | sort)
if [ -n "$found" ]; then
  echo "Crash inputs: $(echo "$found" | wc -l) (the first ten below)"
  echo "$found" | head -10
elif [ "$status" -ne 0 ]; then
  echo "The fuzzer stopped with status $status: see the log."
else
  echo "No crash."
fi
exit "$status"
