#include "Pamat.h"

#include <limits>

#include "Beh.h"

namespace {

constexpr std::uint64_t PLNO = std::numeric_limits<std::uint64_t>::max();

TEST(PamatMatice, CountsRowsPointersAndAllocatorOverhead) {
  EXPECT_EQ(pamat::maticeBajty(0, 8), 16u);
  EXPECT_EQ(pamat::maticeBajty(2, 8), 2 * (16 + 16) + 2 * sizeof(void*) + 16);
  EXPECT_EQ(pamat::maticeBajty(100000, 8), 100000ull * (800000 + 16) + 100000 * sizeof(void*) + 16);
}

TEST(PamatMatice, SaturatesInsteadOfOverflowing) {
  EXPECT_EQ(pamat::maticeBajty(4294967295u, 8), PLNO);
  EXPECT_EQ(pamat::spickaRealnych(4294967295u), PLNO);
  EXPECT_EQ(pamat::spickaBehu(2, 4294967295u), PLNO);
  EXPECT_EQ(pamat::spickaBehu(4294967295u, 2), PLNO);
  EXPECT_EQ(pamat::maticeBajty(PLNO, 0), PLNO);
}

TEST(PamatMatice, PeakHoldsAllMatricesThatLiveTogether) {
  const std::uint64_t male = pamat::maticeBajty(10, 8);
  const std::uint64_t velke = pamat::maticeBajty(30, 8);
  EXPECT_EQ(pamat::spickaRealnych(10), 7 * male);
  // A, B, KA, KB, then the larger of the power's five real and a complex result with its copy.
  EXPECT_EQ(pamat::spickaBehu(10, 30), 2 * male + 4 * velke);
  EXPECT_EQ(pamat::spickaBehu(30, 10), 7 * velke + 2 * male);
}

class PamatRozpocet : public Beh {
 protected:
  void SetUp() override {
    Beh::SetUp();
    stary = pamat::zamenRozpocet([] { return std::uint64_t{1000}; });
  }
  void TearDown() override {
    pamat::zamenRozpocet(stary);
    Beh::TearDown();
  }
  pamat::Rozpocet stary = nullptr;
};

TEST_F(PamatRozpocet, RefusesWhatExceedsTheBudget) {
  pamat::overDostatok(1000);
  EXPECT_EQ(vypis(), "");
  EXPECT_EQ(koniecBehu([] { pamat::overDostatok(1001); }), "\n\n  Na matice tejto velkosti nie je dost pamate!\n");
  EXPECT_EQ(koniecBehu([] { pamat::overDostatok(PLNO); }), "\n\n  Na matice tejto velkosti nie je dost pamate!\n");
}

}  // namespace
