#include "Matica.h"

#include <iomanip>
#include <iostream>

#include "Riadky.h"
#include "Rozmery.h"
#include "koniec.h"

Matica::Matica() : riadky(0), stlpce(0), prvky(nullptr) {}

Matica::Matica(std::uint32_t r, std::uint32_t c) : riadky(r), stlpce(c), prvky(nullptr) { alokuj(); }

Matica::Matica(const Matica& S) : riadky(S.riadky), stlpce(S.stlpce), prvky(nullptr) {
  alokuj();
  kopirujPrvky(S);
}

Matica::~Matica() { uvolni(); }

void Matica::alokuj() {
  prvky = alokujRiadky<Prvok>(riadky, stlpce);
  for (std::uint32_t i = 0; i < riadky; i++)
    for (std::uint32_t j = 0; j < stlpce; j++) prvky[i][j] = 0.0;
}

void Matica::kopirujPrvky(const Matica& S) {
  for (std::uint32_t i = 0; i < riadky; i++)
    for (std::uint32_t j = 0; j < stlpce; j++) prvky[i][j] = S.prvky[i][j];
}

void Matica::uvolni() { uvolniRiadky(prvky, riadky); }

Matica& Matica::operator=(const Matica& S) {
  if (&S == this) return *this;
  overPriradenie(riadky, stlpce, S.riadky, S.stlpce);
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
    for (std::uint32_t j = 0; j < M.stlpce; j++) in >> M.prvky[i][j];
  if (in.fail()) koniec::ukonciBeh("\n\n  Vstupny subor sa nepodarilo otvorit.\n");
  return in;
}

std::ostream& operator<<(std::ostream& out, const Matica& M) {
  out.setf(std::ios::fixed, std::ios::floatfield);
  out.precision(2);
  for (std::uint32_t i = 0; i < M.riadky; i++) {
    out << "\n  ";
    for (std::uint32_t j = 0; j < M.stlpce; j++) out << std::setw(8) << M.prvky[i][j];
  }
  out << "\n";
  return out;
}

Matica operator+(const Matica& L, const Matica& R) {
  overScitanie(L.riadky, L.stlpce, R.riadky, R.stlpce);
  Matica VyslMatica(L.riadky, L.stlpce);
  for (std::uint32_t i = 0; i < L.riadky; i++)
    for (std::uint32_t j = 0; j < L.stlpce; j++) VyslMatica.prvky[i][j] = L.prvky[i][j] + R.prvky[i][j];
  return VyslMatica;
}

Matica operator*(const Matica& L, const Matica& R) {
  Matica VyslMatica(L.riadky, R.stlpce);
  if (L.stlpce != R.riadky) koniec::ukonciBeh("\n  Matice sa nedaju nasobit!\n");
  for (std::uint32_t i = 0; i < L.riadky; i++)
    for (std::uint32_t j = 0; j < R.stlpce; j++) {
      Prvok s = 0.0;
      for (std::uint32_t k = 0; k < L.stlpce; k++) s += L.prvky[i][k] * R.prvky[k][j];
      VyslMatica.prvky[i][j] = s;
    }
  return VyslMatica;
}
