"""A program copied into a fresh folder with its inputs/, run from another working directory,
either through pipes or on a pseudo-terminal that is its controlling terminal."""
import fcntl
import os
import select
import signal
import shutil
import subprocess
import sys
import tempfile
import termios
import time

AKO_SHELL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "ako_shell.py")


def limit(sekundy):
    """A wait's ceiling, for a stuck run and never a speed check: `sekundy` times the factor that
    MATICE_TIMEOUT_FACTOR sets for a slow machine or an emulator (docs/testing.md)."""
    return sekundy * float(os.environ.get("MATICE_TIMEOUT_FACTOR") or 1)

def spusti(prikaz, **volby):
    """subprocess.run of `prikaz` with its standard output piped: a run's status and bytes as they
    are, never run again (a Wine launch does not fail on its own: wine.sh)."""
    return subprocess.run(prikaz, stdout=subprocess.PIPE, **volby)


class Priecinok:
    """bin/<program> with bin/inputs/<files>, and an unrelated working directory."""

    def __init__(self, exe, subory, nazov_bin="bin"):
        self.koren = tempfile.mkdtemp()
        self.bin = os.path.join(self.koren.encode(), nazov_bin.encode() if isinstance(nazov_bin, str) else nazov_bin)
        os.makedirs(os.path.join(self.bin, b"inputs"))
        self.program = os.path.join(self.bin, os.path.basename(exe).encode())
        shutil.copy2(exe, self.program)
        for meno, obsah in subory.items():
            with open(os.path.join(self.bin, b"inputs", meno.encode()), "wb") as f:
                f.write(obsah)
        self.inde = os.path.join(self.koren, "elsewhere")
        os.makedirs(self.inde)

    def spusti(self, vstup=b""):
        """Runs the program through pipes; under the emulator that $EMULATOR names, if any."""
        prikaz = os.environ.get("EMULATOR", "").split() + [self.program]
        return spusti(prikaz, input=vstup, cwd=self.inde, timeout=limit(120))

    def zmaz(self):
        shutil.rmtree(self.koren, ignore_errors=True)


def _ovladajuci_terminal():
    fcntl.ioctl(0, termios.TIOCSCTTY, 0)


def jeden_procesor():
    """The first processor this process may run on, as the only one a child may use."""
    return {min(os.sched_getaffinity(0))}


def spusti_na_jednom(prikaz, **volby):
    """subprocess.run of `prikaz` on one processor: a power then takes one thread whatever the machine."""
    procesor = jeden_procesor()
    return subprocess.run(prikaz, preexec_fn=lambda: os.sched_setaffinity(0, procesor), **volby)


class Terminal:
    """The program on a new pseudo-terminal, in a session of its own, started as a shell's job."""

    def __init__(self, program, cwd, ignorovane=(), procesory=None):
        """`procesory`: the set of processors the program may use (default: those of this process)."""
        self.master, self.slave = os.openpty()
        self.povodne = termios.tcgetattr(self.slave)
        volby = ["--ignore=" + ",".join(s.name for s in ignorovane)] if ignorovane else []
        prikaz = [sys.executable, AKO_SHELL] + volby + os.environ.get("EMULATOR", "").split() + [program]
        self.proces = subprocess.Popen(prikaz, stdin=self.slave, stdout=self.slave, stderr=self.slave, cwd=cwd,
                                       start_new_session=True, preexec_fn=lambda: self._priprav(procesory))
        self.obrazovka = b""

    @staticmethod
    def _priprav(procesory):
        _ovladajuci_terminal()
        if procesory:
            os.sched_setaffinity(0, procesory)

    def _citaj(self, do):
        while True:
            zostava = do - time.monotonic()
            if zostava <= 0:
                return
            pripravene, _, _ = select.select([self.master], [], [], zostava)
            if not pripravene:
                return
            try:
                data = os.read(self.master, 4096)
            except OSError:  # the program has closed its side
                return
            if not data:
                return
            self.obrazovka += data

    def pockaj_na(self, text, sekundy=20):
        """Reads the screen until `text` shows; fails when it does not come."""
        do = time.monotonic() + limit(sekundy)
        while text not in self.obrazovka and time.monotonic() < do:
            self._citaj(min(do, time.monotonic() + 0.1))
        if text not in self.obrazovka:
            raise AssertionError("%r never appeared; the screen shows %r" % (text, self.obrazovka))

    def ticho(self, sekundy=0.5):
        """What arrives within `sekundy`."""
        pred = len(self.obrazovka)
        self._citaj(time.monotonic() + sekundy)
        return self.obrazovka[pred:]

    def napis(self, data):
        os.write(self.master, data)

    def posli(self, sig):
        """Sends `sig` to the program's job, the terminal's foreground process group."""
        os.killpg(os.tcgetpgrp(self.master), sig)

    def pid(self):
        return os.tcgetpgrp(self.master)

    def pozdrz(self, sekundy=1.2):
        """Holds the program's job still for `sekundy` and lets it go on, as a user's Ctrl-Z and fg
        would: its clock runs on meanwhile, so a power started before the hold has lasted longer than
        a second when it goes on, however fast this machine computes."""
        time.sleep(0.1)  # the reply has been read and the power has begun
        self.posli(signal.SIGSTOP)
        time.sleep(sekundy)
        self.posli(signal.SIGCONT)

    def nastavenia(self):
        return termios.tcgetattr(self.slave)

    def bezi(self):
        return self.proces.poll() is None

    def koniec(self, sekundy=20):
        status = self.proces.wait(timeout=limit(sekundy))
        self._docitaj()
        return status

    def _docitaj(self):
        """Everything the program wrote, once it has ended. The system hands a terminal's output to
        this side on a worker of its own, so a wait of a fixed time could end before a busy machine
        had handed over the last bytes; with this side's copy of the terminal closed, reading takes
        what is left and then fails, and only a process that keeps the terminal meets the ceiling.
        The terminal is opened again for the checks of its settings."""
        nazov = os.ttyname(self.slave)
        os.close(self.slave)
        self._citaj(time.monotonic() + limit(20))
        self.slave = os.open(nazov, os.O_RDWR | os.O_NOCTTY)

    def zatvor(self):
        if self.bezi():
            self.proces.kill()
            self.proces.wait()
        os.close(self.master)
        os.close(self.slave)
