// The choice of threads for a power and for a product: by the cost of the arithmetic, saturated,
// never by a count that wrapped around.
#include "mocnina/mocnina.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

class NaStyrochProcesoroch : public ::testing::Test {
 protected:
  void SetUp() override { povodne = vlakna::zamen({4, vlakna::PRAH}); }
  void TearDown() override { vlakna::zamen(povodne); }
  vlakna::Nastavenie povodne{};
};

TEST_F(NaStyrochProcesoroch, TheCostOfAPowerSaturatesInsteadOfWrapping) {
  // 2100^3 (2^31 - 1) is about 1.99e19, past 2^64 (1.84e19); 4096^3 2^28 = 2^64 would wrap
  // around to 0 and pass for no work at all.
  EXPECT_EQ(mocnina::vlakienPre(2100, 2147483647), 4u);
  EXPECT_EQ(mocnina::vlakienPre(4096, 268435456), 4u);
  EXPECT_EQ(mocnina::vlakienPre(4294967295u, 2147483647), 4u);
  EXPECT_EQ(mocnina::cenaSucinu(4294967295u), UINT64_MAX);
  EXPECT_EQ(mocnina::cenaSucinu(2100), std::uint64_t{9261000000});
}

TEST_F(NaStyrochProcesoroch, ShortWorkKeepsOneThreadAndThreadsNeverOutnumberRows) {
  EXPECT_EQ(mocnina::vlakienPre(20, 3), 1u);           // the samples
  EXPECT_EQ(mocnina::vlakienPre(20, 15728), 1u);       // 8000 x 15728 < 120 x 2^20
  EXPECT_EQ(mocnina::vlakienPre(20, 15729), 4u);
  EXPECT_EQ(mocnina::vlakienPre(3, 100000000), 3u);    // three rows, three threads at most
  EXPECT_EQ(mocnina::vlakienPre(1, 2147483647), 1u);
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
