#!/usr/bin/env python3
"""Runs one golden case of a program as a user would and compares what it prints, byte for byte.

A case is a folder:
  *.TXT        input files, copied into inputs/ beside a copy of the executable
  stdin        what the user types (absent: nothing, the input is at its end at once)
  stdout       the expected standard output, exactly
  status       the expected exit status
  setup        optional words: no-inputs-folder (no inputs/ at all), input-is-folder (each
               input file's name is a folder instead)
  max-rss-mib  optional bound on the program's peak resident memory

The program runs from another working directory than its own, so only its own folder can lead it
to its data.
"""
import argparse
import os
import resource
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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--case", required=True)
    parser.add_argument("--emulator", default="", help="command that runs the program, e.g. wine")
    parser.add_argument("--crlf", action="store_true", help="the console writes CRLF line ends")
    args = parser.parse_args()

    expected = read(os.path.join(args.case, "stdout"))
    if args.crlf:
        expected = expected.replace(b"\n", b"\r\n")
    status = int(read(os.path.join(args.case, "status"), b"0"))
    stdin = read(os.path.join(args.case, "stdin"))
    max_rss = read(os.path.join(args.case, "max-rss-mib")).strip()

    with tempfile.TemporaryDirectory() as root:
        program, elsewhere = prepare(args.case, args.program, root)
        command = args.emulator.split() + [program]
        result = subprocess.run(command, input=stdin, stdout=subprocess.PIPE, cwd=elsewhere, timeout=120)

    failures = []
    if result.stdout != expected:
        failures.append("stdout differs\n--- expected\n%r\n--- got\n%r" % (expected, result.stdout))
    if result.returncode != status:
        failures.append("exit status %d, expected %d" % (result.returncode, status))
    if max_rss:
        peak_mib = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024
        if peak_mib > int(max_rss):
            failures.append("peak resident memory %.1f MiB, bound %s MiB" % (peak_mib, max_rss.decode()))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
