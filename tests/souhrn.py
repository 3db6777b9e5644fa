#!/usr/bin/env python3
"""One summary of a test run: the tests of every part summed from ctest's JUnit files, a line for
the fuzz runs where there were any, a line for each part that could not run, and the names of the
failed tests with where their output is, at the end.

Usage: souhrn.py [--fuzz FOLDER] NAME=JUNIT_FILE... [NAME=skipped:REASON...]
"""
import collections
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET


def reason(case):
    """Why a test was skipped, as its output says: GoogleTest's message after "Skipped", or
    unittest's "skipped '...'"."""
    out = case.find("system-out")
    text = out.text or "" if out is not None else ""
    found = re.search(r": Skipped\n(.+)", text) or re.search(r"skipped '(.+?)'", text)
    return found.group(1).strip() if found else "no reason given"


def skips(counts):
    """", N skipped (n: why; ...)", the largest group first; "" when nothing was skipped."""
    if not counts:
        return ""
    why = "; ".join("%d: %s" % (n, r) for r, n in sorted(counts.items(), key=lambda item: -item[1]))
    return ", %d skipped (%s)" % (sum(counts.values()), why)


def suite(path):
    """(passed, {reason: skipped}, failed names) of one ctest run; a run that wrote no file is one
    failure."""
    if not os.path.exists(path):
        return 0, {}, ["(no results: the part did not build or run, see above)"]
    passed, skipped, failed = 0, collections.Counter(), []
    for case in ET.parse(path).getroot().iter("testcase"):
        if case.find("failure") is not None or case.find("error") is not None:
            failed.append(case.get("name"))
        elif case.find("skipped") is not None:
            skipped[reason(case)] += 1
        else:
            passed += 1
    return passed, skipped, failed


def fuzz(folder):
    runs = []
    for log in sorted(glob.glob(os.path.join(folder, "fuzz-*.log"))):
        target = os.path.basename(log)[len("fuzz-"):-len(".log")]
        with open(log, errors="replace") as f:
            executed = re.findall(r"stat::number_of_executed_units:\s*(\d+)", f.read())
        runs.append("%s %s" % (target, executed[-1] if executed else "?"))
    return runs, sorted(glob.glob(os.path.join(folder, "nalezy", "*")))


def main(argumenty):
    fuzz_folder = None
    if argumenty[:1] == ["--fuzz"]:
        fuzz_folder, argumenty = argumenty[1], argumenty[2:]
    total_passed, total_skipped, total_failed, not_run = 0, collections.Counter(), [], []
    for argument in argumenty:
        name, path = argument.split("=", 1)
        if path.startswith("skipped:"):
            not_run.append("%s part skipped: %s" % (name.capitalize(), path[len("skipped:"):]))
            total_skipped["the %s part: %s" % (name, path[len("skipped:"):])] += 1
            continue
        passed, skipped, failed = suite(path)
        print("%-10s %d passed, %d failed%s" % (name, passed, len(failed), skips(skipped)))
        total_passed += passed
        total_skipped += skipped
        log = os.path.join(os.path.dirname(path), "Testing", "Temporary", "LastTest.log")
        total_failed += ["%s: %s (output: %s)" % (name, f, log) for f in failed]
    findings = []
    if fuzz_folder is not None:
        runs, findings = fuzz(fuzz_folder)
        print("fuzz runs (executions): %s; %d findings%s" % (
            ", ".join(runs) or "none", len(findings), "".join("\n  " + f for f in findings)))
        if not runs:
            total_failed.append("fuzz: no run (see above)")
    for line in not_run:
        print(line)
    for failed in total_failed:
        print("FAILED " + failed)
    print("%d passed, %d failed%s" % (total_passed, len(total_failed), skips(total_skipped)))
    return 1 if total_failed or findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
