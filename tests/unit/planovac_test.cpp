// The planner that picks the kernel of long work: timing on one thread, the choice over the blocks'
// threads (the fastest over all its blocks; the preferred within the margin), a test's choice
// followed, one plan per class, and long work on the planned kernel giving the straightforward bits.
#include "vypocty/planovac.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "Husta.h"
#include "NaVlaknach.h"
#include "PohladyTesmiry.h"
#include "jadra/jadra.h"
#include "nahodne.h"
#include "referencia.h"
#include "vlakna/vlakna.h"
#include "vypocty/meranie.h"
#include "vypocty/mocnina.h"
#include "vypocty/sucin.h"
#include "vzorky.h"

namespace {

void pracuj(int jednotiek) {
  for (volatile int i = 0; i < jednotiek * 200; i = i + 1) {
  }
}

TEST(Meranie, TimesEveryCandidateOnTheCountThatTheFirstSets) {
  const int PRACA[] = {10, 10, 1, 10};  // units of work per repetition
  std::vector<std::pair<std::size_t, std::uint32_t>> behy;
  double sekund[4];
  meranie::casy(
      4,
      [&](std::size_t i, std::uint32_t opakovani) {
        behy.emplace_back(i, opakovani);
        for (std::uint32_t r = 0; r < opakovani; r++) pracuj(PRACA[i]);
      },
      sekund);
  EXPECT_EQ(meranie::vyber(sekund, 4), 2u);
  EXPECT_LT(sekund[2] * 3, sekund[0]);  // per repetition: ten times the work, not the same count's time
  // Candidate 0 sets the count, doubling it; then three rounds of every candidate with that count.
  ASSERT_GE(behy.size(), 12u);
  const std::uint32_t pocet = behy.back().second;
  for (std::size_t b = behy.size() - 12; b < behy.size(); b++) {
    EXPECT_EQ(behy[b].first, (b - (behy.size() - 12)) % 4);
    EXPECT_EQ(behy[b].second, pocet);
  }
  for (std::size_t b = 1; b + 12 < behy.size(); b++) EXPECT_EQ(behy[b].second, 2 * behy[b - 1].second);
}

// A near tie goes to the preferred (earlier) candidate every time; a clear lead does not.
TEST(Meranie, WithinTheMarginThePreferredCandidateWins) {
  struct Pripad {
    std::vector<double> casy;
    std::size_t vitaz;
  };
  const Pripad pripady[] = {{{103, 100}, 0},      {{104, 100}, 0},      {{110, 100}, 1},
                            {{100, 100}, 0},      {{120, 104, 100}, 1}, {{100, 300, 101}, 0},
                            {{300, 200, 100}, 2}, {{7}, 0}};
  for (const Pripad& p : pripady)
    EXPECT_EQ(meranie::vyber(p.casy.data(), p.casy.size()), p.vitaz) << ::testing::PrintToString(p.casy);
}

// The supported candidates, in order of preference.
std::vector<jadra::Variant> podporovane() {
  std::vector<jadra::Variant> v;
  for (jadra::Variant i = 0; i < jadra::POCET_VARIANTOV; i++)
    if (jadra::podporovany(i)) v.push_back(i);
  return v;
}

// Fake trials: each candidate's units of work on each block, and what the planner asked of them.
class Planovac : public ::testing::Test {
 protected:
  void SetUp() override {
    kandidati = podporovane();
    vypocty::planovac::zabudni();
  }
  void TearDown() override { vypocty::planovac::zabudni(); }

  // A long work's plan as the engine makes it: every block's thread asks it before its work. What
  // each block runs.
  std::vector<jadra::Variant> zvol(std::uint32_t riadkov, std::size_t blokov,
                                   const std::function<int(jadra::Variant, std::size_t)>& praca) {
    vypocty::planovac::Plan plan(vypocty::planovac::Praca::sucin, vlakna::PRAH, riadkov, 500, blokov);
    std::vector<jadra::Variant> vysledky(blokov);
    vlakna::spusti(blokov, [&](std::size_t b) {
      vysledky[b] = plan.variant(b, [&](jadra::Variant v, std::size_t blok, std::uint32_t opakovani) {
        const int naraz = ++bezi;
        {
          const std::lock_guard<std::mutex> zamok(zapis);
          najviacNaraz = std::max(najviacNaraz, naraz);
          bloky.insert(blok);
          skusane.insert(v);
          skusok++;
        }
        for (std::uint32_t r = 0; r < opakovani; r++) pracuj(praca(v, blok));
        --bezi;
      });
    });
    return vysledky;
  }

