/*
 * Specialises the real matrix to equal row and column counts, reusing its storage and copy
 * helpers. Constructors begin with the empty base and set both dimensions before alokuj, so
 * storage is allocated once.
 */
#include "StvorcovaMatica.h"

#include "vypocty/mocnina.h"
#include "rozmery.h"
#include "beh/chyba.h"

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

// Sums and products of square matrices come back as Matica, so their results enter through here.
StvorcovaMatica& StvorcovaMatica::operator=(const Matica& S) {
  if (&S == this) return *this;
  if (S.pocetRiadkov() != S.pocetStlpcov())
    beh::chyba::ukonciBeh("\nTato obdlznikova matica sa neda previest na stvorcovu!");
  rozmery::overPriradenie(riadky, stlpce, S.pocetRiadkov(), S.pocetStlpcov());
  // Elements are read through prvok because a derived class cannot reach protected members through
  // a Matica reference.
  for (std::uint32_t i = 0; i < riadky; i++)
    for (std::uint32_t j = 0; j < stlpce; j++) prvky[i][j] = S.prvok(i, j);
  return *this;
}

StvorcovaMatica StvorcovaMatica::umocni(std::int32_t k) const {
  if (k < 0) beh::chyba::ukonciBeh("\n  Matica sa neda umocnit na zaporny exponent!");
  StvorcovaMatica Y(riadky);
  vypocty::umocni(prvky, riadky, k, Y.prvky);
  return Y;
}
