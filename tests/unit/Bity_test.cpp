// The products and powers of both programs against the straightforward loops, bit for bit, on every
// candidate of the kernel registry and thread count: tesmira's StatickaMatica in float, korvalo's
// StvorcovaMatica in binary64 and its complex matrices with the Komplex operators. One typed test
// per kind of table, run for each program on each candidate; one this processor lacks is skipped.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "jadra/ZbalenaMatica.h"
#include "jadra/jadra.h"
#include "vypocty/Zbalenie.h"
#include "vypocty/sklad.h"
#include "NaVlaknach.h"
#include "nahodne.h"
#include "Podiel.h"
#include "PohladyKorvala.h"
#include "PohladyTesmiry.h"
#include "Husta.h"
#include "referencia.h"
#include "vzorky.h"

namespace {

// A table of powers must compare mostly finite, non-zero values, or it could not tell a wrong bit.
inline void overPodiel(const Podiel& podiel) {
  EXPECT_GE(podiel.hodnota(), 0.9);
  ::testing::Test::RecordProperty("finite_non_zero_share", ::testing::PrintToString(podiel.hodnota()));
  std::cout << "finite, non-zero share of the compared elements: " << podiel.hodnota() << " of " << podiel.porovnane
            << "\n";
}

// The power tables of the bit tests: every bounded kind of sample at each size of `rozmery` (seed
// `semeno` + n), each exponent of `exponenty(n)`. `porovnaj(x, n, k, podiel)` compares the k-th
// power of the n x n sample x and counts what it compared into `podiel` (null for k = 0: the
// identity has no arithmetic to check). Ends with the share check.
template <class Porovnaj>
void tabulkaMocnin(const std::vector<std::uint32_t>& rozmery, std::uint32_t semeno,
                   std::vector<std::int32_t> (*exponenty)(std::uint32_t n), Porovnaj porovnaj) {
  Podiel podiel;
  for (const vzorky::Rodina& rodina : vzorky::OHRANICENE)
    for (std::uint32_t n : rozmery) {
      const std::vector<double> x = rodina.vzorka(n, semeno + n);
      for (std::int32_t k : exponenty(n)) {
        SCOPED_TRACE(::testing::Message() << rodina.nazov << " n=" << n << " k=" << k);
        porovnaj(x, n, k, k == 0 ? nullptr : &podiel);
      }
    }
  overPodiel(podiel);
}

// Compares every element of `skutocny(i, j)` with the reference, counting into `podiel`.
template <class T, class RealnyPrvok>
void porovnajPrvky(std::uint32_t riadky, std::uint32_t stlpce, RealnyPrvok skutocny, const Husta<T>& referencia,
                   Podiel* podiel) {
  for (std::uint32_t i = 0; i < riadky; i++)
    for (std::uint32_t j = 0; j < stlpce; j++) {
      const bool vnutri = i < referencia.n && j < referencia.n;
      const T r = vnutri ? referencia.at(i, j) : T(0);
      if (podiel != nullptr && vnutri) podiel->zapocitaj(r);
      ASSERT_TRUE(referencia::rovnake(skutocny(i, j), r)) << i << "," << j << ": " << skutocny(i, j) << " vs " << r;
    }
}

// tesmira: every element of the 20 x 20 storage is compared, the zeros around the result included.
struct Tesmira {
  using T = float;
  static constexpr const char* NAZOV = "tesmira";
  static void porovnaj(const Husta<T>& x, std::int32_t k, Podiel* podiel = nullptr) {
    const StatickaPohlad X(x.n, x.n, [&](std::uint32_t i, std::uint32_t j) { return x.at(i, j); });
    const StatickaPohlad Y(X.umocni(k));
    ASSERT_EQ(Y.r(), x.n);
    ASSERT_EQ(Y.c(), x.n);
    porovnajPrvky(MAX_ROZMER, MAX_ROZMER, [&](std::uint32_t i, std::uint32_t j) { return Y.at(i, j); },
                  referencia::mocnina(x, k), podiel);
  }
  static std::vector<std::uint32_t> ohraniceneRozmery() {
    std::vector<std::uint32_t> rozmery;
    for (std::uint32_t n = 0; n <= MAX_ROZMER; n++) rozmery.push_back(n);
    return rozmery;
  }
  static std::vector<std::int32_t> ohraniceneExponenty(std::uint32_t) { return {0, 1, 2, 3, 5, 8, 13, 21, 34, 50}; }
  static constexpr std::uint32_t SEMENO = 100;
  static std::vector<std::uint32_t> rozmeryNaVlaknach() { return {2, 5, 20}; }
  static std::vector<std::int32_t> exponentyNaVlaknach() { return {2, 7, 50}; }
  static std::vector<std::uint32_t> rozmeryKrajnychHodnot() { return {1, 3, 7, 20}; }  // each kernel's row tails
  static constexpr std::uint32_t NAJVACSI = MAX_ROZMER;

