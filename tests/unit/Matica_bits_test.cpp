// The optimised products and power of korvalo against the straightforward loops: i-j-k sums in
// binary64 for real matrices, Suma = Suma + a * b with the Komplex operators for complex ones.
#include <gtest/gtest.h>

#include <vector>

#include "KomplexnaMatica.h"
#include "Nahodne.h"
#include "Referencia.h"
#include "StvorcovaMatica.h"

namespace {

struct Realna : StvorcovaMatica {
  Realna(std::uint32_t n, std::mt19937& g) : StvorcovaMatica(n) {
    for (std::uint32_t i = 0; i < n; i++)
      for (std::uint32_t j = 0; j < n; j++) prvky[i][j] = nahodnaHodnota<Prvok>(g);
  }
  Realna(std::uint32_t n, const std::vector<Prvok>& p) : StvorcovaMatica(n) {
    for (std::uint32_t i = 0; i < n; i++)
      for (std::uint32_t j = 0; j < n; j++) prvky[i][j] = p[i * n + j];
  }
};

struct Obdlznikova : Matica {
  Obdlznikova(std::uint32_t r, std::uint32_t c, std::mt19937& g) : Matica(r, c) {
    for (std::uint32_t i = 0; i < r; i++)
      for (std::uint32_t j = 0; j < c; j++) prvky[i][j] = nahodnaHodnota<Prvok>(g);
  }
};

using Pole = Husta<Prvok>;

Pole husta(const Matica& M) {
  Pole p(M.pocetRiadkov(), M.pocetStlpcov());
  for (std::uint32_t i = 0; i < p.n; i++)
    for (std::uint32_t j = 0; j < p.c; j++) p.at(i, j) = M.prvok(i, j);
  return p;
}

Pole sucin(const Matica& L, const Matica& R) {
  const Pole l = husta(L);
  const Pole r = husta(R);
  Pole v(l.n, r.c);
  referencnySucin<Prvok>(l.riadky.data(), r.riadky.data(), v.riadky.data(), l.n, l.c, r.c);
  return v;
}

void porovnaj(const Matica& M, const Pole& referencia) {
  const std::uint32_t c = M.pocetStlpcov();
  ASSERT_EQ(std::size_t{M.pocetRiadkov()} * c, referencia.prvky.size());
  for (std::uint32_t i = 0; i < M.pocetRiadkov(); i++)
    for (std::uint32_t j = 0; j < c; j++)
      ASSERT_TRUE(rovnakeAkoReferencia(M.prvok(i, j), referencia.prvky[std::size_t{i} * c + j])) << i << "," << j;
}

TEST(MaticaBity, ProductMatchesTheStraightforwardLoops) {
  std::mt19937 g(1);
  for (std::uint32_t r : {0u, 1u, 3u, 4u, 5u, 9u, 17u, 64u})
    for (std::uint32_t m : {0u, 1u, 7u, 8u, 33u})
      for (std::uint32_t c : {0u, 1u, 2u, 8u, 15u, 16u, 17u, 63u}) {
        SCOPED_TRACE(testing::Message() << r << "x" << m << " * " << m << "x" << c);
        const Obdlznikova L(r, m, g);
        const Obdlznikova R(m, c, g);
        porovnaj(L * R, sucin(L, R));
      }
}

TEST(MaticaBity, PowersMatchTheStraightforwardLoops) {
  std::mt19937 g(2);
  for (std::uint32_t n : {0u, 1u, 2u, 3u, 4u, 5u, 8u, 9u, 13u, 20u, 31u, 64u})
    for (std::int32_t k : {0, 1, 2, 3, 4, 7, 8, 16, 25, 50}) {
      SCOPED_TRACE(testing::Message() << "n=" << n << " k=" << k);
      const Realna X(n, g);
      porovnaj(X.umocni(k), referencnaMocnina(husta(X), k));
    }
}

TEST(MaticaBity, RepeatingPowersJumpToTheRightTerm) {
  const std::vector<Prvok> permutacia = {0, 1, 0, 0, 0,  1, 0, 0, 0, 0,  0, 0, 0, 1, 0,  0, 0, 0, 0, 1,  0, 0, 1, 0, 0};
  const std::vector<Prvok> posun = {0, 1, 0, 0, 0,  0, 0, 1, 0, 0,  0, 0, 0, 0, 0,  0, 0, 0, 0, 1,  0, 0, 0, 1, 0};
  const std::vector<Prvok> rast = {1e300, 1, -1, 1e300};
  for (const auto& [n, x] : {std::pair<std::uint32_t, const std::vector<Prvok>&>{5, permutacia}, {5, posun}, {2, rast}})
    for (std::int32_t k : {2, 5, 6, 7, 13, 1001, 100003}) {
      SCOPED_TRACE(testing::Message() << "n=" << n << " k=" << k);
      const Realna X(n, x);
      porovnaj(X.umocni(k), referencnaMocnina(husta(X), k));
    }
}

// Reads the protected complex elements of a matrix.
struct Komplexna : KomplexnaMatica {
  Komplexna(std::uint32_t n, std::mt19937& g) : KomplexnaMatica(n) {
    for (std::uint32_t i = 0; i < n; i++)
      for (std::uint32_t j = 0; j < n; j++) kprvky[i][j] = Komplex(nahodnaHodnota<float>(g), nahodnaHodnota<float>(g));
  }
  explicit Komplexna(const KomplexnaMatica& M) : KomplexnaMatica(M) {}
  const Komplex& at(std::uint32_t i, std::uint32_t j) const { return kprvky[i][j]; }
};

struct Casti : Komplex {
  explicit Casti(const Komplex& z) : Komplex(z) {}
  float r() const { return re; }
  float i() const { return im; }
};

TEST(KomplexnaMaticaBity, ProductMatchesTheStraightforwardLoops) {
  std::mt19937 g(3);
  for (std::uint32_t n : {0u, 1u, 2u, 3u, 7u, 16u, 33u, 64u}) {
    SCOPED_TRACE(n);
    const Komplexna L(n, g);
    const Komplexna R(n, g);
    const Komplexna V(L * R);
    for (std::uint32_t i = 0; i < n; i++)
      for (std::uint32_t j = 0; j < n; j++) {
        Komplex Suma(0, 0);
        for (std::uint32_t k = 0; k < n; k++) Suma = Suma + L.at(i, k) * R.at(k, j);
        ASSERT_TRUE(rovnakeAkoReferencia(Casti(V.at(i, j)).r(), Casti(Suma).r())) << i << "," << j;
        ASSERT_TRUE(rovnakeAkoReferencia(Casti(V.at(i, j)).i(), Casti(Suma).i())) << i << "," << j;
      }
  }
}

}  // namespace
