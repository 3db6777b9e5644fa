#!/usr/bin/env python3
"""Installs as a user does and checks what lands where, and what an uninstall leaves.

1. The build's programs, from a build folder of the test's own (the build folder's record of the
   user's last install stays as it is), into a temporary prefix: each program runs through its
   link in bin/ from another working directory and finds the installed inputs/ beside the real
   file. An edited input stays when installing again, the new sample beside it; the uninstall says
   what it removed, removes the rest and keeps the edited input and a bin/ folder that was there
   before, empty or with a file of the user's; the folders the install created go once empty,
   the prefix itself among them when it was new; an uninstall that finds nothing says so.
2. The samples alone, from a folder configured with samples of the test's own (MATICE_VZORKY), so
   that the test can change them: an input left alone takes the new sample, with no word of an
   edit; an edited one stays; the uninstall keeps only the edited one. Once into a prefix, once
   into a prefix under DESTDIR.

Usage: check_install.py CMAKE BUILD_FOLDER SOURCE_FOLDER
"""
import os
import shutil
import subprocess
import sys
import tempfile

from konzola import limit

SHARED = os.path.join("lib", "tesmira-korvalo")
failures = []


def check(condition, text):
    if not condition:
        failures.append(text)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, content):
    with open(path, "wb") as f:
        f.write(content)


def files_below(root):
    return sorted(os.path.relpath(os.path.join(d, n), root) for d, _, names in os.walk(root) for n in names)


def install(cmake, build, prefix, component=None, env=None):
    command = [cmake, "--install", build, "--prefix", prefix] + (["--component", component] if component else [])
    return subprocess.run(command, check=True, stdout=subprocess.PIPE, env=env).stdout


def uninstall(cmake, build):
    return subprocess.run([cmake, "--build", build, "--target", "uninstall"], check=True, stdout=subprocess.PIPE).stdout


def own_build(cmake, build, source, root):
    """A build folder of the test's own that holds the programs of `build`: installing from it
    writes its own install record, never the one of the folder the user installed from."""
    own = os.path.join(root, "build")
    subprocess.run([cmake, "-S", source, "-B", own, "-DBUILD_TESTING=OFF"], check=True, stdout=subprocess.DEVNULL)
    os.makedirs(os.path.join(own, "bin"), exist_ok=True)
    for program in ("tesmira", "korvalo"):
        shutil.copy2(os.path.join(build, "bin", program), os.path.join(own, "bin", program))
    return own


def programs(cmake, build, source, root):
    build = own_build(cmake, build, source, root)
    prefix = os.path.join(root, "prefix")
    os.makedirs(os.path.join(prefix, "bin"))  # as /usr/local/bin is there before any install
    install(cmake, build, prefix)
    shared = os.path.join(prefix, SHARED)
    for program, data in (("tesmira", "MATICA.TXT"), ("korvalo", "MATICE.TXT")):
        link = os.path.join(prefix, "bin", program)
        if not os.path.islink(link) or os.path.realpath(link) != os.path.realpath(os.path.join(shared, program)):
            failures.append("%s is not a link to %s" % (link, os.path.join(shared, program)))
            continue
        check(os.path.isfile(os.path.join(shared, "inputs", data)), "inputs/%s is not installed beside %s" % (data, program))
        result = subprocess.run([os.path.join("..", "bin", program)], input=b"2\n", stdout=subprocess.PIPE,
                                cwd=os.path.join(prefix, "lib"), timeout=limit(60))
        check(result.returncode == 0 and b"2-ha mocnina matice A je:" in result.stdout,
              "%s through its link: status %d, output %r" % (program, result.returncode, result.stdout[-300:]))

    edited = os.path.join(shared, "inputs", "MATICA.TXT")
    write(edited, b"1 1\n7\n")
    said = install(cmake, build, prefix)
    check(read(edited) == b"1 1\n7\n", "installing again overwrote the edited MATICA.TXT")
    beside = edited + ".vzorka"
    check(os.path.isfile(beside) and read(beside) == read(os.path.join(source, "inputs", "MATICA.TXT")),
          "the new sample is not beside the edited input as MATICA.TXT.vzorka")
    check(b"Kept your edited" in said, "installing over an edited input does not say so: %r" % said)

    said = uninstall(cmake, build)
    left = files_below(prefix)
    check(left == [os.path.join(SHARED, "inputs", "MATICA.TXT")],
          "uninstalling should leave only the edited input, it left %r" % left)
    check(os.path.isdir(os.path.join(prefix, "bin")), "uninstalling removed a bin/ that was there before the install")
    check(b"Removed: " + os.path.join(prefix, "bin", "tesmira").encode() in said and b"Kept your edited" in said,
          "the uninstall does not say what it removed and kept: %r" % said)
    said = uninstall(cmake, build)
    check(b"Kept your edited" in said and b"only your edited inputs are left" in said and b"Removed nothing" not in said,
          "an uninstall that finds only the edited input does not say so: %r" % said)
    os.remove(edited)
    said = uninstall(cmake, build)
    check(b"Removed nothing" in said, "an uninstall that found nothing to remove does not say so: %r" % said)

    # Into a prefix that does not exist: every folder is the install's, and goes.
    fresh = os.path.join(root, "fresh", "prefix")
    install(cmake, build, fresh)
    install(cmake, build, fresh)  # again: it creates no folder now, and forgets none it did before
    uninstall(cmake, build)
    check(not os.path.exists(fresh), "uninstalling left folders that the install created: %r" %
          sorted(os.path.relpath(d, fresh) for d, _, _ in os.walk(fresh)))
    check(os.path.isdir(os.path.join(root, "fresh")), "uninstalling removed a folder that was there before")

    # A bin/ with a file of the user's keeps both.
    other = os.path.join(root, "other")
    os.makedirs(os.path.join(other, "bin"))
    write(os.path.join(other, "bin", "moj-skript"), b"#!/bin/sh\n")
    install(cmake, build, other)
    uninstall(cmake, build)
    check(files_below(other) == [os.path.join("bin", "moj-skript")] and os.listdir(other) == ["bin"],
          "uninstalling from a prefix with a file of the user's in bin/ left %r, %r" % (os.listdir(other), files_below(other)))


