// The sequence of a power: x_1 = X and x_(m+1) = x_m * X, each product rounded as written. It is
// deterministic, so once a term equals an earlier one bit for bit, every later term repeats with
// that period; Brent's cycle search finds that with one extra matrix and lets the power jump to
// its k-th term instead of multiplying k - 1 times.
#pragma once

#include <cstdint>
#include <utility>

namespace postupnost {

// `bezny` holds x_1; `volny` and `kontrolny` are work matrices of the same size. Returns the one of
// the three that holds x_k. `nasob(x, y)` sets y to x * X; the work type provides `kopiruj` and
// `rovnake`, the bit-for-bit comparison. `hlasenie(m)` is told each step m reached.
template <class M, class Nasob, class Hlasenie>
M* clen(M* bezny, M* volny, M* kontrolny, std::int64_t k, Nasob nasob, Hlasenie hlasenie) {
  kontrolny->kopiruj(*bezny);
  std::int64_t hranica = 1;  // Brent's: the checkpoint moves on at steps 1, 2, 4, 8, ... after it
  std::int64_t dlzka = 0;  // steps since the checkpoint `kontrolny` was taken
  for (std::int64_t m = 2; m <= k; m++) {
    nasob(*bezny, *volny);
    std::swap(bezny, volny);
    hlasenie(m);
    dlzka++;
    if (bezny->rovnake(*kontrolny)) {
      // x_m repeats every `dlzka` steps from here on: x_k is the same as x_(m + (k - m) mod dlzka).
      for (std::int64_t zvysok = (k - m) % dlzka; zvysok > 0; zvysok--) {
        nasob(*bezny, *volny);
        std::swap(bezny, volny);
      }
      return bezny;
    }
    if (dlzka == hranica) {
      kontrolny->kopiruj(*bezny);
      hranica *= 2;
      dlzka = 0;
    }
  }
  return bezny;
}

}  // namespace postupnost
