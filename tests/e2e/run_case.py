#!/usr/bin/env python3
"""Runs golden cases of a program as a user would and compares what it prints, byte for byte.

A case is a folder:
  *.TXT        input files, copied into inputs/ beside a copy of the executable
  stdin        what the user types (absent: nothing, the input is at its end at once)
  stdout       the expected standard output, exactly
  status       the expected exit status
  replies      optional: one reply per line instead of stdin; each is typed with a line feed and
               compared with stdout.<reply>, as a case of its own
  setup        optional words: no-inputs-folder (no inputs/ at all), input-is-folder (each
               input file's name is a folder instead)
  max-rss-mib  optional bound on the program's peak resident memory

The program runs from another working directory than its own, so only its own folder can lead it
to its data. With --update the expected outputs are written from what the program prints.
"""
import argparse
import difflib
import os
import resource
import shlex
import shutil
import subprocess
import sys
import tempfile


def read(path, default=b""):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return default


def prepare(case, exe, root):
    bin_dir = os.path.join(root, "bin")
    os.makedirs(bin_dir)
    program = os.path.join(bin_dir, os.path.basename(exe))
    shutil.copy2(exe, program)
    setup = read(os.path.join(case, "setup")).decode().split()
    if "no-inputs-folder" not in setup:
        inputs = os.path.join(bin_dir, "inputs")
        os.makedirs(inputs)
        for name in sorted(os.listdir(case)):
            if not name.endswith(".TXT"):
                continue
            if "input-is-folder" in setup:
                os.makedirs(os.path.join(inputs, name))
            else:
                shutil.copy2(os.path.join(case, name), os.path.join(inputs, name))
    elsewhere = os.path.join(root, "elsewhere")
    os.makedirs(elsewhere)
    return program, elsewhere


def replies(case):
    """The replies of a case with a table of them; [None] for a case with one stdin."""
    table = read(os.path.join(case, "replies"), None)
    return [None] if table is None else table.decode().split("\n")[:-1]


def run(case, reply, exe, emulator):
    stdin = read(os.path.join(case, "stdin")) if reply is None else reply.encode() + b"\n"
    with tempfile.TemporaryDirectory() as root:
        program, elsewhere = prepare(case, exe, root)
        command = shlex.split(emulator) + [program]
        return subprocess.run(command, input=stdin, stdout=subprocess.PIPE, cwd=elsewhere, timeout=120)


def visible(text):
    """Lines with their ends shown: \\r as itself, a line feed as $, a missing final one said."""
    lines = text.decode("latin-1").split("\n")
    shown = [line.replace("\r", "\\r") + "$" for line in lines[:-1]]
    if lines[-1]:
        shown.append(lines[-1].replace("\r", "\\r") + "   [no line feed at the end]")
    return shown


def differences(expected, got):
    return "\n".join(difflib.unified_diff(visible(expected), visible(got), "expected", "printed", lineterm=""))


def check(args, reply):
    name = "stdout" if reply is None else "stdout." + reply
    expected = read(os.path.join(args.case, name))
    if args.crlf:
        expected = expected.replace(b"\n", b"\r\n")
    status = int(read(os.path.join(args.case, "status"), b"0"))
    max_rss = read(os.path.join(args.case, "max-rss-mib")).strip()
    result = run(args.case, reply, args.program, args.emulator)

    failures = []
    if result.stdout != expected:
        failures.append("stdout differs (%s):\n%s" % (name, differences(expected, result.stdout)))
    if result.returncode != status:
        failures.append("exit status %d, expected %d" % (result.returncode, status))
    if max_rss:
        peak_mib = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024
        if peak_mib > int(max_rss):
            failures.append("peak resident memory %.1f MiB, bound %s MiB" % (peak_mib, max_rss.decode()))
    if failures:
        print("case %s%s failed" % (args.case, "" if reply is None else " with reply %r" % reply))
        for failure in failures:
            print(failure)
        print("rerun: " + " ".join(shlex.quote(a) for a in [sys.executable] + sys.argv))
        print("renew the expected outputs after a deliberate change: make golden")
    return not failures


def update(case, exe):
    for reply in replies(case):
        result = run(case, reply, exe, "")
        name = "stdout" if reply is None else "stdout." + reply
        with open(os.path.join(case, name), "wb") as f:
            f.write(result.stdout)
        with open(os.path.join(case, "status"), "wb") as f:
            f.write(b"%d\n" % result.returncode)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--case", help="one case folder")
    parser.add_argument("--reply", help="the reply of a case with a table of them")
    parser.add_argument("--cases", help="with --update: every case folder in this folder")
    parser.add_argument("--update", action="store_true", help="write the expected outputs")
    parser.add_argument("--emulator", default="", help="command that runs the program, e.g. wine")
    parser.add_argument("--crlf", action="store_true", help="the console writes CRLF line ends")
    args = parser.parse_args()

    if args.update:
        cases = [args.case] if args.case else sorted(os.path.join(args.cases, c) for c in os.listdir(args.cases))
        for case in cases:
            update(case, args.program)
        return 0
    return 0 if check(args, args.reply) else 1


if __name__ == "__main__":
    sys.exit(main())
