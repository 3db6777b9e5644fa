// A dense matrix of the tests (n rows, c columns; square unless c is given), row by row, with the
// row pointers the reference loops and the kernels take.
#pragma once

#include <cstdint>
#include <vector>

template <class T>
struct Husta {
  std::uint32_t n;
  std::uint32_t c;
  std::vector<T> prvky;
  std::vector<T*> smerniky;

  explicit Husta(std::uint32_t n_) : Husta(n_, n_) {}
  Husta(std::uint32_t n_, std::uint32_t c_) : n(n_), c(c_), prvky(std::size_t{n_} * c_, T(0)), smerniky(n_) {
    for (std::uint32_t i = 0; i < n; i++) smerniky[i] = prvky.data() + std::size_t{i} * c;
  }
  Husta(const Husta& h) : Husta(h.n, h.c) { prvky = h.prvky; }
  Husta& operator=(const Husta& h) {
    prvky = h.prvky;
    return *this;
  }
  T& at(std::uint32_t i, std::uint32_t j) { return smerniky[i][j]; }
  T at(std::uint32_t i, std::uint32_t j) const { return smerniky[i][j]; }
};
