"""Long powers and a long product on every processor the process may use, against the same runs
on one processor: the same bytes on standard output, nothing on standard error (where
ThreadSanitizer reports a race when the programs are built with it)."""
import os
import subprocess
import unittest

from husta import ortogonalna, subor
from konzola import Priecinok, limit, spusti_na_jednom

TESMIRA = os.environ["TESMIRA"]
KORVALO = os.environ["KORVALO"]


def korvalo_subor(n):
    """A dense n x n orthogonal real matrix and a small complex one."""
    riadky = ortogonalna(n, semeno=7)
    return ("%d %d\n" % (n, n) + "\n".join(" ".join("%.9g" % x for x in r) for r in riadky) +
            "\n2 2\n1+2i 3\n-4.5i i\n").encode()


class Vlakna(unittest.TestCase):
    def porovnaj(self, program, subory, odpoved):
        p = Priecinok(program, subory)
        self.addCleanup(p.zmaz)
        prikaz = os.environ.get("EMULATOR", "").split() + [p.program]
        volby = dict(input=odpoved, stdout=subprocess.PIPE, stderr=subprocess.PIPE, cwd=p.inde, timeout=limit(240))
        vsade = subprocess.run(prikaz, **volby)
        jeden = spusti_na_jednom(prikaz, **volby)
        self.assertEqual(vsade.stderr, b"")
        self.assertEqual(jeden.stderr, b"")
        self.assertEqual((vsade.returncode, jeden.returncode), (0, 0))
        self.assertEqual(vsade.stdout, jeden.stdout, "threads change no byte")
        return vsade.stdout

    def test_a_long_tesmira_power_on_threads(self):
        vystup = self.porovnaj(TESMIRA, {"MATICA.TXT": subor()}, b"200000\n")
        self.assertIn(b"200000-ta mocnina matice A je:", vystup)

    def test_a_long_korvalo_power_on_threads(self):
        vystup = self.porovnaj(KORVALO, {"MATICE.TXT": korvalo_subor(40)}, b"3000\n")
        self.assertIn(b"3000-ta mocnina matice A je:", vystup)

    def test_a_long_korvalo_product_on_threads(self):
        # 510^3 multiply-adds a product: A * A and A *= A run in panels of rows.
        vystup = self.porovnaj(KORVALO, {"MATICE.TXT": korvalo_subor(510)}, b"2\n")
        self.assertIn(b"2-ha mocnina matice A je:", vystup)

    def test_a_korvalo_product_on_threads_without_planning(self):
        # 260^3 multiply-adds: the products go on the threads with the usual kernel, unplanned,
        # while the power (twice that) stays on one thread.
        vystup = self.porovnaj(KORVALO, {"MATICE.TXT": korvalo_subor(260)}, b"2\n")
        self.assertIn(b"2-ha mocnina matice A je:", vystup)


if __name__ == "__main__":
    unittest.main()
