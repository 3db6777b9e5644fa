#!/usr/bin/env python3
"""Holds the README to what the programs and the Makefile do: each example run it shows (a
paragraph naming `make run` or `make run-korvalo` and "the reply `k`", then an indented block) is
what the program prints for that reply, every `make` command that the README and the pages in
docs/ name is one that `make help` lists, and the packages that .ci/run installs are the ones
the README names. The README stays a front door of at most README_LINES lines that are not
blank, and no line of it or of docs/ is longer than LINE characters.

Usage: check_readme.py SOURCE_FOLDER TESMIRA KORVALO
"""
import glob
import os
import re
import subprocess
import sys

from konzola import Priecinok

README_LINES = 200
LINE = 240

PRIKLAD = re.compile(r"`make (run|run-korvalo)` and the reply `(\d+)`[^\n]*(?:\n[^\n]+)*\n\n((?:    [^\n]*\n|\n)+)")


def examples(readme):
    """(program, reply, lines) of every example run."""
    for command, reply, block in PRIKLAD.findall(readme):
        lines = [line[4:] for line in block.rstrip("\n").split("\n")]
        yield ("korvalo" if command == "run-korvalo" else "tesmira"), reply, lines


def printed(exe, data, reply):
    priecinok = Priecinok(exe, data)
    try:
        return priecinok.spusti(reply.encode() + b"\n").stdout.decode("latin-1").split("\n")
    finally:
        priecinok.zmaz()


def contains(lines, part):
    return any(lines[i:i + len(part)] == part for i in range(len(lines) - len(part) + 1))


def packages(source, readme):
    """The packages that .ci/run installs are those that the README's commands name: the install
    line and the table of what each command needs."""
    named = set(re.findall(r"^    apt-get install ([^\n]+)", readme, re.M)[0].split())
    table = readme[readme.index("| command | packages |"):]
    table = table[:table.index("\n\n")]
    for row in table.splitlines()[2:]:
        named |= {p for span in re.findall(r"`([^`]+)`", row.split("|")[2]) for p in span.split()}
    named -= {"setpriv", "setarch"}  # commands of util-linux
    with open(os.path.join(source, ".ci", "run"), encoding="utf-8") as f:
        installed = set(re.search(r"packages=\(([^)]*)\)", f.read()).group(1).split())
    return ["the README names the package %s, which .ci/run does not install" % p for p in sorted(named - installed)] + \
        ["the README does not name the package %s, which .ci/run installs" % p for p in sorted(installed - named)]


def sizes(source, readme):
    """What makes a page hard to read: a README that grew past a front door, a line too long."""
    failed = []
    lines = sum(1 for line in readme.splitlines() if line.strip())
    if lines > README_LINES:
        failed.append("the README has %d lines that are not blank, more than %d: move details to docs/" % (
            lines, README_LINES))
    for path in [os.path.join(source, "README.md")] + sorted(glob.glob(os.path.join(source, "docs", "*.md"))):
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                if len(line.rstrip("\n")) > LINE:
                    failed.append("%s:%d has %d characters, more than %d" % (
                        os.path.relpath(path, source), number, len(line.rstrip("\n")), LINE))
    return failed


def main():
    source, tesmira, korvalo = sys.argv[1:4]
    failed = []
    with open(os.path.join(source, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    inputs = {"tesmira": ("MATICA.TXT", tesmira), "korvalo": ("MATICE.TXT", korvalo)}
    found = 0
    for program, reply, lines in examples(readme):
        found += 1
        name, exe = inputs[program]
        with open(os.path.join(source, "inputs", name), "rb") as f:
            data = {name: f.read()}
        if not contains(printed(exe, data, reply), lines):
            failed.append("the README's example of %s with the reply %s is not what it prints:\n  %s" % (
                program, reply, "\n  ".join(lines)))
    if found < 2:
        failed.append("the README shows %d example runs; it should show both programs'" % found)

    helped = subprocess.run(["make", "-s", "-C", source, "help"], stdout=subprocess.PIPE, check=True, text=True).stdout
    listed = set(re.findall(r"\bmake ([a-z][a-z0-9-]*)", helped)) | {"help"}
    listed |= {t for line in helped.splitlines() if line.startswith("make ") for t in re.findall(r"\b(ci-[a-z0-9]+)", line)}
    texts = [os.path.join(source, "README.md")] + glob.glob(os.path.join(source, "docs", "*.md"))
    for path in texts:
        with open(path, encoding="utf-8") as f:
            for target in sorted(set(re.findall(r"`make ([a-z][a-z0-9-]*)", f.read()))):
                if target not in listed:
                    failed.append("%s names make %s, which make help does not list" % (os.path.relpath(path, source), target))
    failed += packages(source, readme)
    failed += sizes(source, readme)
    for f in failed:
        print(f)
    print("%d example runs, %d make commands in make help" % (found, len(listed)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
