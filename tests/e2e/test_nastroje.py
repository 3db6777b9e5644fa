"""The test tools' own rules that decide results: a failed Wine launch is retried once and
written down, and nothing else is retried."""
import os
import shutil
import sys
import tempfile
import unittest

import konzola

# A stand-in for a launch: fails at once without output until its counter file says it ran once.
SKRIPT = """
import os, sys
pocitadlo, vystup = sys.argv[1], sys.argv[2]
prvy = not os.path.exists(pocitadlo)
open(pocitadlo, "a").write("x")
if prvy or vystup == "vzdy":
    if vystup in ("text", "vzdy-text"):
        sys.stdout.write("uvod")
    sys.exit(1)
sys.stdout.write("uvod a vysledok")
"""


class Opakovanie(unittest.TestCase):
    def spusti(self, vystup):
        priecinok = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, priecinok)
        zaznam = os.path.join(priecinok, "opakovania.log")
        os.environ["MATICE_OPAKOVANIA"] = zaznam
        self.addCleanup(os.environ.pop, "MATICE_OPAKOVANIA")
        # However long a Python start takes on a loaded machine, it counts as a failure at once.
        vysledok = konzola.spusti([sys.executable, "-c", SKRIPT, os.path.join(priecinok, "pocet"), vystup],
                                  zlyhane_spustenie=60)
        with open(os.path.join(priecinok, "pocet")) as f:
            behov = len(f.read())
        opakovania = open(zaznam).read().count("\n") if os.path.exists(zaznam) else 0
        return vysledok, behov, opakovania

    def test_a_silent_failure_at_once_is_run_again_and_written_down(self):
        vysledok, behov, opakovania = self.spusti("")
        self.assertEqual((vysledok.returncode, vysledok.stdout, behov, opakovania), (0, b"uvod a vysledok", 2, 1))

    def test_a_failure_that_printed_anything_is_the_programs_own(self):
        vysledok, behov, opakovania = self.spusti("text")
        self.assertEqual((vysledok.returncode, behov, opakovania), (1, 1, 0))

    def test_a_second_silent_failure_stands(self):
        vysledok, behov, opakovania = self.spusti("vzdy")
        self.assertEqual((vysledok.returncode, behov, opakovania), (1, 2, 1))


if __name__ == "__main__":
    unittest.main()
