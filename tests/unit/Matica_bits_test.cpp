// The optimised products and power of korvalo against the straightforward loops: i-j-k sums in
// binary64 for real matrices on every kernel, Suma = Suma + a * b with the Komplex operators for
// complex ones.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Jadra.h"
#include "Nahodne.h"
#include "PohladyKorvala.h"
#include "Referencia.h"
#include "Vzorky.h"

namespace {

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

void porovnaj(const Matica& M, const Pole& referencia, Podiel* podiel = nullptr) {
  const std::uint32_t c = M.pocetStlpcov();
  ASSERT_EQ(std::size_t{M.pocetRiadkov()} * c, referencia.prvky.size());
  for (std::uint32_t i = 0; i < M.pocetRiadkov(); i++)
    for (std::uint32_t j = 0; j < c; j++) {
      const Prvok r = referencia.prvky[std::size_t{i} * c + j];
      if (podiel != nullptr) podiel->zapocitaj(r);
      ASSERT_TRUE(rovnakeAkoReferencia(M.prvok(i, j), r)) << i << "," << j;
    }
}

auto nahodne(std::mt19937& g) {
  return [&g](std::uint32_t, std::uint32_t) { return nahodnaHodnota<Prvok>(g); };
}

auto zVektora(std::uint32_t n, const std::vector<Prvok>& x) {
  return [n, &x](std::uint32_t i, std::uint32_t j) { return x[std::size_t{i} * n + j]; };
}

using MaticaBity = KazdeJadro;
MATICE_NA_KAZDOM_JADRE(MaticaBity);

// Random elements with the corners of the arithmetic, at shapes around every tile and panel edge,
// on one thread and in panels of rows on two, three and all (fewer rows than threads included).
TEST_P(MaticaBity, ProductMatchesTheStraightforwardLoops) {
  std::mt19937 g(1);
  for (unsigned vlakien : POCTY_VLAKIEN) {
    const NaVlaknach naVlaknach(vlakien);
    for (std::uint32_t r : {0u, 1u, 3u, 4u, 5u, 9u, 17u, 64u})
      for (std::uint32_t m : {0u, 1u, 7u, 8u, 33u})
        for (std::uint32_t c : {0u, 1u, 2u, 8u, 15u, 16u, 17u, 63u, 64u, 65u, 79u}) {
          SCOPED_TRACE(testing::Message() << vlakien << " threads, " << r << "x" << m << " * " << m << "x" << c);
          const MaticaZ L(r, m, nahodne(g));
          const MaticaZ R(m, c, nahodne(g));
          porovnaj(L * R, sucin(L, R));
        }
    // Inner dimensions past one and several parts of the blocked kernel, row counts past a block
    // of rows: the sums that wait in the result between parts keep their bits.
    for (std::uint32_t r : {5u, 65u, 130u})
      for (std::uint32_t m : {255u, 256u, 257u, 513u})
        for (std::uint32_t c : {3u, 8u, 17u}) {
          SCOPED_TRACE(testing::Message() << vlakien << " threads, " << r << "x" << m << " * " << m << "x" << c);
          const MaticaZ L(r, m, nahodne(g));
          const MaticaZ R(m, c, nahodne(g));
          porovnaj(L * R, sucin(L, R));
        }
  }
}

// Bounded matrices of every size to 70 and a few larger odd ones, so that the powers compare
// finite, non-zero values.
TEST_P(MaticaBity, PowersOfBoundedMatricesMatchTheStraightforwardLoops) {
  std::vector<std::uint32_t> rozmery;
  for (std::uint32_t n = 0; n <= 70; n++) rozmery.push_back(n);
  for (std::uint32_t n : {99u, 101u, 127u}) rozmery.push_back(n);
  const auto exponenty = [](std::uint32_t n) {
    return n <= 70 ? std::vector<std::int32_t>{0, 1, 2, 3, 5, 8, 13, 25} : std::vector<std::int32_t>{2, 5};
  };
  tabulkaMocnin(rozmery, 200, exponenty,
                [](const std::vector<Prvok>& x, std::uint32_t n, std::int32_t k, Podiel* podiel) {
                  const StvorcovaZ X(n, zVektora(n, x));
                  porovnaj(X.umocni(k), referencnaMocnina(husta(X), k), podiel);
                });
}

// The rows of a power on several threads, each block with its own cycle search (see the tesmira
// twin of this test): the same bits on every thread count.
TEST_P(MaticaBity, PowersOnThreadsMatchTheStraightforwardLoops) {
  const std::vector<Prvok> vzor = zmiesana();
  for (unsigned vlakien : POCTY_VLAKIEN) {
    const NaVlaknach naVlaknach(vlakien);
    for (std::uint32_t n : {2u, 3u, 17u, 64u})
      for (std::int32_t k : {2, 7, 25}) {
        SCOPED_TRACE(testing::Message() << vlakien << " threads, orthogonal n=" << n << " k=" << k);
        const std::vector<Prvok> x = ortogonalna(n, 400 + n);
        const StvorcovaZ X(n, zVektora(n, x));
        porovnaj(X.umocni(k), referencnaMocnina(husta(X), k));
      }
    for (std::int32_t k : {2, 3, 4, 1001, 10007}) {
      SCOPED_TRACE(testing::Message() << vlakien << " threads, permutation and rotation blocks, k=" << k);
      const StvorcovaZ X(5, zVektora(5, vzor));
      porovnaj(X.umocni(k), referencnaMocnina(husta(X), k));
    }
  }
}

// A few powers of matrices with the corner values.
TEST_P(MaticaBity, PowersWithCornerValuesMatchTheStraightforwardLoops) {
  std::mt19937 g(2);
  for (std::uint32_t n : {1u, 5u, 9u, 13u})
    for (std::int32_t k : {2, 3, 4}) {
      SCOPED_TRACE(testing::Message() << "n=" << n << " k=" << k);
      const StvorcovaZ X(n, nahodne(g));
      porovnaj(X.umocni(k), referencnaMocnina(husta(X), k));
    }
}

TEST_P(MaticaBity, RepeatingPowersJumpToTheRightTerm) {
  const std::vector<Prvok> permutacia = {0, 1, 0, 0, 0,  1, 0, 0, 0, 0,  0, 0, 0, 1, 0,  0, 0, 0, 0, 1,  0, 0, 1, 0, 0};
  const std::vector<Prvok> posun = {0, 1, 0, 0, 0,  0, 0, 1, 0, 0,  0, 0, 0, 0, 0,  0, 0, 0, 0, 1,  0, 0, 0, 1, 0};
  const std::vector<Prvok> rast = {1e300, 1, -1, 1e300};
  for (const auto& [n, x] : {std::pair<std::uint32_t, const std::vector<Prvok>&>{5, permutacia}, {5, posun}, {2, rast}})
    for (std::int32_t k : {2, 5, 6, 7, 13, 1001, 100003}) {
      SCOPED_TRACE(testing::Message() << "n=" << n << " k=" << k);
      const StvorcovaZ X(n, zVektora(n, x));
      porovnaj(X.umocni(k), referencnaMocnina(husta(X), k));
    }
}

TEST_P(MaticaBity, ComplexProductMatchesTheStraightforwardLoops) {
  std::mt19937 g(3);
  const auto nahodny = [&g](std::uint32_t, std::uint32_t) {
    return Komplex(nahodnaHodnota<float>(g), nahodnaHodnota<float>(g));
  };
  for (std::uint32_t n : {0u, 1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 16u, 33u, 64u}) {
    SCOPED_TRACE(n);
    const KomplexnaPohlad L(n, nahodny);
    const KomplexnaPohlad R(n, nahodny);
    const KomplexnaPohlad V(L * R);
    for (std::uint32_t i = 0; i < n; i++)
      for (std::uint32_t j = 0; j < n; j++) {
        Komplex Suma(0, 0);
        for (std::uint32_t k = 0; k < n; k++) Suma = Suma + L.at(i, k) * R.at(k, j);
        ASSERT_TRUE(rovnakeAkoReferencia(KomplexPohlad(V.at(i, j)).r(), KomplexPohlad(Suma).r())) << i << "," << j;
        ASSERT_TRUE(rovnakeAkoReferencia(KomplexPohlad(V.at(i, j)).i(), KomplexPohlad(Suma).i())) << i << "," << j;
      }
  }
}

}  // namespace
