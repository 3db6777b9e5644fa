// The optimised product and power of StatickaMatica against the straightforward loops: i-j-k
// products in float, k - 1 of them for the k-th power, compared bit for bit on every kernel.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Jadra.h"
#include "Nahodne.h"
#include "PohladyTesmiry.h"
#include "Referencia.h"
#include "Vzorky.h"

namespace {

using Pole = Husta<float>;

StatickaMatica zPola(const Pole& p) {
  return StatickaPohlad(p.n, p.n, [&](std::uint32_t i, std::uint32_t j) { return p.at(i, j); });
}

Pole sucin(const Pole& a, const Pole& b) {
  Pole v(a.n);
  referencnySucin<float>(a.riadky.data(), b.riadky.data(), v.riadky.data(), a.n, a.n, a.n);
  return v;
}

// Every element of the 20 x 20 storage: the result's own and the zeros around them.
void porovnaj(const StatickaMatica& M, const Pole& referencia, Podiel* podiel = nullptr) {
  const StatickaPohlad s(M);
  const std::uint32_t n = referencia.n;
  ASSERT_EQ(s.r(), n);
  ASSERT_EQ(s.c(), n);
  for (std::uint32_t i = 0; i < MAX_ROZMER; i++)
    for (std::uint32_t j = 0; j < MAX_ROZMER; j++) {
      const float r = i < n && j < n ? referencia.at(i, j) : 0.0f;
      if (podiel != nullptr && i < n && j < n) podiel->zapocitaj(r);
      ASSERT_TRUE(rovnakeAkoReferencia(s.at(i, j), r)) << i << "," << j << ": " << s.at(i, j) << " vs " << r;
    }
}

Pole nahodna(std::mt19937& g, std::uint32_t n) {
  Pole p(n);
  for (float& x : p.prvky) x = nahodnaHodnota<float>(g);
  return p;
}

Pole zVzorky(std::uint32_t n, const std::vector<double>& x) {
  Pole p(n);
  for (std::size_t i = 0; i < x.size(); i++) p.prvky[i] = static_cast<float>(x[i]);
  return p;
}

using StatickaMaticaBity = KazdeJadro;
MATICE_NA_KAZDOM_JADRE(StatickaMaticaBity);

// Random elements with the corners of the arithmetic: signed zeros, subnormals, overflow, NaN.
TEST_P(StatickaMaticaBity, ProductMatchesTheStraightforwardLoops) {
  std::mt19937 g(20261231);
  for (std::uint32_t n = 0; n <= MAX_ROZMER; n++)
    for (int opakovanie = 0; opakovanie < 20; opakovanie++) {
      SCOPED_TRACE(n);
      const Pole a = nahodna(g, n);
      const Pole b = nahodna(g, n);
      porovnaj(zPola(a) * zPola(b), sucin(a, b));
    }
}

// Bounded matrices of every size, so that the powers compare finite, non-zero values.
TEST_P(StatickaMaticaBity, PowersOfBoundedMatricesMatchTheStraightforwardLoops) {
  std::vector<std::uint32_t> rozmery;
  for (std::uint32_t n = 0; n <= MAX_ROZMER; n++) rozmery.push_back(n);
  const auto exponenty = [](std::uint32_t) { return std::vector<std::int32_t>{0, 1, 2, 3, 5, 8, 13, 21, 34, 50}; };
  tabulkaMocnin(rozmery, 100, exponenty,
                [](const std::vector<double>& vzorka, std::uint32_t n, std::int32_t k, Podiel* podiel) {
                  const Pole x = zVzorky(n, vzorka);
                  porovnaj(zPola(x).umocni(k), referencnaMocnina(x, k), podiel);
                });
}

// The rows of a power on several threads, each block of rows with its own cycle search: the same
// bits on every thread count, for bounded matrices and for one whose top rows cycle (a
// permutation block) while the others never repeat (a rotation block).
TEST_P(StatickaMaticaBity, PowersOnThreadsMatchTheStraightforwardLoops) {
  const std::vector<double> vzor = zmiesana();
  for (unsigned vlakien : POCTY_VLAKIEN) {
    const NaVlaknach naVlaknach(vlakien);
    for (std::uint32_t n : {2u, 5u, 20u})
      for (std::int32_t k : {2, 7, 50}) {
        SCOPED_TRACE(testing::Message() << vlakien << " threads, orthogonal n=" << n << " k=" << k);
        const Pole x = zVzorky(n, ortogonalna(n, 300 + n));
        porovnaj(zPola(x).umocni(k), referencnaMocnina(x, k));
      }
    for (std::int32_t k : {2, 3, 4, 1001, 10007}) {
      SCOPED_TRACE(testing::Message() << vlakien << " threads, permutation and rotation blocks, k=" << k);
      const Pole x = zVzorky(5, vzor);
      porovnaj(zPola(x).umocni(k), referencnaMocnina(x, k));
    }
  }
}

// A few powers of matrices with the corner values, at sizes that take each kernel's row tails.
TEST_P(StatickaMaticaBity, PowersWithCornerValuesMatchTheStraightforwardLoops) {
  std::mt19937 g(7);
  for (std::uint32_t n : {1u, 3u, 7u, 20u})
    for (std::int32_t k : {2, 3, 5}) {
      SCOPED_TRACE(testing::Message() << "n=" << n << " k=" << k);
      const Pole x = nahodna(g, n);
      porovnaj(zPola(x).umocni(k), referencnaMocnina(x, k));
    }
}

// Matrices whose powers repeat: fixed points (zero, identity, a projection, values that go to
// infinity and NaN) and cycles, with and without a lead-in before the cycle starts.
TEST_P(StatickaMaticaBity, RepeatingPowersJumpToTheRightTerm) {
  const std::vector<float> permutacia = {0, 1, 0, 0, 0,  1, 0, 0, 0, 0,  0, 0, 0, 1, 0,  0, 0, 0, 0, 1,  0, 0, 1, 0, 0};
  const std::vector<float> posun = {0, 1, 0, 0, 0,  0, 0, 1, 0, 0,  0, 0, 0, 0, 0,  0, 0, 0, 0, 1,  0, 0, 0, 1, 0};
  const std::vector<float> projekcia = {0.5f, 0.5f, 0, 0.5f, 0.5f, 0, 0, 0, 1};
  const std::vector<float> rast = {3e30f, 1, -1, 2e30f};
  const std::vector<float> pokles = {0.5f, 0.25f, 0.125f, 0.5f};
  const std::vector<float> nuly(16, 0.0f);
  struct Pripad {
    const char* nazov;
    std::uint32_t n;
    const std::vector<float>& x;
  };
  const Pripad pripady[] = {{"permutation with period 6", 5, permutacia},
                            {"nilpotent lead-in, then period 2", 5, posun},
                            {"projection", 3, projekcia},
                            {"overflow to inf and NaN", 2, rast},
                            {"decay to zero", 2, pokles},
                            {"zeros", 4, nuly}};
  for (const Pripad& p : pripady)
    for (std::int32_t k : {0, 1, 2, 3, 5, 6, 7, 12, 13, 100, 1001, 65537, 1000003}) {
      SCOPED_TRACE(testing::Message() << p.nazov << " k=" << k);
      Pole x(p.n);
      x.prvky = p.x;
      porovnaj(zPola(x).umocni(k), referencnaMocnina(x, k));
    }
}

}  // namespace
