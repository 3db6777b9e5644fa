"""The programs on a real pseudo-terminal: what the screen shows, the key wait, and the terminal's
settings, which must be as they were however the program ends."""
import os
import re
import signal
import termios
import time
import unittest

from husta import exponent_na_sekundy, ortogonalna, subor
from konzola import Priecinok, Terminal, jeden_procesor, limit

TESMIRA = os.environ["TESMIRA"]
KORVALO = os.environ["KORVALO"]
MATICA = {"MATICA.TXT": b"2 2\n1 2\n3 4\n"}
MATICE = {"MATICE.TXT": b"2 2\n1 2\n3 4\n2 2\n1+2i 3\n-4.5i i\n"}

SUROVE = termios.ECHO | termios.ICANON | termios.ISIG


class NaTerminali(unittest.TestCase):
    def spusti(self, exe, subory, ignorovane=()):
        priecinok = Priecinok(exe, subory)
        self.addCleanup(priecinok.zmaz)
        terminal = Terminal(priecinok.program, priecinok.inde, ignorovane)
        self.addCleanup(terminal.zatvor)
        return terminal

    def az_caka_na_klaves(self, terminal, exponent=b"2\r", vysledok=b"15.00   22.00\r\n"):
        terminal.pockaj_na(b"Exponent=")
        terminal.napis(exponent)
        terminal.pockaj_na(vysledok)
        self.assertEqual(terminal.ticho(0.3), b"")
        self.assertTrue(terminal.bezi(), "the program should wait for a key")
        self.assertEqual(terminal.nastavenia()[3] & SUROVE, 0, "echo, lines and signals are off during the wait")

    def test_prompt_result_and_one_silent_key(self):
        terminal = self.spusti(TESMIRA, MATICA)
        terminal.pockaj_na(b"  Exponent=")
        self.assertTrue(terminal.obrazovka.endswith(b"Exponent="), "the prompt is on the screen before any reply")
        self.assertEqual(terminal.ticho(0.3), b"")
        terminal.napis(b"2\r")
        terminal.pockaj_na(b"2-ha mocnina matice A je:\r\n\r\n      7.00   10.00\r\n     15.00   22.00\r\n")
        self.assertEqual(terminal.ticho(0.5), b"")
        self.assertTrue(terminal.bezi())
        terminal.napis(b"q")
        self.assertEqual(terminal.koniec(), 0)
        self.assertNotIn(b"q", terminal.obrazovka.split(b"22.00")[-1], "the key is not echoed")
        self.assertEqual(terminal.nastavenia(), terminal.povodne)

    def test_korvalo_waits_after_its_last_matrix(self):
        terminal = self.spusti(KORVALO, MATICE)
        self.az_caka_na_klaves(terminal, b"1\r", b"Matica KA *= KA je:\r\n   -3.00   -9.50i     3.00   +9.00i   \r\n"
                                                 b"   13.50   -4.50i    -1.00  -13.50i   \r\n")
        terminal.napis(b" ")
        self.assertEqual(terminal.koniec(), 0)
        self.assertEqual(terminal.nastavenia(), terminal.povodne)

    def test_keys_that_a_terminal_would_interpret_are_just_keys(self):
        for klaves in (b"\x03", b"\x1c", b"\x1a", b"\x04", b"\x13", b"\x1b[A", "á".encode()):
            with self.subTest(klaves=klaves):
                terminal = self.spusti(TESMIRA, MATICA)
                self.az_caka_na_klaves(terminal)
                terminal.napis(klaves)
                self.assertEqual(terminal.koniec(), 0)
                self.assertEqual(terminal.nastavenia(), terminal.povodne)

    # Every signal whose default action ends the process and that can be caught, in three groups
    # that ctest runs side by side.
    def test_settings_come_back_when_a_termination_signal_ends_the_wait(self):
        self.signal_konci_cakanie([signal.SIGTERM, signal.SIGHUP, signal.SIGINT, signal.SIGUSR1, signal.SIGUSR2,
                                   signal.SIGALRM, signal.SIGVTALRM, signal.SIGPROF, signal.SIGPIPE])

    def test_settings_come_back_when_a_core_dumping_signal_ends_the_wait(self):
        self.signal_konci_cakanie([signal.SIGQUIT, signal.SIGABRT, signal.SIGXCPU, signal.SIGSEGV, signal.SIGBUS,
                                   signal.SIGFPE, signal.SIGILL, signal.SIGSYS, signal.SIGTRAP])

    def test_settings_come_back_when_another_signal_ends_the_wait(self):
        self.signal_konci_cakanie([signal.SIGXFSZ, signal.SIGIO, signal.SIGPWR, signal.SIGSTKFLT,
                                   signal.SIGRTMIN, signal.SIGRTMIN + 7, signal.SIGRTMAX])

    def signal_konci_cakanie(self, signaly):
        for sig in signaly:
            with self.subTest(signal=sig):
                terminal = self.spusti(TESMIRA, MATICA)
                self.az_caka_na_klaves(terminal)
                terminal.posli(sig)
                self.assertEqual(terminal.koniec(), -sig)
                self.assertEqual(terminal.nastavenia(), terminal.povodne)

    def test_a_signal_the_caller_ignored_stays_ignored(self):
        for sig in (signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal=sig.name):
                terminal = self.spusti(TESMIRA, MATICA, ignorovane=[sig])
                self.az_caka_na_klaves(terminal)
                terminal.posli(sig)
                self.assertEqual(terminal.ticho(0.3), b"")
                self.assertTrue(terminal.bezi(), "an ignored %s must not end the wait" % sig.name)
                terminal.napis(b"k")
                self.assertEqual(terminal.koniec(), 0)
                self.assertEqual(terminal.nastavenia(), terminal.povodne)

    def test_a_stopped_wait_gives_the_terminal_back_and_goes_on_after_continue(self):
        self.zastav_a_pokracuj()

    def test_raw_mode_comes_back_after_a_stop_while_the_caller_ignores_sigcont(self):
        # No handler of SIGCONT then (the nohup convention): the stop's own handler must set the
        # raw mode again when the process goes on.
        self.zastav_a_pokracuj(ignorovane=[signal.SIGCONT])

    def zastav_a_pokracuj(self, ignorovane=()):
        terminal = self.spusti(TESMIRA, MATICA, ignorovane)
        self.az_caka_na_klaves(terminal)
        terminal.posli(signal.SIGTSTP)
        self.cakaj_na_stav(terminal, "T")
        self.assertEqual(terminal.nastavenia(), terminal.povodne)
        terminal.posli(signal.SIGCONT)
        self.cakaj_na_stav(terminal, "S")
        self.assertEqual(terminal.nastavenia()[3] & SUROVE, 0, "raw mode again after the stop")
        terminal.napis(b"k")
        self.assertEqual(terminal.koniec(), 0)
        self.assertEqual(terminal.nastavenia(), terminal.povodne)

    def test_end_of_input_at_the_prompt_ends_with_a_message_and_a_key(self):
        terminal = self.spusti(TESMIRA, MATICA)
        terminal.pockaj_na(b"Exponent=")
        terminal.napis(b"\x04")
        terminal.pockaj_na(b"\r\n\r\n  Exponent sa nepodarilo nacitat!\r\n")
        self.assertTrue(terminal.bezi())
        terminal.napis(b"k")
        self.assertEqual(terminal.koniec(), 1)
        self.assertEqual(terminal.nastavenia(), terminal.povodne)

    def test_a_long_power_shows_its_progress_and_clears_it_before_the_result(self):
        # On one processor, for about three seconds here, held still for a while after it starts:
        # the line, due after one second, appears however fast the machine is.
        k = exponent_na_sekundy(TESMIRA, 3)
        k -= k % 10  # a heading that ends in "-ta"
        priecinok = Priecinok(TESMIRA, {"MATICA.TXT": subor()})
        self.addCleanup(priecinok.zmaz)
        terminal = Terminal(priecinok.program, priecinok.inde, procesory=jeden_procesor())
        self.addCleanup(terminal.zatvor)
        terminal.pockaj_na(b"Exponent=")
        terminal.napis(b"%d\r" % k)
        zaciatok = time.monotonic()
        terminal.pozdrz()
        terminal.pockaj_na(b"  Pocitam mocninu: ", 60)
        terminal.pockaj_na(b"%d-ta mocnina matice A je:" % k, 240)
        sekundy = time.monotonic() - zaciatok
        priebeh, _, vysledok = terminal.obrazovka.rpartition(b"Z textoveho suboru")
        self.assertIn(b"Pocitam mocninu: ", priebeh)
        self.assertLessEqual(priebeh.count(b"Pocitam mocninu: "), 10 * sekundy + 1, "at most ten drawings a second")
        self.assertTrue(priebeh.endswith(b"\r" + b" " * 60 + b"\r\r\n  "), "the progress line is cleared first")
        self.assertNotIn(b"Pocitam", vysledok)
        terminal.napis(b"k")
        self.assertEqual(terminal.koniec(), 0)

    def test_a_power_shorter_than_a_second_shows_no_progress_line(self):
        # Long enough that the progress code reads the clock (every 2^22 multiply-adds, a few
        # hundred steps), well short of the second after which the line is due. The test times the
        # run itself: on a machine so loaded that it took a second, it cannot tell.
        k = exponent_na_sekundy(TESMIRA, 0.3)
        priecinok = Priecinok(TESMIRA, {"MATICA.TXT": subor()})
        self.addCleanup(priecinok.zmaz)
        terminal = Terminal(priecinok.program, priecinok.inde, procesory=jeden_procesor())
        self.addCleanup(terminal.zatvor)
        terminal.pockaj_na(b"Exponent=")
        zaciatok = time.monotonic()
        terminal.napis(b"%d\r" % k)
        terminal.pockaj_na(b"mocnina matice A je:", 60)
        sekundy = time.monotonic() - zaciatok
        if sekundy >= 0.9:
            self.skipTest("the power took %.2f s here, too close to the second after which the line is due" % sekundy)
        self.assertGreaterEqual(k, 2000, "a power this short never reads the clock")
        self.assertNotIn(b"Pocitam", terminal.obrazovka, "a power of %.2f s flashed the progress line" % sekundy)
        terminal.napis(b"k")
        self.assertEqual(terminal.koniec(), 0)

    def test_ctrl_z_and_ctrl_c_during_a_long_power(self):
        priecinok = Priecinok(TESMIRA, {"MATICA.TXT": subor()})
        self.addCleanup(priecinok.zmaz)
        terminal = Terminal(priecinok.program, priecinok.inde, procesory=jeden_procesor())
        self.addCleanup(terminal.zatvor)
        terminal.pockaj_na(b"Exponent=")
        terminal.napis(b"2147483647\r")
        terminal.pockaj_na(b"  Pocitam mocninu: ", 60)
        # Ctrl-Z and fg while the line is shown leave the terminal's settings as they were.
        terminal.napis(b"\x1a")
        self.cakaj_na_stav(terminal, "T")
        self.assertEqual(terminal.nastavenia(), terminal.povodne)
        terminal.posli(signal.SIGCONT)
        self.cakaj_na_stav(terminal, "R")
        self.assertEqual(terminal.nastavenia(), terminal.povodne)
        terminal.napis(b"\x03")
        self.assertEqual(terminal.koniec(), -signal.SIGINT)
        self.assertTrue(terminal.obrazovka.endswith(b"\r" + b" " * 60 + b"\r"),
                        "the line is erased: %r" % terminal.obrazovka[-200:])
        self.assertEqual(terminal.nastavenia(), terminal.povodne)

    def test_the_progress_line_follows_the_blocks_still_computing(self):
        # Rows 0 to 9 halve until they are zero and then repeat, so their blocks jump to the end
        # early; rows 10 to 19 rotate and never repeat. On every processor there is.
        rotacia = ortogonalna(10)
        riadky = [[0.5 if j == i else 0.0 for j in range(20)] for i in range(10)]
        riadky += [[0.0] * 10 + r for r in rotacia]
        obsah = ("20 20\n" + "\n".join(" ".join("%.9g" % x for x in r) for r in riadky) + "\n").encode()
        terminal = self.spusti(TESMIRA, {"MATICA.TXT": obsah})
        terminal.pockaj_na(b"Exponent=")
        terminal.napis(b"2147483647\r")
        terminal.pockaj_na(b"  Pocitam mocninu: ", 60)
        do = time.monotonic() + limit(20)
        while time.monotonic() < do:
            kroky = [int(m) for m in re.findall(rb"Pocitam mocninu: (\d+) z", terminal.obrazovka)]
            if len(set(kroky)) >= 3:
                break
            terminal.ticho(0.2)
        self.assertGreaterEqual(len(set(kroky)), 3, "the count must grow: %r" % kroky)
        self.assertEqual(kroky, sorted(kroky))
        terminal.napis(b"\x03")
        self.assertEqual(terminal.koniec(), -signal.SIGINT)

    def cakaj_na_stav(self, terminal, stav):
        do = time.monotonic() + limit(10)
        while time.monotonic() < do:
            with open("/proc/%d/stat" % terminal.pid()) as f:
                if f.read().rsplit(")", 1)[1].split()[0] == stav:
                    return
            time.sleep(0.02)
        self.fail("the program never reached state %s" % stav)


if __name__ == "__main__":
    unittest.main()
