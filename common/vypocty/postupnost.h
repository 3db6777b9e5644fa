// The sequence of a power: x_1 = X and x_(m+1) = x_m * X, each product rounded as written. It is
// deterministic, so once a term equals an earlier one bit for bit, every later term repeats with
// that period; Brent's cycle search finds that with one extra matrix and lets the power jump to
// its k-th term instead of multiplying k - 1 times.
#pragma once

#include <algorithm>
#include <cstdint>

namespace vypocty::postupnost {

// `bezny` holds x_1; `volny` and `kontrolny` are work matrices of the same size. Returns the one of
// the three that holds x_k. The steps go at most `naraz` to a call of `kroky(x, y, kontrolny,
// pocet)`, which takes the term in *x up to `pocet` (at least 1) steps on, each a product by X
// into the other of *x and *y, and stops after the first whose term equals *kontrolny bit for bit
// (none is compared where `kontrolny` is null); it returns the steps taken and leaves the last
// term in *x, swapping the two as it goes. The work type provides `kopiruj` and `rovnake`, the
// bit-for-bit comparison. `hlasenie(m)` is told the step m reached after each call.
template <class M, class Kroky, class Hlasenie>
M* clen(M* bezny, M* volny, M* kontrolny, std::int64_t k, std::int64_t naraz, Kroky kroky, Hlasenie hlasenie) {
  kontrolny->kopiruj(*bezny);
  std::int64_t hranica = 1;  // Brent's: the checkpoint moves on at steps 1, 2, 4, 8, ... after it
  std::int64_t dlzka = 0;  // steps since the checkpoint `kontrolny` was taken
  for (std::int64_t m = 1; m < k;) {
    // Every step is compared; a call ends where the checkpoint moves on.
    const std::int64_t pocet = std::min(std::min(k - m, hranica - dlzka), naraz);
    const std::int64_t urobene = kroky(bezny, volny, kontrolny, pocet);
    m += urobene;
    dlzka += urobene;
    hlasenie(m);
    if (urobene < pocet || bezny->rovnake(*kontrolny)) {
      // x_m repeats every `dlzka` steps from here on: x_k is the same as x_(m + (k - m) mod dlzka).
      const std::int64_t zvysok = (k - m) % dlzka;
      if (zvysok > 0) kroky(bezny, volny, static_cast<M*>(nullptr), zvysok);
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

}  // namespace vypocty::postupnost