  // Random elements with the corners of the arithmetic: signed zeros, subnormals, overflow, NaN.
  static void suciny() {
    std::mt19937 g(20261231);
    const auto nahodna = [&g](std::uint32_t n) {
      Husta<T> p(n);
      for (T& x : p.prvky) x = nahodne::hodnota<T>(g);
      return p;
    };
    for (std::uint32_t n = 0; n <= MAX_ROZMER; n++)
      for (int opakovanie = 0; opakovanie < 20; opakovanie++) {
        SCOPED_TRACE(n);
        const Husta<T> a = nahodna(n);
        const Husta<T> b = nahodna(n);
        Husta<T> v(n);
        referencia::sucin<T>(a.smerniky.data(), b.smerniky.data(), v.smerniky.data(), n, n, n);
        const StatickaPohlad Y(zPola(a) * zPola(b));
        ASSERT_EQ(Y.r(), n);
        ASSERT_EQ(Y.c(), n);
        porovnajPrvky(MAX_ROZMER, MAX_ROZMER, [&](std::uint32_t i, std::uint32_t j) { return Y.at(i, j); }, v, nullptr);
      }
  }
  static StatickaMatica zPola(const Husta<T>& p) {
    return StatickaPohlad(p.n, p.n, [&](std::uint32_t i, std::uint32_t j) { return p.at(i, j); });
  }
};

// korvalo: sizes past the kernel's panels, tiles and blocks of the inner dimension.
struct Korvalo {
  using T = RealnyPrvok;
  static constexpr const char* NAZOV = "korvalo";
  static void porovnaj(const Husta<T>& x, std::int32_t k, Podiel* podiel = nullptr) {
    const StvorcovaZ X(x.n, [&](std::uint32_t i, std::uint32_t j) { return x.at(i, j); });
    const StvorcovaMatica Y = X.umocni(k);
    ASSERT_EQ(Y.pocetRiadkov(), x.n);
    ASSERT_EQ(Y.pocetStlpcov(), x.n);
    porovnajPrvky(x.n, x.n, [&](std::uint32_t i, std::uint32_t j) { return Y.prvok(i, j); }, referencia::mocnina(x, k),
                  podiel);
  }
  static std::vector<std::uint32_t> ohraniceneRozmery() {
    std::vector<std::uint32_t> rozmery;
    for (std::uint32_t n = 0; n <= 70; n++) rozmery.push_back(n);
    for (std::uint32_t n : {99u, 101u, 127u}) rozmery.push_back(n);
    return rozmery;
  }
  static std::vector<std::int32_t> ohraniceneExponenty(std::uint32_t n) {
    return n <= 70 ? std::vector<std::int32_t>{0, 1, 2, 3, 5, 8, 13, 25} : std::vector<std::int32_t>{2, 5};
  }
  static constexpr std::uint32_t SEMENO = 200;
  static std::vector<std::uint32_t> rozmeryNaVlaknach() { return {2, 3, 17, 64}; }
  static std::vector<std::int32_t> exponentyNaVlaknach() { return {2, 7, 25}; }
  static std::vector<std::uint32_t> rozmeryKrajnychHodnot() { return {1, 5, 9, 13}; }
  static constexpr std::uint32_t NAJVACSI = 20;

