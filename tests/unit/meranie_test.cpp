// The timing that picks a long power's step kernel: the fastest candidate wins, a test's choice is
// followed, and a power on the timed kernel gives the straightforward bits.
#include "jadra/meranie.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <utility>
#include <vector>

#include "jadra/jadra.h"
#include "NaVlaknach.h"
#include "PohladyTesmiry.h"
#include "Husta.h"
#include "referencia.h"
#include "vzorky.h"

namespace {

void pracuj(int jednotiek) {
  for (volatile int i = 0; i < jednotiek * 200; i = i + 1) {
  }
}

TEST(Meranie, ChoosesTheCandidateThatRunsFastestAndTimesAllOnTheSameWork) {
  const int PRACA[] = {10, 10, 1, 10};  // units of work per repetition
  std::vector<std::pair<std::size_t, std::uint32_t>> behy;
  const std::size_t vitaz = meranie::najrychlejsi(4, [&](std::size_t i, std::uint32_t opakovani) {
    behy.emplace_back(i, opakovani);
    for (std::uint32_t r = 0; r < opakovani; r++) pracuj(PRACA[i]);
  });
  EXPECT_EQ(vitaz, 2u);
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
  using ns = std::chrono::nanoseconds;
  struct Pripad {
    std::vector<ns> casy;
    std::size_t vitaz;
  };
  const Pripad pripady[] = {{{ns(103), ns(100)}, 0},          {{ns(104), ns(100)}, 0},
                            {{ns(110), ns(100)}, 1},          {{ns(100), ns(100)}, 0},
                            {{ns(120), ns(104), ns(100)}, 1}, {{ns(100), ns(300), ns(101)}, 0},
                            {{ns(300), ns(200), ns(100)}, 2}, {{ns(7)}, 0}};
  for (const Pripad& p : pripady) {
    std::vector<std::chrono::steady_clock::duration> casy(p.casy.begin(), p.casy.end());
    EXPECT_EQ(meranie::vyber(casy), p.vitaz) << ::testing::PrintToString(p.casy.size()) << " candidates";
  }
}

TEST(Meranie, TimesNothingForASingleCandidate) {
  bool spustene = false;
  EXPECT_EQ(meranie::najrychlejsi(1, [&](std::size_t, std::uint32_t) { spustene = true; }), 0u);
  EXPECT_FALSE(spustene);
}

StatickaMatica husta() {
  const std::vector<double> x = vzorky::ortogonalna(MAX_ROZMER, 5);
  return StatickaPohlad(MAX_ROZMER, MAX_ROZMER,
                        [&](std::uint32_t i, std::uint32_t j) { return static_cast<float>(x[i * MAX_ROZMER + j]); });
}

// The kernels of the supported variants, as a test's choice of each makes them the products'.
std::set<jadra::Sucin20> kernely() {
  std::set<jadra::Sucin20> vsetky;
  for (jadra::Variant v = 0; v < jadra::POCET_VARIANTOV; v++) {
    if (!jadra::podporovany(v)) continue;
    const jadra::Volba predtym = jadra::zamen(v);
    vsetky.insert(jadra::zvolenySucin20());
    jadra::zamen(predtym);
  }
  return vsetky;
}

TEST(SucinPreMocninu, FollowsATestsChoiceWithoutTiming) {
  const StatickaMatica x = husta();
  for (jadra::Variant v = 0; v < jadra::POCET_VARIANTOV; v++) {
    if (!jadra::podporovany(v)) continue;
    const jadra::Volba predtym = jadra::zamen(v);
    EXPECT_EQ(jadra::sucin20PreMocninu(StatickaPohlad(x).prvkyRiadkov(), MAX_ROZMER, 2), jadra::zvolenySucin20()) << jadra::nazov(v);
    jadra::zamen(predtym);
  }
}

TEST(SucinPreMocninu, KeepsOneSupportedKernelForEachBlockSize) {
  const StatickaMatica x = husta();
  const std::set<jadra::Sucin20> podporovane = kernely();
  for (std::uint32_t riadkov : {1u, 2u, 3u, 20u}) {
    const jadra::Sucin20 prvy = jadra::sucin20PreMocninu(StatickaPohlad(x).prvkyRiadkov(), MAX_ROZMER, riadkov);
    EXPECT_EQ(podporovane.count(prvy), 1u) << riadkov;
    EXPECT_EQ(jadra::sucin20PreMocninu(StatickaPohlad(x).prvkyRiadkov(), MAX_ROZMER, riadkov), prvy) << riadkov;
  }
}

// Long enough to be timed, on one thread (a block of 20 rows) and on eight (blocks of 3 and 2).
TEST(SucinPreMocninu, ALongPowerOnTheTimedKernelMatchesTheStraightforwardLoops) {
  constexpr std::int32_t K = 20000;
  ASSERT_GE(vlakna::cenaSucinu(MAX_ROZMER, MAX_ROZMER, MAX_ROZMER) * K, vlakna::PRAH);
  const StatickaMatica x = husta();
  Husta<float> h(MAX_ROZMER);
  for (std::uint32_t i = 0; i < MAX_ROZMER; i++)
    for (std::uint32_t j = 0; j < MAX_ROZMER; j++) h.at(i, j) = StatickaPohlad(x).at(i, j);
  const Husta<float> ocakavana = referencia::mocnina(h, K);
  for (unsigned vlakien : {1u, 8u}) {
    const NaVlaknach naVlaknach(vlakien);
    const StatickaPohlad y(x.umocni(K));
    for (std::uint32_t i = 0; i < MAX_ROZMER; i++)
      for (std::uint32_t j = 0; j < MAX_ROZMER; j++)
        ASSERT_TRUE(referencia::rovnake(y.at(i, j), ocakavana.at(i, j))) << vlakien << " threads, " << i << "," << j;
  }
}

}  // namespace
