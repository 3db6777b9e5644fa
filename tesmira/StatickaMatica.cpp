#include "StatickaMatica.h"

#include <cstring>
#include <iostream>

#include "jadra/jadra.h"
#include "klaves.h"
#include "koniec.h"
#include "mocnina/mocnina.h"
#include "vypis.h"

StatickaMatica::StatickaMatica() : riadky(MAX_ROZMER), stlpce(MAX_ROZMER) {
  for (std::uint32_t i = 0; i < riadky; i++)
    for (std::uint32_t j = 0; j < stlpce; j++) prvky[i][j] = 0.0f;
}

std::istream& operator>>(std::istream& in, StatickaMatica& M) {
  std::uint32_t riadky = 0;
  std::uint32_t stlpce = 0;
  in >> riadky >> stlpce;
  // Counts above the inline storage are refused like unreadable ones: no loop may run past it.
  if (!in || riadky > MAX_ROZMER || stlpce > MAX_ROZMER)
    koniec::ukonciBeh("\n\n  Vstupny subor sa nepodarilo otvorit!\n");
  M.riadky = riadky;
  M.stlpce = stlpce;
  for (std::uint32_t i = 0; i < M.riadky; i++)
    for (std::uint32_t j = 0; j < M.stlpce; j++) in >> M.prvky[i][j];
  return in;
}

std::ostream& operator<<(std::ostream& out, const StatickaMatica& M) {
  return vypis::vypisRiadky(out, M.riadky, [&](std::uint32_t i) { vypis::riadok(out, M.prvky[i], M.stlpce, 8); });
}

void nasobDo(const StatickaMatica& A, const StatickaMatica& B, StatickaMatica& VyslMatica) {
  jadra::sucin20()(A.prvky, B.prvky, VyslMatica.prvky, A.riadky, A.stlpce, B.stlpce);
}

StatickaMatica operator*(const StatickaMatica& A, const StatickaMatica& B) {
  if (A.stlpce != B.riadky) {
    std::cout << "\n  Matice sa nedaju nasobit!";
    klaves::cakajNaKlaves();
  }
  // The product writes A's rows whole; the rows below get the zeros every matrix keeps there.
  StatickaMatica VyslMatica(StatickaMatica::Nevyplnena{}, A.riadky, B.stlpce);
  nasobDo(A, B, VyslMatica);
  for (std::uint32_t i = A.riadky; i < MAX_ROZMER; i++) std::memset(VyslMatica.prvky[i], 0, sizeof VyslMatica.prvky[i]);
  return VyslMatica;
}

StatickaMatica operator+(const StatickaMatica& A, const StatickaMatica& B) {
  StatickaMatica VyslMatica;
  VyslMatica.riadky = A.riadky;
  VyslMatica.stlpce = A.stlpce;
  for (std::uint32_t i = 0; i < A.riadky; i++)
    for (std::uint32_t j = 0; j < A.stlpce; j++) VyslMatica.prvky[i][j] = A.prvky[i][j] + B.prvky[i][j];
  return VyslMatica;
}

// Whole rows in one comparison: past their own columns both matrices hold the same zeros. The
// first element alone settles nearly every step of a power that does not repeat, without a call.
bool rovnakeBity(const StatickaMatica& A, const StatickaMatica& B) {
  if (A.riadky != B.riadky || A.stlpce != B.stlpce) return false;
  if (A.riadky == 0) return true;
  if (std::memcmp(A.prvky[0], B.prvky[0], sizeof(float)) != 0) return false;
  return std::memcmp(A.prvky, B.prvky, A.riadky * sizeof(A.prvky[0])) == 0;
}

// A power's work in values of this type: blocks of X's rows at the top of a 20 x 20 value, the
// rest zeros.
struct StatickaMatica::Mocnina {
  using Praca = StatickaMatica;
  const StatickaMatica& X;
  StatickaMatica& Y;
  const jadra::Sucin20 sucin;

  Praca praca(std::uint32_t riadkov) const {
    StatickaMatica B;
    B.riadky = riadkov;
    B.stlpce = X.stlpce;
    return B;
  }
  void nacitaj(Praca& B, const vlakna::Blok& blok) const {
    std::memcpy(B.prvky, X.prvky[blok.od], sizeof(B.prvky[0]) * blok.pocet);
  }
  void nasob(const Praca& P, Praca& V) const { sucin(P.prvky, X.prvky, V.prvky, P.riadky, P.stlpce, X.stlpce); }
  void uloz(const Praca& B, const vlakna::Blok& blok) {
    std::memcpy(Y.prvky[blok.od], B.prvky, sizeof(B.prvky[0]) * blok.pocet);
  }
  void jednotkova() {
    for (std::uint32_t i = 0; i < Y.riadky; i++) Y.prvky[i][i] = 1.0f;
  }
};

StatickaMatica StatickaMatica::umocni(std::int32_t k) const {
  if (stlpce != riadky) koniec::ukonciBeh("\n  Matica sa neda umocnit!");
  if (k < 0) koniec::ukonciBeh("\n  Matica sa neda umocnit na zaporny exponent!");
  StatickaMatica Y;
  Y.riadky = riadky;
  Y.stlpce = stlpce;
  const jadra::Sucin20 krok = mocnina::dlha(riadky, k)
                                  ? jadra::sucin20PreMocninu(prvky, riadky, mocnina::najvacsiBlok(riadky, k))
                                  : jadra::sucin20();
  Mocnina matice{*this, Y, krok};
  mocnina::umocni(matice, riadky, k);
  return Y;
}
