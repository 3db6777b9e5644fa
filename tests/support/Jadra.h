// Bit tests run once for every kernel variant: a variant this processor lacks is reported skipped.
#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "Nahodne.h"
#include "Vzorky.h"
#include "jadra/jadra.h"
#include "mocnina/vlakna.h"

namespace jadra {
inline void PrintTo(Variant v, std::ostream* os) { *os << nazov(v); }
}  // namespace jadra

class KazdeJadro : public ::testing::TestWithParam<jadra::Variant> {
 protected:
  void SetUp() override {
    if (!jadra::podporovany(GetParam())) GTEST_SKIP() << "no " << jadra::nazov(GetParam()) << " kernels here";
    povodny = jadra::zamen(GetParam());
  }
  void TearDown() override { jadra::zamen(povodny); }

 private:
  jadra::Variant povodny = jadra::zvoleny();
};

inline std::string nazovJadra(const ::testing::TestParamInfo<jadra::Variant>& info) { return jadra::nazov(info.param); }

// While alive, every power runs on `procesorov` threads (0: as many as the process may run on),
// however short it is.
class NaVlaknach {
 public:
  explicit NaVlaknach(unsigned procesorov) : povodne(vlakna::zamen({procesorov, 0})) {}
  ~NaVlaknach() { vlakna::zamen(povodne); }
  NaVlaknach(const NaVlaknach&) = delete;
  NaVlaknach& operator=(const NaVlaknach&) = delete;

 private:
  vlakna::Nastavenie povodne;
};

// The thread counts the power tables try: one, two, three and all.
constexpr unsigned POCTY_VLAKIEN[] = {1, 2, 3, 0};

// A table of powers must compare mostly finite, non-zero values, or it could not tell a wrong bit.
inline void overPodiel(const Podiel& podiel) {
  EXPECT_GE(podiel.hodnota(), 0.9);
  ::testing::Test::RecordProperty("finite_non_zero_share", ::testing::PrintToString(podiel.hodnota()));
  std::cout << "finite, non-zero share of the compared elements: " << podiel.hodnota() << " of " << podiel.porovnane
            << "\n";
}

// The power tables of the bit tests: every bounded kind of sample at each size of `rozmery` (seed
// `semeno` + n), each exponent of `exponenty(n)`. `porovnaj(x, n, k, podiel)` compares the k-th
// power of the n x n sample x and counts what it compared into `podiel` (null for k = 0: the
// identity has no arithmetic to check). Ends with the share check.
template <class Porovnaj>
void tabulkaMocnin(const std::vector<std::uint32_t>& rozmery, std::uint32_t semeno,
                   std::vector<std::int32_t> (*exponenty)(std::uint32_t n), Porovnaj porovnaj) {
  Podiel podiel;
  for (const Rodina& rodina : OHRANICENE)
    for (std::uint32_t n : rozmery) {
      const std::vector<double> x = rodina.vzorka(n, semeno + n);
      for (std::int32_t k : exponenty(n)) {
        SCOPED_TRACE(::testing::Message() << rodina.nazov << " n=" << n << " k=" << k);
        porovnaj(x, n, k, k == 0 ? nullptr : &podiel);
      }
    }
  overPodiel(podiel);
}

#define MATICE_NA_KAZDOM_JADRE(Suite) \
  INSTANTIATE_TEST_SUITE_P(Jadra, Suite, ::testing::ValuesIn(jadra::VSETKY), nazovJadra)
