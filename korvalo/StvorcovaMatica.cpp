#include "StvorcovaMatica.h"

#include <algorithm>

#include "postupnost.h"
#include "Rozmery.h"
#include "koniec.h"

namespace {

// A block of rows of a power computed on a thread of its own, with its rows in reach.
struct Pas : Matica {
  Pas(std::uint32_t r, std::uint32_t c) : Matica(r, c) {}
  Prvok* riadok(std::uint32_t i) { return prvky[i]; }
};

}  // namespace

StvorcovaMatica::StvorcovaMatica() : Matica() {}

StvorcovaMatica::StvorcovaMatica(std::uint32_t n) : Matica() {
  riadky = n;
  stlpce = n;
  alokuj();
}

StvorcovaMatica::StvorcovaMatica(const StvorcovaMatica& S) : Matica() {
  riadky = S.riadky;
  stlpce = S.stlpce;
  alokuj();
  kopirujPrvky(S);
}

StvorcovaMatica::~StvorcovaMatica() { uvolni(); }

StvorcovaMatica& StvorcovaMatica::operator=(const StvorcovaMatica& S) {
  Matica::operator=(S);  // the same element copy, self test and size check
  return *this;
}

StvorcovaMatica& StvorcovaMatica::operator=(const Matica& S) {
  if (&S == this) return *this;
  if (S.pocetRiadkov() != S.pocetStlpcov())
    koniec::ukonciBeh("\nTato obdlznikova matica sa neda previest na stvorcovu!");
  overPriradenie(riadky, stlpce, S.pocetRiadkov(), S.pocetStlpcov());
  for (std::uint32_t i = 0; i < riadky; i++)
    for (std::uint32_t j = 0; j < stlpce; j++) prvky[i][j] = S.prvok(i, j);
  return *this;
}

StvorcovaMatica StvorcovaMatica::umocni(std::int32_t k) const {
  if (k < 0) koniec::ukonciBeh("\n  Matica sa neda umocnit na zaporny exponent!");
  const std::uint32_t n = riadky;
  StvorcovaMatica Y(n);
  if (k == 0) {
    for (std::uint32_t i = 0; i < n; i++) Y.prvky[i][i] = 1.0;
    return Y;
  }
  // The running product on the left, this matrix on the right, k - 1 times (or fewer when the
  // products repeat), alternating between work matrices that are allocated once.
  const StvorcovaMatica& X = *this;
  const std::uint64_t cena = std::uint64_t{n} * n * n;
  const unsigned vlakien = vlakna::pocetPre(cena * static_cast<std::uint64_t>(k), n);
  if (vlakien > 1) {
    const auto vytvor = [this, n](const vlakna::Blok& blok, bool zRiadkovX) {
      Pas B(blok.pocet, n);
      if (zRiadkovX)
        for (std::uint32_t i = 0; i < blok.pocet; i++) std::copy(prvky[blok.od + i], prvky[blok.od + i] + n, B.riadok(i));
      return B;
    };
    const auto uloz = [&Y, n](const vlakna::Blok& blok, Pas& B) {
      for (std::uint32_t i = 0; i < blok.pocet; i++) std::copy(B.riadok(i), B.riadok(i) + n, Y.prvky[blok.od + i]);
    };
    postupnost::poBlokoch<Pas>(n, vlakien, k, vytvor, [&X](const Matica& P, Matica& V) { nasobDo(P, X, V); }, uloz);
    return Y;
  }
  StvorcovaMatica PomMatica = *this;
  StvorcovaMatica kontrolna(n);
  return *postupnost::clenPostupnosti(&PomMatica, &Y, &kontrolna, k, cena,
                                      [&X](const StvorcovaMatica& P, StvorcovaMatica& V) { nasobDo(P, X, V); });
}
