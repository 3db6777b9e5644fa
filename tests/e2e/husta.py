"""A dense 20 x 20 orthogonal matrix in the programs' file format: its powers stay bounded and,
in rounded arithmetic, do not repeat, so a power of it takes the full k - 1 products."""
import math
import os
import random
import subprocess
import time

from konzola import Priecinok, limit, spusti_na_jednom


def ortogonalna(n=20, semeno=5):
    g = random.Random(semeno)
    riadky = []
    for _ in range(n):
        v = [g.gauss(0, 1) for _ in range(n)]
        for u in riadky:
            s = sum(a * b for a, b in zip(v, u))
            v = [a - s * b for a, b in zip(v, u)]
        d = math.sqrt(sum(a * a for a in v))
        riadky.append([a / d for a in v])
    return riadky


def subor(n=20):
    riadky = ortogonalna(n)
    return ("%d %d\n" % (n, n) + "\n".join(" ".join("%.9g" % x for x in r) for r in riadky) + "\n").encode()


def exponent_na_sekundy(program, sekundy):
    """A k whose dense power runs about `sekundy` on one processor of this machine, from a measured
    rate: the same k would end too soon on a fast idle machine and take too long on a slow one."""
    priecinok = Priecinok(program, {"MATICA.TXT": subor()})
    try:
        k = 20000
        while True:
            zaciatok = time.monotonic()
            spusti_na_jednom(os.environ.get("EMULATOR", "").split() + [priecinok.program], input=b"%d\n" % k,
                             stdout=subprocess.DEVNULL, cwd=priecinok.inde, timeout=limit(300), check=True)
            trvanie = time.monotonic() - zaciatok
            if trvanie >= 0.25 or k >= 2**31 - 1:
                return min(2**31 - 1, int(k * sekundy / trvanie))
            k = min(2**31 - 1, k * 4)
    finally:
        priecinok.zmaz()
