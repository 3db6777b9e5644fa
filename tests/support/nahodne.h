// Random test values that reach the corners of IEEE arithmetic: signed zeros, subnormals and
// magnitudes whose products overflow to infinity and then turn into NaN.
#pragma once

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace nahodne {

template <class T>
T hodnota(std::mt19937& g) {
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

}  // namespace nahodne
