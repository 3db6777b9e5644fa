// The right operand of a product on doubles as the kernels read it: packed once into panels of
// PANEL columns side by side (zeros past the last column), each panel's rows one after another,
// so that every thread of a product, and every step of a power, reads the same copy. Plain data:
// a function here would be compiled into every candidate's object and merged into one of them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace jadra {

struct ZbalenaMatica {
  // A panel's width: one vector of AVX-512's doubles twice, two cache lines a row. Narrower
  // kernels take it in parts.
  static constexpr std::uint32_t PANEL = 16;

  const double* prvky;     // row k of panel p at prvky + (p * vnutorny + k) * PANEL
  std::uint32_t vnutorny;  // the rows: the product's inner dimension
  std::uint32_t stlpce;    // the right operand's columns

  static constexpr std::uint32_t panelov(std::uint32_t stlpcov) { return stlpcov / PANEL + (stlpcov % PANEL != 0); }
};

}  // namespace jadra
