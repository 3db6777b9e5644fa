#!/usr/bin/env python3
"""Checks that Windows executables import only DLLs that every Windows has, so that the two files
run on a bare system with nothing else installed."""
import re
import subprocess
import sys

SYSTEM = {"kernel32.dll", "msvcrt.dll", "user32.dll", "advapi32.dll", "ntdll.dll", "ws2_32.dll",
          "shell32.dll", "ucrtbase.dll"}


def imports(objdump, exe):
    out = subprocess.run([objdump, "-p", exe], stdout=subprocess.PIPE, check=True, text=True).stdout
    return {name.lower() for name in re.findall(r"DLL Name: (\S+)", out)}


def main():
    objdump, exes = sys.argv[1], sys.argv[2:]
    failed = False
    for exe in exes:
        names = imports(objdump, exe)
        foreign = sorted(names - SYSTEM)
        print("%s imports %s" % (exe, ", ".join(sorted(names))))
        if not names or foreign:
            print("  not a system DLL: %s" % ", ".join(foreign or ["(no imports found)"]))
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
