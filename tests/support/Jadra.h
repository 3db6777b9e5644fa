// Bit tests run once for every kernel variant: a variant this processor lacks is reported skipped.
#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <ostream>
#include <string>

#include "Nahodne.h"
#include "jadro.h"

namespace jadro {
inline void PrintTo(Variant v, std::ostream* os) { *os << nazov(v); }
}  // namespace jadro

class KazdeJadro : public ::testing::TestWithParam<jadro::Variant> {
 protected:
  void SetUp() override {
    if (!jadro::podporovany(GetParam())) GTEST_SKIP() << "no " << jadro::nazov(GetParam()) << " kernels here";
    povodny = jadro::zamen(GetParam());
  }
  void TearDown() override { jadro::zamen(povodny); }

 private:
  jadro::Variant povodny = jadro::zvoleny();
};

inline std::string nazovJadra(const ::testing::TestParamInfo<jadro::Variant>& info) { return jadro::nazov(info.param); }

// A table of powers must compare mostly finite, non-zero values, or it could not tell a wrong bit.
inline void overPodiel(const Podiel& podiel) {
  EXPECT_GE(podiel.hodnota(), 0.9);
  ::testing::Test::RecordProperty("finite_non_zero_share", ::testing::PrintToString(podiel.hodnota()));
  std::cout << "finite, non-zero share of the compared elements: " << podiel.hodnota() << " of " << podiel.porovnane
            << "\n";
}

#define MATICE_NA_KAZDOM_JADRE(Suite) \
  INSTANTIATE_TEST_SUITE_P(Jadra, Suite, ::testing::ValuesIn(jadro::VSETKY), nazovJadra)
