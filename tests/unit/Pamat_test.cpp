#include "pamat.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <limits>

#include "StvorcovaMatica.h"
#include "Komplex.h"
#include "alokacia.h"
#include "vypocty/mocnina.h"
#include "tlac/tlac.h"
#include "vypocty/sucin.h"

#include "Beh.h"

namespace {

constexpr std::uint64_t PLNO = std::numeric_limits<std::uint64_t>::max();

#if defined(__GLIBC__)
// What glibc's allocator hands out for a matrix's blocks: each one's usable size and the size word
// in front of it.
struct Bloky : StvorcovaMatica {
  explicit Bloky(std::uint32_t n) : StvorcovaMatica(n) {}
  std::uint64_t bajty() const {
    const auto blok = [](const void* p) { return std::uint64_t{malloc_usable_size(const_cast<void*>(p))} + sizeof(std::size_t); };
    std::uint64_t spolu = blok(prvky);
    for (std::uint32_t i = 0; i < riadky; i++) spolu += blok(prvky[i]);
    return spolu;
  }
};

// The estimate against the allocator: never less than it takes, and at most its rounding of each
// block (8 bytes) more. (A 1 x 1 matrix takes the allocator's smallest blocks, 16 bytes more.)
TEST(PamatMatice, EstimateHoldsWhatTheAllocatorTakes) {
  for (std::uint32_t n : {2u, 3u, 10u, 100u, 1000u}) {
    SCOPED_TRACE(n);
    const std::uint64_t skutocne = Bloky(n).bajty();
    EXPECT_GE(alokacia::bajty<RealnyPrvok>(n, n), skutocne);
    EXPECT_LE(alokacia::bajty<RealnyPrvok>(n, n), skutocne + 8 * (n + 1));
  }
}
#endif

TEST(PamatMatice, SaturatesInsteadOfOverflowing) {
  EXPECT_EQ(alokacia::bajty<RealnyPrvok>(4294967295u, 4294967295u), PLNO);
  EXPECT_EQ(vypocty::pamatMocniny(4294967295u), PLNO);
  EXPECT_EQ(pamat::spickaRealnych(4294967295u), PLNO);
  EXPECT_EQ(pamat::spickaBehu(2, 4294967295u), PLNO);
  EXPECT_EQ(pamat::spickaBehu(4294967295u, 2), PLNO);
  EXPECT_EQ(alokacia::bajty<RealnyPrvok>(PLNO, 0), PLNO);
}

TEST(PamatMatice, PeakHoldsAllMatricesThatLiveTogether) {
  // What the products keep for the next one lives beside every later operation.
  const auto realna = [](std::uint32_t n) {
    return alokacia::bajty<RealnyPrvok>(n, n) +
           std::max({vypocty::pamatMocniny(n), vypocty::pamatSucinu(n, n, n),
                     vypocty::pamatPoSucine(n, n) + tlac::pamat(n, n, 8)});
  };
  const auto komplexna = [](std::uint32_t n, std::uint32_t m) {
    return alokacia::bajty<Komplex>(m, m) + vypocty::pamatSucinuKomplexneho(m) + vypocty::pamatPoSucine(n, n);
  };
  EXPECT_EQ(pamat::spickaRealnych(10), 2 * alokacia::bajty<RealnyPrvok>(10, 10) + realna(10));
  // A, B, KA, KB, then the larger of an operation on the real ones and one on the complex ones.
  const std::uint64_t trvale = 2 * alokacia::bajty<RealnyPrvok>(10, 10) + 2 * alokacia::bajty<Komplex>(300, 300);
  EXPECT_EQ(pamat::spickaBehu(10, 300), trvale + komplexna(10, 300));
  const std::uint64_t opacne = 2 * alokacia::bajty<RealnyPrvok>(300, 300) + 2 * alokacia::bajty<Komplex>(10, 10);
  EXPECT_EQ(pamat::spickaBehu(300, 10), opacne + realna(300));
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
