#!/usr/bin/env python3
"""One fuzz run, as a ctest test: a libFuzzer program for FUZZ_SECONDS (environment, 60 by
default) from its seeds, what it finds kept in <folder>/nalezy, the inputs it adds in
<folder>/korpus/<target>, its log in <folder>/fuzz-<target>.log (the summary reads the executions
from it). A finding, or any other end than a clean one, fails the test.

Usage: spusti.py PROGRAM TARGET SEEDS FOLDER
"""
import glob
import os
import re
import subprocess
import sys


def main():
    program, target, seeds, folder = sys.argv[1:5]
    seconds = int(os.environ.get("FUZZ_SECONDS", "60"))
    findings = os.path.join(folder, "nalezy")
    corpus = os.path.join(folder, "korpus", target)
    os.makedirs(findings, exist_ok=True)
    os.makedirs(corpus, exist_ok=True)
    for old in glob.glob(os.path.join(findings, target + "-*")):
        os.remove(old)
    log = os.path.join(folder, "fuzz-%s.log" % target)
    with open(log, "wb") as out:
        status = subprocess.run([program, "-max_total_time=%d" % seconds, "-timeout=10", "-rss_limit_mb=2048",
                                 "-print_final_stats=1", "-artifact_prefix=%s-" % os.path.join(findings, target),
                                 corpus, seeds], stdout=out, stderr=subprocess.STDOUT).returncode
    with open(log, errors="replace") as f:
        executed = re.findall(r"stat::number_of_executed_units:\s*(\d+)", f.read())
    print("fuzz_%s: %s executions in %d s" % (target, executed[-1] if executed else "?", seconds))
    found = sorted(glob.glob(os.path.join(findings, target + "-*")))
    for f in found:
        print("fuzz_%s FOUND %s (log: %s)" % (target, f, log))
    if status != 0 and not found:
        print("fuzz_%s ended with status %d (log: %s)" % (target, status, log))
    return 1 if status != 0 or found else 0


if __name__ == "__main__":
    sys.exit(main())
