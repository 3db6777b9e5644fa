#!/usr/bin/env python3
"""Installs the build into a temporary prefix and runs each program as a user would: through its
link in bin/, from another working directory; it must find the installed inputs/ beside the real file.
Then edits one input and installs again: the edit stays, the new sample lies beside it; and
uninstalls: the programs and links go, the edited input stays."""
import os
import subprocess
import sys
import tempfile


def install(cmake, build, prefix):
    return subprocess.run([cmake, "--install", build, "--prefix", prefix], check=True, stdout=subprocess.PIPE).stdout


def main():
    cmake, build = sys.argv[1:3]
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "inputs")
    failures = []
    with tempfile.TemporaryDirectory() as root:
        prefix = os.path.join(root, "prefix")
        install(cmake, build, prefix)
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

        edited = os.path.join(shared, "inputs", "MATICA.TXT")
        with open(edited, "wb") as f:
            f.write(b"1 1\n7\n")
        said = install(cmake, build, prefix)
        with open(edited, "rb") as f:
            if f.read() != b"1 1\n7\n":
                failures.append("installing again overwrote the edited MATICA.TXT")
        with open(os.path.join(source, "MATICA.TXT"), "rb") as f:
            sample = f.read()
        beside = edited + ".vzorka"
        if not os.path.isfile(beside) or open(beside, "rb").read() != sample:
            failures.append("the new sample is not beside the edited input as MATICA.TXT.vzorka")
        if b"Kept your edited" not in said:
            failures.append("installing over an edited input does not say so: %r" % said)

        subprocess.run([cmake, "--build", build, "--target", "uninstall"], check=True, stdout=subprocess.DEVNULL)
        left = sorted(os.path.relpath(os.path.join(d, n), prefix) for d, _, names in os.walk(prefix) for n in names)
        if left != [os.path.join("lib", "tesmira-korvalo", "inputs", "MATICA.TXT")]:
            failures.append("uninstalling should leave only the edited input, it left %r" % left)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
