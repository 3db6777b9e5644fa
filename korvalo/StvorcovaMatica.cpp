#include "StvorcovaMatica.h"

#include "Rozmery.h"
#include "koniec.h"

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
  if (&S == this) return *this;
  overPriradenie(riadky, stlpce, S.riadky, S.stlpce);
  kopirujPrvky(S);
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
  StvorcovaMatica PomMatica0(n);
  StvorcovaMatica PomMatica(n);
  if (k == 0)
    for (std::uint32_t i = 0; i < n; i++) {
      for (std::uint32_t j = 0; j < n; j++) Y.prvky[i][j] = 0.0;
      Y.prvky[i][i] = 1.0;
    }
  if (k == 1) Y = *this;
  if (k >= 2) {
    PomMatica = *this;
    PomMatica0 = PomMatica;
    for (std::int32_t krok = 1; krok < k; krok++) {
      Y = PomMatica * PomMatica0;
      PomMatica = Y;
    }
  }
  return Y;
}
