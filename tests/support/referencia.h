// The straightforward loops that define the products: each element a sum that starts at zero
// and adds its terms in ascending k, the j loop inside the i loop. The oracle of the bit tests and
// the baseline of the benchmarks.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "Husta.h"

namespace referencia {

// v = l * p for an r x m and an m x c matrix given by their row pointers.
template <class T>
void sucin(const T* const* l, const T* const* p, T* const* v, std::uint32_t r, std::uint32_t m,
                     std::uint32_t c) {
  for (std::uint32_t i = 0; i < r; i++)
    for (std::uint32_t j = 0; j < c; j++) {
      T s = T(0);
      for (std::uint32_t k = 0; k < m; k++) s += l[i][k] * p[k][j];
      v[i][j] = s;
    }
}

// The k-th power as k - 1 products with the running product on the left; the identity for k = 0.
template <class T>
Husta<T> mocnina(const Husta<T>& x, std::int64_t k) {
  Husta<T> p(x.n);
  if (k == 0) {
    for (std::uint32_t i = 0; i < x.n; i++) p.at(i, i) = T(1);
    return p;
  }
  p = x;
  Husta<T> v(x.n);
  for (std::int64_t m = 1; m < k; m++) {
    sucin<T>(p.smerniky.data(), x.smerniky.data(), v.smerniky.data(), x.n, x.n, x.n);
    std::swap(p.prvky, v.prvky);
    for (std::uint32_t i = 0; i < x.n; i++) {
      p.smerniky[i] = p.prvky.data() + std::size_t{i} * x.n;
      v.smerniky[i] = v.prvky.data() + std::size_t{i} * x.n;
    }
  }
  return p;
}

// Equal bits, where two NaNs of the same sign count as equal (payloads are not portable).
template <class T>
bool rovnake(T a, T b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace referencia
