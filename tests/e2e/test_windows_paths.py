"""The Windows build under Wine finds its data beside itself from the module's file name: in
folders whose names hold letters of the ANSI code page, never by a look-alike of a letter that the
code page lacks, and never with a path that does not fit the program's buffer."""
import os
import shutil
import tempfile
import unittest

from konzola import Priecinok, limit, spusti

TESMIRA = os.environ["TESMIRA"]
MATICA = {"MATICA.TXT": b"1 1\n3\n"}
VYSLEDOK = b"2-ha mocnina matice A je:\r\n\r\n      9.00\r\n"
CESTA = b"mocninu matice A.Nepodarila sa zistit cesta k exe-suboru.\r\n"


class WindowsPaths(unittest.TestCase):
    def spusti_v(self, priecinok_bin):
        priecinok = Priecinok(TESMIRA, MATICA, priecinok_bin)
        self.addCleanup(priecinok.zmaz)
        return priecinok, priecinok.spusti(b"2\n")

    def test_letters_of_the_code_page_work(self):
        # In code page 1252 "š" is 0x9A; the low byte of U+0161 alone would give "a".
        for meno in ("šaty", "dáta", "with space"):
            with self.subTest(meno=meno):
                _, vysledok = self.spusti_v(meno.encode())
                self.assertEqual(vysledok.returncode, 0)
                self.assertTrue(vysledok.stdout.endswith(VYSLEDOK), vysledok.stdout)

    def test_a_letter_the_code_page_lacks_is_refused_not_replaced(self):
        # "č" is not in code page 1252; a best-fit "c" would name another folder.
        _, vysledok = self.spusti_v("čaj".encode())
        self.assertEqual(vysledok.returncode, 1)
        self.assertTrue(vysledok.stdout.endswith(CESTA), vysledok.stdout)

    def test_a_path_that_does_not_fit_is_refused(self):
        # Wine names /x as Z:\\x: two units more than the Unix path. The finished path holds at most
        # 254 bytes, so the folder with its backslash at most 237; at 260 the module name is cut short.
        for dlzka, vojde in ((237, True), (238, False), (260, False)):
            with self.subTest(dlzka=dlzka):
                priecinok = Priecinok(TESMIRA, MATICA)
                self.addCleanup(priecinok.zmaz)
                chyba = dlzka - 2 - len(priecinok.bin) - 2  # "Z:", the separator, the final backslash
                ciel = os.path.join(priecinok.bin, b"d" * chyba)
                os.rename(os.path.join(priecinok.bin, b"inputs"), os.path.join(priecinok.bin, b"x"))
                os.makedirs(ciel)
                os.rename(os.path.join(priecinok.bin, b"x"), os.path.join(ciel, b"inputs"))
                program = os.path.join(ciel, os.path.basename(priecinok.program))
                os.rename(priecinok.program, program)
                priecinok.program = program
                self.assertEqual(2 + len(ciel) + 1, dlzka)
                vysledok = priecinok.spusti(b"2\n")
                if vojde:
                    self.assertEqual(vysledok.returncode, 0)
                    self.assertTrue(vysledok.stdout.endswith(VYSLEDOK), vysledok.stdout)
                else:
                    self.assertEqual(vysledok.returncode, 1)
                    self.assertTrue(vysledok.stdout.endswith(CESTA), vysledok.stdout)


class LaunchFailures(unittest.TestCase):
    def test_a_program_that_fails_at_its_start_fails_its_run(self):
        # Status 1 and no byte of output, as a launch that Wine failed once looked: the runners
        # show it as it is, and the program's next start is its own.
        priecinok = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, priecinok)
        prikaz = os.environ["EMULATOR"].split() + [os.environ["PRVY_START"], "zaznam"]
        prvy = spusti(prikaz, cwd=priecinok, timeout=limit(120))
        self.assertEqual((prvy.returncode, prvy.stdout), (1, b""))
        druhy = spusti(prikaz, cwd=priecinok, timeout=limit(120))
        self.assertEqual((druhy.returncode, druhy.stdout), (0, b"druhy start\r\n"))


if __name__ == "__main__":
    unittest.main()
