#include "StvorcovaMatica.h"

#include <algorithm>

#include "mocnina/mocnina.h"
#include "rozmery.h"
#include "koniec.h"

namespace {

// A block of rows of a power, with its rows in reach.
struct Pas : Matica {
  Pas(std::uint32_t r, std::uint32_t c) : Matica(r, c) {}
  RealnyPrvok* riadok(std::uint32_t i) { return prvky[i]; }
  const RealnyPrvok* riadok(std::uint32_t i) const { return prvky[i]; }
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
  rozmery::overPriradenie(riadky, stlpce, S.pocetRiadkov(), S.pocetStlpcov());
  for (std::uint32_t i = 0; i < riadky; i++)
    for (std::uint32_t j = 0; j < stlpce; j++) prvky[i][j] = S.prvok(i, j);
  return *this;
}

// A power's work in blocks of rows, each row allocated on its own as in every matrix.
struct StvorcovaMatica::Mocnina {
  using Praca = Pas;
  const StvorcovaMatica& X;
  StvorcovaMatica& Y;

  Praca praca(std::uint32_t riadkov) const { return Pas(riadkov, X.stlpce); }
  void nacitaj(Praca& B, const vlakna::Blok& blok) const {
    for (std::uint32_t i = 0; i < blok.pocet; i++)
      std::copy(X.prvky[blok.od + i], X.prvky[blok.od + i] + X.stlpce, B.riadok(i));
  }
  void nasob(const Praca& P, Praca& V) const { nasobDo(P, X, V); }
  void uloz(const Praca& B, const vlakna::Blok& blok) {
    for (std::uint32_t i = 0; i < blok.pocet; i++) std::copy(B.riadok(i), B.riadok(i) + Y.stlpce, Y.prvky[blok.od + i]);
  }
  void jednotkova() {
    for (std::uint32_t i = 0; i < Y.riadky; i++) Y.prvky[i][i] = 1.0;
  }
};

StvorcovaMatica StvorcovaMatica::umocni(std::int32_t k) const {
  if (k < 0) koniec::ukonciBeh("\n  Matica sa neda umocnit na zaporny exponent!");
  StvorcovaMatica Y(riadky);
  Mocnina matice{*this, Y};
  mocnina::umocni(matice, riadky, k);
  return Y;
}
