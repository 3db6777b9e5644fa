// The planner that picks the kernel of long work: timing on one thread, the choice over the blocks'
// threads (the fastest over all its blocks; the preferred within the margin), a test's choice
// followed, one plan per class, and long work on the planned kernel giving the straightforward bits.
#include "vypocty/planovac.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "Husta.h"
#include "NaVlaknach.h"
#include "PohladyTesmiry.h"
#include "jadra/jadra.h"
#include "nahodne.h"
#include "referencia.h"
#include "vlakna/vlakna.h"
#include "vypocty/mocnina.h"
#include "vypocty/sucin.h"
#include "vzorky.h"

namespace {

// A clock of each thread's own, moved only by the fake candidates' work: a microsecond a unit.
// What the planner picks from it is the same on every run, however busy the machine is.
thread_local double falosnyCas = 0;
double falosneHodiny() { return falosnyCas; }
void pracuj(int jednotiek) { falosnyCas += jednotiek * 1e-6; }

// Waits that only a stuck run reaches: every block sees every other one.
const vypocty::planovac::Casovanie BEZ_LIMITU{falosneHodiny, std::chrono::minutes(10)};

// Candidate 0 sets the count, doubling it until 40 us (12, 24, 48 units); every candidate is
// timed on that count, and again in two more rounds unless it took over twice the fastest's time.
TEST(Meranie, TimesAgainOnlyTheCandidatesWithinTwiceTheFastest) {
  struct Pripad {
    std::vector<int> praca;             // units of work per repetition
    std::vector<std::size_t> znova;  // timed in the second and third rounds
  };
  const Pripad pripady[] = {
      {{12, 12, 1, 12}, {2}},         // the fastest alone
      {{12, 7, 13, 15}, {0, 1, 2}},   // within twice 7, and past it
      {{12, 12, 12}, {0, 1, 2}},      // a tie
      {{12, 30, 25, 7}, {0, 3}},      // the fastest last
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(::testing::PrintToString(p.praca));
    std::vector<std::pair<std::size_t, std::uint32_t>> behy;
    std::vector<double> sekund(p.praca.size());
    vypocty::planovac::casy(
        p.praca.size(),
        [&](std::size_t i, std::uint32_t opakovani) {
          behy.emplace_back(i, opakovani);
          for (std::uint32_t r = 0; r < opakovani; r++) pracuj(p.praca[i]);
        },
        sekund.data(), falosneHodiny);
    for (std::size_t i = 0; i < p.praca.size(); i++) EXPECT_NEAR(sekund[i], p.praca[i] * 1e-6, 1e-15) << i;
    std::vector<std::pair<std::size_t, std::uint32_t>> ocakavane = {{0, 1}, {0, 2}, {0, 4}};
    for (std::size_t i = 0; i < p.praca.size(); i++) ocakavane.emplace_back(i, 4);
    for (int kolo = 1; kolo < 3; kolo++)
      for (std::size_t i : p.znova) ocakavane.emplace_back(i, 4);
    EXPECT_EQ(behy, ocakavane);
  }
}

// A near tie goes to the preferred (earlier) candidate every time; a clear lead does not.
TEST(Meranie, WithinTheMarginThePreferredCandidateWins) {
  struct Pripad {
    std::vector<double> casy;
    std::size_t vitaz;
  };
  const Pripad pripady[] = {{{103, 100}, 0},      {{104, 100}, 0},      {{110, 100}, 1},
                            {{100, 100}, 0},      {{120, 104, 100}, 1}, {{100, 300, 101}, 0},
                            {{300, 200, 100}, 2}, {{7}, 0},
                            // At the margin's bound (20 * 1.05 is 21 exactly) and just past it.
                            {{21, 20}, 0},        {{21.000001, 20}, 1}};
  for (const Pripad& p : pripady)
    EXPECT_EQ(vypocty::planovac::vyber(p.casy.data(), p.casy.size()), p.vitaz) << ::testing::PrintToString(p.casy);
}

// The supported candidates, in order of preference.
std::vector<jadra::Kandidat> podporovane() {
  std::vector<jadra::Kandidat> v;
  for (jadra::Kandidat i = 0; i < jadra::POCET_KANDIDATOV; i++)
    if (jadra::podporovany(i)) v.push_back(i);
  return v;
}

// Long work of `blokov` blocks of `riadkov` rows (the first block names the class).
vypocty::rozvrh::Rozdelenie dlha(std::uint32_t riadkov, std::size_t blokov) {
  return {std::vector<vlakna::Usek>(blokov, vlakna::Usek{0, riadkov}), true};
}

// Fake trials: each candidate's units of work on each block, on the fake clock, and what the
// planner asked of them.
class Planovac : public ::testing::Test {
 protected:
  void SetUp() override {
    kandidati = podporovane();
    vypocty::planovac::zabudni();
  }
  void TearDown() override { vypocty::planovac::zabudni(); }

