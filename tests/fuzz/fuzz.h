// What the fuzz targets add to the test harness: a loud failure for a broken invariant, and an
// input split into a user's reply and a file.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>

#include "Zachytenie.h"

// Fails the fuzz run loudly: a broken invariant is a finding.
#define OVER(podmienka)                                                              \
  do {                                                                               \
    if (!(podmienka)) {                                                              \
      std::cerr << __FILE__ << ":" << __LINE__ << ": broken: " #podmienka "\n";      \
      std::abort();                                                                  \
    }                                                                                \
  } while (0)

namespace fuzz {

// True when `akcia` ended the run through the error path.
inline bool skonciloChybou(const std::function<void()>& akcia) { return Zachytenie::spusti(akcia).has_value(); }

// Every element `hodnota(i, j)` is finite and fits its printed field with a blank to spare, so the
// printed text reads back token by token.
template <class Zdroj>
bool citatelna(std::uint32_t riadky, std::uint32_t stlpce, Zdroj hodnota) {
  for (std::uint32_t i = 0; i < riadky; i++)
    for (std::uint32_t j = 0; j < stlpce; j++) {
      const auto x = hodnota(i, j);
      if (!std::isfinite(x) || std::fabs(x) >= static_cast<decltype(x)>(9999)) return false;
    }
  return true;
}

// An input as the user's reply and a file: the first byte gives the reply's length. Runs of
// digits in the reply are cut to two, so that legal but slow powers are not reported as findings.
struct OdpovedASubor {
  std::string odpoved;
  std::string subor;

  OdpovedASubor(const std::uint8_t* data, std::size_t velkost) {
    if (velkost == 0) return;
    const std::size_t dlzka = std::min<std::size_t>(data[0] % 32, velkost - 1);
    int cislic = 0;
    for (std::size_t i = 1; i <= dlzka; i++) {
      const char c = static_cast<char>(data[i]);
      cislic = (c >= '0' && c <= '9') ? cislic + 1 : 0;
      if (cislic <= 2) odpoved += c;
    }
    subor.assign(reinterpret_cast<const char*>(data) + 1 + dlzka, velkost - 1 - dlzka);
  }
};

}  // namespace fuzz
