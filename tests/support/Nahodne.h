// Random test values that reach the corners of IEEE arithmetic: signed zeros, subnormals and
// magnitudes whose products overflow to infinity and then turn into NaN; and a bit comparison
// that treats two NaNs as equal when their signs agree (payloads are not portable).
#pragma once

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

template <class T>
T nahodnaHodnota(std::mt19937& g) {
  std::uniform_int_distribution<int> druh(0, 19);
  std::uniform_real_distribution<T> bezna(T(-2), T(2));
  switch (druh(g)) {
    case 0:
      return T(-0.0);
    case 1:
      return T(0.0);
    case 2:
      return std::numeric_limits<T>::denorm_min() * T(3);
    case 3:
      return -std::numeric_limits<T>::min() / T(4);
    case 4:
      return std::sqrt(std::numeric_limits<T>::max()) * bezna(g);  // squares overflow
    default:
      return bezna(g);
  }
}

template <class T>
bool rovnakeAkoReferencia(T a, T b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// How many of the compared reference values were finite and non-zero: two NaNs or two zeros
// agree whatever the arithmetic did before them, so only the rest shows that a kernel is right.
struct Podiel {
  long porovnane = 0;
  long konecne = 0;
  template <class T>
  void zapocitaj(T referencia) {
    porovnane++;
    if (std::isfinite(referencia) && referencia != T(0)) konecne++;
  }
  double hodnota() const { return porovnane == 0 ? 0.0 : static_cast<double>(konecne) / static_cast<double>(porovnane); }
};
