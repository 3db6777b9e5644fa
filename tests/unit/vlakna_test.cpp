// The choice of threads for a power and for a product: by the cost of the arithmetic, saturated,
// never by a count that wrapped around.
#include "vlakna/vlakna.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "vlakna/nasycene.h"

namespace {

class NaStyrochProcesoroch : public ::testing::Test {
 protected:
  void SetUp() override { povodne = vlakna::zamen({4, vlakna::PRAH}); }
  void TearDown() override { vlakna::zamen(povodne); }
  vlakna::Nastavenie povodne{};
};

// The threads of a power of k of an n x n matrix: its cost n^3 k.
unsigned vlakienMocniny(std::uint32_t n, std::uint64_t k) {
  return vlakna::pocetPre(nasycene::krat(vlakna::cenaSucinu(n, n, n), k), n);
}

TEST_F(NaStyrochProcesoroch, TheCostOfAPowerSaturatesInsteadOfWrapping) {
  // 2100^3 (2^31 - 1) is about 1.99e19, past 2^64 (1.84e19); 4096^3 2^28 = 2^64 would wrap
  // around to 0 and pass for no work at all.
  EXPECT_EQ(vlakienMocniny(2100, 2147483647), 4u);
  EXPECT_EQ(vlakienMocniny(4096, 268435456), 4u);
  EXPECT_EQ(vlakienMocniny(4294967295u, 2147483647), 4u);
  EXPECT_EQ(vlakna::cenaSucinu(4294967295u, 4294967295u, 4294967295u), UINT64_MAX);
  EXPECT_EQ(vlakna::cenaSucinu(2100, 2100, 2100), std::uint64_t{9261000000});
  EXPECT_EQ(vlakna::cenaSucinu(0, 4294967295u, 4294967295u), 0u);
}

TEST_F(NaStyrochProcesoroch, ShortWorkKeepsOneThreadAndThreadsNeverOutnumberRows) {
  EXPECT_EQ(vlakienMocniny(20, 3), 1u);           // the samples
  EXPECT_EQ(vlakienMocniny(20, 15728), 1u);       // 8000 x 15728 < 120 x 2^20
  EXPECT_EQ(vlakienMocniny(20, 15729), 4u);
  EXPECT_EQ(vlakienMocniny(3, 100000000), 3u);    // three rows, three threads at most
  EXPECT_EQ(vlakienMocniny(1, 2147483647), 1u);
  EXPECT_EQ(vlakna::rozdelPre(vlakna::PRAH, 20).bloky.size(), 4u);
  EXPECT_TRUE(vlakna::rozdelPre(vlakna::PRAH, 20).dlha);
  EXPECT_EQ(vlakna::rozdelPre(vlakna::PRAH - 1, 20).bloky.size(), 1u);
  EXPECT_FALSE(vlakna::rozdelPre(vlakna::PRAH - 1, 20).dlha);
}

// A real product goes on threads from an eighth of the threshold on, and plans only from it.
TEST_F(NaStyrochProcesoroch, AProductRunsOnThreadsFromAnEighthOfTheThreshold) {
  constexpr std::uint64_t OD = vlakna::PRAH / vlakna::DIEL_PRE_SUCIN;
  struct Pripad {
    std::uint64_t cena;
    std::size_t blokov;
    bool dlha;
  };
  for (const Pripad& p : {Pripad{OD - 1, 1, false}, Pripad{OD, 4, false}, Pripad{vlakna::PRAH - 1, 4, false},
                          Pripad{vlakna::PRAH, 4, true}}) {
    SCOPED_TRACE(p.cena);
    const vlakna::Rozdelenie r = vlakna::rozdelSucinPre(p.cena, 20);
    EXPECT_EQ(r.bloky.size(), p.blokov);
    EXPECT_EQ(r.dlha, p.dlha);
  }
  EXPECT_EQ(vlakna::rozdelSucinPre(vlakna::PRAH, 1).bloky.size(), 1u);  // one row, one thread
  EXPECT_EQ(vlakienMocniny(20, 2000), 1u);  // 16 x 10^6 multiply-adds of a power: still one thread
}

TEST(Rozdel, BlocksOfNearlyEqualSizeCoverEveryRowOnce) {
  for (std::uint32_t riadky : {0u, 1u, 5u, 20u, 1000u})
    for (unsigned vlakien : {1u, 2u, 3u, 7u, 15u, 40u}) {
      SCOPED_TRACE(testing::Message() << riadky << " rows, " << vlakien << " threads");
      const std::vector<vlakna::Blok> bloky = vlakna::rozdel(riadky, vlakien);
      std::uint32_t od = 0;
      for (const vlakna::Blok& blok : bloky) {
        EXPECT_EQ(blok.od, od);
        EXPECT_GE(blok.pocet, riadky / vlakien);
        EXPECT_LE(blok.pocet, riadky / vlakien + 1);
        od += blok.pocet;
      }
      EXPECT_EQ(od, riadky);
      EXPECT_LE(bloky.size(), vlakien);
    }
}

// Blocks that wait until `pocet` have arrived: only blocks that run at once, each on a thread of
// its own, all get past it. The wait is a ceiling for a stuck run, never reached otherwise.
class Stretnutie {
 public:
  explicit Stretnutie(std::size_t pocet_) : pocet(pocet_) {}
  bool dojdi() {
    std::unique_lock<std::mutex> zamok(mutex);
    if (++prislo == pocet) zmena.notify_all();
    return zmena.wait_for(zamok, std::chrono::minutes(10), [&] { return prislo >= pocet; });
  }

