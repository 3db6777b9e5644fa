#include "StvorcovaMatica.h"

#include "postupnost.h"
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
  StvorcovaMatica PomMatica = *this;
  StvorcovaMatica kontrolna(n);
  const StvorcovaMatica& X = *this;
  const std::uint64_t cena = std::uint64_t{n} * n * n;
  return *postupnost::clenPostupnosti(&PomMatica, &Y, &kontrolna, k, cena,
                          [&X](const StvorcovaMatica& P, StvorcovaMatica& V) { nasobDo(P, X, V); });
}
