// The optimised products of korvalo against the straightforward loops: i-j-k sums in binary64 for
// real matrices on every kernel, Suma = Suma + a * b with the Komplex operators for complex ones;
// a power past the kernel's blocks (the other power tables are in Mocniny_bits_test.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "KazdeJadro.h"
#include "NaVlaknach.h"
#include "nahodne.h"
#include "Podiel.h"
#include "PohladyKorvala.h"
#include "Husta.h"
#include "referencia.h"
#include "vzorky.h"

namespace {

using HustaD = Husta<RealnyPrvok>;

HustaD husta(const Matica& M) {
  HustaD p(M.pocetRiadkov(), M.pocetStlpcov());
  for (std::uint32_t i = 0; i < p.n; i++)
    for (std::uint32_t j = 0; j < p.c; j++) p.at(i, j) = M.prvok(i, j);
  return p;
}

HustaD sucin(const Matica& L, const Matica& R) {
  const HustaD l = husta(L);
  const HustaD r = husta(R);
  HustaD v(l.n, r.c);
  referencia::sucin<RealnyPrvok>(l.riadky.data(), r.riadky.data(), v.riadky.data(), l.n, l.c, r.c);
  return v;
}

void porovnaj(const Matica& M, const HustaD& referencia, Podiel* podiel = nullptr) {
  const std::uint32_t c = M.pocetStlpcov();
  ASSERT_EQ(std::size_t{M.pocetRiadkov()} * c, referencia.prvky.size());
  for (std::uint32_t i = 0; i < M.pocetRiadkov(); i++)
    for (std::uint32_t j = 0; j < c; j++) {
      const RealnyPrvok r = referencia.prvky[std::size_t{i} * c + j];
      if (podiel != nullptr) podiel->zapocitaj(r);
      ASSERT_TRUE(referencia::rovnake(M.prvok(i, j), r)) << i << "," << j;
    }
}

auto nahodne(std::mt19937& g) {
  return [&g](std::uint32_t, std::uint32_t) { return nahodne::hodnota<RealnyPrvok>(g); };
}

auto zVektora(std::uint32_t n, const std::vector<RealnyPrvok>& x) {
  return [n, &x](std::uint32_t i, std::uint32_t j) { return x[std::size_t{i} * n + j]; };
}

using MaticaBity = KazdeJadro;
MATICE_NA_KAZDOM_JADRE(MaticaBity);

// Random elements with the corners of the arithmetic, at shapes around every tile and panel edge,
// on one thread and in panels of rows on two, three and all (fewer rows than threads included).
TEST_P(MaticaBity, ProductMatchesTheStraightforwardLoops) {
  std::mt19937 g(1);
  for (unsigned vlakien : NaVlaknach::POCTY) {
    const NaVlaknach naVlaknach(vlakien);
    for (std::uint32_t r : {0u, 1u, 3u, 4u, 5u, 9u, 17u, 64u})
      for (std::uint32_t m : {0u, 1u, 7u, 8u, 33u})
        for (std::uint32_t c : {0u, 1u, 2u, 8u, 15u, 16u, 17u, 63u, 64u, 65u, 79u}) {
          SCOPED_TRACE(testing::Message() << vlakien << " threads, " << r << "x" << m << " * " << m << "x" << c);
          const MaticaZ L(r, m, nahodne(g));
          const MaticaZ R(m, c, nahodne(g));
          porovnaj(L * R, sucin(L, R));
        }
    // Inner dimensions on both sides of one and of two parts of the blocked kernel, row counts past
    // a block of rows, and column counts below and past the width where the wider panels start:
    // the sums that wait in the result between parts keep their bits in every kernel.
    constexpr std::uint32_t VNUTORNY = jadra::VNUTORNY_BLOK;
    constexpr std::uint32_t RIADKOV = jadra::RIADKOV_BLOKU;
    constexpr std::uint32_t SIRSIE = jadra::STLPCOV_PRE_AVX512;
    for (std::uint32_t r : {5u, RIADKOV + 1, 2 * RIADKOV + 2})
      for (std::uint32_t m : {VNUTORNY - 1, VNUTORNY, VNUTORNY + 1, 2 * VNUTORNY + 1})
        for (std::uint32_t c : {3u, 17u, SIRSIE, SIRSIE + 1}) {
          SCOPED_TRACE(testing::Message() << vlakien << " threads, " << r << "x" << m << " * " << m << "x" << c);
          const MaticaZ L(r, m, nahodne(g));
          const MaticaZ R(m, c, nahodne(g));
          porovnaj(L * R, sucin(L, R));
        }
  }
}

// A power whose products cross the blocks of the inner dimension and of the rows, on one thread
// and on all.
TEST_P(MaticaBity, PowersPastABlockOfTheInnerDimensionMatchTheStraightforwardLoops) {
  const std::uint32_t n = jadra::VNUTORNY_BLOK + jadra::RIADKOV_BLOKU - 20;
  const std::vector<RealnyPrvok> x = vzorky::skalovana(n, 500);
  for (unsigned vlakien : {1u, 0u}) {
    SCOPED_TRACE(testing::Message() << vlakien << " threads, n=" << n);
    const NaVlaknach naVlaknach(vlakien);
    const StvorcovaZ X(n, zVektora(n, x));
    porovnaj(X.umocni(3), referencia::mocnina(husta(X), 3));
  }
}

TEST_P(MaticaBity, ComplexProductMatchesTheStraightforwardLoops) {
  std::mt19937 g(3);
  const auto nahodny = [&g](std::uint32_t, std::uint32_t) {
    return Komplex(nahodne::hodnota<float>(g), nahodne::hodnota<float>(g));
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
        ASSERT_TRUE(referencia::rovnake(KomplexPohlad(V.at(i, j)).r(), KomplexPohlad(Suma).r())) << i << "," << j;
        ASSERT_TRUE(referencia::rovnake(KomplexPohlad(V.at(i, j)).i(), KomplexPohlad(Suma).i())) << i << "," << j;
      }
  }
}

}  // namespace
