#!/usr/bin/env python3
"""Folds what the fuzz runs found into the seed corpora: each corpus becomes the smallest set of
its seeds and the new inputs that covers what they all cover (libFuzzer's -merge=1).

Usage: zluc.py SANITIZER_BUILD_FOLDER CORPUS_FOLDER"""
import os
import shutil
import subprocess
import sys


def main():
    build, corpora = sys.argv[1:3]
    for target in sorted(os.listdir(corpora)):
        found = os.path.join(build, "korpus", target)
        merged = os.path.join(build, "zlucene", target)
        log = merged + ".log"
        shutil.rmtree(merged, ignore_errors=True)
        os.makedirs(merged)
        os.makedirs(found, exist_ok=True)
        seeds = os.path.join(corpora, target)
        with open(log, "wb") as out:
            run = subprocess.run([os.path.join(build, "bin", "fuzz_" + target), "-merge=1", merged, seeds, found],
                                 stdout=out, stderr=subprocess.STDOUT)
        if run.returncode != 0:
            print("merging %s failed: see %s" % (target, log))
            return 1
        before = len(os.listdir(seeds))
        shutil.rmtree(seeds)
        shutil.move(merged, seeds)
        print("%s: %d -> %d inputs" % (seeds, before, len(os.listdir(seeds))))
    return 0


if __name__ == "__main__":
    sys.exit(main())