  // A long work's plan as the engine makes it: every block's thread asks it before its work. What
  // each block runs.
  std::vector<jadra::Kandidat> zvol(std::uint32_t riadkov, std::size_t blokov,
                                   const std::function<int(jadra::Kandidat, std::size_t)>& praca) {
    vypocty::planovac::Plan plan(vypocty::planovac::Praca::sucin, dlha(riadkov, blokov), 500, BEZ_LIMITU);
    std::vector<jadra::Kandidat> vysledky(blokov);
    std::atomic<std::size_t> zacate{0};
    vlakna::spusti(blokov, [&](std::size_t b) {
      ++zacate;
      vysledky[b] = plan.kandidat([&](jadra::Kandidat v, std::uint32_t opakovani) {
        {
          const std::lock_guard<std::mutex> zamok(zapis);
          najmenejZacatych = std::min(najmenejZacatych, zacate.load());
          bloky.insert(b);
          skusane.insert(v);
          skusok++;
        }
        for (std::uint32_t r = 0; r < opakovani; r++) pracuj(praca(v, b));
      });
    });
    return vysledky;
  }

  // What the run keeps for the class of blocks of `riadkov` rows, as its next work reads it.
  jadra::Kandidat naplanovany(std::uint32_t riadkov) {
    int skusky = 0;
    vypocty::planovac::Plan plan(vypocty::planovac::Praca::sucin, dlha(riadkov, 1), 500, BEZ_LIMITU);
    const jadra::Kandidat v = plan.kandidat([&](jadra::Kandidat, std::uint32_t) { skusky++; });
    EXPECT_EQ(skusky, 0) << "the class of " << riadkov << " rows was planned";
    return v;
  }

