#!/usr/bin/env python3
"""Checks that no symbol of a candidate's object is defined in another object of the kernel
library. Usage: check_symbols.py nm "candidate;..." "object;...". Each candidate's source
is compiled with its own instruction set; an inline function that two of them (or one of them and
the baseline code) both emit is merged by the linker into one copy, which may be the AVX-512 one,
and then the baseline runs AVX-512 code on a processor that has none."""
import collections
import os
import subprocess
import sys


# Code, strong or weak: the data that sanitizers or the runtime emit in every object (type
# information, personality references) holds no instruction.
CODE = {"T", "W", "i"}


def defined(nm, obj):
    """The external functions an object defines, weak ones included."""
    out = subprocess.run([nm, "--defined-only", "--extern-only", obj], stdout=subprocess.PIPE, check=True,
                         text=True).stdout
    return {f[2] for f in (line.split() for line in out.splitlines()) if len(f) >= 3 and f[1] in CODE}


def main():
    # ctest passes each of CMake's lists as one argument
    nm, candidates, objects = sys.argv[1], sys.argv[2].split(";"), [o for o in sys.argv[3].split(";") if o]
    ours = [o for o in objects if os.path.basename(o).split(".")[0] in candidates]
    where = collections.defaultdict(list)
    for obj in objects:
        for symbol in defined(nm, obj):
            where[symbol].append(obj)
    twice = {s: objs for s, objs in where.items() if len(objs) > 1 and set(objs) & set(ours)}
    print("%d objects (%d of candidates), %d external functions" % (len(objects), len(ours), len(where)))
    for symbol, objs in sorted(twice.items()):
        print("defined in %d objects: %s (%s)" % (len(objs), symbol, ", ".join(objs)))
    return 1 if twice or len(ours) != len(candidates) else 0


if __name__ == "__main__":
    sys.exit(main())
