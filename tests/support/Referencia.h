// The straightforward loops that define the products: each element a sum that starts at zero
// and adds its terms in ascending k, the j loop inside the i loop. The oracle of the bit tests and
// the baseline of the benchmarks.
#pragma once

#include <cstdint>
#include <vector>

// v = l * p for an r x m and an m x c matrix given by their row pointers.
template <class T>
void referencnySucin(const T* const* l, const T* const* p, T* const* v, std::uint32_t r, std::uint32_t m,
                     std::uint32_t c) {
  for (std::uint32_t i = 0; i < r; i++)
    for (std::uint32_t j = 0; j < c; j++) {
      T s = T(0);
      for (std::uint32_t k = 0; k < m; k++) s += l[i][k] * p[k][j];
      v[i][j] = s;
    }
}

// A dense matrix (n rows, c columns; square unless c is given), row by row, with the row pointers
// the loops above take.
template <class T>
struct Husta {
  std::uint32_t n;
  std::uint32_t c;
  std::vector<T> prvky;
  std::vector<T*> riadky;

  explicit Husta(std::uint32_t n_) : Husta(n_, n_) {}
  Husta(std::uint32_t n_, std::uint32_t c_) : n(n_), c(c_), prvky(std::size_t{n_} * c_, T(0)), riadky(n_) {
    for (std::uint32_t i = 0; i < n; i++) riadky[i] = prvky.data() + std::size_t{i} * c;
  }
  Husta(const Husta& h) : Husta(h.n, h.c) { prvky = h.prvky; }
  Husta& operator=(const Husta& h) {
    prvky = h.prvky;
    return *this;
  }
  T& at(std::uint32_t i, std::uint32_t j) { return riadky[i][j]; }
  T at(std::uint32_t i, std::uint32_t j) const { return riadky[i][j]; }
};

// The k-th power as k - 1 products with the running product on the left; the identity for k = 0.
template <class T>
Husta<T> referencnaMocnina(const Husta<T>& x, std::int64_t k) {
  Husta<T> p(x.n);
  if (k == 0) {
    for (std::uint32_t i = 0; i < x.n; i++) p.at(i, i) = T(1);
    return p;
  }
  p = x;
  Husta<T> v(x.n);
  for (std::int64_t m = 1; m < k; m++) {
    referencnySucin<T>(p.riadky.data(), x.riadky.data(), v.riadky.data(), x.n, x.n, x.n);
    std::swap(p.prvky, v.prvky);
    for (std::uint32_t i = 0; i < x.n; i++) {
      p.riadky[i] = p.prvky.data() + std::size_t{i} * x.n;
      v.riadky[i] = v.prvky.data() + std::size_t{i} * x.n;
    }
  }
  return p;
}
