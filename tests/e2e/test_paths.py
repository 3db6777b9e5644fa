"""Where the programs look for their data: beside the executable, whatever its folder is called,
and never with a path that the buffer could not hold whole."""
import os
import unittest

from konzola import Priecinok

TESMIRA = os.environ["TESMIRA"]
KORVALO = os.environ["KORVALO"]
MATICA = {"MATICA.TXT": b"1 1\n3\n"}
CESTA = b"Nepodarila sa zistit cesta k exe-suboru.\n"


def folder_of_length(length):
    """A relative folder name of `length` bytes, in components short enough for any file system."""
    parts = []
    while length > 200:
        parts.append(b"d" * 199)
        length -= 200
    parts.append(b"d" * length)
    return b"/".join(parts)


class Paths(unittest.TestCase):
    def run_in(self, bin_name, reply=b"2\n"):
        priecinok = Priecinok(TESMIRA, MATICA, bin_name)
        self.addCleanup(priecinok.zmaz)
        return priecinok, priecinok.spusti(reply)

    def test_folder_names_are_taken_byte_for_byte(self):
        for name in ("dáta".encode(), b"with space", b"back\\slash", b"\xe1-latin1"):
            with self.subTest(name=name):
                _, result = self.run_in(name)
                self.assertEqual(result.returncode, 0)
                self.assertTrue(result.stdout.endswith(b"2-ha mocnina matice A je:\n\n      9.00\n"))

    def test_a_path_that_does_not_fit_the_buffer_is_refused(self):
        # The finished path holds at most 254 bytes: folder + "inputs/" + "MATICA.TXT"; at 247 the
        # executable's own path still fits, at 260 it does not.
        for total_folder, fits in ((237, True), (238, False), (247, False), (260, False)):
            with self.subTest(total_folder=total_folder):
                priecinok = Priecinok(TESMIRA, MATICA)
                self.addCleanup(priecinok.zmaz)
                # Move the copy into a folder whose full name with its separator is total_folder bytes.
                parent = priecinok.bin
                need = total_folder - len(parent) - 1
                target = os.path.join(parent, folder_of_length(need - 1))
                os.makedirs(os.path.join(target, b"inputs"))
                os.rename(os.path.join(parent, b"inputs", b"MATICA.TXT"), os.path.join(target, b"inputs", b"MATICA.TXT"))
                program = os.path.join(target, b"tesmira")
                os.rename(priecinok.program, program)
                self.assertEqual(len(target) + 1, total_folder)
                priecinok.program = program
                result = priecinok.spusti(b"2\n")
                if fits:
                    self.assertEqual(result.returncode, 0)
                    self.assertTrue(result.stdout.endswith(b"      9.00\n"))
                else:
                    self.assertEqual(result.returncode, 1)
                    self.assertTrue(result.stdout.endswith(b"mocninu matice A." + CESTA))


class Sizes(unittest.TestCase):
    def test_a_large_real_matrix_still_works(self):
        n = 300
        real = " ".join(str((i * 7) % 11 - 5) for i in range(n * n))
        text = ("%d %d\n%s\n1 1\n2+3i\n" % (n, n, real)).encode()
        priecinok = Priecinok(KORVALO, {"MATICE.TXT": text})
        self.addCleanup(priecinok.zmaz)
        result = priecinok.spusti(b"2\n")
        self.assertEqual(result.returncode, 0)
        self.assertTrue(result.stdout.endswith(b"Matica KA *= KA je:\n   -5.00  +12.00i   \n"))
        # introduction, heading, A, KA, prompt (two), the power, four real and four complex results
        self.assertEqual(result.stdout.count(b"\n  "), 1 + 1 + n + 1 + 2 + n + 4 * n + 4)


if __name__ == "__main__":
    unittest.main()