  static void suciny() {
    realneSuciny();
    mocninaZaBlokmi();
    komplexneSuciny();
  }

  static Husta<T> husta(const Matica& M) {
    Husta<T> p(M.pocetRiadkov(), M.pocetStlpcov());
    for (std::uint32_t i = 0; i < p.n; i++)
      for (std::uint32_t j = 0; j < p.c; j++) p.at(i, j) = M.prvok(i, j);
    return p;
  }
  static void porovnajSucin(const MaticaZ& L, const MaticaZ& R) {
    const Husta<T> l = husta(L);
    const Husta<T> r = husta(R);
    Husta<T> v(l.n, r.c);
    referencia::sucin<T>(l.smerniky.data(), r.smerniky.data(), v.smerniky.data(), l.n, l.c, r.c);
    const Matica M = L * R;
    ASSERT_EQ(M.pocetRiadkov(), l.n);
    ASSERT_EQ(M.pocetStlpcov(), r.c);
    for (std::uint32_t i = 0; i < l.n; i++)
      for (std::uint32_t j = 0; j < r.c; j++) ASSERT_TRUE(referencia::rovnake(M.prvok(i, j), v.at(i, j))) << i << "," << j;
  }

  // Random elements with the corners of the arithmetic, at shapes around every tile and panel
  // edge, on one thread and in panels of rows on two, three and all (fewer rows than threads
  // included).
  static void realneSuciny() {
    std::mt19937 g(1);
    const auto nahodny = [&g](std::uint32_t, std::uint32_t) { return nahodne::hodnota<T>(g); };
    const auto tabulka = [&](unsigned vlakien, std::initializer_list<std::uint32_t> riadky,
                             std::initializer_list<std::uint32_t> vnutorne, std::initializer_list<std::uint32_t> stlpce) {
      for (std::uint32_t r : riadky)
        for (std::uint32_t m : vnutorne)
          for (std::uint32_t c : stlpce) {
            SCOPED_TRACE(testing::Message() << vlakien << " threads, " << r << "x" << m << " * " << m << "x" << c);
            porovnajSucin(MaticaZ(r, m, nahodny), MaticaZ(m, c, nahodny));
          }
    };
    for (unsigned vlakien : NaVlaknach::POCTY) {
      const NaVlaknach naVlaknach(vlakien);
      tabulka(vlakien, {0u, 1u, 3u, 4u, 5u, 9u, 17u, 64u}, {0u, 1u, 7u, 8u, 33u},
              {0u, 1u, 2u, 8u, 15u, 16u, 17u, 63u, 64u, 65u, 79u});
      // Inner dimensions on both sides of one and of two parts of the blocked kernel, row counts
      // past a block of rows, and column counts below and past the width where the wider panels
      // start (and a last panel of AVX-512's four vectors with columns in both of its packed
      // panels) and past a group of the packed operand's panels (16 on one thread): the sums that
      // wait in the result between parts keep their bits in every kernel, and every part of the
      // product is computed once, whichever thread takes it.
      constexpr std::uint32_t VNUTORNY = jadra::VNUTORNY_BLOK;
      constexpr std::uint32_t RIADKOV = jadra::RIADKOV_BLOKU;
      constexpr std::uint32_t SIRSIE = jadra::STLPCOV_PRE_SIROKE;
      constexpr std::uint32_t SKUPINA = vypocty::NAJVIAC_PANELOV * jadra::ZbalenaMatica::PANEL;
      tabulka(vlakien, {5u, RIADKOV + 1, 2 * RIADKOV + 2}, {VNUTORNY - 1, VNUTORNY, VNUTORNY + 1, 2 * VNUTORNY + 1},
              {3u, 17u, SIRSIE, SIRSIE + 1, SIRSIE + 24, SKUPINA + 1});
      // Blocks of rows many and groups wide enough for the threads to take the parts group by group
      // (on one, two and three threads), each group's blocks side by side.
      tabulka(vlakien, {5 * RIADKOV}, {7u}, {5 * SKUPINA});
      // A last group of an odd number of whole packed panels, packed into memory of its own size
      // (not the kept block of a larger product), so that a panel read past it is a read past the
      // packed copy, which the sanitizers' build reports.
      vypocty::sklad::vyprazdni();
      tabulka(vlakien, {5u}, {7u}, {SKUPINA + 5 * jadra::ZbalenaMatica::PANEL});
    }
  }

