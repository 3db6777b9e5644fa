"""Hostile files and replies that are too large to keep as golden cases: they are made here."""
import os
import resource
import shutil
import subprocess
import unittest

from konzola import Priecinok, limit

TESMIRA = os.environ["TESMIRA"]
KORVALO = os.environ["KORVALO"]
OTVORIT_A = b"\n\n  Vstupny subor sa nepodarilo otvorit!\n"   # tesmira
OTVORIT_B = b"\n\n  Vstupny subor sa nepodarilo otvorit.\n"   # korvalo
SUBOR = {TESMIRA: "MATICA.TXT", KORVALO: "MATICE.TXT"}


class Hostile(unittest.TestCase):
    def priecinok(self, exe, obsah):
        p = Priecinok(exe, {SUBOR[exe]: obsah})
        self.addCleanup(p.zmaz)
        return p

    def test_a_token_of_a_million_digits(self):
        cislo = b"1" * 1000000
        vysledok = self.priecinok(TESMIRA, b"1 1\n" + cislo + b"\n").spusti(b"1\n")
        # Too large for a float: the extraction stores the largest float and fails the stream, which
        # nobody checks after the counts.
        self.assertEqual(vysledok.returncode, 0)
        self.assertTrue(vysledok.stdout.endswith(b"1-va mocnina matice A je:\n\n  340282346638528859811704183484516925440.00\n"))
        vysledok = self.priecinok(KORVALO, b"1 1\n" + cislo + b"\n1 1\ni\n").spusti(b"1\n")
        self.assertEqual(vysledok.returncode, 1)
        self.assertTrue(vysledok.stdout.endswith(OTVORIT_B))
        vysledok = self.priecinok(KORVALO, b"1 1\n2\n1 1\n" + cislo + b"i\n").spusti(b"1\n")
        self.assertEqual(vysledok.returncode, 1)
        self.assertTrue(vysledok.stdout.endswith(b"Subor MaticaKomplexna.TXT sa nepodarilo otvorit."))

    def test_only_what_is_needed_is_read_from_a_large_file(self):
        # 100 MB behind a 1 x 1 matrix: the rest of the file is never read, so memory stays small.
        p = self.priecinok(TESMIRA, b"1 1\n3\n")
        with open(os.path.join(p.bin, b"inputs", b"MATICA.TXT"), "ab") as f:
            blok = b"123456789 " * 100000
            for _ in range(100):
                f.write(blok)
        pred = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
        vysledok = p.spusti(b"2\n")
        self.assertEqual(vysledok.returncode, 0)
        self.assertTrue(vysledok.stdout.endswith(b"      9.00\n"))
        self.assertLess(max(pred, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss), 64 * 1024)

    def test_a_reply_of_a_megabyte_of_letters_is_no_number(self):
        vysledok = self.priecinok(TESMIRA, b"1 1\n3\n").spusti(b"x" * 1000000 + b"\n")
        self.assertEqual(vysledok.returncode, 0)
        self.assertTrue(vysledok.stdout.endswith(b"0-ta mocnina matice A je:\n\n      1.00\n"))

    def test_inputs_that_is_a_dangling_link(self):
        for exe, sprava in ((TESMIRA, OTVORIT_A), (KORVALO, OTVORIT_B)):
            with self.subTest(exe=exe):
                p = self.priecinok(exe, b"1 1\n1\n")
                inputs = os.path.join(p.bin, b"inputs")
                shutil.rmtree(inputs)
                os.symlink(b"nowhere", inputs)
                vysledok = p.spusti(b"1\n")
                self.assertEqual(vysledok.returncode, 1)
                self.assertTrue(vysledok.stdout.endswith(sprava))

    @unittest.skipUnless(shutil.which("setpriv"), "setpriv is not installed")
    def test_a_file_the_user_may_not_read(self):
        # CI runs as root, who reads everything: the case runs as an unprivileged user.
        for exe, sprava in ((TESMIRA, OTVORIT_A), (KORVALO, OTVORIT_B)):
            with self.subTest(exe=exe):
                p = self.priecinok(exe, b"1 1\n1\n")
                for koren, priecinky, subory in os.walk(p.koren):
                    os.chmod(koren, 0o755)
                    for s in subory:
                        os.chmod(os.path.join(koren, s), 0o755)
                os.chmod(os.path.join(p.bin, b"inputs", SUBOR[exe].encode()), 0)
                vysledok = subprocess.run(["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", p.program],
                                          input=b"1\n", stdout=subprocess.PIPE, cwd=p.inde, timeout=limit(60))
                self.assertEqual(vysledok.returncode, 1)
                self.assertTrue(vysledok.stdout.endswith(sprava))

    @unittest.skipIf(os.environ.get("MATICE_SANITIZE") == "ON", "the sanitizer runtimes need descriptors of their own")
    def test_no_descriptor_left_for_the_memory_figures(self):
        # Standard input, output, error and the input file take the four descriptors: /proc/meminfo
        # and the cgroup files cannot be opened. A size that the free memory would hold but a small
        # machine would not (2 GB of matrices) is refused at once, without allocating; a small one
        # still runs.
        def styri():
            resource.setrlimit(resource.RLIMIT_NOFILE, (4, 4))

        for n, status, koniec in ((6000, 1, b"Na matice tejto velkosti nie je dost pamate!\n"),
                                  (500, 0, b"Matica KA *= KA je:\n   -1.00            \n")):
            with self.subTest(n=n):
                nuly = b"0 " * (n * n if status == 0 else 3)
                p = self.priecinok(KORVALO, b"%d %d\n%s\n1 1\ni\n" % (n, n, nuly))
                pred = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
                vysledok = subprocess.run([p.program], input=b"1\n", stdout=subprocess.PIPE, cwd=p.inde,
                                          timeout=limit(120), preexec_fn=styri)
                self.assertEqual(vysledok.returncode, status)
                self.assertTrue(vysledok.stdout.endswith(koniec), vysledok.stdout[-200:])
                if status == 1:
                    self.assertLess(max(pred, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss), 64 * 1024)

if __name__ == "__main__":
    unittest.main()