def samples(cmake, source, root, destdir):
    """Returns the failures of the samples' rules, into /opt-like `prefix`, under `destdir` if given."""
    vzorky = os.path.join(root, "vzorky")
    shutil.copytree(os.path.join(source, "inputs"), vzorky)
    build = os.path.join(root, "build")
    subprocess.run([cmake, "-S", source, "-B", build, "-DBUILD_TESTING=OFF", "-DMATICE_VZORKY=" + vzorky],
                   check=True, stdout=subprocess.DEVNULL)
    env = dict(os.environ)
    if destdir:
        env["DESTDIR"] = destdir
        prefix = "/opt/tesmira-korvalo-test"
        where = destdir + prefix
    else:
        prefix = where = os.path.join(root, "prefix")
    inputs = os.path.join(where, SHARED, "inputs")
    what = "with DESTDIR" if destdir else "into a prefix"

    install(cmake, build, prefix, "vzorky", env)
    check(read(os.path.join(inputs, "MATICA.TXT")) == read(os.path.join(vzorky, "MATICA.TXT")),
          "%s: the sample is not installed" % what)
    write(os.path.join(vzorky, "MATICA.TXT"), b"1 1\n2\n")
    said = install(cmake, build, prefix, "vzorky", env)
    check(read(os.path.join(inputs, "MATICA.TXT")) == b"1 1\n2\n",
          "%s: an input left alone did not take the new sample" % what)
    check(b"Kept your edited" not in said, "%s: an input left alone was called edited: %r" % (what, said))
    check(not os.path.exists(os.path.join(inputs, "MATICA.TXT.vzorka")), "%s: a .vzorka beside an untouched input" % what)

    write(os.path.join(inputs, "MATICE.TXT"), b"1 1\n5\n1 1\n5\n")
    write(os.path.join(vzorky, "MATICE.TXT"), b"1 1\n3\n1 1\n3\n")
    said = install(cmake, build, prefix, "vzorky", env)
    check(read(os.path.join(inputs, "MATICE.TXT")) == b"1 1\n5\n1 1\n5\n", "%s: an edited input was overwritten" % what)
    check(read(os.path.join(inputs, "MATICE.TXT.vzorka")) == b"1 1\n3\n1 1\n3\n",
          "%s: the new sample is not beside the edited input" % what)
    check(b"Kept your edited" in said, "%s: an edited input kept without a word" % what)
    # The sample changes again without an install: the uninstall goes by what the install
    # recorded, so MATICA.TXT, which holds the sample installed, is not taken for an edit.
    write(os.path.join(vzorky, "MATICA.TXT"), b"1 1\n4\n")

    subprocess.run([cmake, "-DMANIFEST=" + os.path.join(build, "install_manifest_vzorky.txt"), "-DVZORKY=" + vzorky,
                    "-P", os.path.join(source, "cmake", "odinstaluj.cmake")], check=True, stdout=subprocess.DEVNULL, env=env)
    left = files_below(destdir or where)
    expected = os.path.relpath(os.path.join(inputs, "MATICE.TXT"), destdir or where)
    check(left == [expected], "%s: uninstalling should leave only the edited input, it left %r" % (what, left))


def main():
    cmake, build, source = sys.argv[1:4]
    record = os.path.join(build, "install_manifest.txt")
    before = read(record) if os.path.exists(record) else None
    with tempfile.TemporaryDirectory() as root:
        programs(cmake, build, source, root)
    check((read(record) if os.path.exists(record) else None) == before,
          "the test changed the build folder's record of the user's install, %s" % record)
    for destdir in (False, True):
        with tempfile.TemporaryDirectory() as root:
            samples(cmake, source, root, os.path.join(root, "dest") if destdir else None)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
