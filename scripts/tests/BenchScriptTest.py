#!/usr/bin/env python3
"""The benchmark command on stand-in programs: its table names each program beside its
benchmarks, and its status fails when a program fails or a benchmark stops with an error."""
import json
import os
import stat
import subprocess
import tempfile
import unittest

BENCH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "bench.sh")


def result(name, **fields):
    entry = {"name": name, "real_time": 2.5, "time_unit": "ms", "iterations": 1}
    entry.update(fields)
    return entry


def run_bench(programs):
    """Writes each program (name -> (its benchmark results, its exit status)) as a stand-in
    that prints them as the benchmark library does, and runs the command on them in order."""
    with tempfile.TemporaryDirectory() as folder:
        for name, (results, status) in programs.items():
            path = os.path.join(folder, name)
            with open(path, "w", encoding="utf-8") as out:
                out.write("#!/bin/sh\ncat <<'JSON'\n%s\nJSON\nexit %d\n" % (json.dumps({"benchmarks": results}), status))
            os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
        environment = dict(os.environ, BENCH_BIN=folder, BENCH_OUT=os.path.join(folder, "out"))
        done = subprocess.run(["bash", BENCH, *programs], capture_output=True, text=True, env=environment)
        return done.returncode, done.stdout


def table(stdout):
    """The table's rows as lists of cells, the header left out."""
    return [line.split() for line in stdout.splitlines()[1:] if line.strip()]


class BenchCommand(unittest.TestCase):
    def test_benchmarks_that_ran_end_well_and_name_their_program(self):
        code, out = run_bench({
            "first_benchmark": ([result("WholeMonth/SQLite/iterations:1/real_time", queries=3.0)], 0),
            "second_benchmark": ([result("WholeMonth/SQLite/iterations:1/real_time", queries=7.0)], 0),
        })
        self.assertEqual(code, 0, out)
        rows = table(out)
        self.assertEqual([row[:3] for row in rows],
                         [["first_benchmark", "WholeMonth", "SQLite"], ["second_benchmark", "WholeMonth", "SQLite"]], out)
        self.assertEqual([row[-1] for row in rows], ["3.00", "7.00"], out)

    def test_a_benchmark_stopped_with_an_error_fails_the_command(self):
        code, out = run_bench({
            "good_benchmark": ([result("WholeMonth/SQLite/iterations:1/real_time")], 0),
            "screen_benchmark": ([result("Screen/SQLite/iterations:1/real_time"),
                                  result("Screen/PostgreSQL/iterations:1/real_time", error_occurred=True,
                                         error_message="the item list does not offer the item")], 0),
        })
        self.assertNotEqual(code, 0, out)
        self.assertIn(["screen_benchmark", "Screen", "PostgreSQL", "error:", "the", "item", "list", "does", "not", "offer",
                       "the", "item", "-"], table(out), out)

    def test_a_program_that_fails_fails_the_command(self):
        code, out = run_bench({
            "good_benchmark": ([result("WholeMonth/SQLite/iterations:1/real_time")], 0),
            "broken_benchmark": ([result("WholeMonth/SQLite/iterations:1/real_time")], 1),
        })
        self.assertNotEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
