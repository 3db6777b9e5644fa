// The optimised product of StatickaMatica against the straightforward loops: i-j-k products in
// float, compared bit for bit on every kernel (the power tables are in Mocniny_bits_test.cpp).
#include <gtest/gtest.h>

#include <vector>

#include "KazdeJadro.h"
#include "NaVlaknach.h"
#include "nahodne.h"
#include "Podiel.h"
#include "PohladyTesmiry.h"
#include "Husta.h"
#include "referencia.h"

namespace {

using HustaF = Husta<float>;

StatickaMatica zPola(const HustaF& p) {
  return StatickaPohlad(p.n, p.n, [&](std::uint32_t i, std::uint32_t j) { return p.at(i, j); });
}

HustaF sucin(const HustaF& a, const HustaF& b) {
  HustaF v(a.n);
  referencia::sucin<float>(a.riadky.data(), b.riadky.data(), v.riadky.data(), a.n, a.n, a.n);
  return v;
}

// Every element of the 20 x 20 storage: the result's own and the zeros around them.
void porovnaj(const StatickaMatica& M, const HustaF& referencia, Podiel* podiel = nullptr) {
  const StatickaPohlad s(M);
  const std::uint32_t n = referencia.n;
  ASSERT_EQ(s.r(), n);
  ASSERT_EQ(s.c(), n);
  for (std::uint32_t i = 0; i < MAX_ROZMER; i++)
    for (std::uint32_t j = 0; j < MAX_ROZMER; j++) {
      const float r = i < n && j < n ? referencia.at(i, j) : 0.0f;
      if (podiel != nullptr && i < n && j < n) podiel->zapocitaj(r);
      ASSERT_TRUE(referencia::rovnake(s.at(i, j), r)) << i << "," << j << ": " << s.at(i, j) << " vs " << r;
    }
}

HustaF nahodna(std::mt19937& g, std::uint32_t n) {
  HustaF p(n);
  for (float& x : p.prvky) x = nahodne::hodnota<float>(g);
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
      const HustaF a = nahodna(g, n);
      const HustaF b = nahodna(g, n);
      porovnaj(zPola(a) * zPola(b), sucin(a, b));
    }
}

}  // namespace
