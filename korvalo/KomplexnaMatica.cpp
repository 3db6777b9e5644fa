#include "KomplexnaMatica.h"

#include <iostream>

#include "alokacia.h"
#include "Rozmery.h"
#include "vypis.h"
#include "jadro.h"
#include "koniec.h"

KomplexnaMatica::KomplexnaMatica() : StvorcovaMatica(), Komplex(), kprvky(nullptr) {}

KomplexnaMatica::KomplexnaMatica(std::uint32_t n) : StvorcovaMatica(), Komplex(), kprvky(nullptr) {
  const Komplex zero(0, 0);
  stlpce = n;
  riadky = n;
  kprvky = alokacia::alokujRiadky<Komplex>(riadky, stlpce);
  for (std::uint32_t i = 0; i < riadky; i++)
    for (std::uint32_t j = 0; j < stlpce; j++) kprvky[i][j] = zero;
}

KomplexnaMatica::KomplexnaMatica(const KomplexnaMatica& S) : StvorcovaMatica(), Komplex(), kprvky(nullptr) {
  riadky = S.riadky;
  stlpce = S.stlpce;
  kprvky = alokacia::alokujRiadky<Komplex>(riadky, stlpce);
  kopirujKPrvky(S);
}

KomplexnaMatica::~KomplexnaMatica() { alokacia::uvolniRiadky(kprvky, riadky); }

void KomplexnaMatica::kopirujKPrvky(const KomplexnaMatica& S) {
  for (std::uint32_t i = 0; i < riadky; i++)
    for (std::uint32_t j = 0; j < stlpce; j++) kprvky[i][j] = S.kprvky[i][j];
}

KomplexnaMatica& KomplexnaMatica::operator=(const KomplexnaMatica& S) {
  if (&S == this) return *this;
  overPriradenie(riadky, stlpce, S.riadky, S.stlpce);
  kopirujKPrvky(S);
  return *this;
}

KomplexnaMatica& KomplexnaMatica::operator+=(const KomplexnaMatica& R) {
  *this = *this + R;
  return *this;
}

KomplexnaMatica& KomplexnaMatica::operator*=(const KomplexnaMatica& R) {
  *this = *this * R;
  return *this;
}

std::istream& operator>>(std::istream& in, KomplexnaMatica& M) {
  for (std::uint32_t i = 0; i < M.riadky; i++)
    for (std::uint32_t j = 0; j < M.stlpce; j++) in >> M.kprvky[i][j];
  if (in.fail()) koniec::ukonciBeh("Subor MaticaKomplexna.TXT sa nepodarilo otvorit.");
  return in;
}

std::ostream& operator<<(std::ostream& out, const KomplexnaMatica& M) {
  return vypis::vypisRiadky(out, M.riadky, [&](std::uint32_t i) {
    for (std::uint32_t j = 0; j < M.stlpce; j++) out << M.kprvky[i][j] << "   ";
  });
}

KomplexnaMatica operator+(const KomplexnaMatica& L, const KomplexnaMatica& R) {
  overScitanie(L.riadky, L.stlpce, R.riadky, R.stlpce);
  KomplexnaMatica VyslMatica(L.riadky);
  for (std::uint32_t i = 0; i < L.riadky; i++)
    for (std::uint32_t j = 0; j < L.stlpce; j++) VyslMatica.kprvky[i][j] = L.kprvky[i][j] + R.kprvky[i][j];
  return VyslMatica;
}

MATICE_VNORENE void KomplexnaMatica::pripocitajSuciny(Komplex* suma, const Komplex& a, const Komplex* riadok,
                                                     std::uint32_t n) {
  const float re = a.re;
  const float im = a.im;
  for (std::uint32_t j = 0; j < n; j++) {
    const float sucinRe = (re * riadok[j].re) - (im * riadok[j].im);
    const float sucinIm = (re * riadok[j].im) + (im * riadok[j].re);
    suma[j].re = suma[j].re + sucinRe;
    suma[j].im = suma[j].im + sucinIm;
  }
}

// Row i of the result is the row of sums 0 + 0i; term k adds L[i][k] * R[k][j] to each in turn,
// so every element sums in ascending k, with contiguous loops over the columns, which the
// compiler turns into vectors of the variant's width.
MATICE_VNORENE void KomplexnaMatica::nasobRiadkami(const KomplexnaMatica& L, const KomplexnaMatica& R,
                                                  KomplexnaMatica& V) {
  for (std::uint32_t i = 0; i < L.riadky; i++)
    for (std::uint32_t k = 0; k < L.stlpce; k++) pripocitajSuciny(V.kprvky[i], L.kprvky[i][k], R.kprvky[k], R.stlpce);
}

#if MATICE_AVX2
MATICE_CIEL_AVX2 void KomplexnaMatica::nasobAvx2(const KomplexnaMatica& L, const KomplexnaMatica& R,
                                                 KomplexnaMatica& V) {
  nasobRiadkami(L, R, V);
}
#endif

KomplexnaMatica operator*(const KomplexnaMatica& L, const KomplexnaMatica& R) {
  KomplexnaMatica VyslMatica(L.riadky);
  if (L.stlpce != R.riadky) koniec::ukonciBeh("\nMatice sa nedaju nasobit!");
#if MATICE_AVX2
  if (jadro::smie(jadro::Variant::avx2)) {
    KomplexnaMatica::nasobAvx2(L, R, VyslMatica);
    return VyslMatica;
  }
#endif
  KomplexnaMatica::nasobRiadkami(L, R, VyslMatica);
  return VyslMatica;
}
