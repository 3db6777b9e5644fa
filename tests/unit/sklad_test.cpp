// The store of packed operands' memory: a block given back is what the next product takes, the
// store never keeps more than one block, and emptying it returns every byte.
#include <gtest/gtest.h>

#include <cstdint>

#include "Sledovanie.h"
#include "nasycene/nasycene.h"
#include "vypocty/sklad.h"

namespace {

using vypocty::sklad::Miesto;
using vypocty::sklad::vezmi;
using vypocty::sklad::vyprazdni;

// The bytes of a block of n doubles as the counter counts them.
std::int64_t bajty(std::size_t n) { return static_cast<std::int64_t>(n * sizeof(double) + nasycene::REZIA); }

TEST(Sklad, TheBlockGivenBackIsTheNextOneOfItsSizeOrLess) {
  vyprazdni();
  const double* prvy = nullptr;
  {
    Miesto b = vezmi(1000);
    prvy = b.get();
  }
  EXPECT_EQ(vezmi(1000).get(), prvy);
  EXPECT_EQ(vezmi(10).get(), prvy);  // 10 doubles in a block of 1000: nothing new
  vyprazdni();
}

TEST(Sklad, KeepsTheLargestBlockGivenBackAndOnlyThatOne) {
  vyprazdni();
  const Sledovanie sledovanie;
  const double* vacsi = nullptr;
  {
    Miesto a = vezmi(100);
    Miesto b = vezmi(2000);  // two at once: two blocks
    EXPECT_NE(a.get(), b.get());
    vacsi = b.get();
  }
  EXPECT_EQ(sledovanie.bajty(), bajty(2000));  // the smaller one released
  EXPECT_EQ(vezmi(100).get(), vacsi);
  vyprazdni();
  EXPECT_EQ(sledovanie.bajty(), 0);
}

TEST(Sklad, ALargerBlockReleasesTheKeptOneBeforeItIsAllocated) {
  vyprazdni();
  { const Miesto b = vezmi(1000); }
  const Sledovanie sledovanie;  // the kept block of 1000, allocated before, counts against it
  {
    const Miesto b = vezmi(3000);
    EXPECT_EQ(sledovanie.spicka(), bajty(3000) - bajty(1000));  // never both at once
  }
  vyprazdni();
  EXPECT_EQ(sledovanie.bajty(), -bajty(1000));
}

}  // namespace
