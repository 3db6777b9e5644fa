// The optimised product and power of StatickaMatica against the straightforward loops: i-j-k
// products in float, k - 1 of them for the k-th power, compared bit for bit.
#include <gtest/gtest.h>

#include <vector>

#include "Nahodne.h"
#include "Referencia.h"
#include "StatickaMatica.h"

namespace {

using Pole = Husta<float>;

struct Stavba : StatickaMatica {
  explicit Stavba(const Pole& p) {
    riadky = p.n;
    stlpce = p.n;
    for (std::uint32_t i = 0; i < p.n; i++)
      for (std::uint32_t j = 0; j < p.n; j++) prvky[i][j] = p.at(i, j);
  }
  explicit Stavba(const StatickaMatica& M) : StatickaMatica(M) {}
  float at(std::uint32_t i, std::uint32_t j) const { return prvky[i][j]; }
  std::uint32_t n() const { return riadky; }
};

Pole sucin(const Pole& a, const Pole& b) {
  Pole v(a.n);
  referencnySucin<float>(a.riadky.data(), b.riadky.data(), v.riadky.data(), a.n, a.n, a.n);
  return v;
}

void porovnaj(const StatickaMatica& M, const Pole& referencia) {
  const Stavba s(M);
  const std::uint32_t n = referencia.n;
  ASSERT_EQ(s.n(), n);
  for (std::uint32_t i = 0; i < MAX_ROZMER; i++)
    for (std::uint32_t j = 0; j < MAX_ROZMER; j++) {
      const float r = i < n && j < n ? referencia.at(i, j) : 0.0f;
      ASSERT_TRUE(rovnakeAkoReferencia(s.at(i, j), r)) << i << "," << j << ": " << s.at(i, j) << " vs " << r;
    }
}

Pole nahodna(std::mt19937& g, std::uint32_t n) {
  Pole p(n);
  for (float& x : p.prvky) x = nahodnaHodnota<float>(g);
  return p;
}

Pole z(std::uint32_t n, const std::vector<float>& prvky) {
  Pole p(n);
  p.prvky = prvky;
  return p;
}

TEST(StatickaMaticaBity, ProductMatchesTheStraightforwardLoops) {
  std::mt19937 g(20261231);
  for (std::uint32_t n = 0; n <= MAX_ROZMER; n++)
    for (int opakovanie = 0; opakovanie < 20; opakovanie++) {
      SCOPED_TRACE(n);
      const Pole a = nahodna(g, n);
      const Pole b = nahodna(g, n);
      porovnaj(Stavba(a) * Stavba(b), sucin(a, b));
    }
}

TEST(StatickaMaticaBity, PowersMatchTheStraightforwardLoops) {
  std::mt19937 g(7);
  for (std::uint32_t n = 0; n <= MAX_ROZMER; n++)
    for (std::int32_t k = 0; k <= 50; k++) {
      SCOPED_TRACE(testing::Message() << "n=" << n << " k=" << k);
      const Pole x = nahodna(g, n);
      porovnaj(Stavba(x).umocni(k), referencnaMocnina(x, k));
    }
}

// Matrices whose powers repeat: fixed points (zero, identity, a projection, values that go to
// infinity and NaN) and cycles, with and without a lead-in before the cycle starts.
TEST(StatickaMaticaBity, RepeatingPowersJumpToTheRightTerm) {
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
      const Pole x = z(p.n, p.x);
      porovnaj(Stavba(x).umocni(k), referencnaMocnina(x, k));
    }
}

}  // namespace
