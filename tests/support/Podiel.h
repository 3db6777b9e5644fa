// The share of compared reference values that were finite and non-zero.
#pragma once

#include <cmath>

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
