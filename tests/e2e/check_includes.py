#!/usr/bin/env python3
"""Checks the headers of the repository for what breaks a build on a file system that ignores
case (a native Windows or macOS build): two headers on the include paths whose names differ only
by case, and a quoted include that names the including file itself in another case (the
compiler looks beside the including file first, finds the file itself, and includes it again)."""
import collections
import os
import re
import sys

FOLDERS = ("common", "tesmira", "korvalo", "tests", "bench")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def sources(root):
    for folder in FOLDERS:
        for path, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                if name.endswith((".h", ".cpp", ".inc")):
                    yield os.path.join(path, name)


def main():
    root = sys.argv[1]
    files = list(sources(root))
    failed = False
    by_name = collections.defaultdict(set)
    for f in files:
        if f.endswith(".h"):
            by_name[os.path.basename(f).lower()].add(os.path.basename(f))
    for lower, names in sorted(by_name.items()):
        if len(names) > 1:
            print("headers that differ only by case: %s" % ", ".join(sorted(names)))
            failed = True
    for f in files:
        with open(f, encoding="utf-8") as text:
            for included in INCLUDE.findall(text.read()):
                beside = os.path.join(os.path.dirname(f), included)
                if os.path.normcase(os.path.basename(included)).lower() == os.path.basename(f).lower() and \
                        os.path.dirname(os.path.normpath(beside)) == os.path.dirname(os.path.normpath(f)) and \
                        os.path.basename(included) != os.path.basename(f):
                    print("%s includes \"%s\": on a file system that ignores case, itself" % (
                        os.path.relpath(f, root), included))
                    failed = True
    print("%d sources checked" % len(files))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
