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

A row of the table in chyby.py (--row NAME) is run as the case folder it describes. The program
runs from another working directory than its own, so only its own folder can lead it to its
data. With --update the expected outputs are written from what the program prints.
"""
import argparse
import difflib
import os
import resource
import shlex
import shutil
import sys
import tempfile

import chyby
from konzola import limit, spusti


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
        return spusti(command, input=stdin, cwd=elsewhere, timeout=limit(120))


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
        what = "row %s of chyby.py" % args.row if args.row else "case %s" % args.case
        print("%s%s failed" % (what, "" if reply is None else " with reply %r" % reply))
        for failure in failures:
            print(failure)
        print("rerun: " + " ".join(shlex.quote(a) for a in [sys.executable] + sys.argv))
        print("renew the expected outputs after a deliberate change: make golden")
    return not failures


def row(program, name):
    for r in chyby.RIADKY:
        if r[:2] == (program, name):
            return r
    raise SystemExit("no row %s %s in chyby.py" % (program, name))


def row_case(program, name, folder):
    """The case folder that a row of the table describes, written into `folder`."""
    _, _, content, stdin, setup = row(program, name)
    if content is not None:
        with open(os.path.join(folder, chyby.VSTUP[program]), "wb") as f:
            f.write(content)
    for file, data in (("stdin", stdin), ("setup", setup.encode() or None), ("status", b"%d\n" % chyby.STATUS),
                       ("stdout", read(shared_stdout(program)))):
        if data is not None:
            with open(os.path.join(folder, file), "wb") as f:
                f.write(data)
    return folder


def shared_stdout(program):
    return os.path.join(os.path.dirname(os.path.abspath(__file__)), "chyby", program + ".stdout")


def update_rows(program, exe):
    """The table's rows of `program` all print the same: the shared expected output from them."""
    outputs = set()
    for r in chyby.RIADKY:
        if r[0] != program:
            continue
        with tempfile.TemporaryDirectory() as folder:
            result = run(row_case(program, r[1], folder), None, exe, "")
            outputs.add(result.stdout)
            if result.returncode != chyby.STATUS:
                raise SystemExit("row %s ends with status %d" % (r[1], result.returncode))
    if len(outputs) != 1:
        raise SystemExit("the rows of %s in chyby.py no longer print one output: give the odd ones a case folder"
                         % program)
    with open(shared_stdout(program), "wb") as f:
        f.write(outputs.pop())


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
    parser.add_argument("--row", help="one row of chyby.py, by its name, for the program named by --table-program")
    parser.add_argument("--table-program", help="with --row or --update: tesmira or korvalo")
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
        if args.table_program:
            update_rows(args.table_program, args.program)
        return 0
    if args.row:
        with tempfile.TemporaryDirectory() as folder:
            args.case = row_case(args.table_program, args.row, folder)
            return 0 if check(args, args.reply) else 1
    return 0 if check(args, args.reply) else 1


if __name__ == "__main__":
    sys.exit(main())
