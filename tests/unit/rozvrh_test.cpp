// The choice of threads for a power and for a product: by the cost of the arithmetic, saturated,
// never by a count that wrapped around.
#include "vypocty/rozvrh.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "nasycene/nasycene.h"
#include "vlakna/vlakna.h"

namespace {

namespace rozvrh = vypocty::rozvrh;

class NaStyrochProcesoroch : public ::testing::Test {
 protected:
  void SetUp() override { povodne = vlakna::zamen({4}); }
  void TearDown() override { vlakna::zamen(povodne); }
  vlakna::Nastavenie povodne{};
};

// The threads of a power of k of an n x n matrix: its cost n^3 k.
unsigned vlakienMocniny(std::uint32_t n, std::uint64_t k) {
  return rozvrh::vlakien(nasycene::krat(rozvrh::cenaSucinu(n, n, n), k), n);
}

TEST_F(NaStyrochProcesoroch, TheCostOfAPowerSaturatesInsteadOfWrapping) {
  // 2100^3 (2^31 - 1) is about 1.99e19, past 2^64 (1.84e19); 4096^3 2^28 = 2^64 would wrap
  // around to 0 and pass for no work at all.
  EXPECT_EQ(vlakienMocniny(2100, 2147483647), 4u);
  EXPECT_EQ(vlakienMocniny(4096, 268435456), 4u);
  EXPECT_EQ(vlakienMocniny(4294967295u, 2147483647), 4u);
  EXPECT_EQ(rozvrh::cenaSucinu(4294967295u, 4294967295u, 4294967295u), UINT64_MAX);
  EXPECT_EQ(rozvrh::cenaSucinu(2100, 2100, 2100), std::uint64_t{9261000000});
  EXPECT_EQ(rozvrh::cenaSucinu(0, 4294967295u, 4294967295u), 0u);
}

TEST_F(NaStyrochProcesoroch, ShortWorkKeepsOneThreadAndThreadsNeverOutnumberRows) {
  EXPECT_EQ(vlakienMocniny(20, 3), 1u);           // the samples
  EXPECT_EQ(vlakienMocniny(20, 15728), 1u);       // 8000 x 15728 < 120 x 2^20
  EXPECT_EQ(vlakienMocniny(20, 15729), 4u);
  EXPECT_EQ(vlakienMocniny(3, 100000000), 3u);    // three rows, three threads at most
  EXPECT_EQ(vlakienMocniny(1, 2147483647), 1u);
  EXPECT_EQ(rozvrh::pre(rozvrh::PRAH, 20).bloky.size(), 4u);
  EXPECT_TRUE(rozvrh::pre(rozvrh::PRAH, 20).dlha);
  EXPECT_EQ(rozvrh::pre(rozvrh::PRAH - 1, 20).bloky.size(), 1u);
  EXPECT_FALSE(rozvrh::pre(rozvrh::PRAH - 1, 20).dlha);
}

// A real product goes on threads from an eighth of the threshold on, and plans only from it.
TEST_F(NaStyrochProcesoroch, AProductRunsOnThreadsFromAnEighthOfTheThreshold) {
  constexpr std::uint64_t OD = rozvrh::PRAH / rozvrh::DIEL_PRE_SUCIN;
  struct Pripad {
    std::uint64_t cena;
    std::size_t blokov;
    bool dlha;
  };
  for (const Pripad& p : {Pripad{OD - 1, 1, false}, Pripad{OD, 4, false}, Pripad{rozvrh::PRAH - 1, 4, false},
                          Pripad{rozvrh::PRAH, 4, true}}) {
    SCOPED_TRACE(p.cena);
    const rozvrh::Rozdelenie r = rozvrh::preSucin(p.cena, 20);
    EXPECT_EQ(r.bloky.size(), p.blokov);
    EXPECT_EQ(r.dlha, p.dlha);
  }
  EXPECT_EQ(rozvrh::preSucin(rozvrh::PRAH, 1).bloky.size(), 1u);  // one row, one thread
  EXPECT_EQ(vlakienMocniny(20, 2000), 1u);  // 16 x 10^6 multiply-adds of a power: still one thread
}

}  // namespace
