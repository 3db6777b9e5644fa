#include "StatickaMatica.h"

#include <cstring>
#include <iostream>

#include "jadra/jadra.h"
#include "klaves.h"
#include "koniec.h"
#include "postupnost.h"
#include "vlakna.h"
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

// Whole rows in one comparison: past their own columns both matrices hold the same zeros.
bool rovnakeBity(const StatickaMatica& A, const StatickaMatica& B) {
  if (A.riadky != B.riadky || A.stlpce != B.stlpce) return false;
  return std::memcmp(A.prvky, B.prvky, A.riadky * sizeof(A.prvky[0])) == 0;
}

StatickaMatica StatickaMatica::umocni(std::int32_t k) const {
  if (stlpce != riadky) koniec::ukonciBeh("\n  Matica sa neda umocnit!");
  if (k < 0) koniec::ukonciBeh("\n  Matica sa neda umocnit na zaporny exponent!");
  const std::uint32_t n = riadky;
  StatickaMatica Y;
  Y.riadky = n;
  Y.stlpce = n;
  if (k == 0) {
    for (std::uint32_t i = 0; i < n; i++) Y.prvky[i][i] = 1.0f;
    return Y;
  }
  // The running product on the left, this matrix on the right, k - 1 times (or fewer when the
  // products repeat).
  const StatickaMatica& X = *this;
  const jadra::Sucin20 sucin = jadra::sucin20();
  const auto nasob = [&X, sucin](const StatickaMatica& P, StatickaMatica& V) {
    sucin(P.prvky, X.prvky, V.prvky, P.riadky, P.stlpce, X.stlpce);
  };
  const std::uint64_t cena = std::uint64_t{n} * n * n;
  const unsigned vlakien = vlakna::pocetPre(cena * static_cast<std::uint64_t>(k), n);
  if (vlakien > 1) {
    const auto vytvor = [&X, n](const vlakna::Blok& blok, bool zRiadkovX) {
      StatickaMatica B;
      B.riadky = blok.pocet;
      B.stlpce = n;
      if (zRiadkovX) std::memcpy(B.prvky, X.prvky[blok.od], sizeof(B.prvky[0]) * blok.pocet);
      return B;
    };
    const auto uloz = [&Y](const vlakna::Blok& blok, const StatickaMatica& B) {
      std::memcpy(Y.prvky[blok.od], B.prvky, sizeof(B.prvky[0]) * blok.pocet);
    };
    postupnost::poBlokoch<StatickaMatica>(n, vlakien, k, vytvor, nasob, uloz);
    return Y;
  }
  StatickaMatica PomMatica = *this;
  StatickaMatica kontrolna;
  return *postupnost::clenPostupnosti(&PomMatica, &Y, &kontrolna, k, cena, nasob);
}
