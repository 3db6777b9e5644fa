#include "Matica.h"

#include <cstring>
#include <iostream>

#include "Rozmery.h"
#include "alokacia.h"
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

// A tile of the product: rows i .. i + VYSKA - 1 and the columns of VEKTOROV vectors from column j,
// held in registers while k runs over the inner dimension. Every element starts at +0.0 and adds
// its terms in ascending k, one rounded product and one rounded sum at a time, exactly as the
// straightforward loop does.
template <class Vec, std::uint32_t VYSKA, std::uint32_t VEKTOROV>
MATICE_VNORENE void dlazdica(Prvok* const* l, Prvok* const* p, Prvok* const* v, std::uint32_t i, std::uint32_t j,
                             std::uint32_t vnutorny) {
  constexpr std::uint32_t PRUHY = sizeof(Vec) / sizeof(Prvok);
  Vec s[VYSKA][VEKTOROV] = {};
  for (std::uint32_t k = 0; k < vnutorny; k++) {
    const Prvok* riadok = p[k] + j;
    Vec b[VEKTOROV];
    for (std::uint32_t c = 0; c < VEKTOROV; c++) nacitaj(b[c], riadok + c * PRUHY);
    // A vector times an element read from memory: one broadcast load, where a vector built from
    // the element took a shuffle more on the arithmetic's pipes.
    for (std::uint32_t r = 0; r < VYSKA; r++)
      for (std::uint32_t c = 0; c < VEKTOROV; c++) s[r][c] += b[c] * l[i + r][k];
  }
  for (std::uint32_t r = 0; r < VYSKA; r++)
    for (std::uint32_t c = 0; c < VEKTOROV; c++) uloz(v[i + r] + j + c * PRUHY, s[r][c]);
}

// One column of the product, where too few are left for a vector.
MATICE_VNORENE void stlpec(Prvok* const* l, Prvok* const* p, Prvok* const* v, std::uint32_t j, std::uint32_t riadky,
                           std::uint32_t vnutorny) {
  for (std::uint32_t i = 0; i < riadky; i++) {
    Prvok s = 0.0;
    for (std::uint32_t k = 0; k < vnutorny; k++) s += l[i][k] * p[k][j];
    v[i][j] = s;
  }
}

// The panel of VEKTOROV vectors from column j, for all rows: tiles of 4 rows, then single rows.
template <class Vec, std::uint32_t VEKTOROV>
MATICE_VNORENE void panel(Prvok* const* l, Prvok* const* p, Prvok* const* v, std::uint32_t j, std::uint32_t riadky,
                          std::uint32_t vnutorny) {
  constexpr std::uint32_t VYSKA = 4;
  std::uint32_t i = 0;
  for (; i + VYSKA <= riadky; i += VYSKA) dlazdica<Vec, VYSKA, VEKTOROV>(l, p, v, i, j, vnutorny);
  for (; i < riadky; i++) dlazdica<Vec, 1, VEKTOROV>(l, p, v, i, j, vnutorny);
}

// Panels of columns, each for all rows: the panel's part of the right operand stays in the
// first-level cache while the tiles go down the rows of the left one. Tiles of 4 rows and two
// vectors keep 8 accumulators. The columns past the last full panel are taken by one more panel
// that ends at the last column: it overlaps the one before, whose columns it computes again to
// the same bits, and keeps every column in vectors. Only a product narrower than one vector
// goes column by column.
template <class Vec>
MATICE_VNORENE void nasobPanelmi(const Matica::Riadky& l, const Matica::Riadky& p, const Matica::Riadky& v,
                                 std::uint32_t riadky, std::uint32_t vnutorny, std::uint32_t stlpce) {
  constexpr std::uint32_t PRUHY = sizeof(Vec) / sizeof(Prvok);
  constexpr std::uint32_t SIRKA = 2 * PRUHY;
  std::uint32_t j = 0;
  for (; j + SIRKA <= stlpce; j += SIRKA) panel<Vec, 2>(l, p, v, j, riadky, vnutorny);
  if (j == stlpce) return;
  if (stlpce >= SIRKA) return panel<Vec, 2>(l, p, v, stlpce - SIRKA, riadky, vnutorny);
  for (; j + PRUHY <= stlpce; j += PRUHY) panel<Vec, 1>(l, p, v, j, riadky, vnutorny);
  if (j == stlpce) return;
  if (stlpce >= PRUHY) return panel<Vec, 1>(l, p, v, stlpce - PRUHY, riadky, vnutorny);
  for (; j < stlpce; j++) stlpec(l, p, v, j, riadky, vnutorny);
}

#if MATICE_AVX2
MATICE_CIEL_AVX2 void nasobAvx2(const Matica::Riadky& l, const Matica::Riadky& p, const Matica::Riadky& v,
                                std::uint32_t riadky, std::uint32_t vnutorny, std::uint32_t stlpce) {
  nasobPanelmi<D4>(l, p, v, riadky, vnutorny, stlpce);
}
#endif

// Rows 0 .. riadky - 1 of the product, from the row pointers given.
void nasobRiadky(const Matica::Riadky& l, const Matica::Riadky& p, const Matica::Riadky& v, std::uint32_t riadky,
                 std::uint32_t vnutorny, std::uint32_t stlpce) {
#if MATICE_AVX2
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
