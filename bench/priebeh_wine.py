#!/usr/bin/env python3
"""The progress line's cost on a slow console: tesmira.exe under Wine with a dense 20 x 20 matrix,
once with standard error on a pseudo-terminal (the progress is drawn) and once with it redirected
(never drawn). The first may be at most a few per cent slower.

Usage: priebeh_wine.py WINE_SH TESMIRA_EXE [K]"""
import os
import shutil
import subprocess
import sys
import tempfile
import re
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from husta import subor  # noqa: E402
from pomery import extra_cost  # noqa: E402


def text(obrazovka):
    """The screen's text without the cursor moves that Wine's console draws between the letters."""
    bez = re.sub(rb"\x1b\[\?25[lh]", b"", bytes(obrazovka))
    return re.sub(rb"\x1b\[K\x1b\[1C|\x1b\[[0-9;]*[A-Za-z]", b" ", bez)


def cas(prikaz, cwd, k, stderr_na_terminal):
    """Seconds until the power's heading shows; the program runs on a pseudo-terminal of its own."""
    master, slave = os.openpty()
    proces = subprocess.Popen(prikaz, stdin=slave, stdout=slave, stderr=slave if stderr_na_terminal else subprocess.DEVNULL,
                              cwd=cwd)
    obrazovka = bytearray()

    def citaj():
        try:
            while True:
                data = os.read(master, 65536)
                if not data:
                    return
                obrazovka.extend(data)
        except OSError:
            return

    threading.Thread(target=citaj, daemon=True).start()
    while b"Exponent=" not in text(obrazovka):
        time.sleep(0.05)
    start = time.perf_counter()
    os.write(master, b"%d\r" % k)
    while b"mocnina matice A je:" not in text(obrazovka):
        time.sleep(0.05)
    sekundy = time.perf_counter() - start
    time.sleep(0.5)
    os.write(master, b"k")
    proces.wait(timeout=60)
    os.close(slave)
    os.close(master)
    return sekundy, text(obrazovka).count(b"Pocitam mocninu")


RUNS = 3


def main():
    wine, exe = (os.path.abspath(a) for a in sys.argv[1:3])
    k = int(sys.argv[3]) if len(sys.argv) > 3 else 10000000
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "inputs"))
        with open(os.path.join(root, "inputs", "MATICA.TXT"), "wb") as f:
            f.write(subor())
        shutil.copy2(exe, root)
        prikaz = [wine, os.path.join(root, os.path.basename(exe))]
        # Alternating runs, the shortest of each counts: a shared machine varies by several per cent.
        s_priebehom, bez, kreslene = [], [], 0
        for _ in range(RUNS):
            sekundy, kreslene = cas(prikaz, root, k, True)
            s_priebehom.append(sekundy)
            bez.append(cas(prikaz, root, k, False)[0])
    print("tesmira.exe under Wine, dense 20 x 20, k = %d, the best of %d runs each" % (k, RUNS))
    print("  progress on a pseudo-terminal: %7.2f s (%d drawings)" % (min(s_priebehom), kreslene))
    print("  standard error redirected:     %7.2f s" % min(bez))
    print("  cost of the progress line:     %s" % extra_cost(s_priebehom, bez))


if __name__ == "__main__":
    main()