 private:
  std::mutex mutex;
  std::condition_variable zmena;
  std::size_t pocet;
  std::size_t prislo = 0;
};

// Blocks run on this thread so far, in every round: kept threads count on.
thread_local int blokovTohtoVlakna = 0;

// Rounds of several sizes one after another, with and without work while the caller waits: every
// block runs once, all at once, each on a thread of its own, and the threads of one round are
// kept for the next.
TEST(Spusti, EveryBlockRunsOnceOnAThreadOfItsOwnAllAtOnce) {
  const vlakna::Nastavenie povodne = vlakna::zamen({0, vlakna::PRAH});
  struct Kolo {
    std::size_t blokov;
    bool medziTym;
  };
  const Kolo kola[] = {{2, false}, {5, false}, {3, true}, {8, false}, {1, true}, {8, true}, {2, false}};
  for (const Kolo& kolo : kola) {
    SCOPED_TRACE(testing::Message() << kolo.blokov << " blocks" << (kolo.medziTym ? " and work between" : ""));
    Stretnutie stretnutie(kolo.blokov);
    std::mutex mutex;
    std::vector<int> behov(kolo.blokov, 0);
    std::vector<int> predtym(kolo.blokov, 0);
    std::set<std::thread::id> vlakien;
    bool vsetkyPrisli = true;
    vlakna::spusti(
        kolo.blokov,
        [&](std::size_t i) {
          const bool prisli = stretnutie.dojdi();
          const std::lock_guard<std::mutex> zamok(mutex);
          vsetkyPrisli = vsetkyPrisli && prisli;
          behov[i]++;
          predtym[i] = blokovTohtoVlakna++;
          vlakien.insert(std::this_thread::get_id());
        },
        kolo.medziTym ? std::function<void()>([] {}) : std::function<void()>());
    EXPECT_TRUE(vsetkyPrisli);
    EXPECT_EQ(vlakien.size(), kolo.blokov);
    for (std::size_t i = 0; i < kolo.blokov; i++) EXPECT_EQ(behov[i], 1) << i;
    // The last round's two blocks run on threads that have run blocks before.
    if (&kolo == &kola[sizeof kola / sizeof kola[0] - 1]) {
      for (std::size_t i = 0; i < kolo.blokov; i++) EXPECT_GT(predtym[i], 0) << i;
    }
  }
  vlakna::zamen(povodne);
}

// Work started from a block, while the kept threads are busy with the block's own work, runs on
// threads of its own.
TEST(Spusti, WorkStartedFromABlockRunsOnThreadsOfItsOwn) {
  std::mutex mutex;
  int vnutornych = 0;
  vlakna::spusti(2, [&](std::size_t) {
    Stretnutie stretnutie(3);
    vlakna::spusti(3, [&](std::size_t) {
      ASSERT_TRUE(stretnutie.dojdi());
      const std::lock_guard<std::mutex> zamok(mutex);
      vnutornych++;
    });
  });
  EXPECT_EQ(vnutornych, 6);
}

}  // namespace
