#include "Priebeh.h"

#include <algorithm>
#include <cstdio>

#include "platforma/platforma.h"

namespace vypocty {
namespace {

// One write per line: an unbuffered standard error would otherwise reach a console character by
// character, and a slow console (Wine's, for one) then spends far longer drawing than computing.
void zapis(const char* text, int dlzka) {
  if (dlzka <= 0) return;
  std::fwrite(text, 1, static_cast<std::size_t>(dlzka), stderr);
  std::fflush(stderr);
}

// Blanks over the longest line, the cursor back at the start.
constexpr char ZMAZANIE[] = "\r                                                            \r";
static_assert(sizeof ZMAZANIE - 3 == 60, "60 blanks");

}  // namespace

Priebeh::Priebeh(std::int64_t celkom_, std::uint64_t cenaKroku_)
    : celkom(celkom_), cenaKroku(cenaKroku_ == 0 ? 1 : cenaKroku_), zaciatok(std::chrono::steady_clock::now()) {}

Priebeh::~Priebeh() {
  if (!zobrazeny) return;
  zapis(ZMAZANIE, sizeof ZMAZANIE - 1);
  platforma::poSignaleZmaz(nullptr, 0);
}

void Priebeh::ukaz(std::int64_t hotovych) {
  if (cenaKroku == 0) return;
  const auto teraz = std::chrono::steady_clock::now();
  if (!zobrazeny) {
    if (teraz - zaciatok < std::chrono::seconds(1)) return;
    if (!platforma::chybyNaTerminal()) {
      cenaKroku = 0;  // nobody to show it to: never look at the clock again
      return;
    }
    zobrazeny = true;
    platforma::poSignaleZmaz(ZMAZANIE, sizeof ZMAZANIE - 1);
  } else if (teraz - vykresleny < odstup) {
    return;
  }
  char riadok[64];
  zapis(riadok, std::snprintf(riadok, sizeof riadok, "\r  Pocitam mocninu: %lld z %lld", static_cast<long long>(hotovych),
                              static_cast<long long>(celkom)));
  vykresleny = std::chrono::steady_clock::now();
  odstup = std::max<std::chrono::steady_clock::duration>(NAJMENSI_ODSTUP, (vykresleny - teraz) * PRACA_NA_KRESLENIE);
}

}  // namespace vypocty
