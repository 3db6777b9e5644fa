#include "KomplexnaMatica.h"

#include <iostream>
#include <type_traits>
#include <vector>

#include "alokacia.h"
#include "rozmery.h"
#include "vypis.h"
#include "jadra/jadra.h"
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
  rozmery::overPriradenie(riadky, stlpce, S.riadky, S.stlpce);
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
  rozmery::overScitanie(L.riadky, L.stlpce, R.riadky, R.stlpce);
  KomplexnaMatica VyslMatica(L.riadky);
  for (std::uint32_t i = 0; i < L.riadky; i++)
    for (std::uint32_t j = 0; j < L.stlpce; j++) VyslMatica.kprvky[i][j] = L.kprvky[i][j] + R.kprvky[i][j];
  return VyslMatica;
}

namespace {

// The rows as the kernel takes them: a Komplex is its two floats, re then im, and nothing else.
static_assert(sizeof(Komplex) == 2 * sizeof(float) && std::is_standard_layout_v<Komplex>, "a Komplex is two floats");
std::vector<float*> riadkyCisel(Komplex* const* riadky, std::uint32_t n) {
  std::vector<float*> cisla(n);
  for (std::uint32_t i = 0; i < n; i++) cisla[i] = reinterpret_cast<float*>(riadky[i]);
  return cisla;
}

}  // namespace

KomplexnaMatica operator*(const KomplexnaMatica& L, const KomplexnaMatica& R) {
  KomplexnaMatica VyslMatica(L.riadky);
  if (L.stlpce != R.riadky) koniec::ukonciBeh("\nMatice sa nedaju nasobit!");
  const std::vector<float*> l = riadkyCisel(L.kprvky, L.riadky);
  const std::vector<float*> r = riadkyCisel(R.kprvky, R.riadky);
  const std::vector<float*> v = riadkyCisel(VyslMatica.kprvky, VyslMatica.riadky);
  jadra::sucinKomplexny(l.data(), r.data(), v.data(), L.riadky);
  return VyslMatica;
}
