#!/usr/bin/env python3
"""The full check at a glance: the tests of every suite summed from ctest's JUnit files, a line for
the fuzz runs, and the names of the failed tests repeated at the end.

Usage: souhrn.py FUZZ_FOLDER NAME=JUNIT_FILE...
"""
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET


def suite(path):
    """(passed, skipped, failed names) of one ctest run; a run that wrote no file is one failure."""
    if not os.path.exists(path):
        return 0, 0, ["(no results: the suite did not build or run, see above)"]
    passed, skipped, failed = 0, 0, []
    for case in ET.parse(path).getroot().iter("testcase"):
        if case.find("failure") is not None or case.find("error") is not None:
            failed.append(case.get("name"))
        elif case.find("skipped") is not None:
            skipped += 1
        else:
            passed += 1
    return passed, skipped, failed


def fuzz(folder):
    runs, findings = [], []
    for log in sorted(glob.glob(os.path.join(folder, "fuzz-*.log"))):
        target = os.path.basename(log)[len("fuzz-"):-len(".log")]
        with open(log, errors="replace") as f:
            executed = re.findall(r"stat::number_of_executed_units:\s*(\d+)", f.read())
        runs.append("%s %s" % (target, executed[-1] if executed else "?"))
    findings = sorted(glob.glob(os.path.join(folder, "nalezy", "*")))
    return runs, findings


def main():
    runs, findings = fuzz(sys.argv[1])
    total_passed, total_failed = 0, []
    for argument in sys.argv[2:]:
        name, path = argument.split("=", 1)
        passed, skipped, failed = suite(path)
        print("%-10s %d passed, %d failed%s" % (name, passed, len(failed), ", %d skipped" % skipped if skipped else ""))
        total_passed += passed
        total_failed += ["%s: %s" % (name, f) for f in failed]
    print("fuzz runs (executions): %s; %d findings%s" % (
        ", ".join(runs) or "none", len(findings), "".join("\n  " + f for f in findings)))
    print("%d passed, %d failed" % (total_passed, len(total_failed)))
    for failed in total_failed:
        print("FAILED " + failed)
    return 1 if total_failed or findings or not runs else 0


if __name__ == "__main__":
    sys.exit(main())
