#!/usr/bin/env python3
"""Checks that the tree's #include lines go one way: down the floors below.

A file may include what stands in its own part of the tree or on a lower floor,
never what stands higher. Parts that share a floor are side by side and do not
include each other: no module includes another module. A test (a file under a
`tests/` folder) may also include the framework's and the tools' higher floors
(the test hosts and the services it sets up), but never a module or a module
library it does not belong to.

    scripts/check-includes.py [ROOT]

Each top-level folder (and each folder of the second level under framework/ and
modules/) holds one floor or a run of neighbouring floors, so no two of them
include each other (tests aside): the check reports such a pair too. A header and
its source stand in one folder, so that the floor of the folder is the class's: the
check reports a source that includes the header of its own name from another folder.

Prints each offending line as `file:line: includes "header" (floor > floor)` and
exits 1 when there is one; prints the floors it checked and exits 0 otherwise.
"""
import os
import re
import sys

# Bottom to top. Each floor lists its parts (path prefixes); a file belongs to
# the part with the longest matching prefix.
FLOORS = [
    ("platform", ["platform"]),
    ("framework/core", ["framework/core"]),
    ("framework/system", ["framework/system"]),
    ("framework/business", ["framework/business"]),
    ("framework/forms", ["framework/forms"]),
    ("framework/host", ["framework/host"]),
    ("calc", ["calc"]),
    # The objects that price themselves through the calculation library.
    ("plans/schedules", ["plans/schedules"]),
    ("plans/homehelp", ["plans/homehelp"]),
    ("plans/monthlyplans", ["plans/monthlyplans"]),
    ("the maintenance programs and tools", ["updater", "tools/tessivane-db"]),
    ("tools/sqlbatch", ["tools/sqlbatch"]),
    ("module libraries", ["modules/claims/engine", "modules/billing/engine", "modules/nursing/common",
                          "modules/care/common", "modules/shortstay/common", "modules/homehelp/adjustdata"]),
    # The care-record lists, printed from the care-record library's records.
    ("care-record lists", ["modules/care/reports"]),
    # The visit-nursing plan library on the nursing records, which the plans module links,
    # and the nursing record library, which the records module links.
    ("nursing plan and record libraries", ["modules/nursing/plans", "modules/nursing/records"]),
    # The nursing care-cost claims on the nursing records and the plan library, which the
    # nursing claims module links.
    ("nursing claims library", ["modules/nursing/claims"]),
    # The claim libraries built on the claim engine, which the claim modules link.
    ("claim libraries", ["modules/claims/claimfile"]),
    # The account transfer's business objects on the billing engine, which the account-transfer
    # module links.
    ("billing libraries", ["modules/billing/transfer"]),
    # The printed claim statements and slips, the office documents drawn on their frame, and
    # the statement editor that prints through them; the claim modules link all three.
    ("statement forms", ["modules/claims/statementforms"]),
    ("office claim documents", ["modules/claims/documents"]),
    ("statement editor", ["modules/claims/statementeditor"]),
    # The billing documents both billing desks print, on the billing engine.
    ("billing documents", ["modules/billing/printing"]),
    # The claim target list, linked into the claim issuance module.
    ("claim target list", ["modules/claims/targets"]),
    ("modules", ["modules/*", "modules/claims/*", "modules/billing/*", "modules/nursing/*", "modules/tasks/*",
                 "modules/shortstay/*"]),
    # The host program on top: it includes the framework, never a module.
    ("the host program", ["shell"]),
]

# What stands from here up is a module or what only modules and the host link:
# nothing below includes it, tests included.
FIRST_MODULE_FLOOR = next(index for index, floor in enumerate(FLOORS) if floor[0] == "module libraries")

CHECKED = ["platform", "framework", "calc", "plans", "modules", "tools", "updater", "shell"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def part_of(path, root):
    """The part (and its floor index) a tree path belongs to, or None."""
    best = None
    for index, (_, prefixes) in enumerate(FLOORS):
        for prefix in prefixes:
            if prefix.endswith("/*"):
                base = prefix[:-1]
                if not path.startswith(base):
                    continue
                rest = path[len(base):].split("/")
                if len(rest) < 2:
                    continue
                name = base + rest[0]
                if not os.path.isdir(os.path.join(root, name)):
                    continue
            elif path == prefix or path.startswith(prefix + "/"):
                name = prefix
            else:
                continue
            if best is None or len(name) > len(best[0]):
                best = (name, index)
    return best


def is_test(path):
    return "/tests/" in path or path.startswith("tests/")


def is_own_header_elsewhere(path, header):
    """Whether a source (not a test) includes the header of its own name from another folder."""
    if not path.endswith(".cpp") or is_test(path):
        return False
    stem = os.path.splitext(os.path.basename(path))[0]
    return (os.path.basename(header) == stem + ".h"
            and os.path.dirname(header) != os.path.dirname(path))


def folder_of(path):
    """The folder a file is counted in when folders are compared: its top-level folder,
    or the second level under framework/ and modules/."""
    parts = path.split("/")
    if parts[0] in ("framework", "modules") and len(parts) > 2:
        return "/".join(parts[:2])
    return parts[0]


def mutual_folders(edges):
    """The pairs of folders that include each other, each with one include of each way."""
    pairs = []
    for (a, b), first in sorted(edges.items()):
        if a < b and (b, a) in edges:
            pairs.append(f"{a} and {b} include each other: {first} and {edges[(b, a)]}")
    return pairs


def check(root):
    offences = []
    files = 0
    edges = {}
    for top in CHECKED:
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(folder, name), root)
                own = part_of(path, root)
                if own is None:
                    continue
                files += 1
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        header = match.group(1)
                        if not os.path.exists(os.path.join(root, header)):
                            continue  # a header of a library or beside the file
                        if is_own_header_elsewhere(path, header):
                            offences.append(f'{path}:{number}: includes its own header "{header}" '
                                            f"from another folder")
                        if not is_test(path) and folder_of(path) != folder_of(header):
                            edges.setdefault((folder_of(path), folder_of(header)), f"{path}:{number}")
                        target = part_of(header, root)
                        if target is None or target[0] == own[0]:
                            continue
                        if target[1] < own[1]:
                            continue
                        if is_test(path) and target[1] < FIRST_MODULE_FLOOR:
                            continue  # a test's helpers and the services it sets up
                        offences.append(
                            f'{path}:{number}: includes "{header}" '
                            f"({FLOORS[target[1]][0]} is not below {FLOORS[own[1]][0]})")
    return files, offences + mutual_folders(edges)


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    files, offences = check(root)
    if offences:
        print("\n".join(offences))
        print(f"{len(offences)} include(s) against the floors of the tree", file=sys.stderr)
        return 1
    print(f"includes of {files} files go down the floors:")
    for _, prefixes in FLOORS:
        print("  " + ", ".join(prefixes))
    return 0


if __name__ == "__main__":
    sys.exit(main())
