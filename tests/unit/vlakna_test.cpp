// The choice of threads for a power and for a product: by the cost of the arithmetic, saturated,
// never by a count that wrapped around.
#include "vlakna/vlakna.h"

#include <gtest/gtest.h>

#include <cstdint>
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

}  // namespace