  // A power whose products cross the blocks of the inner dimension and of the rows, on one thread
  // and on all.
  static void mocninaZaBlokmi() {
    const std::uint32_t n = jadra::VNUTORNY_BLOK + jadra::RIADKOV_BLOKU - 20;
    const std::vector<double> x = vzorky::skalovana(n, 500);
    for (unsigned vlakien : {1u, 0u}) {
      SCOPED_TRACE(testing::Message() << vlakien << " threads, n=" << n);
      const NaVlaknach naVlaknach(vlakien);
      Husta<T> h(n);
      h.prvky = x;
      porovnaj(h, 3);
    }
  }

  // Sizes around every candidate's tiles (4 rows) and panels (4 to 32 columns), past a part of
  // the inner dimension and a block of rows, on one thread and in blocks of rows on two, three and
  // all.
  static void komplexneSuciny() {
    std::mt19937 g(3);
    const auto nahodny = [&g](std::uint32_t, std::uint32_t) {
      return Komplex(nahodne::hodnota<float>(g), nahodne::hodnota<float>(g));
    };
    constexpr std::uint32_t CLENOV = jadra::VNUTORNY_BLOK_KOMPLEXNY;
    for (unsigned vlakien : NaVlaknach::POCTY) {
      const NaVlaknach naVlaknach(vlakien);
      for (std::uint32_t n : {0u, 1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 16u, 17u, 31u, 33u, 64u, CLENOV - 1, CLENOV + 1,
                              jadra::RIADKOV_BLOKU + 1})
        komplexnySucin(vlakien, n, nahodny);
    }
  }

  template <class Nahodny>
  static void komplexnySucin(unsigned vlakien, std::uint32_t n, Nahodny& nahodny) {
    SCOPED_TRACE(testing::Message() << vlakien << " threads, n=" << n);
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
};

// A program's tables on one candidate of the kernel registry.
template <class Program, jadra::Kandidat V>
struct NaJadre : Program {
  static constexpr jadra::Kandidat VARIANT = V;
};

template <class P>
class Bity : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!jadra::podporovany(P::VARIANT)) GTEST_SKIP() << "no " << jadra::nazov(P::VARIANT) << " kernels here";
    povodny = jadra::zamen(P::VARIANT);
  }
  void TearDown() override { jadra::zamen(povodny); }

  static Husta<typename P::T> zVzorky(std::uint32_t n, const std::vector<double>& x) {
    Husta<typename P::T> h(n);
    for (std::size_t i = 0; i < x.size(); i++) h.prvky[i] = static_cast<typename P::T>(x[i]);
    return h;
  }

 private:
  jadra::Volba povodny;
};

struct NazovProgramu {
  template <class P>
  static std::string GetName(int) {
    return std::string(P::NAZOV) + "_" + jadra::nazov(P::VARIANT);
  }
};

// Both programs on every candidate the registry gives this build.
template <class Poradie>
struct ProgramyNaJadrach;
template <std::size_t... V>
struct ProgramyNaJadrach<std::index_sequence<V...>> {
  using Typy = ::testing::Types<NaJadre<Tesmira, V>..., NaJadre<Korvalo, V>...>;
};
using ProgramyAJadra = ProgramyNaJadrach<std::make_index_sequence<jadra::POCET_KANDIDATOV>>::Typy;
TYPED_TEST_SUITE(Bity, ProgramyAJadra, NazovProgramu);

