/*
 * Implements a real matrix that owns its rows and keeps the size it was constructed with.
 * Construction sets the dimensions, allocates zeroed rows and, for a copy, fills them. Sum and
 * product build a new matrix, and the compound operators assign that result back, so it passes the
 * same size check as a plain assignment.
 */
#include "Matica.h"

#include <iostream>

#include "text/citanie.h"
#include "rozmery.h"
#include "alokacia.h"
#include "beh/chyba.h"
#include "vypocty/sucin.h"
#include "tlac/tlac.h"

Matica::Matica() : riadky(0), stlpce(0), prvky(nullptr) {}

Matica::Matica(std::uint32_t r, std::uint32_t c) : riadky(r), stlpce(c), prvky(nullptr) { alokuj(); }

Matica::Matica(const Matica& S) : riadky(S.riadky), stlpce(S.stlpce), prvky(nullptr) {
  alokuj();
  kopirujPrvky(S);
}

// A derived destructor may have called uvolni already; it leaves prvky null, so this second call
// does nothing.
Matica::~Matica() { uvolni(); }

// Needs riadky and stlpce set and prvky null beforehand: the old pointer is overwritten without
// being released.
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

// The product must still cover this matrix: a 2 x 3 matrix times a 3 x 2 one gives 2 x 2, which
// the assignment refuses for want of a third column.
Matica& Matica::operator*=(const Matica& R) {
  *this = *this * R;
  return *this;
}

std::istream& operator>>(std::istream& in, Matica& M) {
  text::citanie::Citac citac(in);
  for (std::uint32_t i = 0; i < M.riadky; i++)
    for (std::uint32_t j = 0; j < M.stlpce; j++) citac.cislo(M.prvky[i][j]);
  if (in.fail()) beh::chyba::ukonciBeh("\n\n  Vstupny subor sa nepodarilo otvorit.\n");
  return in;
}

std::ostream& operator<<(std::ostream& out, const Matica& M) {
  return tlac::riadky(out, M.prvky, M.riadky, M.stlpce, 8);
}

Matica operator+(const Matica& L, const Matica& R) {
  rozmery::overScitanie(L.riadky, L.stlpce, R.riadky, R.stlpce);
  Matica VyslMatica(L.riadky, L.stlpce);
  for (std::uint32_t i = 0; i < L.riadky; i++)
    for (std::uint32_t j = 0; j < L.stlpce; j++) VyslMatica.prvky[i][j] = L.prvky[i][j] + R.prvky[i][j];
  return VyslMatica;
}

Matica operator*(const Matica& L, const Matica& R) {
  Matica VyslMatica(L.riadky, R.stlpce);
  if (L.stlpce != R.riadky) beh::chyba::ukonciBeh("\n  Matice sa nedaju nasobit!\n");
  vypocty::sucin(L.prvky, R.prvky, VyslMatica.prvky, L.riadky, L.stlpce, R.stlpce);
  return VyslMatica;
}
