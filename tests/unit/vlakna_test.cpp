// The threads: rows split into runs, every block on a thread of its own and all at once.
#include "vlakna/vlakna.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

TEST(Rozdel, BlocksOfNearlyEqualSizeCoverEveryRowOnce) {
  for (std::uint32_t riadky : {0u, 1u, 5u, 20u, 1000u})
    for (unsigned vlakien : {1u, 2u, 3u, 7u, 15u, 40u}) {
      SCOPED_TRACE(testing::Message() << riadky << " rows, " << vlakien << " threads");
      const std::vector<vlakna::Usek> bloky = vlakna::rozdel(riadky, vlakien);
      std::uint32_t od = 0;
      for (const vlakna::Usek& blok : bloky) {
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
  const vlakna::Nastavenie povodne = vlakna::zamen({0});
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
    const auto blok = [&](std::size_t i) {
      const bool prisli = stretnutie.dojdi();
      const std::lock_guard<std::mutex> zamok(mutex);
      vsetkyPrisli = vsetkyPrisli && prisli;
      behov[i]++;
      predtym[i] = blokovTohtoVlakna++;
      vlakien.insert(std::this_thread::get_id());
    };
    if (kolo.medziTym) {
      vlakna::spusti(kolo.blokov, blok, [] {});
    } else {
      vlakna::spusti(kolo.blokov, blok);
    }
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
