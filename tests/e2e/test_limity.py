"""korvalo under address-space and data limits in steps of a mebibyte, from where it starts up to
well past what its matrices and a thread for every core take: every run prints all that it prints
without a limit and ends with status 0, or ends with a message of its own and status 1; never an
abort, a signal or a cut output. The sizes lie on both sides of the threshold from which a real
matrix is printed on threads (125,830 fields), and one is large; each on one core and on several,
where the threads that a run keeps could hold their stacks against the limit."""
import os
import resource
import subprocess
import unittest

from konzola import Priecinok, jeden_procesor, limit

KORVALO = os.environ["KORVALO"]
MIB = 1 << 20
NEDOSTATOK = b"\n\n  Na matice tejto velkosti nie je dost pamate!\n"
# Where not even the input file's buffer can be had, the file cannot be opened.
NEOTVORENY = b"\n\n  Vstupny subor sa nepodarilo otvorit.\n"
# Below these the dynamic loader cannot map the libraries, before the program has any say.
LIMITY = ((resource.RLIMIT_AS, "address space", 8), (resource.RLIMIT_DATA, "data", 1))
# A thread's stack as glibc gives it (the stack limit, 8 MiB unless set).
ZASOBNIK = resource.getrlimit(resource.RLIMIT_STACK)[0]
if ZASOBNIK in (resource.RLIM_INFINITY, 0) or ZASOBNIK > 64 * MIB:
    ZASOBNIK = 64 * MIB
VIAC_JADIER = 5


def subor(n):
    """A real n x n matrix of ones, then a 1 x 1 complex one."""
    riadok = b" ".join([b"1"] * n)
    return b"%d %d\n" % (n, n) + b"\n".join([riadok] * n) + b"\n1 1\n1\n"


def jadra(pocet):
    """`pocet` of the processors this process may use, as the only ones a child may use."""
    if pocet == 1:
        return jeden_procesor()
    return set(sorted(os.sched_getaffinity(0))[:pocet])


@unittest.skipIf(os.environ.get("MATICE_SANITIZE") == "ON", "the sanitizers reserve address space of their own")
@unittest.skipIf(os.environ.get("EMULATOR"), "an emulator reserves the guest's address space of its own")
class Limity(unittest.TestCase):
    def spusti(self, p, procesory, zdroj=None, bajtov=0):
        def priprav():
            os.sched_setaffinity(0, procesory)
            if zdroj is not None:
                resource.setrlimit(zdroj, (bajtov, bajtov))

        return subprocess.run([p.program], input=b"2\nkkkk", stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              cwd=p.inde, timeout=limit(120), preexec_fn=priprav)

    def zamet(self, n, pocet_jadier):
        p = Priecinok(KORVALO, {"MATICE.TXT": subor(n)})
        self.addCleanup(p.zmaz)
        procesory = jadra(pocet_jadier)
        cely = self.spusti(p, procesory)
        self.assertEqual((cely.returncode, cely.stderr), (0, b""))
        # The matrices, their results and print buffers: well above what they take.
        matice = 16 * n * n * 8 + 24 * MIB
        najviac = (matice + (len(procesory) + 1) * ZASOBNIK) // MIB
        vysledky = {}
        for zdroj, meno, zaciatok in LIMITY:
            for mib in range(zaciatok, najviac + 1):
                beh = self.spusti(p, procesory, zdroj, mib * MIB)
                with self.subTest(limit=meno, mib=mib):
                    self.assertEqual(beh.stderr, b"")
                    if beh.returncode == 0:
                        self.assertEqual(beh.stdout, cely.stdout)
                    else:
                        self.assertEqual(beh.returncode, 1)
                        self.assertTrue(beh.stdout.endswith((NEDOSTATOK, NEOTVORENY)), beh.stdout[-200:])
                vysledky[(meno, beh.returncode)] = vysledky.get((meno, beh.returncode), 0) + 1
        # Both ends of every sweep are reached: a run refused, and a run to its end.
        for _, meno, _ in LIMITY:
            self.assertGreater(vysledky.get((meno, 0), 0), 0, meno)
            self.assertGreater(vysledky.get((meno, 1), 0), 0, meno)

    def test_below_the_threaded_print_on_one_core(self):
        self.zamet(300, 1)

    def test_below_the_threaded_print_on_several_cores(self):
        self.zamet(300, VIAC_JADIER)

    def test_above_the_threaded_print_on_one_core(self):
        self.zamet(355, 1)

    def test_above_the_threaded_print_on_several_cores(self):
        self.zamet(355, VIAC_JADIER)

    def test_a_large_matrix_on_one_core(self):
        self.zamet(600, 1)

    def test_a_large_matrix_on_several_cores(self):
        self.zamet(600, VIAC_JADIER)


if __name__ == "__main__":
    unittest.main()
