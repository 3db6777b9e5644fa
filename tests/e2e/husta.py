"""A dense 20 x 20 orthogonal matrix in the programs' file format: its powers stay bounded and,
in rounded arithmetic, do not repeat, so a power of it takes the full k - 1 products."""
import math
import random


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
