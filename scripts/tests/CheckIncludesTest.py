#!/usr/bin/env python3
"""The include check on small trees: each wrong direction is reported, the right ones are not."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "check-includes.py")


def run_on(files):
    """Writes the files (path -> list of included headers) into a fresh tree and checks it."""
    with tempfile.TemporaryDirectory() as root:
        for path, includes in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write("#pragma once\n")
                for header in includes:
                    out.write(f'#include "{header}"\n')
                out.write("#include <QString>\n")
        result = subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)
        return result.returncode, result.stdout


class IncludeFloors(unittest.TestCase):
    def test_includes_going_down_pass(self):
        code, out = run_on({
            "platform/rtl/Text.h": [],
            "framework/core/Data.h": ["platform/rtl/Text.h"],
            "framework/system/User.h": ["framework/core/Data.h"],
            "framework/forms/Edit.h": ["framework/system/User.h", "framework/core/Data.h"],
            "framework/host/Runtime.cpp": ["framework/forms/Edit.h"],
            "calc/Calc.h": ["framework/core/Data.h"],
            "modules/claims/engine/Claim.h": ["calc/Calc.h"],
            "modules/claims/claimbuild/Build.cpp": ["modules/claims/engine/Claim.h", "framework/forms/Edit.h"],
            "plans/schedules/Schedule.h": ["calc/Calc.h", "framework/business/Recipient.h"],
            "framework/business/Recipient.h": [],
            "shell/Menu.cpp": ["framework/host/Runtime.cpp", "plans/schedules/Schedule.h"],
        })
        self.assertEqual(code, 0, out)

    def test_each_upward_include_is_reported_with_its_line(self):
        cases = [
            ("framework/core/Data.h", "framework/system/User.h"),
            ("framework/system/User.h", "framework/forms/Edit.h"),
            ("framework/business/Recipient.h", "framework/forms/Edit.h"),
            ("framework/forms/Edit.h", "framework/host/Runtime.h"),
            ("calc/Calc.h", "plans/schedules/Schedule.h"),
            ("framework/business/Recipient.h", "calc/Calc.h"),
            ("framework/host/Runtime.h", "plans/monthlyplans/Plan.h"),
            ("modules/claims/claimbuild/Build.cpp", "shell/Menu.h"),
            ("plans/schedules/Schedule.h", "modules/claims/engine/Claim.h"),
            ("calc/Calc.h", "modules/claims/engine/Claim.h"),
            ("platform/rtl/Text.h", "framework/core/Data.h"),
            ("updater/Updater.cpp", "tools/sqlbatch/Batch.h"),
        ]
        for source, header in cases:
            with self.subTest(source=source, header=header):
                code, out = run_on({source: [header], header: []})
                self.assertEqual(code, 1)
                self.assertIn(f'{source}:2: includes "{header}"', out)

    def test_a_module_never_includes_another_module(self):
        for source, header in [
            ("modules/claims/claimbuild/Build.cpp", "modules/claims/claimissue/Issue.h"),
            ("modules/usersettings/List.cpp", "modules/claims/claimbuild/Build.h"),
            ("modules/billing/Bill.cpp", "modules/nursing/Care.h"),
        ]:
            with self.subTest(source=source):
                code, out = run_on({source: [header], header: []})
                self.assertEqual(code, 1)
                self.assertIn(header, out)

    def test_tests_may_reach_up_to_their_hosts_but_not_into_modules(self):
        code, out = run_on({
            "framework/core/tests/DataTest.cpp": ["framework/host/tests/TestHost.h", "framework/system/User.h"],
            "framework/host/tests/TestHost.h": [],
            "framework/system/User.h": [],
        })
        self.assertEqual(code, 0, out)
        code, out = run_on({
            "framework/core/tests/DataTest.cpp": ["modules/claims/engine/Claim.h"],
            "modules/claims/engine/Claim.h": [],
        })
        self.assertEqual(code, 1)
        code, out = run_on({
            "modules/claims/claimbuild/tests/BuildTest.cpp": ["modules/usersettings/List.h"],
            "modules/usersettings/List.h": [],
        })
        self.assertEqual(code, 1)

    def test_two_folders_that_include_each_other_are_reported_as_a_pair(self):
        # A folder of the host program left under platform/: the top floor inside the bottom folder.
        code, out = run_on({
            "platform/host/Menu.cpp": ["framework/core/Data.h"],
            "framework/core/Data.h": ["platform/rtl/Text.h"],
            "platform/rtl/Text.h": [],
        })
        self.assertEqual(code, 1)
        self.assertIn("framework/core and platform include each other: "
                      "framework/core/Data.h:2 and platform/host/Menu.cpp:2", out)
        # Tests are not counted: a test of the platform may use the framework.
        code, out = run_on({
            "platform/rtl/tests/TextTest.cpp": ["framework/core/Data.h"],
            "framework/core/Data.h": ["platform/rtl/Text.h"],
            "platform/rtl/Text.h": [],
        })
        self.assertEqual(code, 0, out)

    def test_a_source_stands_in_the_folder_of_its_header(self):
        # The source of a core class left on the host's floor: the include goes down, but
        # the class would stand on two floors.
        code, out = run_on({
            "framework/host/Context.cpp": ["framework/core/Context.h"],
            "framework/core/Context.h": [],
        })
        self.assertEqual(code, 1)
        self.assertIn('framework/host/Context.cpp:2: includes its own header "framework/core/Context.h" '
                      "from another folder", out)
        # Beside its header, or a test of its name elsewhere, it is in order.
        code, out = run_on({
            "framework/core/Context.cpp": ["framework/core/Context.h"],
            "framework/core/Context.h": [],
            "framework/core/tests/Context.cpp": ["framework/core/Context.h"],
        })
        self.assertEqual(code, 0, out)

    def test_headers_outside_the_tree_are_not_judged(self):
        code, out = run_on({"framework/core/Data.h": ["ui_generated.h", "framework/host/Missing.h"]})
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
