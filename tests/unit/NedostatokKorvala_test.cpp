// korvalo's run with each of its allocations failing in turn (Nedostatok.h), and the threads'
// own allocations failing: a thread that cannot be had is never a reason to fail.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>

#include "Nedostatok.h"
#include "pamat.h"
#include "program.h"
#include "vlakna/vlakna.h"

namespace {

// Blocks of work, each of which runs blocks of its own: the inner work finds the kept threads
// held and starts threads of its own.
constexpr std::size_t VONKAJSICH = 3;
constexpr std::size_t VNUTORNYCH = 2;

long behZVlakien(std::atomic<int>& hotovych, long zlyha) {
  vlakna::zamen({VONKAJSICH});  // no kept thread
  const Sledovanie sledovanie(zlyha, Sledovanie::Druh::vsetky);
  vlakna::spusti(VONKAJSICH, [&](std::size_t) {
    vlakna::spusti(VNUTORNYCH, [&](std::size_t) { hotovych++; }, [] {});
  });
  return sledovanie.alokacie();
}

TEST(Nedostatok, AThreadWhoseMemoryCannotBeHadRunsItsBlockOnTheCallingThread) {
  const vlakna::Nastavenie povodne = vlakna::zamen({VONKAJSICH});
  std::atomic<int> hotovych{0};
  const long alokacii = behZVlakien(hotovych, 0);
  ASSERT_GT(alokacii, 0);
  for (long zlyha = 1; zlyha <= alokacii; zlyha++) {
    SCOPED_TRACE(zlyha);
    hotovych = 0;
    EXPECT_NO_THROW(behZVlakien(hotovych, zlyha));
    EXPECT_EQ(hotovych, static_cast<int>(VONKAJSICH * VNUTORNYCH));
  }
  vlakna::zamen(povodne);
}

// The memory check finds plenty: what it leaves is the threads'.
std::uint64_t vela() { return std::uint64_t{1} << 34; }

TEST(Nedostatok, EveryAllocationOfAKorvaloRunThatFailsEndsItTheProgramsWay) {
  const pamat::Rozpocet povodny = pamat::zamenRozpocet(&vela);
  nedostatok::overKazduAlokaciu(program::spustiKorvalo, "3\n");
  pamat::zamenRozpocet(povodny);
}

}  // namespace
