#!/usr/bin/env python3
"""Fails when two of the system's shared libraries define the same function.

A class declared twice under one name (a library's reduced copy of another's class, say)
links without a word, but the program then builds its objects with whichever definition
the loader found first. Every function a library exports is listed with nm; a strong
definition that stands in two libraries is reported.

    scripts/check-symbols.py LIBRARY_FOLDER
"""
import collections
import pathlib
import subprocess
import sys


def exported_functions(library):
    listing = subprocess.run(["nm", "-D", "-C", "--defined-only", str(library)], check=True,
                             capture_output=True, text=True).stdout
    for line in listing.splitlines():
        parts = line.split(" ", 2)
        # Weak definitions (inline functions, templates) may stand in many libraries.
        if len(parts) == 3 and parts[1] == "T":
            yield parts[2]


def main():
    folder = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "lib")
    libraries = sorted(folder.glob("lib*.so"))
    if not libraries:
        print(f"no shared libraries in {folder}")
        return 1
    owners = collections.defaultdict(set)
    for library in libraries:
        for function in exported_functions(library):
            owners[function].add(library.name)
    twice = {function: names for function, names in owners.items() if len(names) > 1}
    for function, names in sorted(twice.items()):
        print(f"{function}: defined in {', '.join(sorted(names))}")
    if twice:
        return 1
    print(f"{len(libraries)} libraries define each of their functions once")
    return 0


if __name__ == "__main__":
    sys.exit(main())