// The products: tesmira's, and korvalo's real and complex ones (with a power whose products cross
// the kernel's blocks).
TYPED_TEST(Bity, ProductsMatchTheStraightforwardLoops) { TypeParam::suciny(); }

// Bounded matrices of every size, so that the powers compare finite, non-zero values.
TYPED_TEST(Bity, PowersOfBoundedMatricesMatchTheStraightforwardLoops) {
  tabulkaMocnin(TypeParam::ohraniceneRozmery(), TypeParam::SEMENO, TypeParam::ohraniceneExponenty,
                [](const std::vector<double>& x, std::uint32_t n, std::int32_t k, Podiel* podiel) {
                  TypeParam::porovnaj(TestFixture::zVzorky(n, x), k, podiel);
                });
}

// The rows of a power on several threads, each block of rows with its own cycle search: the same
// bits on every thread count, for bounded matrices and for one whose top rows cycle (a
// permutation block) while the others never repeat (a rotation block).
TYPED_TEST(Bity, PowersOnThreadsMatchTheStraightforwardLoops) {
  for (unsigned vlakien : NaVlaknach::POCTY) {
    const NaVlaknach naVlaknach(vlakien);
    for (std::uint32_t n : TypeParam::rozmeryNaVlaknach())
      for (std::int32_t k : TypeParam::exponentyNaVlaknach()) {
        SCOPED_TRACE(testing::Message() << vlakien << " threads, orthogonal n=" << n << " k=" << k);
        TypeParam::porovnaj(TestFixture::zVzorky(n, vzorky::ortogonalna(n, TypeParam::SEMENO + 200 + n)), k);
      }
    for (std::int32_t k : {2, 3, 4, 1001, 10007}) {
      SCOPED_TRACE(testing::Message() << vlakien << " threads, permutation and rotation blocks, k=" << k);
      TypeParam::porovnaj(TestFixture::zVzorky(5, vzorky::zmiesana()), k);
    }
  }
}

// A few powers of matrices with the corner values: signed zeros, subnormals, overflow, NaN.
TYPED_TEST(Bity, PowersWithCornerValuesMatchTheStraightforwardLoops) {
  using T = typename TypeParam::T;
  std::mt19937 g(7);
  for (std::uint32_t n : TypeParam::rozmeryKrajnychHodnot())
    for (std::int32_t k : {2, 3, 4, 5}) {
      SCOPED_TRACE(testing::Message() << "n=" << n << " k=" << k);
      Husta<T> x(n);
      for (T& p : x.prvky) p = nahodne::hodnota<T>(g);
      TypeParam::porovnaj(x, k);
    }
}

// n x n identity with `zmena` applied to it.
template <class T, class Zmena>
Husta<T> jednotkova(std::uint32_t n, Zmena zmena) {
  Husta<T> x(n);
  for (std::uint32_t i = 0; i < n; i++) x.at(i, i) = T(1);
  zmena(x);
  return x;
}

