#include "Matica.h"

#include <algorithm>
#include <cstring>
#include <iostream>

#include "Rozmery.h"
#include "alokacia.h"
#include "blokovanie.h"
#include "jadro.h"
#include "koniec.h"
#include "vektory.h"
#include "vlakna.h"
#include "vypis.h"

Matica::Matica() : riadky(0), stlpce(0), prvky(nullptr) {}

Matica::Matica(std::uint32_t r, std::uint32_t c) : riadky(r), stlpce(c), prvky(nullptr) { alokuj(); }

Matica::Matica(const Matica& S) : riadky(S.riadky), stlpce(S.stlpce), prvky(nullptr) {
  alokuj();
  kopirujPrvky(S);
}

Matica::~Matica() { uvolni(); }

void Matica::alokuj() {
  prvky = alokacia::alokujRiadky<Prvok>(riadky, stlpce);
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
  return vypis::vypisRiadky(out, M.riadky, [&](std::uint32_t i) { vypis::riadok(out, M.prvky[i], M.stlpce, 8); });
}

Matica operator+(const Matica& L, const Matica& R) {
  overScitanie(L.riadky, L.stlpce, R.riadky, R.stlpce);
  Matica VyslMatica(L.riadky, L.stlpce);
  for (std::uint32_t i = 0; i < L.riadky; i++)
    for (std::uint32_t j = 0; j < L.stlpce; j++) VyslMatica.prvky[i][j] = L.prvky[i][j] + R.prvky[i][j];
  return VyslMatica;
}

namespace {

using namespace vektory;

// The product in blocks: the inner dimension in parts of KBLOK taken in ascending order, the rows
// in blocks of RBLOK whose part of the left operand stays in the second-level cache, and the
// columns in panels of two vectors, each panel's part of the right operand copied into a
// contiguous buffer (zeros past the last column) that stays in the first-level cache. A tile of 4
// rows of a panel keeps its 8 sums in registers; between the parts of the inner dimension a sum
// waits in the result, a double stored and loaded unchanged. So every element still starts at
// +0.0 and adds its terms in ascending k, one rounded product and one rounded sum at a time,
// exactly as the straightforward loop does.
constexpr std::uint32_t KBLOK = blokovanie::VNUTORNY;
constexpr std::uint32_t RBLOK = blokovanie::RIADKOV;

template <class Vec>
struct Panel {
  static constexpr std::uint32_t PRUHY = sizeof(Vec) / sizeof(Prvok);
  static constexpr std::uint32_t SIRKA = 2 * PRUHY;
  Prvok prvky[KBLOK * SIRKA];  // row k - k0 of the panel at prvky + (k - k0) * SIRKA
  std::uint32_t j;             // its first column
  std::uint32_t platnych;      // columns of the result in it: SIRKA, or fewer in the last panel

