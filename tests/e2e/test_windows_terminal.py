"""The Windows build under Wine on a pseudo-terminal: Wine gives it a console there, drawn with
escape sequences, and _getch reads one key from it without echo."""
import os
import re
import termios
import time
import unittest

from husta import subor
from konzola import Priecinok, Terminal, limit

TESMIRA = os.environ["TESMIRA"]


def text(obrazovka):
    """What the console shows, without its drawing sequences and blanks."""
    return re.sub(rb"\x1b\[[0-9;?]*[A-Za-z]|\s", b"", obrazovka)


class WindowsTerminal(unittest.TestCase):
    def pockaj_na(self, terminal, hladane, sekundy=30):
        do = time.monotonic() + limit(sekundy)
        while hladane not in text(terminal.obrazovka) and time.monotonic() < do:
            terminal.ticho(0.1)
        self.assertIn(hladane, text(terminal.obrazovka))

    def cakaj_na_surovy_rezim(self, terminal):
        # Wine's console reads the terminal in raw mode; a reply typed before it gets there would be
        # cooked by the terminal (Enter turned into a line feed) and never end the line.
        do = time.monotonic() + limit(30)
        while terminal.nastavenia()[3] & termios.ICANON and time.monotonic() < do:
            time.sleep(0.05)

    def az_po_vyzvu(self, matica):
        """tesmira on Wine's console with `matica`, once its console reads the reply."""
        priecinok = Priecinok(TESMIRA, {"MATICA.TXT": matica})
        self.addCleanup(priecinok.zmaz)
        terminal = Terminal(priecinok.program, priecinok.inde)
        self.addCleanup(terminal.zatvor)
        self.pockaj_na(terminal, b"Exponent=")
        self.cakaj_na_surovy_rezim(terminal)
        return terminal

    def test_ctrl_c_during_a_long_power_erases_the_progress_line(self):
        terminal = self.az_po_vyzvu(subor())
        terminal.napis(b"2147483647\r")
        self.pockaj_na(terminal, b"Pocitammocninu:", 60)
        terminal.ticho(0.3)
        pred = len(terminal.obrazovka)
        terminal.napis(b"\x03")
        terminal.koniec()
        # The console draws the erasing blanks as a return to the line's start and an erase of the
        # line; nothing of the line is drawn after it.
        potom = terminal.obrazovka[pred:]
        self.assertIn(b"\r\x1b[K", potom, "the progress line is left on the console: %r" % potom)
        self.assertNotIn(b"Pocitam", text(potom.rpartition(b"\r\x1b[K")[2]))

    def test_waits_for_one_silent_key(self):
        terminal = self.az_po_vyzvu(b"2 2\n1 2\n3 4\n")
        terminal.napis(b"2\r")
        self.pockaj_na(terminal, b"2-hamocninamaticeAje:7.0010.0015.0022.00")
        terminal.ticho(1.0)
        self.assertTrue(terminal.bezi(), "the program should wait for a key")
        self.assertEqual(terminal.nastavenia()[3] & (termios.ECHO | termios.ICANON), 0)
        koniec_vysledku = len(terminal.obrazovka)
        terminal.napis(b"q")
        self.assertEqual(terminal.koniec(), 0)
        self.assertNotIn(b"q", text(terminal.obrazovka[koniec_vysledku:]))
        self.assertEqual(terminal.nastavenia(), terminal.povodne)


if __name__ == "__main__":
    unittest.main()