// Matrices whose powers repeat: fixed points (zero, identity, a projection, values that go to
// infinity and NaN) and cycles, with and without a lead-in before the cycle starts.
TYPED_TEST(Bity, RepeatingPowersJumpToTheRightTerm) {
  using T = typename TypeParam::T;
  const T velke = std::sqrt(std::numeric_limits<T>::max()) / T(4);
  struct Pripad {
    const char* nazov;
    std::uint32_t n;
    std::vector<T> x;
  };
  const Pripad pripady[] = {
      {"permutation with period 6", 5, {0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0}},
      {"nilpotent lead-in, then period 2", 5, {0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0}},
      {"projection", 3, {0.5, 0.5, 0, 0.5, 0.5, 0, 0, 0, 1}},
      {"overflow to inf and NaN", 2, {velke, 1, -1, velke}},
      // Positive elements whose first product overflows, to inf and never to NaN: a kernel that
      // adds an unused column's inf * 0 into a row turns it to NaN.
      {"overflow to inf without NaN, 2 x 2", 2, {16 * velke, 16 * velke, 1, 1}},
      {"overflow to inf without NaN, 3 x 3", 3, {16 * velke, 16 * velke, 1, 1, 1, 16 * velke, 1, 1, 1}},
      {"decay to zero", 2, {0.5, 0.25, 0.125, 0.5}},
      {"zeros", 4, std::vector<T>(16, T(0))}};
  for (const Pripad& p : pripady)
    for (std::int32_t k : {0, 1, 2, 3, 5, 6, 7, 12, 13, 100, 1001, 65537, 1000003}) {
      SCOPED_TRACE(testing::Message() << p.nazov << " k=" << k);
      Husta<T> x(p.n);
      x.prvky = p.x;
      TypeParam::porovnaj(x, k);
    }
}

// Powers that differ from one another only at an edge of the matrix: in its last column, its last
// row, its first or its last element. A cycle search that compared one column, row or element too
// few would find a repeat where there is none and jump to a wrong term; the exponents lie on both
// sides of every step where such a jump would land. On one thread and on several, where each block
// of rows makes its own comparison.
TYPED_TEST(Bity, PowersThatDifferOnlyAtAnEdgeAreNotTakenForRepeats) {
  using T = typename TypeParam::T;
  constexpr std::uint32_t n = TypeParam::NAJVACSI;  // a constant: the lambdas need not capture it
  // Rows 1 .. n - 1 (or 0 .. n - 2) shifted in a cycle, the remaining diagonal element halved at
  // every step until it is zero: every other element repeats with period n - 1 from the start.
  const auto cyklusAPolovica = [](std::uint32_t polovica) {
    return jednotkova<T>(n, [polovica](Husta<T>& x) {
      const std::uint32_t od = polovica == 0 ? 1 : 0;
      for (std::uint32_t i = 0; i + 1 < n; i++) {
        x.at(od + i, od + i) = T(0);
        x.at(od + i, od + (i + 1) % (n - 1)) = T(1);
      }
      x.at(polovica, polovica) = T(0.5);
    });
  };
  struct Pripad {
    const char* nazov;
    Husta<T> x;
  };
  const Pripad pripady[] = {
      {"shear 1 1 / 0 1: the last column grows", jednotkova<T>(2, [](Husta<T>& x) { x.at(0, 1) = T(1); })},
      {"shear 1 0 / 1 1: the last row grows", jednotkova<T>(2, [](Husta<T>& x) { x.at(1, 0) = T(1); })},
      {"n x n shear: the top right element grows", jednotkova<T>(n, [](Husta<T>& x) { x.at(0, n - 1) = T(1); })},
      {"n x n shear: the bottom left element grows", jednotkova<T>(n, [](Husta<T>& x) { x.at(n - 1, 0) = T(1); })},
      {"n x n shear: the last column grows in every row",
       jednotkova<T>(n, [](Husta<T>& x) {
         for (std::uint32_t i = 0; i + 1 < n; i++) x.at(i, n - 1) = T(1);
       })},
      {"cycle with the last element halved", cyklusAPolovica(n - 1)},
      {"cycle with the first element halved", cyklusAPolovica(0)}};
  for (unsigned vlakien : NaVlaknach::POCTY) {
    const NaVlaknach naVlaknach(vlakien);
    for (const Pripad& p : pripady)
      for (std::int32_t k : {2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 18, 19, 20, 21, 38, 39, 40, 41, 150, 151, 1100}) {
        SCOPED_TRACE(testing::Message() << p.nazov << ", " << vlakien << " threads, k=" << k);
        TypeParam::porovnaj(p.x, k);
      }
  }
}

}  // namespace
