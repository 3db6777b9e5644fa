#include "Matica.h"

#include <cstring>
#include <iostream>

#include "citanie.h"
#include "rozmery.h"
#include "alokacia.h"
#include "jadra/jadra.h"
#include "koniec.h"
#include "mocnina/nasycene.h"
#include "mocnina/vlakna.h"
#include "vypis.h"

Matica::Matica() : riadky(0), stlpce(0), prvky(nullptr) {}

Matica::Matica(std::uint32_t r, std::uint32_t c) : riadky(r), stlpce(c), prvky(nullptr) { alokuj(); }

Matica::Matica(const Matica& S) : riadky(S.riadky), stlpce(S.stlpce), prvky(nullptr) {
  alokuj();
  kopirujPrvky(S);
}

Matica::~Matica() { uvolni(); }

void Matica::alokuj() {
  prvky = alokacia::alokujRiadky<RealnyPrvok>(riadky, stlpce);
  for (std::uint32_t i = 0; i < riadky; i++)
    for (std::uint32_t j = 0; j < stlpce; j++) prvky[i][j] = 0.0;
}

void Matica::kopirujPrvky(const Matica& S) {
  for (std::uint32_t i = 0; i < riadky; i++)
    for (std::uint32_t j = 0; j < stlpce; j++) prvky[i][j] = S.prvky[i][j];
}

void Matica::uvolni() { alokacia::uvolniRiadky(prvky, riadky); }

Matica& Matica::operator=(const Matica& S) {
  if (&S == this) return *this;
  rozmery::overPriradenie(riadky, stlpce, S.riadky, S.stlpce);
  kopirujPrvky(S);
  return *this;
}

Matica& Matica::operator+=(const Matica& R) {
  *this = *this + R;
  return *this;
}

Matica& Matica::operator*=(const Matica& R) {
  *this = *this * R;
  return *this;
}

std::istream& operator>>(std::istream& in, Matica& M) {
  for (std::uint32_t i = 0; i < M.riadky; i++)
    for (std::uint32_t j = 0; j < M.stlpce; j++) citanie::cislo(in, M.prvky[i][j]);
  if (in.fail()) koniec::ukonciBeh("\n\n  Vstupny subor sa nepodarilo otvorit.\n");
  return in;
}

std::ostream& operator<<(std::ostream& out, const Matica& M) {
  return vypis::vypisRiadky(out, M.riadky, [&](std::uint32_t i) { vypis::riadok(out, M.prvky[i], M.stlpce, 8); });
}

Matica operator+(const Matica& L, const Matica& R) {
  rozmery::overScitanie(L.riadky, L.stlpce, R.riadky, R.stlpce);
  Matica VyslMatica(L.riadky, L.stlpce);
  for (std::uint32_t i = 0; i < L.riadky; i++)
    for (std::uint32_t j = 0; j < L.stlpce; j++) VyslMatica.prvky[i][j] = L.prvky[i][j] + R.prvky[i][j];
  return VyslMatica;
}

void nasobDo(const Matica& L, const Matica& R, Matica& VyslMatica) {
  jadra::sucin(L.prvky, R.prvky, VyslMatica.prvky, L.riadky, L.stlpce, R.stlpce);
}

bool rovnakeBity(const Matica& A, const Matica& B) {
  if (A.riadky != B.riadky || A.stlpce != B.stlpce) return false;
  for (std::uint32_t i = 0; i < A.riadky; i++)
    if (std::memcmp(A.prvky[i], B.prvky[i], A.stlpce * sizeof(RealnyPrvok)) != 0) return false;
  return true;
}

Matica operator*(const Matica& L, const Matica& R) {
  Matica VyslMatica(L.riadky, R.stlpce);
  if (L.stlpce != R.riadky) koniec::ukonciBeh("\n  Matice sa nedaju nasobit!\n");
  // A long product is split into panels of rows, one thread each; the rows are independent, so the
  // bits are the same.
  const std::uint64_t praca = nasycene::sucin(nasycene::sucin(L.riadky, L.stlpce), R.stlpce);
  const std::vector<vlakna::Blok> bloky = vlakna::rozdel(L.riadky, vlakna::pocetPre(praca, L.riadky));
  vlakna::paralelne(bloky.size(), [&](std::size_t b) {
    const vlakna::Blok& blok = bloky[b];
    jadra::sucin(L.prvky + blok.od, R.prvky, VyslMatica.prvky + blok.od, blok.pocet, L.stlpce, R.stlpce);
  });
  return VyslMatica;
}
