#!/usr/bin/env python3
"""The benchmark command on stand-in programs: its table names each program beside its
benchmarks, and its status fails when a program fails or a benchmark stops with an error;
it runs every program of the benchmarks' build file, names a program that failed with the
end of its log, and gives the programs a private temporary folder of their own."""
import json
import os
import re
import stat
import subprocess
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
BENCH = os.path.join(ROOT, "scripts", "bench.sh")


def result(name, **fields):
    entry = {"name": name, "real_time": 2.5, "time_unit": "ms", "iterations": 1}
    entry.update(fields)
    return entry


def run_bench(programs, named=True, extra="", tmpdir=None):
    """Writes each program (name -> (its benchmark results, its exit status)) as a stand-in
    that prints them as the benchmark library does, after running the shell lines of extra
    (with FOLDER the stand-ins' folder), and runs the command on them in order (on every
    program of the build file when named is false). Gives the status, the output and the
    error output. tmpdir is the caller's TMPDIR when given."""
    with tempfile.TemporaryDirectory() as folder:
        for name, (results, status) in programs.items():
            path = os.path.join(folder, name)
            with open(path, "w", encoding="utf-8") as out:
                out.write("#!/bin/sh\nFOLDER='%s'\nPROGRAM='%s'\n%s\ncat <<'JSON'\n%s\nJSON\nexit %d\n"
                          % (folder, name, extra, json.dumps({"benchmarks": results}), status))
            os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
        environment = dict(os.environ, BENCH_BIN=folder, BENCH_OUT=os.path.join(folder, "out"))
        if tmpdir is not None:
            environment["TMPDIR"] = tmpdir
        done = subprocess.run(["bash", BENCH, *(programs if named else [])], capture_output=True, text=True,
                              env=environment)
        return done.returncode, done.stdout, done.stderr


def built_programs():
    """The programs benchmarks/CMakeLists.txt makes, read here on their own."""
    with open(os.path.join(ROOT, "benchmarks", "CMakeLists.txt"), encoding="utf-8") as build:
        return re.findall(r"^add_executable\((\w+)", build.read(), re.MULTILINE)


def table(stdout):
    """The table's rows as lists of cells, the header left out."""
    return [line.split() for line in stdout.splitlines()[1:] if line.strip()]


class BenchCommand(unittest.TestCase):
    def test_benchmarks_that_ran_end_well_and_name_their_program(self):
        code, out, _ = run_bench({
            "first_benchmark": ([result("WholeMonth/SQLite/iterations:1/real_time", queries=3.0)], 0),
            "second_benchmark": ([result("WholeMonth/SQLite/iterations:1/real_time", queries=7.0)], 0),
            # The statements a unit when the program reports them, not those of the whole run.
            "visit_benchmark": ([result("AllDone/SQLite/iterations:1", queries=25000.0, queries_per_visit=5.0)], 0),
        })
        self.assertEqual(code, 0, out)
        rows = table(out)
        self.assertEqual([row[:3] for row in rows],
                         [["first_benchmark", "WholeMonth", "SQLite"], ["second_benchmark", "WholeMonth", "SQLite"],
                          ["visit_benchmark", "AllDone", "SQLite"]], out)
        self.assertEqual([row[-1] for row in rows], ["3.00", "7.00", "5.00"], out)

    def test_a_benchmark_stopped_with_an_error_fails_the_command(self):
        code, out, _ = run_bench({
            "good_benchmark": ([result("WholeMonth/SQLite/iterations:1/real_time")], 0),
            "screen_benchmark": ([result("Screen/SQLite/iterations:1/real_time"),
                                  result("Screen/PostgreSQL/iterations:1/real_time", error_occurred=True,
                                         error_message="the item list does not offer the item")], 0),
        })
        self.assertNotEqual(code, 0, out)
        self.assertIn(["screen_benchmark", "Screen", "PostgreSQL", "error:", "the", "item", "list", "does", "not", "offer",
                       "the", "item", "-"], table(out), out)

    def test_a_program_that_fails_fails_the_command_and_is_named_with_the_end_of_its_log(self):
        code, out, err = run_bench({
            "good_benchmark": ([result("WholeMonth/SQLite/iterations:1/real_time")], 0),
            "broken_benchmark": ([result("WholeMonth/SQLite/iterations:1/real_time")], 1),
            "later_benchmark": ([result("WholeMonth/SQLite/iterations:1/real_time")], 0),
        }, extra='[ "$PROGRAM" = broken_benchmark ] && echo "broken_benchmark: ORA-00001: UNIQUE constraint failed" >&2')
        self.assertNotEqual(code, 0, out)
        self.assertIn(["broken_benchmark", "-", "-", "failed", "(status", "1)", "-"], table(out), out)
        self.assertIn("1 program failed: broken_benchmark", err)
        self.assertIn("broken_benchmark: ORA-00001: UNIQUE constraint failed", err)
        # The programs after it still run.
        self.assertIn("later_benchmark", [row[0] for row in table(out)], out)

    def test_a_program_missing_from_the_folder_is_named_as_failed(self):
        with tempfile.TemporaryDirectory() as empty:
            done = subprocess.run(["bash", BENCH, "absent_benchmark"], capture_output=True, text=True,
                                  env=dict(os.environ, BENCH_BIN=empty, BENCH_OUT=os.path.join(empty, "out")))
        self.assertNotEqual(done.returncode, 0, done.stdout)
        self.assertIn("1 program failed: absent_benchmark", done.stderr)

    def test_without_names_every_program_of_the_build_file_runs(self):
        programs = built_programs()
        # The adjustment and the batch export programs were left out by a list kept by hand.
        self.assertIn("home_help_adjust_benchmark", programs)
        self.assertIn("nursing_batch_export_benchmark", programs)
        code, out, err = run_bench({name: ([result("Run/SQLite/iterations:1/real_time")], 0) for name in programs},
                                   named=False)
        self.assertEqual(code, 0, err)
        self.assertEqual([row[0] for row in table(out)], programs, out)

    def test_the_programs_work_in_a_private_folder_that_the_run_removes(self):
        # The caller's own TMPDIR is private: run as root, the server's user cannot reach
        # into it.
        with tempfile.TemporaryDirectory() as caller:
            os.chmod(caller, 0o700)
            seen = os.path.join(caller, "seen")
            code, out, err = run_bench(
                {"first_benchmark": ([result("Run/SQLite/iterations:1/real_time")], 0)},
                extra='echo "$TMPDIR" > "%s"; stat -c %%a "$TMPDIR" >> "%s"; echo "${TESSIVANE_TEST_POSTGRES:-}" >> "%s"'
                      % (seen, seen, seen), tmpdir=caller)
            self.assertEqual(code, 0, err)
            with open(seen, encoding="utf-8") as handle:
                folder, mode, server = handle.read().splitlines()
        self.assertEqual(mode, "711", "the server's user passes through, no one else lists it")
        self.assertNotIn(folder, ("", "/tmp", "/dev/shm", caller))
        self.assertFalse(os.path.exists(folder), "the run removes its folder")
        if os.path.exists("/usr/lib/postgresql/15/bin/initdb"):
            # The run's own server keeps its socket inside the private folder.
            self.assertIn("host=" + folder + "/", server)


if __name__ == "__main__":
    unittest.main()
