#!/usr/bin/env python3
"""Installs the build into a temporary prefix and runs each program as a user would: through its
link in bin/, from another working directory; it must find the installed inputs/ beside the real file."""
import os
import subprocess
import sys
import tempfile


def main():
    cmake, build = sys.argv[1:3]
    failures = []
    with tempfile.TemporaryDirectory() as root:
        prefix = os.path.join(root, "prefix")
        subprocess.run([cmake, "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
        shared = os.path.join(prefix, "lib", "tesmira-korvalo")
        for program, data in (("tesmira", "MATICA.TXT"), ("korvalo", "MATICE.TXT")):
            link = os.path.join(prefix, "bin", program)
            if not os.path.islink(link) or os.path.realpath(link) != os.path.realpath(os.path.join(shared, program)):
                failures.append("%s is not a link to %s" % (link, os.path.join(shared, program)))
                continue
            if not os.path.isfile(os.path.join(shared, "inputs", data)):
                failures.append("inputs/%s is not installed beside %s" % (data, program))
            result = subprocess.run([os.path.join("..", "bin", program)], input=b"2\n", stdout=subprocess.PIPE,
                                    cwd=os.path.join(prefix, "lib"), timeout=60)
            if result.returncode != 0 or b"2-ha mocnina matice A je:" not in result.stdout:
                failures.append("%s through its link: status %d, output %r" % (program, result.returncode, result.stdout[-300:]))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
