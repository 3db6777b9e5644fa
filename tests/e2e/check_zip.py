#!/usr/bin/env python3
"""Checks the zip for Windows users: one versioned top folder with both programs (stripped), the
samples with CRLF line ends, and CITAJMA.TXT in plain ASCII with CRLF line ends and the version."""
import os
import subprocess
import sys
import tempfile
import zipfile

OBSAH = ["tesmira.exe", "korvalo.exe", "CITAJMA.TXT", "inputs/MATICA.TXT", "inputs/MATICE.TXT"]


def chyby(cesta, verzia, objdump):
    archiv = zipfile.ZipFile(cesta)
    koren = os.path.basename(cesta)[: -len(".zip")] + "/"
    if verzia not in koren:
        yield "the top folder %s does not name version %s" % (koren, verzia)
    mena = set(archiv.namelist())
    yield from ("missing from the zip: " + m for m in OBSAH if koren + m not in mena)
    yield from ("outside the top folder: " + m for m in mena if not m.startswith(koren))
    if koren + "CITAJMA.TXT" in mena:
        text = archiv.read(koren + "CITAJMA.TXT")
        if any(b > 127 for b in text):
            yield "CITAJMA.TXT is not plain ASCII"
        if text.count(b"\n") != text.count(b"\r\n"):
            yield "CITAJMA.TXT has line ends other than CRLF"
        if verzia.encode() not in text:
            yield "CITAJMA.TXT does not name version %s" % verzia
    vzorky = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "inputs")
    for vstup in ("MATICA.TXT", "MATICE.TXT"):
        if koren + "inputs/" + vstup in mena:
            with open(os.path.join(vzorky, vstup), "rb") as f:
                if archiv.read(koren + "inputs/" + vstup) != f.read().replace(b"\n", b"\r\n"):
                    yield "inputs/%s is not the sample with CRLF line ends" % vstup
    with tempfile.TemporaryDirectory() as priecinok:
        for program in ("tesmira.exe", "korvalo.exe"):
            if koren + program not in mena:
                continue
            subor = archiv.extract(koren + program, priecinok)
            symboly = subprocess.run([objdump, "-t", subor], capture_output=True, text=True).stdout
            if "SYMBOL TABLE" in symboly and ".text" in symboly.split("SYMBOL TABLE", 1)[1]:
                yield program + " is not stripped"


def main():
    najdene = list(chyby(*sys.argv[1:4]))
    for chyba in najdene:
        print(chyba)
    return 1 if najdene else 0


if __name__ == "__main__":
    sys.exit(main())
