// POSIX side of the platform layer: /proc/self/exe, a raw-mode terminal read, Linux's memory figures
// (limity.h).
#include <pthread.h>
#include <sys/auxv.h>
#include <sched.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "limity.h"
#include "platforma/platforma.h"

namespace platforma {

Priecinok priecinokExe(char* ciel, std::size_t velkost) {
  // Room for the whole path and one byte more: a result that fills the buffer may have been cut.
  char exePath[256];
  const ssize_t dlzka = readlink("/proc/self/exe", exePath, sizeof exePath);
  if (dlzka <= 0 || static_cast<std::size_t>(dlzka) >= sizeof exePath - 1) return Priecinok::nezisteny;
  exePath[dlzka] = '\0';
  const char* posledny = std::strrchr(exePath, oddelovac);
  const std::size_t priecinok = posledny == nullptr ? 0 : static_cast<std::size_t>(posledny - exePath) + 1;
  if (priecinok >= velkost) return Priecinok::nezisteny;
  std::memcpy(ciel, exePath, priecinok);
  ciel[priecinok] = '\0';
  return Priecinok::najdeny;
}

namespace {

// The terminal's settings while a key wait has it in raw mode; the signal handlers put them back.
termios povodny{};
termios surovy{};
volatile sig_atomic_t terminalSurovy = 0;

// The progress line's erasure, written by a handler while the line is shown.
const char* volatile zmazanie = nullptr;
volatile std::size_t dlzkaZmazania = 0;

// Every signal whose default action ends the process and that a handler can catch.
constexpr int UKONCUJUCE[] = {
    SIGHUP, SIGINT, SIGQUIT, SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGUSR1, SIGSEGV, SIGUSR2, SIGPIPE,
    SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO, SIGSYS,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};
constexpr int POCET_SIGNALOV = 65;  // above SIGRTMAX on Linux
struct sigaction predosle[POCET_SIGNALOV];
bool nastavene[POCET_SIGNALOV];
int pouzivatelov = 0;  // the key wait and the progress line each need the handlers while they last

void obnovTerminal() { tcsetattr(STDIN_FILENO, TCSANOW, &povodny); }

// Only async-signal-safe calls: write, tcsetattr, signal, raise.
void priUkonceni(int signal) {
  if (const char* text = zmazanie) {
    const ssize_t zapisane = write(STDERR_FILENO, text, dlzkaZmazania);
    static_cast<void>(zapisane);  // nothing more can be done on the way out
  }
  if (terminalSurovy) obnovTerminal();
  ::signal(signal, SIG_DFL);
  raise(signal);  // delivered when the handler returns: the process ends as the signal intends
}

// A stop while only the progress line is shown leaves the terminal as it is.
void priZastaveni(int) {
  const int chyba = errno;
  if (terminalSurovy) obnovTerminal();
  ::signal(SIGTSTP, SIG_DFL);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
  raise(SIGTSTP);  // stops here; the lines below run after SIGCONT
  struct sigaction znova {};
  znova.sa_handler = priZastaveni;
  sigemptyset(&znova.sa_mask);
  sigaction(SIGTSTP, &znova, nullptr);
  if (terminalSurovy) tcsetattr(STDIN_FILENO, TCSANOW, &surovy);
  errno = chyba;
}

void priPokracovani(int) {
  const int chyba = errno;
  if (terminalSurovy) tcsetattr(STDIN_FILENO, TCSANOW, &surovy);
  errno = chyba;
}

// A signal that the caller had ignored stays ignored (the nohup convention): no handler for it.
void nastav(int signal, void (*obsluha)(int)) {
  if (signal <= 0 || signal >= POCET_SIGNALOV || sigaction(signal, nullptr, &predosle[signal]) != 0) return;
  if (predosle[signal].sa_handler == SIG_IGN) return;
  struct sigaction nova {};
  nova.sa_handler = obsluha;
  sigemptyset(&nova.sa_mask);
  nastavene[signal] = sigaction(signal, &nova, nullptr) == 0;
}

void nastavObsluhy() {
  if (pouzivatelov++ > 0) return;
  for (int signal : UKONCUJUCE) nastav(signal, priUkonceni);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) nastav(signal, priUkonceni);
  nastav(SIGTSTP, priZastaveni);
  nastav(SIGCONT, priPokracovani);
}

void vratObsluhy() {
  if (--pouzivatelov > 0) return;
  for (int signal = 1; signal < POCET_SIGNALOV; ++signal)
    if (std::exchange(nastavene[signal], false)) sigaction(signal, &predosle[signal], nullptr);
}

int citajZTerminalu() {
  if (tcgetattr(STDIN_FILENO, &povodny) != 0) return -1;
  surovy = povodny;
  // Every key arrives as a byte, Ctrl-C, Ctrl-S and Ctrl-V included, as a console's single-key read gives them.
  surovy.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG | IEXTEN));
  surovy.c_iflag &= static_cast<tcflag_t>(~(IXON | ICRNL));
  surovy.c_cc[VMIN] = 1;
  surovy.c_cc[VTIME] = 0;
  nastavObsluhy();
  terminalSurovy = 1;
  tcsetattr(STDIN_FILENO, TCSANOW, &surovy);
  unsigned char klaves = 0;
  ssize_t precitane;
  do {
    precitane = read(STDIN_FILENO, &klaves, 1);
  } while (precitane < 0 && errno == EINTR);
  // One key may send several bytes (arrows, accented letters): take the rest of it along, without
  // waiting. The handlers restore `surovy` after a stop, so it holds the mode of this phase too.
  surovy.c_cc[VMIN] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &surovy);
  unsigned char zvysok[32];
  while (read(STDIN_FILENO, zvysok, sizeof zvysok) > 0) {
  }
  obnovTerminal();
  terminalSurovy = 0;
  vratObsluhy();
  return precitane == 1 ? klaves : -1;
}

}  // namespace

