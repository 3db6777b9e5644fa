/*
 * Rewrites one progress line on standard error, at the earliest a second after construction and
 * only when errors go to a terminal; the destructor wipes it.
 */
#include "Priebeh.h"

#include <cstdio>

#include "platforma.h"

// A cost of 0 is raised to 1, because skontroluj sets 0 to switch the checks off.
Priebeh::Priebeh(std::int64_t celkom_, std::uint64_t cenaKroku_)
    : celkom(celkom_), cenaKroku(cenaKroku_ == 0 ? 1 : cenaKroku_), zaciatok(std::chrono::steady_clock::now()) {}

Priebeh::~Priebeh() {
  if (!zobrazeny) return;
  std::fprintf(stderr, "\r%60s\r", "");
  std::fflush(stderr);
}

void Priebeh::skontroluj(std::int64_t hotovych) {
  prace = 0;
  if (!zobrazeny) {
    if (std::chrono::steady_clock::now() - zaciatok < std::chrono::seconds(1)) return;
    if (!platforma::chybyNaTerminal()) {
      cenaKroku = 0;  // nobody to show it to: never look at the clock again
      return;
    }
    zobrazeny = true;
  }
  std::fprintf(stderr, "\r  Pocitam mocninu: %lld z %lld", static_cast<long long>(hotovych),
               static_cast<long long>(celkom));
  std::fflush(stderr);
}
