/*
 * Builds square complex matrices on the real square type, of which it uses the dimension fields
 * but not the element storage. The sizing and copying constructors start from empty bases, set the
 * dimensions and only then allocate, since the loops read riadky and stlpce. Sum and product
 * return a new matrix, which the compound operators copy back through the checked assignment.
 */
#include "KomplexnaMatica.h"

#include <iostream>

#include "alokacia.h"
#include "rozmery.h"
#include "text/vypis.h"
#include "vypocty/sucin.h"
#include "beh/chyba.h"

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

// Frees the complex rows alone. The inherited prvky is still null, so the base destructors release
// nothing even though riadky may be nonzero.
KomplexnaMatica::~KomplexnaMatica() { alokacia::uvolniRiadky(kprvky, riadky); }

void KomplexnaMatica::kopirujKPrvky(const KomplexnaMatica& S) {
  for (std::uint32_t i = 0; i < riadky; i++)
    for (std::uint32_t j = 0; j < stlpce; j++) kprvky[i][j] = S.kprvky[i][j];
}

KomplexnaMatica& KomplexnaMatica::operator=(const KomplexnaMatica& S) {
  if (&S == this) return *this;
  // The target keeps its own size: a 2 x 2 matrix assigned from a 3 x 3 one takes the upper left 2
  // x 2 part.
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
  if (in.fail()) beh::chyba::ukonciBeh("Subor MaticaKomplexna.TXT sa nepodarilo otvorit.");
  return in;
}

std::ostream& operator<<(std::ostream& out, const KomplexnaMatica& M) {
  return text::vypis::vypisRiadky(out, M.riadky, [&](std::uint32_t i) {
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

KomplexnaMatica operator*(const KomplexnaMatica& L, const KomplexnaMatica& R) {
  KomplexnaMatica VyslMatica(L.riadky);
  if (L.stlpce != R.riadky) beh::chyba::ukonciBeh("\nMatice sa nedaju nasobit!");
  // One size describes all three matrices, because both operands are square and the check above
  // has matched them.
  vypocty::sucinKomplexny(L.kprvky, R.kprvky, VyslMatica.kprvky, L.riadky);
  return VyslMatica;
}