int precitajKlaves() {
  if (isatty(STDIN_FILENO)) return citajZTerminalu();
  // A pipe or a file: one character at most, through the buffer that the exponent's read shares.
  return std::getchar();
}

unsigned pocetProcesorov() {
  cpu_set_t mnozina;
  CPU_ZERO(&mnozina);
  if (sched_getaffinity(0, sizeof mnozina, &mnozina) != 0) return 1;
  const int pocet = CPU_COUNT(&mnozina);
  return pocet > 0 ? static_cast<unsigned>(pocet) : 1;
}

bool chybyNaTerminal() { return isatty(STDERR_FILENO) != 0; }

void poSignaleZmaz(const char* text, std::size_t dlzka) {
  if (text != nullptr && zmazanie == nullptr) {
    dlzkaZmazania = dlzka;
    zmazanie = text;
    nastavObsluhy();
  } else if (text == nullptr && zmazanie != nullptr) {
    zmazanie = nullptr;
    vratObsluhy();
  }
}

std::uint64_t dostupnaPamat() { return limity::dostupna(""); }

std::uint64_t pamatVlakna() {
  // What pthread_create gives a thread without attributes (std::thread passes none): glibc takes
  // it from RLIMIT_STACK at the start of the process.
  pthread_attr_t atributy;
  std::size_t zasobnik = 0;
  std::size_t ochrana = 0;
  if (pthread_getattr_default_np(&atributy) == 0) {
    pthread_attr_getstacksize(&atributy, &zasobnik);
    pthread_attr_getguardsize(&atributy, &ochrana);
    pthread_attr_destroy(&atributy);
  }
  if (zasobnik == 0) zasobnik = std::size_t{8} << 20;  // the usual stack limit, where it cannot be read
  return std::uint64_t{zasobnik} + ochrana;
}

bool armMa(const char* sada) {
#if defined(__aarch64__)
  // The bits of AT_HWCAP and AT_HWCAP2 as the kernel's uapi headers number them.
  struct Schopnost {
    const char* nazov;
    unsigned long typ;
    unsigned long bit;
  };
  static constexpr Schopnost SCHOPNOSTI[] = {
      {"fp", AT_HWCAP, 1ul << 0},      {"asimd", AT_HWCAP, 1ul << 1},  {"aes", AT_HWCAP, 1ul << 3},
      {"fphp", AT_HWCAP, 1ul << 9},    {"asimdhp", AT_HWCAP, 1ul << 10}, {"asimdrdm", AT_HWCAP, 1ul << 12},
      {"asimddp", AT_HWCAP, 1ul << 20}, {"sve", AT_HWCAP, 1ul << 22},   {"asimdfhm", AT_HWCAP, 1ul << 23},
      {"sve2", AT_HWCAP2, 1ul << 1},   {"i8mm", AT_HWCAP2, 1ul << 13}, {"bf16", AT_HWCAP2, 1ul << 14},
  };
  for (const Schopnost& s : SCHOPNOSTI)
    if (std::strcmp(s.nazov, sada) == 0) return (getauxval(s.typ) & s.bit) != 0;
#else
  (void)sada;
#endif
  return false;
}

}  // namespace platforma