  std::vector<jadra::Kandidat> kandidati;
  std::mutex zapis;
  std::size_t najmenejZacatych = SIZE_MAX;  // of the blocks, how many had started at a trial
  std::set<std::size_t> bloky;
  std::set<jadra::Kandidat> skusane;
  int skusok = 0;
};

TEST_F(Planovac, FollowsATestsChoiceWithoutTiming) {
  for (jadra::Kandidat v : kandidati) {
    const jadra::Volba predtym = jadra::zamen(v);
    EXPECT_EQ(zvol(6, 2, [](jadra::Kandidat, std::size_t) { return 1; }), std::vector<jadra::Kandidat>(2, v))
        << jadra::nazov(v);
    jadra::zamen(predtym);
  }
  EXPECT_EQ(skusok, 0);
}

// Every block times every candidate once all blocks have started, so that each round meets the
// load of the whole run, and every block runs what the run then keeps for the class.
TEST_F(Planovac, TheFastestCandidateWinsOnEveryBlockAtOnce) {
  if (kandidati.size() < 2) {
    GTEST_SKIP() << "this processor runs one candidate: nothing to plan";
  }
  const jadra::Kandidat rychly = kandidati.back();
  const std::vector<jadra::Kandidat> behy = zvol(6, 3, [&](jadra::Kandidat v, std::size_t) { return v == rychly ? 1 : 10; });
  EXPECT_EQ(behy, std::vector<jadra::Kandidat>(3, rychly));
  EXPECT_EQ(naplanovany(6), rychly);
  EXPECT_EQ(najmenejZacatych, 3u) << "a block timed before every block had started";
  EXPECT_EQ(skusane, std::set<jadra::Kandidat>(kandidati.begin(), kandidati.end()));
  EXPECT_EQ(bloky, (std::set<std::size_t>{0, 1, 2}));
}

// A candidate counts with every block: one fast on the first block and slow on the second loses
// to one that is even on both.
TEST_F(Planovac, ACandidateCountsWithEveryBlock) {
  if (kandidati.size() < 2) {
    GTEST_SKIP() << "this processor runs one candidate: nothing to plan";
  }
  const jadra::Kandidat vyrovnany = kandidati.back();
  const std::vector<jadra::Kandidat> behy = zvol(6, 2, [&](jadra::Kandidat v, std::size_t b) {
    if (v == vyrovnany) return 4;
    return b == 0 ? 1 : 12;
  });
  EXPECT_EQ(behy, std::vector<jadra::Kandidat>(2, vyrovnany));
  EXPECT_EQ(naplanovany(6), vyrovnany);
}

// A block whose partner never comes (a thread the system started far too late) stops waiting
// and runs the preferred candidate, which gives the same bits; the run keeps no plan from one
// block's times, so the next work of the class times again.
TEST_F(Planovac, ABlockThatWaitsTooLongRunsThePreferredCandidate) {
  if (kandidati.size() < 2) {
    GTEST_SKIP() << "this processor runs one candidate: nothing to plan";
  }
  const jadra::Kandidat rychly = kandidati.back();
  vypocty::planovac::Plan plan(vypocty::planovac::Praca::sucin, dlha(6, 2), 500,
                               {falosneHodiny, std::chrono::milliseconds(1)});
  const jadra::Kandidat v = plan.kandidat([&](jadra::Kandidat kandidat, std::uint32_t opakovani) {
    skusok++;
    for (std::uint32_t r = 0; r < opakovani; r++) pracuj(kandidat == rychly ? 1 : 10);
  });
  EXPECT_EQ(v, jadra::predvoleny());
  EXPECT_GT(skusok, 0);
  const int prve = skusok;
  zvol(6, 1, [](jadra::Kandidat, std::size_t) { return 1; });
  EXPECT_GT(skusok, prve) << "one block's times were kept for the class";
}

TEST_F(Planovac, PlansOnceForEachClass) {
  if (kandidati.size() < 2) {
    GTEST_SKIP() << "this processor runs one candidate: nothing to plan";
  }
  const jadra::Kandidat rychly = kandidati.back();
  const auto praca = [&](jadra::Kandidat v, std::size_t) { return v == rychly ? 1 : 10; };
  EXPECT_EQ(zvol(6, 1, praca), std::vector<jadra::Kandidat>{rychly});
  const int prve = skusok;
  // 7 rows have the bit length of 6; 8 do not.
  EXPECT_EQ(zvol(7, 1, [](jadra::Kandidat, std::size_t) { return 1; }), std::vector<jadra::Kandidat>{rychly});
  EXPECT_EQ(skusok, prve);
  zvol(8, 1, praca);
  EXPECT_GT(skusok, prve);
}

TEST_F(Planovac, TimesNoShortWork) {
  vypocty::planovac::Plan plan(vypocty::planovac::Praca::sucin, {vlakna::rozdel(6, 1), false}, 500);
  EXPECT_EQ(plan.kandidat([&](jadra::Kandidat, std::uint32_t) { skusok++; }), jadra::predvoleny());
  EXPECT_EQ(skusok, 0);
}

TEST_F(Planovac, TimesNothingWhereOneCandidateRuns) {
  if (kandidati.size() != 1) {
    GTEST_SKIP() << "this processor runs several candidates";
  }
  EXPECT_EQ(zvol(6, 2, [](jadra::Kandidat, std::size_t) { return 1; }),
            std::vector<jadra::Kandidat>(2, jadra::predvoleny()));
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
