"""Replies that make long powers: what the standard extraction stores for a reply of a megabyte of
digits, and a long power whose progress must never reach standard output or a pipe."""
import os
import subprocess
import unittest

from husta import exponent_na_sekundy, subor
from konzola import Priecinok, limit, spusti_na_jednom

TESMIRA = os.environ["TESMIRA"]


def riadky(vystup):
    """The text with Windows' CRLF line ends read as LF."""
    return vystup.replace(b"\r\n", b"\n")


class Replies(unittest.TestCase):
    def priecinok(self, obsah):
        p = Priecinok(TESMIRA, {"MATICA.TXT": obsah})
        self.addCleanup(p.zmaz)
        return p

    def test_a_megabyte_of_digits_stores_the_maximum_and_is_answered_at_once(self):
        # The powers of a permutation repeat, so k = 2147483647 needs only a few products.
        p = self.priecinok(b"3 3\n0 1 0\n0 0 1\n1 0 0\n")
        vysledok = p.spusti(b"9" * 1000000 + b"\n")
        self.assertEqual(vysledok.returncode, 0)
        self.assertTrue(riadky(vysledok.stdout).endswith(b"\n  2147483647-ta mocnina matice A je:\n\n"
                                                 b"      0.00    1.00    0.00\n      0.00    0.00    1.00\n"
                                                 b"      1.00    0.00    0.00\n"))

    def test_no_progress_goes_to_a_pipe(self):
        # Long enough for the progress line on any machine: about three seconds on one processor.
        k = exponent_na_sekundy(TESMIRA, 3)
        k -= k % 10  # a heading that ends in "-ta"
        p = self.priecinok(subor())
        prikaz = os.environ.get("EMULATOR", "").split() + [p.program]
        vysledok = spusti_na_jednom(prikaz, input=b"%d\n" % k, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                    cwd=p.inde, timeout=limit(300))
        self.assertEqual(vysledok.returncode, 0)
        self.assertEqual(vysledok.stderr, b"")
        self.assertIn(b"\n  %d-ta mocnina matice A je:\n" % k, riadky(vysledok.stdout))

if __name__ == "__main__":
    unittest.main()
