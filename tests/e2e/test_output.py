"""Standard output that loses what the program writes: a full disk, a closed descriptor, a pipe
whose reader has gone. A lost output is a failure (a line on standard error, a key wait, status 1),
or, with SIGPIPE at its default, the end by that signal; a normal run still ends with 0."""
import os
import signal
import subprocess
import unittest

from konzola import Priecinok, limit

TESMIRA = os.environ["TESMIRA"]
KORVALO = os.environ["KORVALO"]
SUBORY = {TESMIRA: {"MATICA.TXT": b"2 2\n1 2\n3 4\n"},
          KORVALO: {"MATICE.TXT": b"2 2\n1 2\n3 4\n2 2\n1+2i 3\n-4.5i i\n"}}
STRATENY = b"\n  Vystup sa nepodarilo zapisat!\n"
EMULATOR = os.environ.get("EMULATOR", "").split()
# Under Wine the Windows build sees a full disk and a pipe without a reader; Wine itself needs its
# standard output open, and a Windows program knows no SIGPIPE.
POSIX = unittest.skipIf(EMULATOR, "a POSIX case")
if EMULATOR:
    STRATENY = STRATENY.replace(b"\n", b"\r\n")  # the console's text mode


class LostOutput(unittest.TestCase):
    def spusti(self, exe, stdout, vstup=b"2\n", dispozicia=signal.SIG_IGN):
        """Runs `exe` with `stdout` (a descriptor, or None for a closed one) and SIGPIPE as given."""
        priecinok = Priecinok(exe, SUBORY[exe])
        self.addCleanup(priecinok.zmaz)

        def priprav():
            signal.signal(signal.SIGPIPE, dispozicia)
            if stdout is None:
                os.close(1)

        proces = subprocess.Popen(EMULATOR + [priecinok.program], stdin=subprocess.PIPE, stderr=subprocess.PIPE,
                                  stdout=stdout if stdout is not None else subprocess.DEVNULL,
                                  cwd=priecinok.inde, preexec_fn=priprav)
        _, chyby = proces.communicate(vstup, timeout=limit(60))
        return proces.returncode, chyby

    def over_stratu(self, status, chyby):
        self.assertEqual(status, 1)
        self.assertEqual(chyby, STRATENY)

    def test_a_full_disk_is_a_failure(self):
        for exe in (TESMIRA, KORVALO):
            with self.subTest(program=os.path.basename(exe)), open("/dev/full", "wb") as plny:
                self.over_stratu(*self.spusti(exe, plny.fileno()))

    @POSIX
    def test_a_closed_standard_output_is_a_failure(self):
        for exe in (TESMIRA, KORVALO):
            with self.subTest(program=os.path.basename(exe)):
                self.over_stratu(*self.spusti(exe, None))

    def test_an_error_run_with_lost_output_still_ends_with_one_failure_line(self):
        with open("/dev/full", "wb") as plny:
            self.over_stratu(*self.spusti(TESMIRA, plny.fileno(), vstup=b""))

    def test_a_broken_pipe_with_sigpipe_ignored_is_a_failure(self):
        for exe in (TESMIRA, KORVALO):
            with self.subTest(program=os.path.basename(exe)):
                citanie, zapis = os.pipe()
                os.close(citanie)  # the reader has gone before the program writes
                try:
                    self.over_stratu(*self.spusti(exe, zapis))
                finally:
                    os.close(zapis)

    @POSIX
    def test_a_broken_pipe_with_sigpipe_at_its_default_ends_by_the_signal(self):
        for exe in (TESMIRA, KORVALO):
            with self.subTest(program=os.path.basename(exe)):
                citanie, zapis = os.pipe()
                os.close(citanie)
                try:
                    status, chyby = self.spusti(exe, zapis, dispozicia=signal.SIG_DFL)
                finally:
                    os.close(zapis)
                self.assertEqual(status, -signal.SIGPIPE)
                self.assertEqual(chyby, b"")

    def test_a_normal_run_to_a_pipe_ends_with_zero(self):
        for exe in (TESMIRA, KORVALO):
            with self.subTest(program=os.path.basename(exe)):
                status, chyby = self.spusti(exe, subprocess.PIPE)
                self.assertEqual((status, chyby), (0, b""))


if __name__ == "__main__":
    unittest.main()