  MATICE_VNORENE void zbal(Prvok* const* p, std::uint32_t k0, std::uint32_t k1) {
    Prvok* riadok = prvky;
    if (platnych == SIRKA) {
      for (std::uint32_t k = k0; k < k1; k++, riadok += SIRKA) std::memcpy(riadok, p[k] + j, sizeof(Prvok) * SIRKA);
      return;
    }
    for (std::uint32_t k = k0; k < k1; k++, riadok += SIRKA) {
      std::memcpy(riadok, p[k] + j, sizeof(Prvok) * platnych);
      std::fill(riadok + platnych, riadok + SIRKA, 0.0);
    }
  }
};

// The sums of one row of a tile, from the result or into it; the last panel goes through a
// buffer as wide as the panel, since the result has fewer columns there.
template <class Vec>
MATICE_VNORENE void nacitajSumy(Vec (&s)[2], const Prvok* riadok, std::uint32_t platnych) {
  constexpr std::uint32_t PRUHY = Panel<Vec>::PRUHY;
  Prvok sirsi[2 * PRUHY] = {};
  const Prvok* z = riadok;
  if (platnych < 2 * PRUHY) {
    std::memcpy(sirsi, riadok, platnych * sizeof(Prvok));
    z = sirsi;
  }
  nacitaj(s[0], z);
  nacitaj(s[1], z + PRUHY);
}

template <class Vec>
MATICE_VNORENE void ulozSumy(Prvok* riadok, const Vec (&s)[2], std::uint32_t platnych) {
  constexpr std::uint32_t PRUHY = Panel<Vec>::PRUHY;
  if (platnych == 2 * PRUHY) {
    uloz(riadok, s[0]);
    uloz(riadok + PRUHY, s[1]);
    return;
  }
  Prvok sirsi[2 * PRUHY];
  uloz(sirsi, s[0]);
  uloz(sirsi + PRUHY, s[1]);
  std::memcpy(riadok, sirsi, platnych * sizeof(Prvok));
}

// Rows i .. i + VYSKA - 1 of a panel over the part k0 .. k1 - 1 of the inner dimension.
template <class Vec, std::uint32_t VYSKA>
MATICE_VNORENE void dlazdica(Prvok* const* l, const Panel<Vec>& b, Prvok* const* v, std::uint32_t i,
                             std::uint32_t k0, std::uint32_t k1) {
  constexpr std::uint32_t PRUHY = Panel<Vec>::PRUHY;
  Vec s[VYSKA][2];
  for (std::uint32_t r = 0; r < VYSKA; r++) {
    if (k0 == 0) {
      s[r][0] = Vec{};
      s[r][1] = Vec{};
    } else {
      nacitajSumy(s[r], v[i + r] + b.j, b.platnych);
    }
  }
  const Prvok* riadok = b.prvky;
  for (std::uint32_t k = k0; k < k1; k++, riadok += 2 * PRUHY) {
    Vec b0;
    Vec b1;
    nacitaj(b0, riadok);
    nacitaj(b1, riadok + PRUHY);
    // A vector times an element read from memory: one broadcast load, where a vector built from
    // the element took a shuffle more on the arithmetic's pipes.
    for (std::uint32_t r = 0; r < VYSKA; r++) {
      s[r][0] += b0 * l[i + r][k];
      s[r][1] += b1 * l[i + r][k];
    }
  }
  for (std::uint32_t r = 0; r < VYSKA; r++) ulozSumy(v[i + r] + b.j, s[r], b.platnych);
}

template <class Vec>
MATICE_VNORENE void nasobPanelmi(const Matica::Riadky& l, const Matica::Riadky& p, const Matica::Riadky& v,
                                 std::uint32_t riadky, std::uint32_t vnutorny, std::uint32_t stlpce) {
  constexpr std::uint32_t VYSKA = 4;
  constexpr std::uint32_t SIRKA = Panel<Vec>::SIRKA;
  if (vnutorny == 0) {
    for (std::uint32_t i = 0; i < riadky; i++)
      for (std::uint32_t j = 0; j < stlpce; j++) v[i][j] = 0.0;
    return;
  }
  // Blocks of rows of nearly equal size, a multiple of the tile's height: a short last block
  // would read the whole right operand again for a few rows.
  const std::uint32_t blokov = std::max(1u, riadky / RBLOK);
  const std::uint32_t blok = ((riadky + blokov - 1) / blokov + VYSKA - 1) / VYSKA * VYSKA;
  Panel<Vec> b;
  for (std::uint32_t k0 = 0; k0 < vnutorny; k0 += KBLOK) {
    const std::uint32_t k1 = std::min(vnutorny, k0 + KBLOK);
    for (std::uint32_t i0 = 0; i0 < riadky; i0 += blok) {
      const std::uint32_t i1 = std::min(riadky, i0 + blok);
      for (b.j = 0; b.j < stlpce; b.j += SIRKA) {
        b.platnych = std::min(SIRKA, stlpce - b.j);
        b.zbal(p, k0, k1);
        std::uint32_t i = i0;
        for (; i + VYSKA <= i1; i += VYSKA) dlazdica<Vec, VYSKA>(l, b, v, i, k0, k1);
        if (i + 2 <= i1) {
          dlazdica<Vec, 2>(l, b, v, i, k0, k1);
          i += 2;
        }
        if (i < i1) dlazdica<Vec, 1>(l, b, v, i, k0, k1);
      }
    }
  }
}

#if MATICE_AVX2
MATICE_CIEL_AVX2 void nasobAvx2(const Matica::Riadky& l, const Matica::Riadky& p, const Matica::Riadky& v,
                                std::uint32_t riadky, std::uint32_t vnutorny, std::uint32_t stlpce) {
  nasobPanelmi<D4>(l, p, v, riadky, vnutorny, stlpce);
}

MATICE_CIEL_AVX512 void nasobAvx512(const Matica::Riadky& l, const Matica::Riadky& p, const Matica::Riadky& v,
                                    std::uint32_t riadky, std::uint32_t vnutorny, std::uint32_t stlpce) {
  nasobPanelmi<D8>(l, p, v, riadky, vnutorny, stlpce);
}
#endif

// Rows 0 .. riadky - 1 of the product, from the row pointers given.
void nasobRiadky(const Matica::Riadky& l, const Matica::Riadky& p, const Matica::Riadky& v, std::uint32_t riadky,
                 std::uint32_t vnutorny, std::uint32_t stlpce) {
#if MATICE_AVX2
  if (jadro::smie(jadro::Variant::avx512) && stlpce >= blokovanie::STLPCOV_PRE_AVX512)
    return nasobAvx512(l, p, v, riadky, vnutorny, stlpce);
  if (jadro::smie(jadro::Variant::avx2)) return nasobAvx2(l, p, v, riadky, vnutorny, stlpce);
#endif
  nasobPanelmi<D2>(l, p, v, riadky, vnutorny, stlpce);
}

}  // namespace

void nasobDo(const Matica& L, const Matica& R, Matica& VyslMatica) {
  nasobRiadky(L.prvky, R.prvky, VyslMatica.prvky, L.riadky, L.stlpce, R.stlpce);
}

bool rovnakeBity(const Matica& A, const Matica& B) {
  if (A.riadky != B.riadky || A.stlpce != B.stlpce) return false;
  for (std::uint32_t i = 0; i < A.riadky; i++)
    if (std::memcmp(A.prvky[i], B.prvky[i], A.stlpce * sizeof(Prvok)) != 0) return false;
  return true;
}

Matica operator*(const Matica& L, const Matica& R) {
  Matica VyslMatica(L.riadky, R.stlpce);
  if (L.stlpce != R.riadky) koniec::ukonciBeh("\n  Matice sa nedaju nasobit!\n");
  // A long product is split into panels of rows, one thread each; the rows are independent, so the
  // bits are the same.
  const std::uint64_t praca = std::uint64_t{L.riadky} * L.stlpce * R.stlpce;
  const std::vector<vlakna::Blok> bloky = vlakna::rozdel(L.riadky, vlakna::pocetPre(praca, L.riadky));
  vlakna::paralelne(bloky.size(), [&](std::size_t b) {
    const vlakna::Blok& blok = bloky[b];
    nasobRiadky(L.prvky + blok.od, R.prvky, VyslMatica.prvky + blok.od, blok.pocet, L.stlpce, R.stlpce);
  });
  return VyslMatica;
}