  // What the run keeps for the class of blocks of `riadkov` rows, as its next work reads it.
  jadra::Variant naplanovany(std::uint32_t riadkov) {
    int skusky = 0;
    vypocty::planovac::Plan plan(vypocty::planovac::Praca::sucin, vlakna::PRAH, riadkov, 500, 1);
    const jadra::Variant v = plan.variant(0, [&](jadra::Variant, std::size_t, std::uint32_t) { skusky++; });
    EXPECT_EQ(skusky, 0) << "the class of " << riadkov << " rows was planned";
    return v;
  }

  std::vector<jadra::Variant> kandidati;
  std::mutex zapis;
  std::atomic<int> bezi{0};
  int najviacNaraz = 0;
  std::set<std::size_t> bloky;
  std::set<jadra::Variant> skusane;
  int skusok = 0;
};

TEST_F(Planovac, FollowsATestsChoiceWithoutTiming) {
  for (jadra::Variant v : kandidati) {
    const jadra::Volba predtym = jadra::zamen(v);
    EXPECT_EQ(zvol(6, 2, [](jadra::Variant, std::size_t) { return 1; }), std::vector<jadra::Variant>(2, v))
        << jadra::nazov(v);
    jadra::zamen(predtym);
  }
  EXPECT_EQ(skusok, 0);
}

// The choice is asked of every plan. That the blocks time at once and all run the plan's choice
// is asked of one of several fresh plans: on a busy machine the system may start a block's thread
// later than the others wait for it (then they run one after another, and a block that waited too
// long runs the preferred candidate, which gives the same bits).
TEST_F(Planovac, TheFastestCandidateWinsOnEveryBlockAtOnce) {
  if (kandidati.size() < 2) {
    GTEST_SKIP() << "this processor runs one candidate: nothing to plan";
  }
  const jadra::Variant rychly = kandidati.back();
  const auto praca = [&](jadra::Variant v, std::size_t) { return v == rychly ? 1 : 10; };
  const bool viacJadier = std::thread::hardware_concurrency() >= 2;
  bool narazAZhodne = false;
  for (int pokus = 0; pokus < 20 && !narazAZhodne; pokus++) {
    vypocty::planovac::zabudni();
    najviacNaraz = 0;
    const std::vector<jadra::Variant> behy = zvol(6, 3, praca);
    ASSERT_EQ(naplanovany(6), rychly);
    narazAZhodne = behy == std::vector<jadra::Variant>(3, rychly) && (najviacNaraz >= 2 || !viacJadier);
  }
  EXPECT_TRUE(narazAZhodne) << "in none of 20 plans did the blocks' trials overlap and every block run the choice";
  EXPECT_EQ(skusane, std::set<jadra::Variant>(kandidati.begin(), kandidati.end()));
  EXPECT_EQ(bloky, (std::set<std::size_t>{0, 1, 2}));
}

// A candidate counts with every block: one fast on the first block and slow on the second loses
// to one that is even on both.
TEST_F(Planovac, ACandidateCountsWithEveryBlock) {
  if (kandidati.size() < 2) {
    GTEST_SKIP() << "this processor runs one candidate: nothing to plan";
  }
  const jadra::Variant vyrovnany = kandidati.back();
  zvol(6, 2, [&](jadra::Variant v, std::size_t b) {
    if (v == vyrovnany) return 4;
    return b == 0 ? 1 : 12;
  });
  EXPECT_EQ(naplanovany(6), vyrovnany);
}

TEST_F(Planovac, PlansOnceForEachClass) {
  if (kandidati.size() < 2) {
    GTEST_SKIP() << "this processor runs one candidate: nothing to plan";
  }
  const jadra::Variant rychly = kandidati.back();
  const auto praca = [&](jadra::Variant v, std::size_t) { return v == rychly ? 1 : 10; };
  EXPECT_EQ(zvol(6, 1, praca), std::vector<jadra::Variant>{rychly});
  const int prve = skusok;
  // 7 rows have the bit length of 6; 8 do not.
  EXPECT_EQ(zvol(7, 1, [](jadra::Variant, std::size_t) { return 1; }), std::vector<jadra::Variant>{rychly});
  EXPECT_EQ(skusok, prve);
  zvol(8, 1, praca);
  EXPECT_GT(skusok, prve);
}

TEST_F(Planovac, TimesNoShortWork) {
  vypocty::planovac::Plan plan(vypocty::planovac::Praca::sucin, vlakna::PRAH - 1, 6, 500, 1);
  EXPECT_EQ(plan.variant(0, [&](jadra::Variant, std::size_t, std::uint32_t) { skusok++; }), jadra::zvoleny());
  EXPECT_EQ(skusok, 0);
}

TEST_F(Planovac, TimesNothingWhereOneCandidateRuns) {
  if (kandidati.size() != 1) {
    GTEST_SKIP() << "this processor runs several candidates";
  }
  EXPECT_EQ(zvol(6, 2, [](jadra::Variant, std::size_t) { return 1; }),
            std::vector<jadra::Variant>(2, jadra::zvoleny()));
  EXPECT_EQ(skusok, 0);
}

// Planned (every power and product is long work on a test's threads), on one thread (one block)
// and on eight: tesmira's steps of 20 rows and of 3 and 2, a product of korvalo's whose trials write
// the first rows of each block, and a power of korvalo's.
class NaPlanovanom : public ::testing::TestWithParam<unsigned> {
 protected:
  void SetUp() override { vypocty::planovac::zabudni(); }
  void TearDown() override { vypocty::planovac::zabudni(); }
};

StatickaMatica husta() {
  const std::vector<double> x = vzorky::ortogonalna(MAX_ROZMER, 5);
  return StatickaPohlad(MAX_ROZMER, MAX_ROZMER,
                        [&](std::uint32_t i, std::uint32_t j) { return static_cast<float>(x[i * MAX_ROZMER + j]); });
}

TEST_P(NaPlanovanom, TesmirasPowerMatchesTheStraightforwardLoops) {
  constexpr std::int32_t K = 300;
  const StatickaMatica x = husta();
  Husta<float> h(MAX_ROZMER);
  for (std::uint32_t i = 0; i < MAX_ROZMER; i++)
    for (std::uint32_t j = 0; j < MAX_ROZMER; j++) h.at(i, j) = StatickaPohlad(x).at(i, j);
  const Husta<float> ocakavana = referencia::mocnina(h, K);
  const NaVlaknach naVlaknach(GetParam());
  const StatickaPohlad y(x.umocni(K));
  for (std::uint32_t i = 0; i < MAX_ROZMER; i++)
    for (std::uint32_t j = 0; j < MAX_ROZMER; j++)
      ASSERT_TRUE(referencia::rovnake(y.at(i, j), ocakavana.at(i, j))) << i << "," << j;
}

Husta<double> nahodna(std::uint32_t n, std::uint32_t semeno) {
  std::mt19937 g(semeno);
  Husta<double> h(n);
  for (double& p : h.prvky) p = nahodne::hodnota<double>(g);
  return h;
}

void porovnaj(const Husta<double>& vysledok, const Husta<double>& ocakavana) {
  for (std::uint32_t i = 0; i < vysledok.n; i++)
    for (std::uint32_t j = 0; j < vysledok.c; j++)
      ASSERT_TRUE(referencia::rovnake(vysledok.at(i, j), ocakavana.at(i, j))) << i << "," << j;
}

TEST_P(NaPlanovanom, KorvalosProductMatchesTheStraightforwardLoops) {
  constexpr std::uint32_t N = 150;  // two trials' rows in a block of 18 or more, 64 columns of 150
  const Husta<double> a = nahodna(N, 1);
  const Husta<double> b = nahodna(N, 2);
  Husta<double> ocakavana(N);
  referencia::sucin<double>(a.smerniky.data(), b.smerniky.data(), ocakavana.smerniky.data(), N, N, N);
  const NaVlaknach naVlaknach(GetParam());
  Husta<double> c(N);
  vypocty::sucin(a.smerniky.data(), b.smerniky.data(), c.smerniky.data(), N, N, N);
  porovnaj(c, ocakavana);
}

TEST_P(NaPlanovanom, KorvalosPowerMatchesTheStraightforwardLoops) {
  constexpr std::uint32_t N = 40;
  constexpr std::int32_t K = 30;
  const std::vector<double> x = vzorky::ortogonalna(N, 7);
  Husta<double> h(N);
  h.prvky = x;
  const Husta<double> ocakavana = referencia::mocnina(h, K);
  const NaVlaknach naVlaknach(GetParam());
  Husta<double> y(N);
  vypocty::umocni(h.smerniky.data(), N, K, y.smerniky.data());
  porovnaj(y, ocakavana);
}

INSTANTIATE_TEST_SUITE_P(Vlakna, NaPlanovanom, ::testing::Values(1u, 8u),
                         [](const ::testing::TestParamInfo<unsigned>& i) { return std::to_string(i.param) + "_threads"; });

}  // namespace
