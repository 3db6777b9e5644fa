// Bit tests run once for every kernel variant: a variant this processor lacks is reported skipped.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "jadra/jadra.h"

namespace jadra {
inline void PrintTo(Variant v, std::ostream* os) { *os << nazov(v); }
}  // namespace jadra

class KazdeJadro : public ::testing::TestWithParam<jadra::Variant> {
 public:
  static std::string nazov(const ::testing::TestParamInfo<jadra::Variant>& info) { return jadra::nazov(info.param); }

 protected:
  void SetUp() override {
    if (!jadra::podporovany(GetParam())) GTEST_SKIP() << "no " << jadra::nazov(GetParam()) << " kernels here";
    povodny = jadra::zamen(GetParam());
  }
  void TearDown() override { jadra::zamen(povodny); }

 private:
  jadra::Volba povodny;
};

#define MATICE_NA_KAZDOM_JADRE(Suite) \
  INSTANTIATE_TEST_SUITE_P(Jadra, Suite, ::testing::ValuesIn(jadra::VSETKY), KazdeJadro::nazov)
