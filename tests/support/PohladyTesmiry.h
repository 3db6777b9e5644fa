// tesmira's matrix with its protected fields in view, and made from any elements.
#pragma once

#include <cstdint>

#include "StatickaMatica.h"

struct StatickaPohlad : StatickaMatica {
  explicit StatickaPohlad(const StatickaMatica& M) : StatickaMatica(M) {}
  // r x c elements hodnota(i, j), zeros elsewhere, as every matrix keeps them.
  template <class Zdroj>
  StatickaPohlad(std::uint32_t r, std::uint32_t c, Zdroj hodnota) {
    riadky = r;
    stlpce = c;
    for (std::uint32_t i = 0; i < r; i++)
      for (std::uint32_t j = 0; j < c; j++) prvky[i][j] = hodnota(i, j);
  }
  std::uint32_t r() const { return riadky; }
  std::uint32_t c() const { return stlpce; }
  float at(std::uint32_t i, std::uint32_t j) const { return prvky[i][j]; }
  const float (*prvkyRiadkov() const)[MAX_ROZMER] { return prvky; }
};
