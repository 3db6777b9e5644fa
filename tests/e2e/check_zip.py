#!/usr/bin/env python3
"""Checks that the zip for Windows users holds both programs, the samples and how to start them."""
import sys
import zipfile

OBSAH = ["tesmira.exe", "korvalo.exe", "CITAJMA.TXT", "inputs/MATICA.TXT", "inputs/MATICE.TXT"]


def main():
    mena = set(zipfile.ZipFile(sys.argv[1]).namelist())
    chyba = [m for m in OBSAH if "tesmira-korvalo/" + m not in mena]
    if chyba:
        print("missing from the zip:", ", ".join(chyba))
    return 1 if chyba else 0


if __name__ == "__main__":
    sys.exit(main())
