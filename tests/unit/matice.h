// Real korvalo matrices in the tests: made from text, and compared with the expected elements.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Matica.h"
#include "text.h"

namespace matice {

inline Matica zTextu(std::uint32_t r, std::uint32_t c, const std::string& prvky) {
  Matica M(r, c);
  std::istringstream in;
  text::citaj(in, prvky, M);
  return M;
}

inline void ocakavaj(const Matica& M, std::uint32_t r, std::uint32_t c, const std::vector<RealnyPrvok>& prvky) {
  ASSERT_EQ(M.pocetRiadkov(), r);
  ASSERT_EQ(M.pocetStlpcov(), c);
  for (std::uint32_t i = 0; i < r; i++)
    for (std::uint32_t j = 0; j < c; j++) EXPECT_EQ(M.prvok(i, j), prvky[i * c + j]) << "at " << i << "," << j;
}

inline void ocakavaj(const Matica& M, std::uint32_t n, const std::vector<RealnyPrvok>& prvky) { ocakavaj(M, n, n, prvky); }

}  // namespace matice
